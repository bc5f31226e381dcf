#include "platform/dos/files.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/machine.h"
#include "platform/run.h"
#include "platform/stop.h"
#include "platform/trace.h"
#include "run_dir.h"
#include "scripted_host.h"

namespace platform_test {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

fs::path WriteTextAt(const fs::path& path) {
  support::WriteFile(path, "");
  return path;
}

TEST(FilesTest, FindsTheExactNameFirstThenIgnoresCase) {
  const support::RunDir run;
  const auto& dir = run.path();
  support::WriteFile(dir / "DANE" / "TLO.PCX", "upper");
  support::WriteFile(dir / "dane" / "Bula.obr", "mixed");
  support::WriteFile(dir / "dane" / "bula.OBR", "other");
  support::WriteFile(dir / "dane.dan", "settings");
  dos::Files files(dir);
  const struct {
    const char* name;
    const char* content;  // nullptr: not found
  } cases[] = {
      {"dane/tlo.pcx", "upper"},  {"DANE/TLO.PCX", "upper"},  {"Dane\\Tlo.Pcx", "upper"},
      {"dane/Bula.obr", "mixed"}, {"dane/bula.OBR", "other"}, {"dane/BULA.obr", "mixed"},
      {"DANE.DAN", "settings"},   {"dane/none.pcx", nullptr}, {"dane", nullptr},
      {"tlo.pcx", nullptr},       {"/dane.dan", "settings"},  // never outside the run directory
  };
  for (const auto& c : cases) {
    const auto bytes = files.ReadAll(c.name);
    if (c.content == nullptr) {
      EXPECT_FALSE(bytes) << c.name;
    } else {
      ASSERT_TRUE(bytes) << c.name;
      EXPECT_EQ(*bytes, Bytes(c.content)) << c.name;
    }
  }
}

TEST(FilesTest, ReadGivesTheBytesFromAnOffsetAndTheFileSize) {
  const support::RunDir run;
  const auto& dir = run.path();
  support::WriteFile(dir / "dane" / "puk.wav", "0123456789");
  dos::Files files(dir);
  auto part = files.Read("dane/puk.wav", 4, 3);
  ASSERT_TRUE(part.ok());
  EXPECT_EQ(part.bytes, Bytes("456"));
  EXPECT_EQ(part.file_size, 10u);
  part = files.Read("dane/puk.wav", 8, 100);
  EXPECT_EQ(part.bytes, Bytes("89"));
  part = files.Read("dane/puk.wav", 44, 100);
  ASSERT_TRUE(part.ok());
  EXPECT_TRUE(part.bytes.empty());
}

// What a read that fails says, one case for each kind of failure.
TEST(FilesTest, AFailedReadSaysWhy) {
  const support::RunDir run;
  const auto& dir = run.path();
  fs::create_directories(dir / "dane" / "folder.pcx");
  ASSERT_EQ(::mkfifo((dir / "dane" / "pipe.pcx").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", dir / "dane" / "zero.pcx");
  fs::create_symlink("loop.pcx", dir / "dane" / "loop.pcx");
  support::WriteFile(dir / "dane" / "FILE.PCX", "x");
  dos::Files files(dir);
  const struct {
    const char* name;
    const char* reason;
  } cases[] = {
      {"dane/none.pcx", "file not found"},
      {"none/tlo.pcx", "file not found"},
      {"dane/file.pcx/x", "file not found"},
      {"dane/folder.pcx", "is a directory"},
      {"dane/pipe.pcx", "not a regular file"},  // and no wait for a writer
      {"dane/zero.pcx", "not a regular file"},
      {"dane/loop.pcx", "too many levels of symbolic links"},
  };
  for (const auto& c : cases) {
    const dos::FileRead r = files.Read(c.name);
    EXPECT_FALSE(r.ok()) << c.name;
    EXPECT_EQ(r.reason, c.reason) << c.name;
  }
}

TEST(FilesTest, AFileLargerThanTheLimitIsAFatalErrorBeforeAnythingIsRead) {
  const support::RunDir run;
  const auto& dir = run.path();
  support::WriteFile(dir / "dane" / "tlo.pcx", "");
  // Sparse: 20 GB that take no room on the disk.
  fs::resize_file(dir / "dane" / "tlo.pcx", 20ull << 30);
  fs::resize_file(WriteTextAt(dir / "dane" / "limit.pcx"), dos::kMaxFileBytes);
  dos::Files files(dir);
  try {
    files.ReadAll("dane/TLO.PCX");
    ADD_FAILURE() << "read it";
  } catch (const platform::FatalError& e) {
    EXPECT_STREQ(e.what(), "dane/TLO.PCX: cannot read: larger than 16 MB (21474836480 bytes)");
  }
  EXPECT_EQ(files.Read("dane/limit.pcx").bytes.size(), dos::kMaxFileBytes);
}

TEST(FilesTest, ANameInAnotherCaseIsFoundAlsoAfterTheDirectoryChanged) {
  const support::RunDir run;
  const auto& dir = run.path();
  support::WriteFile(dir / "DANE" / "A.PCX", "a");
  dos::Files files(dir);
  EXPECT_EQ(files.ReadAll("dane/a.pcx"), Bytes("a"));
  EXPECT_FALSE(files.ReadAll("dane/b.pcx"));
  support::WriteFile(dir / "DANE" / "B.PCX", "b");
  EXPECT_EQ(files.ReadAll("dane/b.pcx"), Bytes("b"));
  fs::remove(dir / "DANE" / "A.PCX");
  support::WriteFile(dir / "DANE" / "a.Pcx", "new");
  EXPECT_EQ(files.ReadAll("dane/a.pcx"), Bytes("new"));
}

TEST(FilesTest, WriteAtomicWritesThroughASymbolicLinkAndKeepsIt) {
  const support::RunDir run;
  const auto& dir = run.path();
  support::WriteFile(dir / "elsewhere" / "settings.txt", "old\r\n");
  fs::create_directories(dir / "run");
  fs::create_symlink("../elsewhere/settings.txt", dir / "run" / "dane.dan");
  dos::Files files(dir / "run");
  EXPECT_EQ(files.WriteAtomic("dane.dan", Bytes("new\r\n")), "");
  EXPECT_TRUE(fs::is_symlink(dir / "run" / "dane.dan"));
  EXPECT_EQ(support::ReadFile(dir / "elsewhere" / "settings.txt"), "new\r\n");
  int entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir / "elsewhere")) ++entries;
  EXPECT_EQ(entries, 1);  // no temporary file left beside the target
}

// Something that is not a regular file is never replaced: a FIFO with no reader
// is an error, and it stays a FIFO.
TEST(FilesTest, ReplaceFileNeverReplacesWhatIsNotARegularFile) {
  const support::RunDir run;
  const auto& dir = run.path();
  const auto pipe = dir / "pipe.png";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  const std::string reason = dos::ReplaceFile(pipe, Bytes("png"), false);
  EXPECT_EQ(reason.rfind("cannot open: ", 0), 0u) << reason;
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_EQ(dos::ReplaceFile("/dev/null", Bytes("x"), false), "");
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST(FilesTest, WriteAtomicCreatesAndReplacesWithoutLeftovers) {
  const support::RunDir run;
  const auto& dir = run.path();
  dos::Files files(dir);
  EXPECT_EQ(files.WriteAtomic("dane.dan", Bytes("0\r\n")), "");
  EXPECT_EQ(support::ReadFile(dir / "dane.dan"), "0\r\n");
  support::WriteFile(dir / "DANE.DAN.keep", "x");
  EXPECT_EQ(files.WriteAtomic("dane.dan", Bytes("20\r\n")), "");
  EXPECT_EQ(support::ReadFile(dir / "dane.dan"), "20\r\n");
  int entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++entries;
  EXPECT_EQ(entries, 2);  // no temporary file left
  EXPECT_NE(files.WriteAtomic("nowhere/dane.dan", Bytes("1")), "");
}

// Saving the bytes the file already holds (the menu saves the settings each time it
// is shown, mostly unchanged) leaves the file as it is; any other bytes, of the same
// size too, replace it; through a symbolic link the same holds for its target.
TEST(FilesTest, WriteAtomicOfTheBytesTheFileHoldsLeavesItInPlace) {
  const support::RunDir run;
  const auto& dir = run.path();
  support::WriteFile(dir / "target.txt", "0\r\n0\r\n");
  fs::create_symlink("target.txt", dir / "dane.dan");
  dos::Files files(dir);
  const auto inode = [&] {
    struct stat st {};
    ::stat((dir / "target.txt").c_str(), &st);
    return st.st_ino;
  };
  const auto before = inode();
  EXPECT_EQ(files.WriteAtomic("dane.dan", Bytes("0\r\n0\r\n")), "");
  EXPECT_EQ(inode(), before);
  EXPECT_TRUE(fs::is_symlink(dir / "dane.dan"));
  for (const std::string other : {"0\r\n1\r\n", "0\r\n0\r\n\n", "0\r\n0\r"}) {
    SCOPED_TRACE(other);
    const auto old = inode();
    EXPECT_EQ(files.WriteAtomic("dane.dan", Bytes(other)), "");
    EXPECT_EQ(support::ReadFile(dir / "target.txt"), other);
    EXPECT_NE(inode(), old);
  }
  int entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++entries;
  EXPECT_EQ(entries, 2);  // no temporary file left
}

// Data in one directory, what the run writes in another (an installed game): the
// written files are read first, the data is never written.
TEST(FilesTest, AWriteDirectoryOverlaysTheRunDirectory) {
  const support::RunDir data_run, home_run;
  const auto& data = data_run.path();
  const auto& home = home_run.path();
  support::WriteFile(data / "dane" / "tlo.pcx", "picture");
  support::WriteFile(data / "dane.dan", "template");
  dos::Files files(data, home);
  EXPECT_EQ(files.ReadAll("DANE/TLO.PCX"), Bytes("picture"));
  EXPECT_EQ(files.ReadAll("dane.dan"), Bytes("template"));
  EXPECT_EQ(files.WriteAtomic("dane.dan", Bytes("mine")), "");
  EXPECT_EQ(support::ReadFile(data / "dane.dan"), "template");
  EXPECT_EQ(support::ReadFile(home / "dane.dan"), "mine");
  EXPECT_EQ(files.ReadAll("Dane.Dan"), Bytes("mine"));
  EXPECT_EQ(files.WriteAtomic("dane.dan", Bytes("again")), "");
  EXPECT_EQ(support::ReadFile(home / "dane.dan"), "again");
  // A folder only the data has is not made in the write directory.
  EXPECT_NE(files.WriteAtomic("dane/tlo.pcx", Bytes("x")), "");
  EXPECT_EQ(support::ReadFile(data / "dane" / "tlo.pcx"), "picture");
}

// A file of the write directory that cannot be read leaves the data's file to be
// read; when neither can be, the reason is the one that says more.
TEST(FilesTest, AnUnreadableWrittenFileFallsBackToTheDataAndKeepsTheBetterReason) {
  const support::RunDir data_run, home_run;
  const auto& data = data_run.path();
  const auto& home = home_run.path();
  fs::create_directories(home / "dane.dan");
  support::WriteFile(data / "dane.dan", "template");
  fs::create_directories(home / "dane" / "folder.pcx");
  dos::Files files(data, home);
  EXPECT_EQ(files.ReadAll("dane.dan"), Bytes("template"));
  EXPECT_EQ(files.Read("dane/folder.pcx").reason, "is a directory");
  EXPECT_EQ(files.Read("dane/none.pcx").reason, "file not found");
}

// Runs the check in a child without root's right to write anywhere, when the tests
// run as root; returns whether it passed.
bool AsUnprivileged(const std::function<bool()>& check) {
  if (::geteuid() != 0) return check();
  const pid_t pid = ::fork();
  if (pid == 0) {
    const bool ok =
        ::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0 && check();
    ::_exit(ok ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FilesTest, AnUnreadableFileIsPermissionDenied) {
  const support::RunDir run("piekarnia-files", support::RunDir::Reach::Everyone);
  const auto& dir = run.path();
  support::WriteFile(dir / "dane.dan", "0");
  fs::permissions(dir / "dane.dan", fs::perms::none);
  const bool passed = AsUnprivileged(
      [&] { return dos::Files(dir).Read("dane.dan").reason == "permission denied"; });
  EXPECT_TRUE(passed);
}

// A file is kept open after it is read and read again through the same handle: it
// must still give the file as it is on disk now, however it changed in between.
TEST(FilesTest, AFileReadAgainIsReadAsItIsOnDiskNow) {
  const support::RunDir run;
  const auto& dir = run.path();
  const fs::path file = dir / "dane" / "a.pcx";
  support::WriteFile(file, "one");
  dos::Files files(dir);
  const auto read = [&](uint64_t offset = 0) {
    const dos::FileRead r = files.ReadKept("dane/a.pcx", offset);
    return r.ok() ? std::string(r.kept.begin(), r.kept.end()) : r.reason;
  };
  EXPECT_EQ(read(), "one");
  const struct {
    const char* what;
    std::function<void()> change;
    const char* then;
  } cases[] = {
      {"written in place at once, the same size", [&] { support::WriteFile(file, "two"); }, "two"},
      {"grown in place", [&] { support::WriteFile(file, "three!"); }, "three!"},
      {"replaced by a rename",
       [&] {
         support::WriteFile(dir / "dane" / "new", "four");
         fs::rename(dir / "dane" / "new", file);
       },
       "four"},
      {"removed, another case there",
       [&] {
         fs::remove(file);
         support::WriteFile(dir / "dane" / "A.PCX", "upper");
       },
       "upper"},
      {"the exact name back", [&] { support::WriteFile(file, "exact"); }, "exact"},
      {"a folder in its place",
       [&] {
         fs::remove(file);
         fs::remove(dir / "dane" / "A.PCX");
         fs::create_directory(file);
       },
       "is a directory"},
      {"a file again",
       [&] {
         fs::remove(file);
         support::WriteFile(file, "five");
       },
       "five"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    EXPECT_EQ(read(), c.then);
    EXPECT_EQ(read(), c.then);  // and again from where it was found
  }
  EXPECT_EQ(read(2), "ve");
  EXPECT_EQ(files.ReadAll("dane/a.pcx"), Bytes("five"));
}

// More files than are kept open at once: each still reads as itself, however often.
TEST(FilesTest, ManyFilesReadInTurnEachGiveTheirOwnBytes) {
  const support::RunDir run;
  constexpr int kFiles = 300;
  for (int i = 0; i < kFiles; ++i)
    support::WriteFile(run.path() / "dane" / (std::to_string(i) + ".obr"), std::to_string(i));
  dos::Files files(run.path());
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < kFiles; ++i) {
      const dos::FileRead r = files.ReadKept("dane/" + std::to_string(i) + ".obr");
      ASSERT_TRUE(r.ok()) << i;
      ASSERT_EQ(std::string(r.kept.begin(), r.kept.end()), std::to_string(i));
    }
  }
}

// A file that may no longer be read is refused, as a fresh open would refuse it,
// though it was read (and kept open) before.
TEST(FilesTest, AFileMadeUnreadableAfterAReadIsPermissionDenied) {
  const support::RunDir run("piekarnia-files", support::RunDir::Reach::Everyone);
  const fs::path mine = run.path() / "mine";
  fs::create_directories(mine);
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(mine.c_str(), 65534, 65534), 0);
  }
  const bool passed = AsUnprivileged([&] {
    support::WriteFile(mine / "dane.dan", "0");
    // The change below must come at a later change time than the file's own.
    struct stat made {
    }, probe{};
    ::stat((mine / "dane.dan").c_str(), &made);
    do {
      support::WriteFile(mine / "probe", "");
      ::stat((mine / "probe").c_str(), &probe);
    } while (probe.st_ctim.tv_sec == made.st_ctim.tv_sec &&
             probe.st_ctim.tv_nsec == made.st_ctim.tv_nsec);
    dos::Files files(mine);
    const bool first = files.Read("dane.dan").ok();
    fs::permissions(mine / "dane.dan", fs::perms::none);
    return first && files.Read("dane.dan").reason == "permission denied";
  });
  EXPECT_TRUE(passed);
}

TEST(FilesTest, WriteAtomicInAReadOnlyDirectoryKeepsTheOldFile) {
  const support::RunDir run("piekarnia-files", support::RunDir::Reach::Everyone);
  const auto& dir = run.path();
  support::WriteFile(dir / "dane.dan", "old\r\n");
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                           fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  // Also the bytes it holds: the directory cannot take a new file.
  const bool passed = AsUnprivileged([&] {
    dos::Files files(dir);
    for (const char* bytes : {"new\r\n", "old\r\n"}) {
      const std::string reason = files.WriteAtomic("dane.dan", Bytes(bytes));
      if (reason.empty() || reason.find('\n') != std::string::npos ||
          support::ReadFile(dir / "dane.dan") != "old\r\n")
        return false;
    }
    return true;
  });
  fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
  EXPECT_TRUE(passed);
  EXPECT_EQ(support::ReadFile(dir / "dane.dan"), "old\r\n");
}

TEST(FatalReportTest, OneLineOnStderrTheHostsMessageAndTheEndEvent) {
  support::ScriptedHost host;
  platform::Options options;
  options.headless = true;
  const support::RunDir run;
  options.dir = run.path();
  options.trace = options.dir / "trace.jsonl";
  platform::Machine machine(options, host);
  testing::internal::CaptureStderr();
  const int status = platform::RunToEnd(machine, host, [] {
    throw platform::FatalError("dane/kuchasz.ani", "cannot open", "file not found");
  });
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  EXPECT_EQ(err, "piekarnia: dane/kuchasz.ani: cannot open: file not found\n");
  EXPECT_EQ(host.fatal, "dane/kuchasz.ani: cannot open: file not found");
  const std::string trace = support::ReadFile(options.dir / "trace.jsonl");
  const std::string last = trace.substr(trace.rfind('\n', trace.size() - 2) + 1);
  EXPECT_EQ(last.find("{\"tick\":0,\"ev\":\"end\",\"why\":\"fatal\",\"status\":1"), 0u) << last;
}

TEST(FatalReportTest, StopGivesItsStatusAndReason) {
  support::ScriptedHost host;
  platform::Options options;
  options.headless = true;
  const support::RunDir run;
  options.dir = run.path();
  options.trace = options.dir / "trace.jsonl";
  platform::Machine machine(options, host);
  EXPECT_EQ(platform::RunToEnd(machine, host, [] { throw platform::Stop{0, "menu quit"}; }), 0);
  EXPECT_NE(support::ReadFile(options.dir / "trace.jsonl")
                .find("\"ev\":\"end\",\"why\":\"menu quit\",\"status\":0}"),
            std::string::npos);
}

}  // namespace
}  // namespace platform_test
