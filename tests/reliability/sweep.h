// The damaged-data sweep: the real program replays one of the replay scripts on a
// copy of the generated data with one file the replay reads damaged (cut short,
// bytes flipped, junk, a folder or FIFO or device link in its place, a huge sparse
// file, missing), chosen from a seed; the run is checked for the outcomes a damaged
// file may have.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace reliability {

struct SweepReport {
  uint64_t seed = 0;
  std::string what;  // "win.txt, dane/tlo.pcx cut to 17 bytes"
  int status = -1;
  std::vector<std::string> faults;  // empty: the run ended as a damaged file may
};

class Sweep {
 public:
  // data_dir: a generated data set (its dane/ and dane.dan); scripts_dir: the
  // replay scripts (made for seed 1). Replays each script once undamaged to learn
  // which files it reads.
  Sweep(std::filesystem::path data_dir, std::filesystem::path scripts_dir);

  // One case; the script, the file and the damage all come from the seed. A case
  // with a fault keeps its run directory's script, trace and stderr in
  // /tmp/piekarnia-sweep-SEED/.
  SweepReport Run(uint64_t seed) const;

 private:
  struct Replay {
    std::filesystem::path script;
    std::vector<std::string> files;  // the game names of the files it reads
  };
  std::filesystem::path data_dir_;
  std::vector<Replay> replays_;
};

}  // namespace reliability
