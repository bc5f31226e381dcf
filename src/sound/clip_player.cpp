#include "sound/clip_player.h"

#include <algorithm>
#include <cstring>

#include "platform/dos/files.h"
#include "platform/dos/memory.h"
#include "platform/machine.h"
#include "platform/trace.h"

namespace game {

namespace {

// The canonical RIFF header before the samples; no field of it is read.
constexpr uint64_t kWavHeaderBytes = 44;

}  // namespace

void AllocateClipBuffer(platform::Machine& m, ClipPlayer& p) {
  p.SoundClipBuffer = m.memory().Allocate(kSoundClipBufferBytes, /*dma=*/true);
}

void LoadClip(platform::Machine& m, ClipPlayer& p, std::string_view name) {
  p.loaded = std::string(name);
  // A missing clip, or one with no sample after its header, leaves nothing to play
  // (and, unlike opening it for writing, creates no file).
  const dos::FileRead read = m.files().ReadKept(name, kWavHeaderBytes, kSoundClipBufferBytes);
  const dos::FileRead* part = &read;
  if (!read.ok() || part->file_size <= kWavHeaderBytes) {
    p.ClipLength = 0;
    return;
  }
  const auto dest = m.memory().Span(p.SoundClipBuffer, kSoundClipBufferBytes);
  const size_t n = std::min(part->kept.size(), dest.size());
  std::memcpy(dest.data(), part->kept.data(), n);
  p.ClipLength = static_cast<int32_t>(
      std::min<uint64_t>(part->file_size - kWavHeaderBytes, kSoundClipBufferBytes));
}

void StartClip(platform::Machine& m, SoundDriver& d, ClipPlayer& p, int32_t rate) {
  p.ClipRate = rate;
  // Nothing left to play: a count of length - 1 would be FFFFh, 64 KB past the buffer.
  if (p.ClipLength < 1) return;
  m.trace().Emit("clip", {{"name", p.loaded}, {"rate", p.ClipRate}, {"length", p.ClipLength}});
  int32_t segment = dos::SegmentOf(p.SoundClipBuffer);
  int32_t offset = dos::OffsetOf(p.SoundClipBuffer);
  DmaPlay(m, d, segment, offset, p.ClipLength, p.ClipRate);
}

void PlayClip(platform::Machine& m, SoundDriver& d, ClipPlayer& p, std::string_view name,
              int32_t rate) {
  CloseClipChannel(m, p);
  LoadClip(m, p, name);
  StartClip(m, d, p, rate);
}

// A clip is read whole and its file closed at once, so no channel is ever left open.
void CloseClipChannel(platform::Machine&, ClipPlayer&) {}

}  // namespace game
