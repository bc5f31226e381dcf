// The closing sequence after an ending that left the screen in 320x200.
#include <gtest/gtest.h>

#include "game/exit_sequence.h"
#include "game/game.h"
#include "game_run.h"
#include "platform/kit/kit.h"
#include "platform/stop.h"

namespace game_test {
namespace {

TEST(ExitSequence, In320x200KeepsTheModeAndWaitsForTwoNewPresses) {
  RunDir dir;
  dir.Write("keys.txt", "3 press x\n3 press y\n20 press x\n30 press x\n");
  Bench bench(dir, {"--script", (dir.path() / "keys.txt").string()});
  auto& kit = bench.machine().kit();
  kit.SetMode320x200();
  // Two keys already queued before the first picture do not skip it.
  while (bench.machine().ticks() < 5) bench.machine().Timer();
  try {
    game::ExitSequence(bench.g());
  } catch (const platform::Stop& stop) {
    EXPECT_EQ(stop.status, 0);
    EXPECT_EQ(stop.why, "closing done");
  }
  EXPECT_EQ(kit.width(), 320);
  const auto trace = bench.Finish();
  EXPECT_EQ(SceneTick(trace, "closing", "end"), 30);
  std::vector<std::string> pictures;
  for (const auto& e : Only(trace, "pcx")) pictures.push_back(e.Str("name"));
  EXPECT_EQ(pictures, (std::vector<std::string>{"dane/reklama.pcx", "dane/reklama2.pcx"}));
}

}  // namespace
}  // namespace game_test
