// The page's sound output: plays the mono samples the game hands over, each piece
// for the context frame it names (page.js posts {frame, samples: Int16Array}). The
// host hands over what is played until its next wake and a margin; a frame that
// comes too late is skipped, a frame with nothing handed over is silence, so the
// sound stays on the context's own clock (a run dry is heard once, as a gap).
'use strict';

// Frames kept ahead at most (a power of two, about 0.7 s at 48 kHz).
const kFrames = 1 << 15;
// Sound after this much silence counts as a new sound (reported for the benchmark).
const kSilenceSeconds = 0.2;

class PiekarniaOutput extends AudioWorkletProcessor {
  constructor() {
    super();
    this.buffer = new Float32Array(kFrames);
    this.end = 0;           // the frame after the last one handed over
    this.audibleEnd = 0;    // the frame after the last non-zero one handed over
    this.lastOut = 0;
    this.played = 0;
    this.nonzero = 0;
    this.underruns = 0;
    this.skipped = 0;
    this.mostAhead = 0;     // the most handed over past the frame playing, in frames
    this.silentSamples = Infinity;
    this.lastReport = 0;
    this.port.onmessage = (e) => this.put(e.data.frame, e.data.samples);
  }

  put(frame, samples) {
    const now = currentFrame;
    let first = -1;
    for (let i = 0; i < samples.length; i++) {
      const f = frame + i;
      if (f < now || f >= now + kFrames) {
        this.skipped++;
        continue;
      }
      this.buffer[f & (kFrames - 1)] = samples[i] / 32768;
      if (samples[i] !== 0) {
        if (first < 0) first = f;
        this.audibleEnd = Math.max(this.audibleEnd, f + 1);
      }
    }
    // A sound after silence: how far past the frame playing it was placed.
    if (first >= 0 && this.pendingStart === undefined && this.silentSamples >= sampleRate * kSilenceSeconds &&
        this.audibleEnd - 1 >= first && !this.queuedSound(now, first)) {
      this.pendingStart = first - now;
    }
    this.end = Math.max(this.end, frame + samples.length);
    this.mostAhead = Math.max(this.mostAhead, this.end - now);
  }

  // Whether anything but silence waits in [from, until).
  queuedSound(from, until) {
    for (let f = from; f < until; f++) if (this.buffer[f & (kFrames - 1)] !== 0) return true;
    return false;
  }

  process(inputs, outputs) {
    const out = outputs[0][0];
    const now = currentFrame;
    if (now + out.length > this.end && this.lastOut !== 0) this.underruns++;
    for (let k = 0; k < out.length; k++) {
      const at = (now + k) & (kFrames - 1);
      const v = this.buffer[at];
      this.buffer[at] = 0;
      out[k] = v;
      if (v === 0) {
        this.silentSamples++;
        continue;
      }
      this.nonzero++;
      if (this.silentSamples >= sampleRate * kSilenceSeconds) {
        this.port.postMessage({ sound: currentTime + k / sampleRate, ahead: this.pendingStart });
        this.pendingStart = undefined;
      }
      this.silentSamples = 0;
    }
    this.lastOut = out[out.length - 1];
    this.played += out.length;
    if (currentTime - this.lastReport >= 0.25) {
      this.lastReport = currentTime;
      this.port.postMessage({
        played: this.played, nonzero: this.nonzero, underruns: this.underruns,
        skipped: this.skipped, queued: Math.max(0, this.end - now - out.length),
        mostAhead: this.mostAhead,
      });
    }
    return true;
  }
}

registerProcessor('piekarnia-output', PiekarniaOutput);
