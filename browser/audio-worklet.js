// The page's sound output: plays the mono samples the game hands over (page.js
// posts them as Float32Arrays) and keeps a short lead. When it runs dry it waits for
// the lead again before playing (the gap is heard once, not as a crackle); when more
// than the most it may hold piles up (a stall, or a device clock slower than the
// page's), the oldest samples are skipped down to the lead.
'use strict';

const kLeadSeconds = 0.04;
const kMostSeconds = 0.1;
// Sound after this much silence counts as a new sound (reported for the benchmark).
const kSilenceSeconds = 0.2;

class PiekarniaOutput extends AudioWorkletProcessor {
  constructor() {
    super();
    this.chunks = [];
    this.offset = 0;   // samples of chunks[0] already played
    this.queued = 0;   // samples waiting
    this.lead = Math.round(sampleRate * kLeadSeconds);
    this.most = Math.round(sampleRate * kMostSeconds);
    this.filling = true;
    this.played = 0;
    this.nonzero = 0;
    this.underruns = 0;
    this.skipped = 0;
    this.silentSamples = Infinity;
    this.lastReport = 0;
    this.port.onmessage = (e) => {
      this.chunks.push(e.data);
      this.queued += e.data.length;
      if (this.queued > this.most) this.skip(this.queued - this.lead);
    };
  }

  skip(count) {
    this.skipped += count;
    this.queued -= count;
    while (count > 0) {
      const left = this.chunks[0].length - this.offset;
      if (left > count) {
        this.offset += count;
        return;
      }
      count -= left;
      this.chunks.shift();
      this.offset = 0;
    }
  }

  process(inputs, outputs) {
    const out = outputs[0][0];
    let i = 0;
    if (this.filling && this.queued >= this.lead) this.filling = false;
    if (!this.filling) {
      while (i < out.length && this.chunks.length > 0) {
        const chunk = this.chunks[0];
        const n = Math.min(out.length - i, chunk.length - this.offset);
        out.set(chunk.subarray(this.offset, this.offset + n), i);
        i += n;
        this.offset += n;
        this.queued -= n;
        if (this.offset === chunk.length) {
          this.chunks.shift();
          this.offset = 0;
        }
      }
      if (i < out.length) {
        this.underruns++;
        this.filling = true;
      }
    }
    out.fill(0, i);
    for (let k = 0; k < out.length; k++) {
      if (out[k] === 0) {
        this.silentSamples++;
        continue;
      }
      this.nonzero++;
      if (this.silentSamples >= sampleRate * kSilenceSeconds) {
        this.port.postMessage({ sound: currentTime + k / sampleRate });
      }
      this.silentSamples = 0;
    }
    this.played += out.length;
    if (currentTime - this.lastReport >= 0.25) {
      this.lastReport = currentTime;
      this.port.postMessage({
        played: this.played, nonzero: this.nonzero, underruns: this.underruns,
        skipped: this.skipped, queued: this.queued,
      });
    }
    return true;
  }
}

registerProcessor('piekarnia-output', PiekarniaOutput);
