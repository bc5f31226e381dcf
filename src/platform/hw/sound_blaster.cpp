#include "platform/hw/sound_blaster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "platform/hw/card_playback.h"
#include "platform/hw/dma8237.h"
#include "platform/trace.h"

namespace hw {

namespace {

constexpr uint16_t kMixerIndex = 0x04;
constexpr uint16_t kMixerData = 0x05;
constexpr uint16_t kDspReset = 0x06;
constexpr uint16_t kDspReadData = 0x0A;
constexpr uint16_t kDspWrite = 0x0C;
constexpr uint16_t kDspReadStatus = 0x0E;

constexpr uint8_t kMasterVolume = 0x22;
// An unprogrammed mixer does not attenuate: both nibbles at 15.
constexpr uint8_t kMasterVolumeDefault = 0xFF;
// Reads of the write port that see the busy bit after each write: enough for a
// driver's wait loop to run, never enough to stall one.
constexpr int kBusyReads = 1;
// Samples written to the audio output at once.
constexpr size_t kChunk = 1024;

// Operand bytes of the Sound Blaster DSP commands, so that the operands of a command
// the card ignores are not taken for commands.
int OperandCount(uint8_t cmd) {
  switch (cmd) {
    case 0x10:
    case 0x38:
    case 0x40:
    case 0xE0:
    case 0xE2:
    case 0xE4:
      return 1;
    case 0x14:
    case 0x16:
    case 0x17:
    case 0x24:
    case 0x41:
    case 0x42:
    case 0x48:
    case 0x74:
    case 0x75:
    case 0x76:
    case 0x77:
    case 0x80:
      return 2;
    default:
      return (cmd >= 0xB0 && cmd <= 0xCF) ? 3 : 0;
  }
}

double RateOf(uint8_t time_constant) { return 1000000.0 / (256 - time_constant); }

}  // namespace

struct SoundBlaster::State {
  State(uint16_t base_port, int dma_channel, Dma8237& d, host::AudioOut& o, platform::Trace& t)
      : base(base_port), channel(dma_channel), dma(d), out(o), trace(t) {
    mixer.fill(0);
    mixer[kMasterVolume] = kMasterVolumeDefault;
  }

  uint16_t base;
  int channel;
  Dma8237& dma;
  host::AudioOut& out;
  platform::Trace& trace;

  // DSP command parser.
  uint8_t command = 0;
  int operands_needed = 0;
  int operands_have = 0;
  uint8_t operands[3] = {};
  int busy_reads = 0;
  bool reset_high = false;
  uint8_t read_data = 0xFF;
  bool data_available = false;

  // What the card plays (the time constant only as its rate: the game's driver
  // never reads it back).
  CardPlayback playback;
  // Counts of the writes that change what the card plays, and of block starts.
  uint64_t changes = 0;
  uint64_t starts = 0;

  // Mixer.
  uint8_t mixer_index = 0;
  std::array<uint8_t, 256> mixer;

  // Clock: the first Advance sets the origin; the fraction of a sample due is kept.
  bool clock_started = false;
  double last_now = 0;
  double sample_fraction = 0;

  std::array<int16_t, kChunk> out_buf{};

  void Execute() {
    switch (command) {
      case 0x40:
        playback.rate_hz = RateOf(operands[0]);
        break;
      case 0x14:
        playback.bytes_left = (operands[0] | (operands[1] << 8)) + 1u;
        playback.playing = true;
        playback.jump_pending = true;
        ++starts;
        break;
      case 0xD1:
        playback.speaker_on = true;
        break;
      case 0xD3:
        playback.speaker_on = false;
        break;
      default:
        trace.Emit("dsp", {{"cmd", static_cast<int>(command)}});
        return;
    }
    ++changes;
  }

  void WriteDsp(uint8_t value) {
    busy_reads = kBusyReads;
    if (operands_needed == 0) {
      command = value;
      operands_needed = OperandCount(value);
      operands_have = 0;
    } else {
      operands[operands_have++] = value;
      --operands_needed;
    }
    if (operands_needed == 0) Execute();
  }

  void Reset() {
    playback.playing = false;
    playback.bytes_left = 0;
    playback.speaker_on = false;
    ++changes;
    operands_needed = 0;
    read_data = 0xAA;
    data_available = true;
  }

