// The real program's output files failing: a trace, a WAV or a screenshot that
// cannot be written fails the run with one line naming the file, and nothing the
// program did not make is removed or replaced.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data_set.h"
#include "run_program.h"

namespace reliability {
namespace {
namespace fs = std::filesystem;

// Linux's full device (character device 1, 7): every write fails with ENOSPC.
bool HaveFullDevice() {
  struct stat st {};
  return ::stat("/dev/full", &st) == 0 && S_ISCHR(st.st_mode) && major(st.st_rdev) == 1 &&
         minor(st.st_rdev) == 7;
}

struct RunDir {
  TempDir dir;
  fs::path run = dir.path() / "run";
  RunDir() {
    WriteTinyDataSet(run);
    WriteFile(dir.path() / "play.txt", "20 press Enter\n60 press Enter\n");
  }
  Outcome Play(std::vector<std::string> extra) const {
    std::vector<std::string> args{
        "--headless",   "--dir", run.string(), "--script", (dir.path() / "play.txt").string(),
        "--tail-ticks", "20"};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunPiekarnia(Child(args).HangAfter(60));
  }
};

struct Failing {
  const char* name;
  std::vector<std::string> args;
  const char* line;  // the one line on stderr
};

void PrintTo(const Failing& f, std::ostream* os) { *os << f.name; }

class FailedOutput : public ::testing::TestWithParam<Failing> {};

TEST_P(FailedOutput, EndsWithStatus1AndOneLineNamingTheFile) {
  if (!HaveFullDevice()) GTEST_SKIP() << "/dev/full is not the full device here";
  const RunDir r;
  const Outcome out = r.Play(GetParam().args);
  EXPECT_EQ(out.status, 1) << out.stderr_text;
  EXPECT_EQ(out.stderr_text, std::string(GetParam().line) + "\n");
  struct stat st {};
  ASSERT_EQ(::stat("/dev/full", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode)) << "the device node was replaced";
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, FailedOutput,
    ::testing::Values(Failing{"Trace",
                              {"--trace", "/dev/full"},
                              "piekarnia: /dev/full: cannot write: no space left on device"},
                      Failing{"Wav",
                              {"--wav", "/dev/full"},
                              "piekarnia: /dev/full: cannot write: no space left on device"},
                      Failing{"Screenshot",
                              {"--shot", "30:/dev/full"},
                              "piekarnia: /dev/full: cannot write: no space left on device"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FailedOutput, WavFailureIsInTheTraceEndToo) {
  if (!HaveFullDevice()) GTEST_SKIP() << "/dev/full is not the full device here";
  const RunDir r;
  const fs::path trace = r.dir.path() / "trace.jsonl";
  const Outcome out = r.Play({"--wav", "/dev/full", "--trace", trace.string()});
  EXPECT_EQ(out.status, 1);
  const auto lines = ReadTrace(trace);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().ev, "end");
  EXPECT_EQ(lines.back().Num("status"), 1);
  EXPECT_EQ(lines.back().Str("error"), "/dev/full: cannot write: no space left on device");
}

// A screenshot replaces a regular file whole and writes through a link to its
// target; a directory at the path is reported and left as it was.
TEST(Screenshot, ReplacesOnlyRegularFilesAndWritesThroughLinks) {
  const RunDir r;
  const fs::path old_png = r.dir.path() / "old.png";
  WriteFile(old_png, "old");
  const fs::path target = r.dir.path() / "target.png", link = r.dir.path() / "link.png";
  WriteFile(target, "old");
  fs::create_symlink(target, link);
  Outcome out = r.Play({"--shot", "30:" + old_png.string(), "--shot", "30:" + link.string()});
  EXPECT_EQ(out.status, 3) << out.stderr_text;
  EXPECT_EQ(ReadFile(old_png).substr(1, 3), "PNG");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFile(target).substr(1, 3), "PNG");

  const fs::path folder = r.dir.path() / "folder.png";
  fs::create_directory(folder);
  WriteFile(folder / "inside", "x");
  out = r.Play({"--shot", "30:" + folder.string()});
  EXPECT_EQ(out.status, 1);
  EXPECT_NE(out.stderr_text.find("folder.png: cannot open: is a directory"), std::string::npos)
      << out.stderr_text;
  EXPECT_EQ(ReadFile(folder / "inside"), "x");
  // No temporary file is left beside any of them.
  for (const auto& entry : fs::directory_iterator(r.dir.path()))
    EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
}

TEST(Script, ThatCannotBeReadIsAUsageError) {
  const RunDir r;
  const fs::path folder = r.dir.path() / "script-folder";
  fs::create_directory(folder);
  const Outcome out = RunPiekarnia(
      Child({"--headless", "--dir", r.run.string(), "--script", folder.string()}).HangAfter(60));
  EXPECT_EQ(out.status, 2);
  EXPECT_EQ(out.stderr_text,
            "piekarnia: " + folder.string() + ": cannot read the script: is a directory\n");
}

}  // namespace
}  // namespace reliability
