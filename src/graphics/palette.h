// The game's fixed palette, computed, never read from a file.
#pragma once

#include <array>
#include <cstdint>

namespace kit {
class Kit;
}

namespace game {

struct Palettes {
  std::array<uint8_t, 768> GamePalette{};
  std::array<uint8_t, 768> PulsePalette{};  // colours set one by one to pulse a highlight
};

// Fills colours 1..255 of GamePalette and loads them into the DAC.
void BuildGamePalette(kit::Kit& kit, Palettes& p);

}  // namespace game
