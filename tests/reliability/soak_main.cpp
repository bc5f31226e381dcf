// piekarnia-soak: plays monkey games on a data directory and reports the invariants
// they broke. Usage: piekarnia-soak GAMES|TIME [--steps N] [--seed FIRST]
//        [--data DIR] [--keep] (keep every game's script and trace in
//        /tmp/piekarnia-soak-SEED/); TIME is "90s", "30m" or "2h".
// Exit status 0 when no game found a fault, 1 otherwise.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "run_length.h"
#include "soak.h"

int main(int argc, char** argv) {
  const auto length = argc >= 2 ? reliability::ParseRunLength(argv[1]) : std::nullopt;
  if (!length) {
    std::fprintf(stderr,
                 "usage: piekarnia-soak GAMES|TIME [--steps N] [--seed FIRST] [--data DIR]\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  uint64_t steps = 20000, first_seed = 1;
  std::string data = "build/game";
  bool keep = false;
  for (int i = 2; i < argc; ++i) {
    const std::string opt = argv[i];
    if (opt == "--keep") {
      keep = true;
      continue;
    }
    if (i + 1 == argc) break;
    if (opt == "--steps") steps = std::strtoull(argv[i + 1], nullptr, 10);
    else if (opt == "--seed") first_seed = std::strtoull(argv[i + 1], nullptr, 10);
    else if (opt == "--data") data = argv[i + 1];
    ++i;
  }
  std::atomic<uint64_t> next{0};
  std::mutex lock;
  std::vector<reliability::GameReport> reports;
  std::vector<std::thread> workers;
  const unsigned n = std::max(1u, std::thread::hardware_concurrency());
  for (unsigned w = 0; w < n; ++w) {
    workers.emplace_back([&] {
      for (uint64_t g = next++; length->MayStart(g, start); g = next++) {
        auto report = reliability::PlayMonkeyGame(data, first_seed + g, steps, keep);
        std::lock_guard<std::mutex> hold(lock);
        std::printf("seed %llu: %llu steps, %s%s\n", static_cast<unsigned long long>(report.seed),
                    static_cast<unsigned long long>(report.steps), report.why.c_str(),
                    report.faults.empty() ? "" : ", FAULTS:");
        for (const auto& f : report.faults) std::printf("  %s\n", f.c_str());
        std::fflush(stdout);
        reports.push_back(std::move(report));
      }
    });
  }
  for (auto& t : workers) t.join();
  uint64_t total_steps = 0, faulty = 0, back_room = 0;
  std::map<std::string, int> ends, scenes;
  for (const auto& r : reports) {
    total_steps += r.steps;
    faulty += r.faults.empty() ? 0 : 1;
    back_room += r.back_room ? 1 : 0;
    ++ends[r.why];
    for (const auto& [name, n] : r.scenes) scenes[name] += n;
  }
  std::printf("%zu games, %llu steps, %llu with faults; ends:", reports.size(),
              static_cast<unsigned long long>(total_steps), static_cast<unsigned long long>(faulty));
  for (const auto& [why, count] : ends) std::printf(" %s %d,", why.c_str(), count);
  std::printf("\n%llu games reached the back room; scenes begun:",
              static_cast<unsigned long long>(back_room));
  for (const auto& [name, count] : scenes) std::printf(" %s %d,", name.c_str(), count);
  std::printf("\n");
  return faulty == 0 ? 0 : 1;
}
