#include "platform/host/pull_ring.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <thread>

namespace host {
namespace {

// How often a reader looks again while a replacement is under way before it makes
// do with what is there. A replacement copies a few thousand samples: microseconds.
constexpr int kReaderRetries = 10000;

}  // namespace

PullRing::PullRing(size_t capacity)
    : buffer_(std::bit_ceil(std::max<size_t>(capacity, 2))), mask_(buffer_.size() - 1) {}

size_t PullRing::level() const {
  const uint64_t taken_end = claim_.load(std::memory_order_seq_cst);
  const uint64_t end = written_.load(std::memory_order_relaxed);
  return end > taken_end ? static_cast<size_t>(end - taken_end) : 0;
}

// The reader first claims what it will copy, then checks that no replacement has
// pulled the end back under its claim; the writer pulls the end back first, then
// reads the claim. With sequentially consistent order on both sides, either the
// writer sees the claim and replaces only after it, or the reader sees the end
// pulled back and claims again.
size_t PullRing::Take(int16_t* out, size_t count) {
  const uint64_t from = read_.load(std::memory_order_relaxed);
  size_t n = 0;
  for (int tries = 0;; ++tries) {
    const uint64_t end = written_.load(std::memory_order_seq_cst);
    n = end > from ? static_cast<size_t>(std::min<uint64_t>(count, end - from)) : 0;
    claim_.store(from + n, std::memory_order_seq_cst);
    if (written_.load(std::memory_order_seq_cst) < from + n) continue;  // pulled back
    if (n == count || tries >= kReaderRetries || !replacing_.load(std::memory_order_seq_cst)) {
      break;
    }
    std::this_thread::yield();
  }
  for (size_t i = 0; i < n; ++i) out[i] = buffer_[(from + i) & mask_];
  read_.store(from + n, std::memory_order_release);
  return n;
}

// Slots are free once the reader has finished copying what they held last.
size_t PullRing::RoomFrom(uint64_t position) const {
  const uint64_t read = read_.load(std::memory_order_acquire);
  const uint64_t used = position - read;
  return used >= buffer_.size() ? 0 : buffer_.size() - static_cast<size_t>(used);
}

size_t PullRing::Append(std::span<const int16_t> samples) {
  const uint64_t end = written_.load(std::memory_order_relaxed);
  const size_t n = std::min(samples.size(), RoomFrom(end));
  for (size_t i = 0; i < n; ++i) buffer_[(end + i) & mask_] = samples[i];
  written_.store(end + n, std::memory_order_seq_cst);
  return n;
}

PullRing::Replaced PullRing::Replace(uint64_t position, std::span<const int16_t> samples,
                                     int16_t before, Late late, size_t fade) {
  replacing_.store(true, std::memory_order_seq_cst);
  const uint64_t old_end = written_.load(std::memory_order_relaxed);
  // Pull the end back, then see how far the reader has claimed.
  const uint64_t back_to = std::min(position, old_end);
  written_.store(back_to, std::memory_order_seq_cst);
  const uint64_t start = std::max(back_to, claim_.load(std::memory_order_seq_cst));

  Replaced r;
  r.start = start;
  r.first = (late == Late::kShift && start > position) ? start : position;
  // Silence up to where samples[0] belongs, when that lies past the old end.
  uint64_t at = start;
  const size_t room = RoomFrom(start);
  size_t put = 0;
  while (at < r.first && put < room) {
    buffer_[at++ & mask_] = 0;
    ++put;
  }
  const size_t skip = r.first < start ? static_cast<size_t>(start - r.first) : 0;
  const size_t n = skip < samples.size() ? std::min(samples.size() - skip, room - put) : 0;
  // The sample before the seam stays (taken, or to be taken before the new ones):
  // the new sound is moved to continue from it, the move fading out.
  float offset = 0;
  if (n > 0 && put == 0 && start > 0) {
    const int16_t new_before = skip > 0 ? samples[skip - 1] : before;
    offset = static_cast<float>(buffer_[(start - 1) & mask_]) - static_cast<float>(new_before);
  }
  for (size_t i = 0; i < n; ++i) {
    float v = samples[skip + i];
    if (i < fade) v += offset * static_cast<float>(fade - i) / static_cast<float>(fade);
    buffer_[at++ & mask_] = static_cast<int16_t>(std::clamp(std::lround(v), -32768L, 32767L));
  }
  r.stored = n;
  written_.store(at, std::memory_order_seq_cst);
  replacing_.store(false, std::memory_order_seq_cst);
  return r;
}

}  // namespace host
