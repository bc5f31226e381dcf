#include "soak.h"

#include <algorithm>
#include <random>
#include <sstream>

#include "data_set.h"
#include "run_program.h"

namespace reliability {
namespace fs = std::filesystem;
namespace {

// A game step needs more than 0.1 s, so two ticks at the least.
constexpr uint64_t kTicksPerStep = 2;

struct RoomLimits {
  float x_min, x_max, y_min, y_max;
  float arrival_x;  // where the walk through the passage puts him
};
// The walk into the back room leaves the baker at -65, just right of where he may
// walk; he stays there until he first moves sideways (a move applies the limit).
constexpr RoomLimits kRooms[2] = {{-150, 85, -120, 30, -130}, {-280, -70, -120, 20, -65}};

uint32_t BankBytes(const std::string& bank) {
  if (bank == "small") return 1861 * 2;
  if (bank == "medium") return 16001 * 2;
  if (bank == "large") return 30001 * 2;
  return 0;
}

}  // namespace

// The win-path replay and the ticks at which it has opened the passage (after the
// first customer's story) and brought the baker into the back room, with seed 1.
constexpr const char* kWinScript = PIEKARNIA_SOURCE_DIR "/tests/replays/scripts/win.txt";
constexpr uint64_t kPassageOpenTick = 1030;
constexpr uint64_t kBackRoomTick = 1095;

Start StartOf(uint64_t seed) {
  if (!fs::exists(kWinScript)) return Start::Menu;
  return static_cast<Start>(seed % 3);
}

std::string MonkeyScript(uint64_t seed, uint64_t max_steps, const std::string& prefix,
                         uint64_t prefix_end_tick) {
  std::mt19937_64 random(seed);
  auto pick = [&](uint64_t n) { return std::uniform_int_distribution<uint64_t>(0, n - 1)(random); };
  std::ostringstream s;
  uint64_t first_tick = 101;
  if (prefix.empty()) {
    s << "20 press Enter\n60 press Enter\n100 press Enter\n";
  } else {
    std::istringstream in(prefix);
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line[0] < '0' || line[0] > '9') continue;
      if (std::stoull(line) <= prefix_end_tick) s << line << "\n";
    }
    // Whatever the replay holds down is let go.
    for (const char* key : {"Left", "Right", "Up", "Down", "Enter", "Space"})
      s << prefix_end_tick << " up " << key << "\n";
    first_tick = prefix_end_tick + 1;
  }
  // Each game has its own habits: how often it holds an arrow, presses Enter, Space
  // or another key, moves the mouse or clicks, and how fast it plays. Some games
  // then mostly throw, some mostly walk, so that they get to different places.
  // The rough ones come less often: holds of up to a minute, mashing (many keys
  // in a tick, several held at once) and mouse moves to the ends of the counter.
  enum Action { kHold, kEnter, kSpace, kOtherKey, kMouse, kButton, kLongHold, kMash, kWildMouse, kActions };
  std::vector<double> weights(kActions);
  for (int a = 0; a < kActions; ++a)
    weights[a] = static_cast<double>(pick(a >= kLongHold ? 15 : 100) + 1);
  std::discrete_distribution<int> action(weights.begin(), weights.end());
  const uint64_t gap = 2 + pick(14);
  const uint64_t pause_percent = pick(60);
  const char* arrows[] = {"Left", "Right", "Up", "Down"};
  std::vector<double> arrow_weights(4);
  for (double& w : arrow_weights) w = static_cast<double>(pick(100) + 1);
  std::discrete_distribution<int> arrow(arrow_weights.begin(), arrow_weights.end());
  const char* others[] = {"Left", "Right", "Up", "Down", "a", "M", "Tab", "Backspace", "F1"};
  const uint64_t end = first_tick + max_steps * kTicksPerStep;
  for (uint64_t tick = first_tick; tick < end;) {
    if (pick(5000) == 0) {
      // Esc about once in 5000 events: most games end another way.
      s << tick << " press Esc\n";
    } else {
      switch (action(random)) {
        case kHold: {
          const char* key = arrows[arrow(random)];
          s << tick << " down " << key << "\n" << tick + 1 + pick(60) << " up " << key << "\n";
          break;
        }
        case kEnter:
          s << tick << " press Enter\n";
          break;
        case kSpace:
          s << tick << " press Space\n";
          break;
        case kOtherKey:
          s << tick << " press " << others[pick(std::size(others))] << "\n";
          break;
        case kMouse:
          s << tick << " mouse " << static_cast<int>(pick(41)) - 20 << " "
            << static_cast<int>(pick(41)) - 20 << "\n";
          break;
        case kLongHold: {
          const char* key = pick(3) ? arrows[arrow(random)] : pick(2) ? "Enter" : "Space";
          s << tick << " down " << key << "\n" << tick + 60 + pick(1000) << " up " << key << "\n";
          break;
        }
        case kMash: {
          const char* keys[] = {"Left", "Right", "Up", "Down", "Enter", "Space", "a", "Tab"};
          const uint64_t presses = 5 + pick(40);
          for (uint64_t i = 0; i < presses; ++i) {
            const char* key = keys[pick(std::size(keys))];
            const uint64_t at = tick + pick(3);
            if (pick(4) == 0)
              s << at << " down " << key << "\n" << at + pick(20) << " up " << key << "\n";
            else
              s << at << " press " << key << "\n";
          }
          break;
        }
        case kWildMouse: {
          const long long extremes[] = {2147483647LL, -2147483647LL - 1, 32767, -32768, 1000000};
          for (uint64_t i = 0, n = 1 + pick(6); i < n; ++i)
            s << tick + pick(2) << " mouse " << extremes[pick(5)] << " " << extremes[pick(5)]
              << "\n";
          break;
        }
        default: {
          const char* button = pick(2) ? "left" : "right";
          s << tick << " button " << button << " down\n"
            << tick + pick(3) << " button " << button << " up\n";
        }
      }
    }
    // At the game's own pace, with its own share of pauses of a few seconds.
    tick += pick(100) < pause_percent ? 20 + pick(200) : pick(gap);
  }
  // Script lines must be in tick order: a hold's key-up may come after later lines.
  std::vector<std::pair<uint64_t, std::string>> lines;
  std::istringstream in(s.str());
  for (std::string line; std::getline(in, line);) lines.emplace_back(std::stoull(line), line);
  std::stable_sort(lines.begin(), lines.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string out;
  for (const auto& [tick, line] : lines) out += line + "\n";
  return out;
}

