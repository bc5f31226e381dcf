// A streaming resampler from one fixed rate to another, for the card's samples on
// their way to a sound device or a file.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace host {

class Resampler {
 public:
  virtual ~Resampler() = default;

  // Appends the output the input completes. Output sample j lies at input position
  // j * in_rate / out_rate however the input is split: the filter's delay is taken
  // out, so what it still needs more input for comes with later input or Flush.
  virtual void Put(std::span<const int16_t> samples, std::vector<int16_t>& out) = 0;
  // Appends everything still held, as if the input ended here; nothing may follow.
  virtual void Flush(std::vector<int16_t>& out) = 0;
};

}  // namespace host
