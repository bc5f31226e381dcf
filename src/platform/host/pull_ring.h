// The samples between the program and a sound device that pulls them: one writer
// (the game's thread) keeps the ring filled ahead, one reader (the device's thread)
// takes what it needs when it needs it. Unlike a plain ring, the writer may replace
// what the reader has not taken yet: the card's sound, rendered ahead, is rendered
// again when the game programs the card. Neither side ever waits for a lock; a
// reader that meets a replacement half done spins for its few microseconds.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace host {

class PullRing {
 public:
  // capacity is rounded up to a power of two.
  explicit PullRing(size_t capacity);

  size_t capacity() const { return buffer_.size(); }

  // --- Reader (the device's thread).
  // Takes up to `count` samples (what is there) into out; returns how many.
  size_t Take(int16_t* out, size_t count);

  // --- Writer (the program's thread). Positions count samples since the start.
  // Where the reader has got to: everything before it is taken or being taken.
  uint64_t taken() const { return claim_.load(std::memory_order_seq_cst); }
  uint64_t written() const { return written_.load(std::memory_order_relaxed); }
  size_t level() const;

  // Appends; returns how many fit.
  size_t Append(std::span<const int16_t> samples);

  // What Replace does where the reader has already taken samples from `position` on.
  enum class Late {
    kDrop,   // samples[0] belongs at `position`: the ones for taken positions are left out
    kShift,  // the samples go in from the first position not taken, samples[0] first
  };
  struct Replaced {
    uint64_t first = 0;  // the position samples[0] stands for
    size_t stored = 0;   // samples stored (from samples[start - first] on)
    uint64_t start = 0;  // the first position replaced
  };
  // Replaces everything from `position` on (or from the first position not taken)
  // with `samples`; a position past the end is reached with silence. `before` is
  // the sample the new sound has just before samples[0]: where the sample before
  // the seam is not that, the difference is faded out over `fade` samples, so a
  // seam never clicks and a seam without a jump changes nothing.
  Replaced Replace(uint64_t position, std::span<const int16_t> samples, int16_t before, Late late,
                   size_t fade);

 private:
  size_t RoomFrom(uint64_t position) const;

  std::vector<int16_t> buffer_;
  size_t mask_;
  std::atomic<uint64_t> written_{0};  // end of what the reader may take
  std::atomic<uint64_t> claim_{0};    // end of what the reader has taken or is taking
  std::atomic<uint64_t> read_{0};     // end of what the reader has finished copying
  std::atomic<bool> replacing_{false};
};

}  // namespace host
