#include "platform/host/sample_ring.h"

#include <algorithm>
#include <bit>

namespace host {

SampleRing::SampleRing(size_t capacity)
    : buffer_(std::bit_ceil(std::max<size_t>(capacity, 2))), mask_(buffer_.size() - 1) {}

size_t SampleRing::size() const {
  const uint64_t read = read_.load(std::memory_order_acquire);
  const uint64_t written = written_.load(std::memory_order_acquire);
  return static_cast<size_t>(written - read);
}

size_t SampleRing::Room() const {
  const uint64_t read = read_.load(std::memory_order_acquire);
  const uint64_t written = written_.load(std::memory_order_relaxed);
  return buffer_.size() - static_cast<size_t>(written - read);
}

size_t SampleRing::Push(const int16_t* samples, size_t count) {
  count = std::min(count, Room());
  const uint64_t written = written_.load(std::memory_order_relaxed);
  for (size_t i = 0; i < count; ++i) buffer_[(written + i) & mask_] = samples[i];
  written_.store(written + count, std::memory_order_release);
  return count;
}

size_t SampleRing::PushSilence(size_t count) {
  count = std::min(count, Room());
  const uint64_t written = written_.load(std::memory_order_relaxed);
  for (size_t i = 0; i < count; ++i) buffer_[(written + i) & mask_] = 0;
  written_.store(written + count, std::memory_order_release);
  return count;
}

size_t SampleRing::Pop(int16_t* out, size_t count) {
  const uint64_t written = written_.load(std::memory_order_acquire);
  const uint64_t read = read_.load(std::memory_order_relaxed);
  count = std::min(count, static_cast<size_t>(written - read));
  for (size_t i = 0; i < count; ++i) out[i] = buffer_[(read + i) & mask_];
  read_.store(read + count, std::memory_order_release);
  return count;
}

}  // namespace host
