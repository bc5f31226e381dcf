// The program's flow: start-up, intro, advertisement, menu, game, closing sequence.
#pragma once

namespace platform {
class Machine;
}

namespace game {

// Runs the whole program on the machine. Never returns normally: every end is a
// platform::Stop (or FatalError) thrown up to main.
[[noreturn]] void RunProgram(platform::Machine& machine);

}  // namespace game
