// The monkey player: a random input script from a seed (keys, holds, mouse, timing)
// played by the real program headless, and the invariants checked on its trace.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace reliability {

// Starts the game (Enter through the intro, the advertisement and the menu), then
// random events until about max_steps game steps' worth of ticks. With a prefix
// (script lines), its events up to prefix_end_tick come first instead, and the
// random ones follow from there.
std::string MonkeyScript(uint64_t seed, uint64_t max_steps, const std::string& prefix = {},
                         uint64_t prefix_end_tick = 0);

// Where a game starts: from the menu, or replaying the win path (seed 1) into the
// bakery with the passage open or into the back room, so that the monkey plays
// there too. Chosen by the seed: seed % 3.
enum class Start { Menu, PassageOpen, BackRoom };
Start StartOf(uint64_t seed);

struct GameReport {
  uint64_t seed = 0;
  uint64_t steps = 0;
  std::string why;                  // the end event's reason
  std::vector<std::string> faults;  // broken invariants, crashes, hangs
  std::map<std::string, int> scenes;  // how often each scene began
  bool back_room = false;             // the hero was in room 1 at some step
};

// Plays one game on the data directory (a copy is made: the game rewrites dane.dan).
// The script and the trace of a game with a fault (or of every game, with keep_all)
// are kept in /tmp/piekarnia-soak-SEED/.
GameReport PlayMonkeyGame(const std::filesystem::path& data_dir, uint64_t seed,
                          uint64_t max_steps, bool keep_all = false);

// The invariants of one trace (exposed for the checker's own test).
std::vector<std::string> CheckTrace(const std::filesystem::path& trace, int status,
                                    uint64_t* steps, std::string* why,
                                    GameReport* seen = nullptr);

}  // namespace reliability
