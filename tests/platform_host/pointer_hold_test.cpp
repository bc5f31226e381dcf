#include "platform/host/pointer_hold.h"

#include <gtest/gtest.h>

#include <string>

namespace host {
namespace {

// One letter a step: W/w the game starts/stops tracking the mouse, F/f the window
// gains/loses the focus, R the release key, C a click; after each step, whether the
// pointer is held ('1'/'0'), and for a click whether it was the window's ('c').
std::string HeldAfter(bool mouse, const std::string& steps) {
  PointerHold hold(mouse);
  std::string out;
  for (const char step : steps) {
    switch (step) {
      case 'W': hold.Wanted(true); break;
      case 'w': hold.Wanted(false); break;
      case 'F': hold.Focus(true); break;
      case 'f': hold.Focus(false); break;
      case 'R': hold.Release(); break;
      case 'C':
        if (hold.Click()) out += 'c';
        break;
    }
    out += hold.held() ? '1' : '0';
  }
  return out;
}

TEST(PointerHold, HeldOnlyWhileTheGameTracksTheMouseInTheFocusedWindow) {
  const struct {
    bool mouse;
    const char* steps;
    const char* held;
  } cases[] = {
      {true, "FWw", "010"},        // the game scene takes it, a film lets it go
      {true, "WF", "01"},          // the focus comes after the game scene began
      {true, "FWfF", "0100"},      // Alt+Tab away and back: free until a click
      {true, "FWfFC", "0100c1"},   // the click takes it and is the window's
      {true, "FWRC", "010c1"},     // the release key, then a click
      {true, "FWC", "011"},        // a click while held is the game's
      {true, "FC", "00"},          // in the menus a click takes nothing
      {true, "FWRwW", "01001"},    // a new game scene takes it again
      {false, "FWC", "000"},       // --no-mouse: never
  };
  for (const auto& c : cases) EXPECT_EQ(HeldAfter(c.mouse, c.steps), c.held) << c.steps;
}

}  // namespace
}  // namespace host
