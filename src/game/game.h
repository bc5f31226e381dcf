// The one game context: everything the game keeps for the whole run, and the
// platform it runs on. Passed explicitly to every part of the game.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "game/settings.h"
#include "game/world_state.h"
#include "graphics/banks.h"
#include "graphics/palette.h"
#include "platform/machine.h"
#include "sound/clip_player.h"
#include "sound/driver.h"

namespace game {

struct Game {
  explicit Game(platform::Machine& m) : machine(m), random(m.seed()) {}

  platform::Machine& machine;
  Settings settings;
  bool settings_read = false;  // from start-up's ReadSettings on
  SoundDriver driver;
  ClipPlayer clips;
  ImageBanks banks;
  Palettes palettes;
  WorldState world;

  // Input state shared by the menu and the game.
  std::string CurrentKey;
  float MousePresent = 0;
  int16_t MouseX = 0, MouseY = 0, MouseButtons = 0;
  int16_t MenuBackground = 0;

  std::mt19937_64 random;
};

// A pseudo-random number in [0, 1) from the game's seeded source.
inline float RandomFraction(Game& g) {
  return std::generate_canonical<float, 24>(g.random) * 0.99999994f;
}

inline void PlayClip(Game& g, std::string_view name, int32_t rate) {
  PlayClip(g.machine, g.driver, g.clips, name, rate);
}
inline void LoadClip(Game& g, std::string_view name) { LoadClip(g.machine, g.clips, name); }
inline void StartClip(Game& g, int32_t rate) { StartClip(g.machine, g.driver, g.clips, rate); }
inline void LoadImageFile(Game& g, std::string_view name, Bank bank, uint32_t offset) {
  LoadImageFile(g.machine, g.banks, name, bank, offset);
}
inline void BuildGamePalette(Game& g) { BuildGamePalette(g.machine.kit(), g.palettes); }
inline bool SoundEffectsOn(const Game& g) {
  return g.settings.SoundOff == 0 && g.settings.MusicSetting == 20;
}

}  // namespace game
