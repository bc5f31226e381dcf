// The closing sequence every end of a game goes through.
#pragma once

namespace game {
struct Game;

// Two advertisement pictures, each until a new key press, the stored rectangles
// released, the end of the program (platform::Stop{0, "closing done"}).
[[noreturn]] void ExitSequence(Game& g);

}  // namespace game