  // The card's bytes come through the DMA controller, which keeps its registers.
  class ControllerBytes final : public SampleBytes {
   public:
    ControllerBytes(Dma8237& dma, int channel) : dma_(dma), channel_(channel) {}
    size_t Pull(uint8_t* out, size_t n) override { return dma_.Transfer(channel_, out, n); }

   private:
    Dma8237& dma_;
    int channel_;
  };

  void Render(uint64_t n, host::AudioOut& to) {
    ControllerBytes bytes(dma, channel);
    if (!to.Heard()) {
      SkipPlayback(playback, bytes, static_cast<size_t>(n));  // in the pieces heard output takes
      return;
    }
    const int rate_hz = static_cast<int>(std::lround(playback.rate_hz));
    while (n > 0) {
      const size_t k = static_cast<size_t>(std::min<uint64_t>(n, kChunk));
      n -= k;
      RenderPlayback(playback, bytes, std::span<int16_t>(out_buf.data(), k));
      to.Write(std::span<const int16_t>(out_buf.data(), k), rate_hz);
    }
  }
};

SoundBlaster::SoundBlaster(uint16_t base_port, int dma_channel, Dma8237& dma, host::AudioOut& out,
                           platform::Trace& trace)
    : s_(std::make_unique<State>(base_port, dma_channel, dma, out, trace)) {}

SoundBlaster::~SoundBlaster() = default;

void SoundBlaster::Attach(PortBus& bus) {
  if (s_->base < 0x10) return;
  const uint16_t last = static_cast<uint16_t>(std::min<uint32_t>(s_->base + 0x0Fu, 0xFFFFu));
  bus.Register(s_->base, last, this);
}

uint8_t SoundBlaster::In(uint16_t port) {
  State& s = *s_;
  switch (static_cast<uint16_t>(port - s.base)) {
    case kMixerIndex:
      return s.mixer_index;
    case kMixerData:
      return s.mixer[s.mixer_index];
    case kDspWrite:
      if (s.busy_reads > 0) {
        --s.busy_reads;
        return 0xFF;
      }
      return 0x7F;
    case kDspReadData:
      s.data_available = false;
      return s.read_data;
    case kDspReadStatus:
      return s.data_available ? 0xFF : 0x7F;
    default:
      return 0xFF;
  }
}

void SoundBlaster::Out(uint16_t port, uint8_t value) {
  State& s = *s_;
  switch (static_cast<uint16_t>(port - s.base)) {
    case kMixerIndex:
      s.mixer_index = value;
      return;
    case kMixerData:
      if (s.mixer_index == 0x00) {  // mixer reset
        s.mixer.fill(0);
        s.mixer[kMasterVolume] = kMasterVolumeDefault;
      } else {
        s.mixer[s.mixer_index] = value;
      }
      if (s.mixer_index == kMasterVolume || s.mixer_index == 0x00) {
        s.playback.master_volume = s.mixer[kMasterVolume];
        s.playback.jump_pending = true;
        ++s.changes;
      }
      return;
    case kDspReset:
      if ((value & 1) == 0 && s.reset_high) s.Reset();
      s.reset_high = (value & 1) != 0;
      return;
    case kDspWrite:
      s.WriteDsp(value);
      return;
    default:
      return;
  }
}

void SoundBlaster::Advance(double now_seconds) { Advance(now_seconds, s_->out); }

void SoundBlaster::Advance(double now_seconds, host::AudioOut& out) {
  State& s = *s_;
  if (!s.clock_started) {
    s.clock_started = true;
    s.last_now = now_seconds;
    return;
  }
  const double elapsed = now_seconds - s.last_now;
  if (!(elapsed > 0)) return;
  s.last_now = now_seconds;
  const double due = s.sample_fraction + elapsed * s.playback.rate_hz;
  // A hair of slack so that a step of exactly n samples' time, which floating point
  // may put a little below n, gives n; the fraction carries the difference, so
  // nothing drifts.
  const double whole = std::floor(due + 1e-7);
  s.sample_fraction = due - whole;
  s.Render(static_cast<uint64_t>(whole), out);
}

uint64_t SoundBlaster::changes() const { return s_->changes; }
uint64_t SoundBlaster::starts() const { return s_->starts; }

CardLookahead SoundBlaster::Lookahead() const {
  // A channel the controller does not have gives nothing, as a masked one does.
  const bool real = s_->channel >= 0 && s_->channel <= 3;
  return CardLookahead(s_->playback, real ? s_->dma.channel(s_->channel) : DmaChannel{},
                       s_->dma.memory());
}

}  // namespace hw
