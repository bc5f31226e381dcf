#include "platform/host/audio_queue_plan.h"

#include <algorithm>

namespace host {

QueuePlan PlanQueue(size_t queued, size_t incoming, size_t target, size_t high) {
  QueuePlan plan;
  if (queued == 0) plan.silence = target;
  const size_t total = queued + plan.silence + incoming;
  if (total > high && total > target) {
    size_t excess = total - std::max(target, queued);
    const size_t from_silence = std::min(excess, plan.silence);
    plan.silence -= from_silence;
    excess -= from_silence;
    plan.skip = std::min(excess, incoming);
  }
  return plan;
}

double SecondsUntilStarved(size_t queued, size_t chunk, double since_last_take_s,
                           double take_period_s) {
  if (chunk == 0) return 0;
  const double next_take_s = std::max(take_period_s - since_last_take_s, 0.0);
  const auto full_takes = static_cast<double>(queued / chunk);
  return next_take_s + full_takes * take_period_s;
}

}  // namespace host
