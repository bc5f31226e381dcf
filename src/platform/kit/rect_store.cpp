#include "platform/kit/rect_store.h"

#include <cstring>

#include "platform/kit/primitives.h"

namespace kit {

namespace {
constexpr int kMaxHandle = 32767;  // handles are 16-bit signed integers in the game
}

int RectStore::Save(const Video& video, int x1, int y1, int x2, int y2) {
  x1 = Arg16(x1), y1 = Arg16(y1), x2 = Arg16(x2), y2 = Arg16(y2);
  if (x2 < x1 || y2 < y1) return 0;
  const Rect& c = video.clip();
  x1 = std::max(x1, c.x1), y1 = std::max(y1, c.y1);
  x2 = std::min(x2, c.x2), y2 = std::min(y2, c.y2);
  if (x2 < x1 || y2 < y1) return 0;
  Stored s;
  s.width = x2 - x1 + 1;
  s.height = y2 - y1 + 1;
  const int64_t bytes = int64_t{s.width} * s.height;
  if (used_bytes_ + bytes > kCapacityKb * 1024LL) return 0;
  // The lowest free handle, so a freed handle is given out again first.
  int handle = 1;
  for (const auto& [h, unused] : rects_) {
    if (h != handle) break;
    ++handle;
  }
  if (handle > kMaxHandle) return 0;
  s.pixels.reserve(static_cast<size_t>(bytes));  // filled row by row, never cleared first
  for (int r = 0; r < s.height; ++r) {
    const uint8_t* row = video.DrawRow(y1 + r) + x1;
    s.pixels.insert(s.pixels.end(), row, row + s.width);
  }
  used_bytes_ += bytes;
  rects_.emplace(handle, std::move(s));
  return handle;
}

void RectStore::Restore(Video& video, int x, int y, int handle) const {
  const auto it = rects_.find(handle);
  if (it == rects_.end()) return;
  const Stored& s = it->second;
  x = Arg16(x), y = Arg16(y);
  const Rect& c = video.clip();
  int vis_x = x, vis_len = s.width;
  if (!ClipSpan(vis_x, vis_len, c.x1, c.x2)) return;
  const int r_first = std::max(0, c.y1 - y), r_last = std::min(s.height - 1, c.y2 - y);
  for (int r = r_first; r <= r_last; ++r)
    std::memcpy(video.DrawRow(y + r) + vis_x,
                s.pixels.data() + static_cast<size_t>(r) * s.width + (vis_x - x),
                static_cast<size_t>(vis_len));
  if (r_first <= r_last) video.Drawn();
}

void RectStore::Free(int handle) {
  const auto it = rects_.find(handle);
  if (it == rects_.end()) return;
  used_bytes_ -= static_cast<int64_t>(it->second.pixels.size());
  rects_.erase(it);
}

}  // namespace kit
