#include "platform/machine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <vector>

#include "platform/blaster.h"
#include "platform/dos/files.h"
#include "platform/dos/keyboard.h"
#include "platform/dos/memory.h"
#include "platform/dos/timer.h"
#include "platform/excerpt.h"
#include "platform/host/host.h"
#include "platform/hw/dma8237.h"
#include "platform/hw/port_bus.h"
#include "platform/hw/sound_blaster.h"
#include "platform/kit/kit.h"
#include "platform/recorder.h"
#include "platform/render_ahead.h"
#include "platform/screenshot.h"
#include "platform/screenshot_name.h"
#include "platform/script.h"
#include "platform/stop.h"
#include "platform/stop_signals.h"
#include "platform/trace.h"

namespace platform {
namespace {

constexpr const char* kDefaultBlaster = "A220 I5 D1 T4";
constexpr const char* kVersion = "1.0";
// The longest message printed, in characters.
constexpr size_t kMessageChars = 1000;

uint32_t TicksOfSeconds(double seconds) {
  return static_cast<uint32_t>(std::llround(seconds / dos::kSecondsPerTick) % dos::kTicksPerDay);
}

// Seconds since local midnight now, for the window host's timer.
double LocalSecondsSinceMidnight() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const auto whole = std::chrono::system_clock::from_time_t(t);
  const double fraction = std::chrono::duration<double>(now - whole).count();
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
         std::clamp(fraction, 0.0, 0.999);
}

uint64_t SeedFromClock() {
  const auto ns = std::chrono::system_clock::now().time_since_epoch().count();
  // 32 bits, so that the trace's number gives it back exactly for --seed.
  return static_cast<uint64_t>(ns ^ (ns >> 32)) & 0xFFFFFFFFu;
}

std::string BlasterOf(const Options& options) {
  if (options.no_sound) return "";
  const char* env = std::getenv("BLASTER");
  return env != nullptr ? env : kDefaultBlaster;
}

}  // namespace

