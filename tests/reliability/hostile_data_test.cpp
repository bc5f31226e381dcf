// The real program, headless, on a small data set with one file damaged: each case
// either plays on with the file's own behaviour (a picture not drawn, a clip not
// played) or stops with one fatal message naming the file, status 1. Never a crash,
// a sanitizer report or a hang.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data_set.h"
#include "run_program.h"

namespace reliability {
namespace {
namespace fs = std::filesystem;

enum class Expect { Fatal, Drawn, NotDrawn, Played, NotPlayed, PlaysOn };

struct Case {
  const char* name;
  const char* file;  // as the game names it
  std::function<void(const fs::path& dane)> damage;
  Expect expect;
  int clip_length = 0;  // Played: the length the clip event gives
  const char* reason = nullptr;  // Fatal: what the message says after the file's name
};

void Put(const fs::path& dane, const char* file, const std::string& bytes) {
  WriteFile(dane / fs::path(file).filename(), bytes);
}

// The generated file cut to n bytes.
std::function<void(const fs::path&)> Truncated(const char* file, size_t n) {
  return [=](const fs::path& dane) { Put(dane, file, GeneratedFile(file).substr(0, n)); };
}
// The generated file with some bytes replaced: (offset, bytes) pairs.
std::function<void(const fs::path&)> Patched(
    const char* file, std::vector<std::pair<size_t, std::string>> patches) {
  return [=](const fs::path& dane) {
    std::string data = GeneratedFile(file);
    for (const auto& [at, bytes] : patches) data.replace(at, bytes.size(), bytes);
    Put(dane, file, data);
  };
}
std::function<void(const fs::path&)> Replaced(const char* file, std::string bytes) {
  return [=](const fs::path& dane) { Put(dane, file, bytes); };
}
std::function<void(const fs::path&)> Removed(const char* file) {
  return [=](const fs::path& dane) { fs::remove(dane / fs::path(file).filename()); };
}

// Special files in the file's place: a folder, a FIFO (never waited for), a link
// to a device, a sparse file of 20 GB (refused before memory is taken for it).
std::function<void(const fs::path&)> Folder(const char* file) {
  return [=](const fs::path& dane) {
    fs::remove(dane / fs::path(file).filename());
    fs::create_directory(dane / fs::path(file).filename());
  };
}
std::function<void(const fs::path&)> Fifo(const char* file) {
  return [=](const fs::path& dane) {
    fs::remove(dane / fs::path(file).filename());
    ::mkfifo((dane / fs::path(file).filename()).c_str(), 0644);
  };
}
std::function<void(const fs::path&)> LinkToZero(const char* file) {
  return [=](const fs::path& dane) {
    fs::remove(dane / fs::path(file).filename());
    fs::create_symlink("/dev/zero", dane / fs::path(file).filename());
  };
}
std::function<void(const fs::path&)> HugeSparse(const char* file) {
  return [=](const fs::path& dane) { fs::resize_file(dane / fs::path(file).filename(), 20ull << 30); };
}

std::string MemoryImageOf(uint16_t length, size_t data_bytes) {
  std::string s{'\xFD', 0, 0, 0, 0, static_cast<char>(length & 0xFF),
                static_cast<char>(length >> 8)};
  return s + std::string(data_bytes, '\0');
}

constexpr const char* kPcx = "dane/pocz.pcx";      // the menu's picture
constexpr const char* kImage = "dane/kuchasz.ani";  // the hero, loaded after the intro
constexpr const char* kClip = "dane/WIATR2.wav";    // the intro's first clip
const std::string kFF4(4, '\xFF');

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"PcxEmpty", kPcx, Truncated(kPcx, 0), Expect::NotDrawn},
      {"PcxHalfHeader", kPcx, Truncated(kPcx, 64), Expect::NotDrawn},
      {"PcxHeaderOnly", kPcx, Truncated(kPcx, 128), Expect::Drawn},
      {"PcxHalfBody", kPcx, Truncated(kPcx, 20000), Expect::Drawn},
      {"PcxWrongMarker", kPcx, Patched(kPcx, {{0, "\x0B"}}), Expect::NotDrawn},
      {"PcxVersion3", kPcx, Patched(kPcx, {{1, "\x03"}}), Expect::NotDrawn},
      {"PcxHugeSize", kPcx, Patched(kPcx, {{8, "\xFE\xFF\xFE\xFF"}, {66, "\xFF\xFF"}}),
       Expect::Drawn},
      {"PcxFewerBytesPerLineThanWidth", kPcx, Patched(kPcx, {{66, std::string("\x02\x00", 2)}}),
       Expect::NotDrawn},
      {"PcxMissing", kPcx, Removed(kPcx), Expect::NotDrawn},
      {"PcxUpperCaseName", kPcx,
       [](const fs::path& dane) { fs::rename(dane / "pocz.pcx", dane / "POCZ.PCX"); },
       Expect::Drawn},
      {"ImageEmpty", kImage, Truncated(kImage, 0), Expect::Fatal},
      {"ImageHalfHeader", kImage, Truncated(kImage, 3), Expect::Fatal},
      {"ImageHeaderOnly", kImage, Truncated(kImage, 7), Expect::Fatal},
      {"ImageHalfData", kImage, Truncated(kImage, 10000), Expect::Fatal},
      {"ImageWrongMarker", kImage, Patched(kImage, {{0, "\xFE"}}), Expect::Fatal},
      {"ImageDataLargerThanBank", kImage, Replaced(kImage, MemoryImageOf(60003, 60003)),
       Expect::Fatal},
      {"ImageHugeLengthShortFile", kImage, Replaced(kImage, MemoryImageOf(0xFFFF, 10)),
       Expect::Fatal},
      {"ImageZeroLength", kImage, Replaced(kImage, MemoryImageOf(0, 0)), Expect::PlaysOn},
      {"ImageHugeFrameSizes", kImage, Replaced(kImage, MemoryImageOf(60002, 60002).replace(7, 4, kFF4)),
       Expect::PlaysOn},
      {"ImageZeroSizeFramesEverywhere", kImage, Replaced(kImage, MemoryImageOf(60002, 60002)),
       Expect::PlaysOn},
      {"ImageTrailingBytes", kImage,
       [](const fs::path& dane) { Put(dane, kImage, GeneratedFile(kImage) + std::string(70000, 'x')); },
       Expect::PlaysOn},
      {"ImageMissing", kImage, Removed(kImage), Expect::Fatal},
      {"ImageUpperCaseDirectory", kImage,
       [](const fs::path& dane) { fs::rename(dane, dane.parent_path() / "DANE"); }, Expect::PlaysOn},
      {"ClipEmpty", kClip, Replaced(kClip, ""), Expect::NotPlayed},
      {"ClipHeaderOnly", kClip, Truncated(kClip, 44), Expect::NotPlayed},
      {"ClipOneSample", kClip, Truncated(kClip, 45), Expect::Played, 1},
      {"ClipCutShort", kClip, Truncated(kClip, 1000), Expect::Played, 956},
      {"ClipLongerThanBuffer", kClip,
       [](const fs::path& dane) { Put(dane, kClip, std::string(44 + 100000, '\x90')); },
       Expect::Played, 32767},
      {"ClipMissing", kClip, Removed(kClip), Expect::NotPlayed},
      {"PcxFolder", kPcx, Folder(kPcx), Expect::NotDrawn},
      {"PcxFifo", kPcx, Fifo(kPcx), Expect::NotDrawn},
      {"PcxLinkToDevZero", kPcx, LinkToZero(kPcx), Expect::NotDrawn},
      {"PcxHugeSparse", kPcx, HugeSparse(kPcx), Expect::Fatal, 0,
       "cannot read: larger than 16 MB (21474836480 bytes)"},
      {"ImageFolder", kImage, Folder(kImage), Expect::Fatal, 0, "cannot open: is a directory"},
      {"ImageFifo", kImage, Fifo(kImage), Expect::Fatal, 0, "cannot open: not a regular file"},
      {"ImageHugeSparse", kImage, HugeSparse(kImage), Expect::Fatal, 0,
       "cannot read: larger than 16 MB"},
      {"ClipFifo", kClip, Fifo(kClip), Expect::NotPlayed},
      {"ClipHugeSparse", kClip, HugeSparse(kClip), Expect::Fatal, 0, "cannot read: larger than"},
      {"SettingsFolder", "dane.dan",
       [](const fs::path& dane) {
         fs::remove(dane.parent_path() / "dane.dan");
         fs::create_directory(dane.parent_path() / "dane.dan");
       },
       Expect::Fatal, 0, "cannot open: is a directory"},
      {"SettingsWithByteOrderMark", "dane.dan",
       [](const fs::path& dane) {
         WriteFile(dane.parent_path() / "dane.dan", "\xEF\xBB\xBF" "0\r\n0\r\n0\r\n10\r\n");
       },
       Expect::PlaysOn},
      {"SettingsMissing", "dane.dan",
       [](const fs::path& dane) { fs::remove(dane.parent_path() / "dane.dan"); }, Expect::Fatal},
      {"SettingsShort", "dane.dan",
       [](const fs::path& dane) { WriteFile(dane.parent_path() / "dane.dan", "0\r\n0\r\n"); },
       Expect::Fatal},
      {"SettingsNotNumbers", "dane.dan",
       [](const fs::path& dane) { WriteFile(dane.parent_path() / "dane.dan", "\x01\x02\x03\x04"); },
       Expect::Fatal},
  };
  return cases;
}