std::vector<std::string> CheckTrace(const fs::path& trace, int status, uint64_t* steps,
                                    std::string* why, GameReport* seen) {
  static const auto positions = PicturePositions();
  std::vector<std::string> faults;
  auto fault = [&](const TraceLine& line, const std::string& what) {
    if (faults.size() < 20) faults.push_back(what + ": " + line.json.substr(0, 300));
  };
  std::vector<std::string> open_scenes;
  const TraceLine* end = nullptr;
  uint64_t last_step = 0;
  const auto lines = ReadTrace(trace);
  for (const auto& line : lines) {
    if (line.ev == "step") {
      last_step = static_cast<uint64_t>(line.Num("n"));
      const int room = static_cast<int>(line.Num("CurrentRoom"));
      if (room != 0 && room != 1) {
        fault(line, "room is neither 0 nor 1");
        continue;
      }
      if (seen && room == 1) seen->back_room = true;
      const float x = static_cast<float>(line.Num("HeroX"));
      const float y = static_cast<float>(line.Num("HeroY"));
      const RoomLimits& r = kRooms[room];
      if ((x != r.arrival_x && (x < r.x_min || x > r.x_max)) || y < r.y_min || y > r.y_max)
        fault(line, "hero outside room " + std::to_string(room));
    } else if (line.ev == "pcx") {
      const auto at = positions.find(line.Str("name"));
      if (at == positions.end())
        fault(line, "picture not in the manifest");
      else if (line.Num("x") != at->second.first || line.Num("y") != at->second.second)
        fault(line, "picture not at its place (" + std::to_string(at->second.first) + ", " +
                        std::to_string(at->second.second) + ")");
    } else if (line.ev == "load") {
      const uint32_t bank = BankBytes(line.Str("bank"));
      if (bank == 0 || line.Num("offset") + line.Num("bytes") > bank)
        fault(line, "load outside its bank");
    } else if (line.ev == "scene") {
      const std::string name = line.Str("name"), phase = line.Str("phase");
      if (phase == "begin") {
        open_scenes.push_back(name);
        if (seen) ++seen->scenes[name];
      } else if (open_scenes.empty() || open_scenes.back() != name) {
        fault(line, "scene ends that is not the innermost open one");
      } else {
        open_scenes.pop_back();
      }
    } else if (line.ev == "end") {
      end = &line;
    }
  }
  if (steps) *steps = last_step;
  if (end == nullptr || end != &lines.back()) {
    faults.push_back("the trace does not end with an end event");
    return faults;
  }
  const std::string reason = end->Str("why");
  if (why) *why = reason;
  const bool normal = reason == "menu quit" || reason == "closing done";
  const bool limit = reason == "script exhausted" || reason == "max ticks";
  if (!normal && !limit) faults.push_back("unexpected end: " + end->json);
  if (end->Num("status") != status)
    faults.push_back("exit status " + std::to_string(status) + " but the trace says " + end->json);
  if (normal && !open_scenes.empty())
    faults.push_back("scene left open at a normal end: " + open_scenes.back());
  return faults;
}

