#include "platform/host/headless_host.h"

#include "platform/host/card_resampler.h"
#include "platform/host/wav_writer.h"

namespace host {
namespace {

constexpr int kWavRateHz = 44100;

// What the card writes, resampled to the WAV's rate and appended to the file.
class WavAudio final : public AudioOut {
 public:
  explicit WavAudio(const std::filesystem::path& path)
      : wav_(path, kWavRateHz), resampler_(kWavRateHz) {}
  ~WavAudio() override { Finish(); }

  void Write(std::span<const int16_t> samples, int rate_hz) override {
    if (finished_) return;
    buffer_.clear();
    resampler_.Put(samples, rate_hz, buffer_);
    wav_.Append(buffer_);
  }

  // The end of the sound; "" or the line saying why the file is not complete.
  std::string Finish() {
    if (!finished_) {
      finished_ = true;
      // The last few samples the filter holds belong to the sound too.
      buffer_.clear();
      try {
        resampler_.Flush(buffer_);
      } catch (...) {
      }
      wav_.Append(buffer_);
    }
    return wav_.Close();
  }

 private:
  bool finished_ = false;
  WavWriter wav_;
  CardResampler resampler_;
  std::vector<int16_t> buffer_;
};

class SilentAudio final : public AudioOut {
 public:
  void Write(std::span<const int16_t>, int) override {}
  bool Heard() const override { return false; }
};

// The headless host is all of its concerns at once: no input comes (a script comes
// through the machine), every picture is due and goes nowhere (screenshots are the
// machine's), a fatal error is only printed.
class HeadlessHost final : public CombinedHost {
 public:
  explicit HeadlessHost(const HostSettings& settings) {
    if (settings.wav) {
      auto wav = std::make_unique<WavAudio>(*settings.wav);
      wav_ = wav.get();
      audio_ = std::move(wav);
    } else {
      audio_ = std::make_unique<SilentAudio>();
    }
  }

  AudioOut& audio() override { return *audio_; }
  std::string FinishOutput() override { return wav_ != nullptr ? wav_->Finish() : ""; }
  uint64_t Ticks() override { return ticks_; }
  double Seconds() override { return static_cast<double>(ticks_) * kSecondsPerTick; }
  void IdleUntilNextTick() override { ++ticks_; }
  const uint64_t* TickCounter() const override { return &ticks_; }
  void PollEvents(std::vector<InputEvent>&) override {}
  bool PresentDue() override { return true; }
  void Present(const Frame&) override {}
  void ShowFatal(std::string_view) override {}

 private:
  uint64_t ticks_ = 0;
  std::unique_ptr<AudioOut> audio_;
  WavAudio* wav_ = nullptr;  // audio_, when it is the WAV file
};

}  // namespace

std::unique_ptr<Host> MakeHeadlessHost(const HostSettings& settings) {
  return std::make_unique<HeadlessHost>(settings);
}

}  // namespace host
