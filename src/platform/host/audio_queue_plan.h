// How the window host keeps the audio device's queue near a small, steady lead.
#pragma once

#include <cstddef>

namespace host {

struct QueuePlan {
  size_t silence = 0;  // samples of silence to queue before the new samples
  size_t skip = 0;     // samples to leave out from the front of the new samples
  bool operator==(const QueuePlan&) const = default;
};

// queued: samples still waiting for the device; incoming: samples the card wrote.
// The card writes in real time, so the queue's level stays where it starts. When it
// ran dry (the device has already played a gap) it starts again with `target`
// samples of lead; when it grows beyond `high` (the device's clock runs slower than
// ours, or the program stalled and then wrote a long stretch at once) the oldest
// new samples are skipped down to `target`, so the delay never builds up.
QueuePlan PlanQueue(size_t queued, size_t incoming, size_t target, size_t high);

// Seconds from now until the device's first take that would find less than a
// chunk queued: the latest moment to refill. The device takes a chunk every
// take_period_s, the last one since_last_take_s ago (an overdue take counts as now).
double SecondsUntilStarved(size_t queued, size_t chunk, double since_last_take_s,
                           double take_period_s);

}  // namespace host
