// The page around the game: loads piekarnia.js/.wasm/.data, shows the start overlay
// (the first click or key starts the sound, as browsers require), scales the picture,
// hands the sound to the AudioWorklet, keeps dane.dan in the browser's storage and,
// for ?script=..., replays a script in virtual time and offers its trace.
//
// Page parameters (a replay, as piekarnia --headless --script FILE --seed N):
//   script=URL  the input script (relative to the page, e.g. scripts/win.txt)
//   seed=N, start_time=S, max_ticks=N, polls_per_tick=P, tail_ticks=N
//   state=1     --trace-state
//   settings=A,B,C,D  the replay's dane.dan instead of the default
// Without script= the game is played; no_mouse=1 and no_sound=1 work there, and
// trace=1 (with state=1) traces the game, offered when it ends.
'use strict';

(function () {
  const params = new URLSearchParams(location.search);
  const replay = params.has('script');
  const kSettingsKey = 'piekarnia/dane.dan';
  const kRunDir = '/game';
  const kSettingsFile = kRunDir + '/dane.dan';
  const kScriptFile = '/run/script.txt';
  const kTraceFile = '/run/trace.jsonl';
  const tracing = replay || params.get('trace') === '1';

  const stage = document.getElementById('stage');
  const canvas = document.getElementById('screen');
  const overlay = document.getElementById('overlay');
  const message = document.getElementById('message');
  const traceLink = document.getElementById('trace');
  // desynchronized: the canvas goes to the screen without waiting for the page's
  // compositing (headless Chromium on the CPU: half the idle cost of every process).
  const screen = canvas.getContext('2d', { alpha: false, desynchronized: true });
  const frame = document.createElement('canvas');
  const frameContext = frame.getContext('2d', { alpha: false });

  // What tests and benchmarks read.
  const api = {
    state: 'loading',
    status: null,
    trace: null,
    frames: 0,
    timing: { ready: null, started: null, firstFrame: null, keys: [], sounds: [] },
    audio: {
      state: 'none', rate: 0, lead: 0, played: 0, nonzero: 0, underruns: 0, skipped: 0, queued: 0,
      mostAhead: 0, soundAheads: [],
    },
  };
  window.piekarnia = api;

  function say(text) {
    message.textContent = text;
    overlay.hidden = false;
  }

  // --- The picture -----------------------------------------------------------------
  // As the desktop window does it: the largest whole multiple of the 4:3 box
  // (640x480, or 320x240 for the 320x200 mode) that fits, in device pixels; drawn
  // nearest-neighbour where that is an exact multiple of the picture, else enlarged
  // by whole factors and shrunk smoothly by the browser, so every picture pixel
  // keeps the same size.
  function layout() {
    if (!frame.width) return;
    const ratio = window.devicePixelRatio || 1;
    const availW = Math.max(1, Math.floor(stage.clientWidth * ratio));
    const availH = Math.max(1, Math.floor(stage.clientHeight * ratio));
    const baseW = frame.width;  // the 4:3 box of the mode: 640x480, 320x240
    const baseH = (baseW * 3) / 4;
    const k = Math.floor(Math.min(availW / baseW, availH / baseH));
    let boxW, boxH;
    if (k >= 1) {
      boxW = baseW * k;
      boxH = baseH * k;
    } else {
      boxW = Math.min(availW, Math.floor((availH * 4) / 3));
      boxH = Math.floor((boxW * 3) / 4);
    }
    const fx = Math.max(1, Math.ceil(boxW / frame.width));
    const fy = Math.max(1, Math.ceil(boxH / frame.height));
    const exact = frame.width * fx === boxW && frame.height * fy === boxH;
    if (canvas.width !== frame.width * fx) canvas.width = frame.width * fx;
    if (canvas.height !== frame.height * fy) canvas.height = frame.height * fy;
    canvas.style.width = boxW / ratio + 'px';
    canvas.style.height = boxH / ratio + 'px';
    canvas.classList.toggle('smooth', !exact);
    screen.imageSmoothingEnabled = false;  // a size change resets it
    redraw();
  }

  // The frame canvas's rows [first, first + rows) onto the screen canvas.
  function redraw(first = 0, rows = frame.height) {
    if (!frame.width) return;
    const fy = canvas.height / frame.height;
    screen.drawImage(frame, 0, first, frame.width, rows, 0, first * fy, canvas.width, rows * fy);
  }

  // rgba: the whole picture (a view of the program's memory, valid during the call),
  // of which rows [first, first + rows) changed.
  function present(rgba, width, height, first, rows) {
    const image = new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length), width, height);
    if (frame.width !== width || frame.height !== height) {
      frame.width = width;
      frame.height = height;
      frameContext.putImageData(image, 0, 0);
      layout();
    } else {
      frameContext.putImageData(image, 0, 0, 0, first, width, rows);
      redraw(first, rows);
    }
    api.frames++;
    if (api.timing.firstFrame === null) api.timing.firstFrame = performance.now();
  }

  window.addEventListener('resize', layout);
  document.addEventListener('fullscreenchange', layout);
  document.getElementById('fullscreen').addEventListener('click', () => {
    if (document.fullscreenElement) document.exitFullscreen();
    else stage.requestFullscreen().catch(() => {});
  });
  document.getElementById('picture').addEventListener('click', () => {
    if (!frame.width) return;
    frame.toBlob((blob) => {
      const a = document.createElement('a');
      a.href = URL.createObjectURL(blob);
      a.download = 'piekarnia.png';
      a.click();
      setTimeout(() => URL.revokeObjectURL(a.href), 1000);
    }, 'image/png');
  });

  // --- The sound ---------------------------------------------------------------------
  let audioContext = null;
  let audioNode = null;

  async function startAudio() {
    if (replay || params.get('no_sound') === '1') return;
    const AudioContextClass = window.AudioContext || window.webkitAudioContext;
    if (!AudioContextClass) return;
    try {
      // Made inside the start click or key, so the browser lets it play.
      audioContext = new AudioContextClass({ latencyHint: 'interactive' });
      await audioContext.audioWorklet.addModule('audio-worklet.js');
      audioNode = new AudioWorkletNode(audioContext, 'piekarnia-output', {
        numberOfInputs: 0,
        outputChannelCount: [1],
      });
      audioNode.connect(audioContext.destination);
      audioNode.port.onmessage = (e) => {
        if (e.data.sound !== undefined) {
          api.timing.sounds.push(contextToPageTime(e.data.sound));
          api.audio.soundAheads.push(e.data.ahead);
        } else {
          Object.assign(api.audio, e.data);
        }
      };
      // Without an output device a browser may keep the context suspended and never
      // settle resume(): the game starts all the same, silently until it runs.
      await Promise.race([audioContext.resume(), new Promise((resolve) => setTimeout(resolve, 1000))]);
      api.audio.rate = audioContext.sampleRate;
      api.audio.baseLatency = audioContext.baseLatency || 0;
      api.audio.outputLatency = audioContext.outputLatency || 0;
      api.audio.state = audioContext.state;
      audioContext.onstatechange = () => (api.audio.state = audioContext.state);
    } catch (e) {
      console.warn('piekarnia: no sound (' + e + '); playing silently');
      audioContext = null;
      audioNode = null;
    }
  }

  // When a sample rendered at context time t is heard, on performance.now()'s clock.
  function contextToPageTime(t) {
    const stamp = audioContext.getOutputTimestamp ? audioContext.getOutputTimestamp() : null;
    if (stamp && stamp.performanceTime) {
      return stamp.performanceTime + (t - stamp.contextTime) * 1000;
    }
    return performance.now() + (t - audioContext.currentTime) * 1000;
  }

  // The host's sample positions and the context's frames: position p plays at frame
  // p + audioBase, fixed at the host's first look (a few milliseconds ahead).
  const kAudioGuardSeconds = 0.005;
  let audioBase = null;

  function audioPlace() {
    if (!audioNode) return 0;
    const frame = Math.floor(audioContext.currentTime * audioContext.sampleRate);
    if (audioBase === null) audioBase = frame + Math.ceil(kAudioGuardSeconds * audioContext.sampleRate);
    return Math.max(0, frame - audioBase);
  }

  // samples: a view of the program's memory, valid during the call; copied into a
  // buffer of its own that moves to the worklet.
  function pushAudio(samples, position, lead) {
    if (!audioNode || audioBase === null) return;
    api.audio.lead = lead;
    const copy = samples.slice();
    audioNode.port.postMessage({ frame: position + audioBase, samples: copy }, [copy.buffer]);
  }

  // --- dane.dan, kept per browser ---------------------------------------------------
  // The game rewrites the file atomically in its run folder (memory); a copy goes to
  // localStorage whenever it changed, in one setItem. A fresh browser keeps the
  // packaged default. Replays always start from the default and keep nothing.
  let savedSettings = null;

  function bytesToString(bytes) {
    let s = '';
    for (let i = 0; i < bytes.length; i++) s += String.fromCharCode(bytes[i]);
    return s;
  }

  function restoreSettings() {
    let text = null;
    try {
      text = localStorage.getItem(kSettingsKey);
    } catch (e) {
      return;
    }
    if (text === null) return;
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i) & 0xff;
    Module.FS.writeFile(kSettingsFile, bytes);
    savedSettings = text;
  }

  function keepSettings() {
    let text;
    try {
      text = bytesToString(Module.FS.readFile(kSettingsFile));
    } catch (e) {
      return;  // between the game's write and its rename there is no file of that name
    }
    if (text === savedSettings) return;
    try {
      localStorage.setItem(kSettingsKey, text);
      savedSettings = text;
    } catch (e) {
      console.warn('piekarnia: the settings cannot be kept in this browser (' + e + ')');
    }
  }

  // --- Start and end -----------------------------------------------------------------
  function commandLine() {
    const args = ['--dir', kRunDir];
    if (replay) args.push('--headless', '--script', kScriptFile);
    if (tracing) {
      args.push('--trace', kTraceFile);
      if (params.get('state') === '1') args.push('--trace-state');
    }
    for (const name of ['seed', 'start_time', 'max_ticks', 'polls_per_tick', 'tail_ticks']) {
      if (params.has(name)) args.push('--' + name.replace(/_/g, '-'), params.get(name));
    }
    for (const name of ['no_mouse', 'no_sound']) {
      if (params.get(name) === '1') args.push('--' + name.replace(/_/g, '-'));
    }
    return args;
  }

  function run() {
    api.state = 'running';
    api.timing.started = performance.now();
    overlay.hidden = true;
    if (!replay) {
      window.addEventListener('keydown', (e) => api.timing.keys.push(e.timeStamp), true);
      setInterval(keepSettings, 500);
      window.addEventListener('pagehide', keepSettings);
      document.addEventListener('visibilitychange', keepSettings);
    }
    Module.callMain(commandLine());
  }

  function done(status) {
    api.status = status;
    if (tracing) {
      try {
        api.trace = new TextDecoder().decode(Module.FS.readFile(kTraceFile));
        traceLink.href = URL.createObjectURL(new Blob([api.trace], { type: 'application/x-ndjson' }));
        traceLink.hidden = false;
      } catch (e) {
        api.trace = null;  // the run ended before the trace was opened
      }
    }
    if (replay) {
      api.state = 'done';
      return;
    }
    keepSettings();
    if (api.state === 'fatal') return;
    api.state = 'done';
    say('The game has ended.\nClick or press a key to play again.');
    waitForStart(() => location.reload());
  }

  function fatal(text) {
    api.state = 'fatal';
    say('piekarnia: ' + text);
  }

  function waitForStart(then) {
    const start = (e) => {
      if (e.type === 'keydown') {
        // The browser's own keys (reload, the developer tools) stay the browser's.
        if (e.ctrlKey || e.metaKey || e.key === 'F5' || e.key === 'F12') return;
        e.preventDefault();
      }
      window.removeEventListener('keydown', start, true);
      overlay.removeEventListener('click', start);
      then();
    };
    window.addEventListener('keydown', start, true);
    overlay.addEventListener('click', start);
  }

  async function ready() {
    api.timing.ready = performance.now();
    api.state = 'ready';
    Module.FS.mkdir('/run');
    if (replay) {
      const response = await fetch(params.get('script'));
      if (!response.ok) {
        fatal(params.get('script') + ': cannot open: ' + response.status + ' ' + response.statusText);
        return;
      }
      Module.FS.writeFile(kScriptFile, new Uint8Array(await response.arrayBuffer()));
      // A replay may start from other settings than the default: settings=A,B,C,D.
      if (params.has('settings')) {
        const text = params.get('settings').split(',').map((v) => v + '\r\n').join('');
        Module.FS.writeFile(kSettingsFile, Uint8Array.from(text, (c) => c.charCodeAt(0) & 0xff));
      }
      run();
      return;
    }
    restoreSettings();
    say('Click or press a key to start.');
    waitForStart(() => startAudio().then(run));
  }

  window.Module = {
    noInitialRun: true,
    print: (text) => console.log(text),
    // The program's messages on stderr are not the page's errors; a fatal error shows
    // in the overlay as well.
    printErr: (text) => console.warn(text),
    onRuntimeInitialized: () => {
      ready().catch((e) => fatal(String(e)));
    },
    setStatus: (text) => {
      if (api.state === 'loading' && text) say(text.replace(/\(\d+\/\d+\)/, '').trim() || 'Loading…');
    },
    page: {
      present,
      audioRate: () => (audioContext ? audioContext.sampleRate : 0),
      audioPlace,
      pushAudio,
      fatal,
      done,
    },
  };
})();
