// A ring of samples between two threads without a lock: the game's thread writes,
// the audio device's thread reads.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace host {

class SampleRing {
 public:
  // capacity is rounded up to a power of two.
  explicit SampleRing(size_t capacity);

  // Samples waiting; exact on either side, a lower bound for the writer and an
  // upper bound for the reader while the other one works.
  size_t size() const;
  // Samples ever read: where the device has got to.
  uint64_t read_total() const { return read_.load(std::memory_order_acquire); }
  uint64_t written_total() const { return written_.load(std::memory_order_acquire); }

  // Writer side. Returns how many went in (the rest did not fit).
  size_t Push(const int16_t* samples, size_t count);
  size_t PushSilence(size_t count);
  // Reader side. Returns how many were taken.
  size_t Pop(int16_t* out, size_t count);

 private:
  size_t Room() const;

  std::vector<int16_t> buffer_;
  size_t mask_;
  std::atomic<uint64_t> written_{0};
  std::atomic<uint64_t> read_{0};
};

}  // namespace host