struct Machine::Impl {
  Impl(const Options& o, host::Host& h)
      : options(o),
        clock(h.clock()),
        input(h.input()),
        frames(h.frames()),
        audio(h.audio()),
        files(o.dir, o.write_dir),
        dma(memory),
        kit(memory, files, trace),
        blaster(BlasterOf(o)),
        seed(o.seed ? *o.seed : SeedFromClock()),
        start_seconds(o.headless ? o.start_time : LocalSecondsSinceMidnight()),
        start_ticks(TicksOfSeconds(start_seconds)),
        tick(clock.Ticks()) {
    if (o.trace) trace.Open(*o.trace);
    trace.SetTickSource([this] { return tick; });
    if (o.script) {
      script = LoadScript(*o.script);
      // Saturated: a tail past the end of the counter means "never".
      const uint64_t last = script->last_tick();
      script_end_tick = o.tail_ticks > UINT64_MAX - last ? UINT64_MAX : last + o.tail_ticks;
    }
    if (o.record) recorder = std::make_unique<Recorder>(*o.record, seed, start_seconds);
    if (recorder) tick_counter = &paced_tick;  // recording keeps a replay's clock
    shots = o.shots;
    std::stable_sort(shots.begin(), shots.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    trace.Emit("start", {{"seed", seed}, {"start_time", start_seconds}, {"version", kVersion}});

    dma.Attach(ports);
    if (const auto card_at = ParseBlaster(blaster)) {
      // A device that pulls its sound gets the card played ahead into its ring.
      if (host::PulledAudio* pulled = h.pulled_audio()) {
        ahead = std::make_unique<RenderAhead>(*pulled);
      }
      card = std::make_unique<hw::SoundBlaster>(card_at->base_port, card_at->dma_channel, dma,
                                                audio, trace);
      card->Attach(ports);
    }
    kit.SetMouseDriver(!o.no_mouse);
  }

  // One poll's housekeeping. `changed`: the caller itself changed something (took a
  // key), which also counts against idling. Most polls of a run are idle ones of the
  // same tick: they read the clock and count, and the rest is kept out of line.
  void Poll(bool changed) {
    // A stop signal (noted by its handler) ends the run here, between two things
    // the game does.
    if (StopSignal() != 0) throw Stop{0, "signal"};
    const uint64_t now = tick_counter != nullptr ? *tick_counter : clock.Ticks();
    if (now == polled_tick && !round_due) [[likely]] {
      if (changed) {
        idle_polls = 0;
      } else if (++idle_polls >= options.polls_per_tick) [[unlikely]] {
        Idle();
      }
      return;
    }
    PollWithRound(now, changed);
  }

  // A poll at a new tick, or the first after an idle wake: host input is taken once
  // per tick and per wake (an input event ends the host's wait), never in between.
  [[gnu::noinline]] void PollWithRound(uint64_t now, bool changed) {
    if (now != polled_tick) {
      polled_tick = now;
      NewTick(now);
      TookPresses();
      changed = true;
    } else {
      changed |= Round();
      changed |= TookPresses();
    }
    if (changed) {
      idle_polls = 0;
    } else if (++idle_polls >= options.polls_per_tick) {
      Idle();
    }
  }

  // Key presses (and their repeats) come only with input and ticks, so they are
  // looked for after a round or a new tick. True when there were new ones.
  bool TookPresses() {
    if (keyboard.presses() == seen_presses) return false;
    seen_presses = keyboard.presses();
    return true;
  }

  [[gnu::noinline]] void Idle() {
    PresentIfDue();  // what the game drew shows before the host sleeps
    PlaySound();     // and the sound is fed
    if (recorder) {
      WaitForTheHostsNextTick();
    } else {
      clock.IdleUntilNextTick();
    }
    round_due = true;  // the idle may have ended on an input event
    // A wake with no new tick and no input (the window waking to feed the sound)
    // goes back to idle after the next poll's round, not after P more polls: a
    // tick then holds about P polls in the window as in a replay, and the wakes
    // cost next to nothing. A new tick or input resets the count as ever.
    idle_polls = options.polls_per_tick - 1;
  }

  // While recording, the machine's clock moves as a replay's does: one tick at a time,
  // only when the game idles, and no sooner than the host's clock gets there. Input
  // that comes meanwhile waits for the tick, where a replay applies its events.
  void WaitForTheHostsNextTick() {
    while (clock.Ticks() <= paced_tick) {
      clock.IdleUntilNextTick();
      PlaySound();
      Take();
    }
    ++paced_tick;
  }

  // Host input: applied at once, or, while recording, kept for the next tick (the
  // window's own requests are never recorded: they are done at once).
  bool Take() {
    events.clear();
    input.PollEvents(events);
    bool arrived = false;
    for (const auto& e : events) {
      if (recorder && IsGameInput(e)) {
        held.push_back(e);
      } else {
        arrived |= Apply(e);
      }
    }
    return arrived;
  }

  static bool IsGameInput(const host::InputEvent& e) {
    using Kind = host::InputEvent::Kind;
    return e.kind == Kind::KeyDown || e.kind == Kind::KeyUp || e.kind == Kind::MouseMotion ||
           e.kind == Kind::MouseButton;
  }

  // Host input, sound and presenting. True when input arrived.
  bool Round() {
    round_due = false;
    const bool arrived = Take();
    PlaySound();
    PresentIfDue();
    // The window holds the pointer only while the game tracks the mouse.
    if (const bool wanted = kit.MouseTracking(); wanted != pointer_wanted) {
      pointer_wanted = wanted;
      input.WantPointer(wanted);
    }
    return arrived;
  }

  void PresentIfDue() {
    if (kit.TakeChanged()) present_pending = true;
    if (present_pending && frames.PresentDue()) {
      frames.Present(kit.ShownFrame());
      present_pending = false;
    }
  }

  // The card plays up to now: into the host's audio output, or ahead into a
  // pulling device's ring.
  void PlaySound() {
    if (!card) return;
    if (ahead) {
      ahead->Sync(*card, clock.Seconds());
    } else {
      card->Advance(clock.Seconds());
    }
  }

  void NewTick(uint64_t now) {
    tick = now;
    // The timer reading of this tick, for every poll until the next.
    timer_seconds =
        dos::TimerSeconds(static_cast<uint32_t>((start_ticks + tick) % dos::kTicksPerDay));
    Round();
    for (const auto& e : held) Applied(e);
    held.clear();
    if (script) {
      while (next_event < script->events.size() && script->events[next_event].tick <= now) {
        Applied(script->events[next_event++].event);
      }
    }
    keyboard.OnTick(now);
    kit.OnTick();
    while (next_shot < shots.size() && shots[next_shot].first < now) {
      WriteScreenshot(kit.ShownFrame(), shots[next_shot++].second);
    }
    if (options.max_ticks && now >= *options.max_ticks) throw Stop{3, "max ticks"};
    if (script && next_event == script->events.size() && now >= script_end_tick) {
      throw Stop{3, "script exhausted"};
    }
  }

  // An event of the tick, written into the recording as it is applied.
  void Applied(const host::InputEvent& e) {
    Apply(e);
    if (recorder) recorder->Record(tick, e);
  }

  // True for input the game can see (keys, mouse).
  bool Apply(const host::InputEvent& e) {
    using Kind = host::InputEvent::Kind;
    switch (e.kind) {
      case Kind::KeyDown:
        keyboard.KeyDown(e.key, tick);
        return true;
      case Kind::KeyUp:
        keyboard.KeyUp(e.key.scan);
        return false;
      case Kind::MouseMotion:
        kit.MouseMotion(e.dx, e.dy);
        return true;
      case Kind::MouseButton:
        kit.MouseButton(e.button, e.down);
        return true;
      case Kind::Quit:
        throw Stop{0, "window closed"};
      case Kind::Screenshot:
        SaveScreenshot();
        return false;
      case Kind::Paused:
        trace.Emit("pause");
        return false;
      case Kind::Resumed:
        trace.Emit("resume");
        return false;
    }
    return false;
  }

  // F12's picture of the screen, in the screenshot directory under a name of its
  // own. A picture that cannot be written is reported and the game goes on.
  void SaveScreenshot() {
    try {
      const auto path =
          SaveShotInto(kit.ShownFrame(), options.screenshot_dir.value_or(options.dir));
      const std::string shown = Excerpt(path.string(), kMessageChars);
      std::fprintf(stderr, "piekarnia: screenshot saved to %s\n", shown.c_str());
      trace.Emit("screenshot", {{"file", shown}});
    } catch (const FatalError& e) {
      const std::string why = Excerpt(e.what(), kMessageChars);
      std::fprintf(stderr, "piekarnia: screenshot not saved: %s\n", why.c_str());
      trace.Emit("screenshot", {{"error", why}});
    }
  }

  Options options;
  // The host's parts, each for the devices that use it.
  host::HostClock& clock;
  // Where a poll reads the tick without asking the clock: a virtual clock's counter,
  // or the machine's own clock while recording; null when the clock moves by itself.
  const uint64_t* tick_counter = clock.TickCounter();
  host::InputSource& input;
  host::FrameOut& frames;
  host::AudioOut& audio;
  // The trace first: everything below may write to it until it is gone.
  Trace trace;
  dos::Memory memory;
  dos::Files files;
  dos::Keyboard keyboard;
  hw::PortBus ports;
  hw::Dma8237 dma;
  kit::Kit kit;
  std::unique_ptr<hw::SoundBlaster> card;
  std::unique_ptr<RenderAhead> ahead;
  std::string blaster;
  uint64_t seed;
  double start_seconds;
  uint32_t start_ticks;

  std::optional<Script> script;
  uint64_t script_end_tick = 0;
  size_t next_event = 0;
  std::unique_ptr<Recorder> recorder;
  std::vector<host::InputEvent> held;  // recording: input waiting for the next tick
  std::vector<std::pair<uint64_t, std::filesystem::path>> shots;
  size_t next_shot = 0;

  uint64_t tick;
  uint64_t paced_tick = tick;  // recording: the machine's own clock
  // The tick of the last poll; none yet, so that the first poll starts a tick.
  uint64_t polled_tick = UINT64_MAX;
  float timer_seconds = 0;
  int idle_polls = 0;
  bool round_due = false;
  bool pointer_wanted = false;
  uint64_t seen_presses = 0;
  bool present_pending = false;
  std::vector<host::InputEvent> events;
};

Machine::Machine(const Options& options, host::Host& host)
    : impl_(std::make_unique<Impl>(options, host)), kit_(&impl_->kit) {}
Machine::~Machine() = default;

float Machine::Timer() {
  impl_->Poll(false);
  return impl_->timer_seconds;
}

std::string Machine::PollKey() {
  impl_->Poll(false);
  if (impl_->keyboard.empty()) return "";
  const auto key = impl_->keyboard.Take();
  if (!key) return "";
  impl_->idle_polls = 0;
  impl_->trace.Emit("key", {{"ascii", key->ascii}, {"scan", key->scan}});
  if (key->ascii != 0) return std::string(1, static_cast<char>(key->ascii));
  return std::string{'\0', static_cast<char>(key->scan)};
}

void Machine::WaitForKey() {
  const uint64_t before = impl_->keyboard.presses();
  while (impl_->keyboard.presses() == before) impl_->Poll(false);
}

std::string Machine::GetEnv(std::string_view name) const {
  if (name == "BLASTER") return impl_->blaster;
  return "";
}

void Machine::Print(std::string_view message) {
  // One line of text whatever the message holds (a NUL, an escape sequence) on the
  // terminal and in the trace; on the screen as a DOS program's output, where the
  // console draws a glyph or '?' for each character.
  const std::string line = Excerpt(message, kMessageChars);
  std::fprintf(stderr, "%s\n", line.c_str());
  impl_->trace.Emit("message", {{"s", line}});
  impl_->kit.ConsoleLine(message);
}

dos::Files& Machine::files() { return impl_->files; }
dos::Memory& Machine::memory() { return impl_->memory; }
hw::PortBus& Machine::ports() { return impl_->ports; }
Trace& Machine::trace() { return impl_->trace; }
const Options& Machine::options() const { return impl_->options; }
uint64_t Machine::seed() const { return impl_->seed; }
uint64_t Machine::ticks() const { return impl_->tick; }

}  // namespace platform
