// piekarnia-sweep: the damaged-data sweep for a number of cases or a time, on all
// cores. Usage: piekarnia-sweep CASES|TIME [--seed FIRST] [--data DIR]
// [--scripts DIR]; TIME is "90s", "30m" or "2h". Prints each case with a fault and
// a summary; exit status 0 when no case found a fault, 1 otherwise.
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
#include "sweep.h"

int main(int argc, char** argv) {
  const auto length = argc >= 2 ? reliability::ParseRunLength(argv[1]) : std::nullopt;
  if (!length) {
    std::fprintf(stderr,
                 "usage: piekarnia-sweep CASES|TIME [--seed FIRST] [--data DIR] [--scripts DIR]\n");
    return 2;
  }
  uint64_t first_seed = 1;
  std::string data = "build/game", scripts = PIEKARNIA_SOURCE_DIR "/tests/replays/scripts";
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string opt = argv[i];
    if (opt == "--seed")
      first_seed = std::strtoull(argv[i + 1], nullptr, 10);
    else if (opt == "--data")
      data = argv[i + 1];
    else if (opt == "--scripts")
      scripts = argv[i + 1];
  }
  const reliability::Sweep sweep(data, scripts);
  const auto start = std::chrono::steady_clock::now();
  std::atomic<uint64_t> next{0};
  std::mutex lock;
  uint64_t cases = 0, faulty = 0;
  std::map<int, uint64_t> statuses;
  std::vector<std::thread> workers;
  const unsigned n = std::max(1u, std::thread::hardware_concurrency());
  for (unsigned w = 0; w < n; ++w) {
    workers.emplace_back([&] {
      for (;;) {
        const uint64_t i = next++;
        if (!length->MayStart(i, start)) return;
        const auto report = sweep.Run(first_seed + i);
        std::lock_guard<std::mutex> hold(lock);
        ++cases;
        ++statuses[report.status];
        if (report.faults.empty()) continue;
        ++faulty;
        std::printf("seed %llu: %s: FAULTS:\n", static_cast<unsigned long long>(report.seed),
                    report.what.c_str());
        for (const auto& f : report.faults) std::printf("  %s\n", f.c_str());
        std::fflush(stdout);
      }
    });
  }
  for (auto& t : workers) t.join();
  std::printf("%llu cases, %llu with faults; exit statuses:",
              static_cast<unsigned long long>(cases), static_cast<unsigned long long>(faulty));
  for (const auto& [status, count] : statuses)
    std::printf(" %d: %llu,", status, static_cast<unsigned long long>(count));
  std::printf("\n");
  return faulty == 0 ? 0 : 1;
}