GameReport PlayMonkeyGame(const fs::path& data_dir, uint64_t seed, uint64_t max_steps,
                          bool keep_all) {
  GameReport report;
  report.seed = seed;
  TempDir dir;
  const fs::path run = dir.path() / "run";
  fs::copy(data_dir, run, fs::copy_options::recursive);
  const Start start = StartOf(seed);
  const uint64_t prefix_end = start == Start::BackRoom      ? kBackRoomTick
                              : start == Start::PassageOpen ? kPassageOpenTick
                                                            : 100;
  WriteFile(dir.path() / "monkey.txt",
            MonkeyScript(seed, max_steps, start == Start::Menu ? "" : ReadFile(kWinScript),
                         prefix_end));
  const fs::path trace = dir.path() / "trace.jsonl";
  const uint64_t max_ticks = prefix_end + max_steps * kTicksPerStep;
  // The replay's ticks hold for seed 1 only (the cockroaches walk by the seed).
  const uint64_t program_seed = start == Start::Menu ? seed : 1;
  const Outcome out =
      RunPiekarnia(Child({"--headless", "--dir", run.string(), "--seed", std::to_string(program_seed),
                    "--script", (dir.path() / "monkey.txt").string(), "--trace", trace.string(),
                    "--trace-state", "--max-ticks", std::to_string(max_ticks), "--tail-ticks",
                    "200"}).HangAfter(300));
  if (out.hung) report.faults.push_back("hang: killed after 300 s");
  if (out.signal != 0) report.faults.push_back("killed by signal " + std::to_string(out.signal));
  if (out.stderr_text.find("Sanitizer") != std::string::npos ||
      out.stderr_text.find("runtime error") != std::string::npos)
    report.faults.push_back("sanitizer: " + out.stderr_text.substr(0, 2000));
  if (!out.hung && out.signal == 0) {
    auto faults = CheckTrace(trace, out.status, &report.steps, &report.why, &report);
    report.faults.insert(report.faults.end(), faults.begin(), faults.end());
  }
  if (!report.faults.empty() || keep_all) {
    // Keep what shows the fault: the script and the trace.
    const fs::path keep = fs::temp_directory_path() / ("piekarnia-soak-" + std::to_string(seed));
    std::error_code ec;
    fs::create_directories(keep, ec);
    fs::copy_file(dir.path() / "monkey.txt", keep / "monkey.txt",
                  fs::copy_options::overwrite_existing, ec);
    fs::copy_file(trace, keep / "trace.jsonl", fs::copy_options::overwrite_existing, ec);
    if (!report.faults.empty()) report.faults.push_back("script and trace kept in " + keep.string());
  }
  return report;
}

}  // namespace reliability
