// The extended-memory store of screen rectangles: SaveRect copies a rectangle of the
// draw page under a 16-bit handle, RestoreRect draws it back anywhere.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/kit/video.h"

namespace kit {

class RectStore {
 public:
  // The extended memory the store offers, as XmsInit reports it.
  static constexpr int kCapacityKb = 16384;

  // The part of the inclusive rectangle inside the clip, under a new handle
  // (1..32767); 0 when that part is empty, x2 < x1 or y2 < y1, or the store is full.
  int Save(const Video& video, int x1, int y1, int x2, int y2);
  // Draws the stored rectangle with its top-left at (x, y), clipped. An unknown
  // handle draws nothing.
  void Restore(Video& video, int x, int y, int handle) const;
  // Releases the handle; an unknown or already freed handle does nothing.
  void Free(int handle);

  int free_kb() const { return static_cast<int>((kCapacityKb * 1024LL - used_bytes_) / 1024); }
  size_t count() const { return rects_.size(); }

 private:
  struct Stored {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
  };
  std::map<int, Stored> rects_;
  int64_t used_bytes_ = 0;
};

}  // namespace kit
