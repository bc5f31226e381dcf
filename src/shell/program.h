// The program's flow: start-up, intro, advertisement, menu, game, closing sequence.
#pragma once

#include <string_view>

namespace platform {
class Machine;
}

namespace game {

// The game's data directory in the run directory (its files are "dane/...").
inline constexpr std::string_view kDataDirectory = "dane";

// Runs the whole program on the machine. Never returns normally: every end is a
// platform::Stop (or FatalError) thrown up to main.
[[noreturn]] void RunProgram(platform::Machine& machine);

}  // namespace game
