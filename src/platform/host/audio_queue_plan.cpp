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

}  // namespace host