class HostileData : public ::testing::TestWithParam<Case> {};

TEST_P(HostileData, PlaysOnOrStopsWithOneMessageNamingTheFile) {
  const Case& c = GetParam();
  TempDir dir;
  const fs::path run = dir.path() / "run";
  WriteTinyDataSet(run);
  // The damaged file is the generated one: a real picture, sprite set or clip.
  if (std::string(c.file) != "dane.dan") Put(run / "dane", c.file, GeneratedFile(c.file));
  c.damage(run / "dane");
  WriteFile(dir.path() / "play.txt",
            "20 press Enter\n60 press Enter\n100 press Enter\n150 down Right\n170 up Right\n"
            "200 press Esc\n");
  const fs::path trace = dir.path() / "trace.jsonl";
  const Outcome out = RunPiekarnia(Child({"--headless", "--dir", run.string(), "--seed", "5",
                                    "--script", (dir.path() / "play.txt").string(), "--trace",
                                    trace.string(), "--tail-ticks", "300"}));
  ASSERT_FALSE(out.hung);
  ASSERT_EQ(out.signal, 0) << out.stderr_text;
  const auto lines = ReadTrace(trace);
  ASSERT_FALSE(lines.empty());
  const TraceLine& end = lines.back();
  ASSERT_EQ(end.ev, "end");

  if (c.expect == Expect::Fatal) {
    EXPECT_EQ(out.status, 1);
    EXPECT_EQ(end.Str("why"), "fatal");
    const std::string prefix = std::string("piekarnia: ") + c.file;
    EXPECT_EQ(out.stderr_text.find(prefix), out.stderr_text.rfind(prefix)) << out.stderr_text;
    EXPECT_NE(out.stderr_text.find(prefix), std::string::npos) << out.stderr_text;
    if (c.reason != nullptr) {
      EXPECT_EQ(out.stderr_text.find(prefix + ": " + c.reason), 0u) << out.stderr_text;
    }
    return;
  }
  EXPECT_TRUE(out.status == 0 || out.status == 3) << out.stderr_text;
  EXPECT_TRUE(end.Str("why") == "closing done" || end.Str("why") == "script exhausted")
      << end.json;
  std::vector<const TraceLine*> pictures, clips;
  for (const auto& line : lines) {
    if (line.ev == "pcx" && line.Str("name") == c.file) pictures.push_back(&line);
    if (line.ev == "clip" && line.Str("name") == c.file) clips.push_back(&line);
  }
  switch (c.expect) {
    case Expect::Drawn:
    case Expect::NotDrawn:
      ASSERT_FALSE(pictures.empty());
      for (const auto* p : pictures) EXPECT_EQ(p->Num("drawn"), c.expect == Expect::Drawn ? 1 : 0);
      break;
    case Expect::Played:
      ASSERT_FALSE(clips.empty());
      EXPECT_EQ(clips.front()->Num("length"), c.clip_length);
      break;
    case Expect::NotPlayed:
      EXPECT_TRUE(clips.empty());
      break;
    default:
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, HostileData, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace reliability
