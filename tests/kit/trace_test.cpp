// The kit's trace events.
#include <fstream>

#include "graphics/image_file.h"
#include "kit_fixture.h"

namespace kit_test {
namespace {

using TraceTest = KitTest;

TEST_F(TraceTest, ModeTextPcxAndLoadEvents) {
  {
    platform::Trace trace;
    trace.Open(dir_ / "trace.jsonl");
    kit::Kit kit(memory_, files_, trace);
    kit.SetMode320x200();
    kit.DrawText(1, 60, 0, "Hej", 3, 4);
    kit.ShowPcx(1, 5, 6, "dane/none.pcx");
    game::ImageBanks banks;
    banks.SmallImageBank = memory_.Allocate(game::kSmallBankBytes);
    WriteFile("dane/bula.obr", {0xFD, 0, 0, 0, 0, 2, 0, 9, 9});
    game::LoadImageInto(files_, memory_, trace, banks, "dane/bula.obr", game::Bank::Small, 10);
  }  // the trace file is closed here
  std::ifstream in(dir_ / "trace.jsonl");
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 4u);
  auto has = [&](size_t i, const std::string& what) {
    EXPECT_NE(lines[i].find(what), std::string::npos) << lines[i] << " lacks " << what;
  };
  has(0, "\"ev\":\"mode\""), has(0, "\"w\":320"), has(0, "\"h\":200");
  has(1, "\"ev\":\"text\""), has(1, "\"s\":\"Hej\""), has(1, "\"x\":3"), has(1, "\"y\":4");
  has(2, "\"ev\":\"pcx\""), has(2, "\"name\":\"dane/none.pcx\""), has(2, "\"drawn\":false");
  has(3, "\"ev\":\"load\""), has(3, "\"bank\":\"small\""), has(3, "\"offset\":10"),
      has(3, "\"bytes\":2");
}

}  // namespace
}  // namespace kit_test
