#include "platform/hw/sound_blaster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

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
// The classic 11 kHz until the program sets a time constant: only the idle silence
// is ever rendered at it.
constexpr uint8_t kTimeConstantDefault = 166;
// Reads of the write port that see the busy bit after each write: enough for a
// driver's wait loop to run, never enough to stall one.
constexpr int kBusyReads = 1;
// Samples over which a jump in the output (start, cut, switch, volume) is ramped.
constexpr int kRampSamples = 16;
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

  // Playback.
  uint8_t time_constant = kTimeConstantDefault;
  double rate = RateOf(kTimeConstantDefault);
  bool speaker_on = false;
  bool playing = false;
  uint32_t bytes_left = 0;  // of the DSP's block

  // Mixer.
  uint8_t mixer_index = 0;
  std::array<uint8_t, 256> mixer;

  // Clock: the first Advance sets the origin; the fraction of a sample due is kept.
  bool clock_started = false;
  double last_now = 0;
  double sample_fraction = 0;

  // Declicking: a jump is spread over kRampSamples as an offset fading to zero.
  bool jump_pending = false;
  bool was_sounding = false;
  float last_out = 0;
  float ramp_offset = 0;
  int ramp_left = 0;

  std::array<uint8_t, kChunk> in_buf{};
  std::array<int16_t, kChunk> out_buf{};

  float Gain() const {
    const uint8_t v = mixer[kMasterVolume];
    // The output is mono: the average of the left (high) and right (low) nibbles.
    return static_cast<float>((v >> 4) + (v & 0x0F)) / 30.0f;
  }

  void Execute() {
    switch (command) {
      case 0x40:
        time_constant = operands[0];
        rate = RateOf(time_constant);
        break;
      case 0x14:
        bytes_left = (operands[0] | (operands[1] << 8)) + 1u;
        playing = true;
        jump_pending = true;
        break;
      case 0xD1:
        speaker_on = true;
        break;
      case 0xD3:
        speaker_on = false;
        break;
      default:
        trace.Emit("dsp", {{"cmd", static_cast<int>(command)}});
        break;
    }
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
    playing = false;
    bytes_left = 0;
    speaker_on = false;
    operands_needed = 0;
    read_data = 0xAA;
    data_available = true;
  }

  // Puts one sample out, spreading any jump over the ramp.
  int16_t Emit(float target, bool sounding) {
    if (jump_pending || sounding != was_sounding) {
      ramp_offset = last_out - target;
      ramp_left = kRampSamples;
      jump_pending = false;
      was_sounding = sounding;
    }
    float v = target;
    if (ramp_left > 0) {
      v += ramp_offset * static_cast<float>(ramp_left) / kRampSamples;
      --ramp_left;
    }
    last_out = v;
    return static_cast<int16_t>(std::clamp(std::lround(v), -32768L, 32767L));
  }

  void Render(uint64_t n) {
    const int rate_hz = static_cast<int>(std::lround(rate));
    while (n > 0) {
      const size_t k = static_cast<size_t>(std::min<uint64_t>(n, kChunk));
      n -= k;
      if (!playing && ramp_left == 0 && last_out == 0 && !jump_pending) {
        // Idle and settled: plain silence, no per-sample work.
        std::fill_n(out_buf.begin(), k, int16_t{0});
        out.Write(std::span<const int16_t>(out_buf.data(), k), rate_hz);
        continue;
      }
      size_t got = 0;
      if (playing) {
        got = dma.Transfer(channel, in_buf.data(), std::min<size_t>(k, bytes_left));
        bytes_left -= static_cast<uint32_t>(got);
        if (bytes_left == 0) playing = false;
      }
      // The speaker off keeps the transfer going but silences the DAC.
      const float scale = speaker_on ? 256.0f * Gain() : 0.0f;
      for (size_t i = 0; i < got; ++i) {
        out_buf[i] = Emit((static_cast<int>(in_buf[i]) - 128) * scale, speaker_on);
      }
      // Past the block's end, or while the DMA channel gives nothing: silence.
      for (size_t i = got; i < k; ++i) out_buf[i] = Emit(0.0f, false);
      out.Write(std::span<const int16_t>(out_buf.data(), k), rate_hz);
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
      if (s.mixer_index == kMasterVolume || s.mixer_index == 0x00) s.jump_pending = true;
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

void SoundBlaster::Advance(double now_seconds) {
  State& s = *s_;
  if (!s.clock_started) {
    s.clock_started = true;
    s.last_now = now_seconds;
    return;
  }
  const double elapsed = now_seconds - s.last_now;
  if (!(elapsed > 0)) return;
  s.last_now = now_seconds;
  const double due = s.sample_fraction + elapsed * s.rate;
  // A hair of slack so that a step of exactly n samples' time, which floating point
  // may put a little below n, gives n; the fraction carries the difference, so
  // nothing drifts.
  const double whole = std::floor(due + 1e-7);
  s.sample_fraction = due - whole;
  s.Render(static_cast<uint64_t>(whole));
}

}  // namespace hw
