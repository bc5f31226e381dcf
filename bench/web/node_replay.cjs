// Replays one script with the web build under Node, in virtual time, and prints the
// time it took: node --no-experimental-fetch node_replay.cjs WEB_DIR SCRIPT
// (Node 20's fetch cannot load the .wasm by its path, so the loader must not use it.)
'use strict';
const fs = require('fs');
const path = require('path');
const vm = require('vm');

const [dir, script] = process.argv.slice(2);
globalThis.Module = {
  noInitialRun: true,
  print: () => {},
  printErr: (s) => console.error(s),
  locateFile: (f) => path.join(dir, f),
  onRuntimeInitialized() {
    Module.FS.mkdir('/run');
    Module.FS.writeFile('/run/script.txt', fs.readFileSync(script));
    const t0 = performance.now();
    Module.page = {
      done(status) {
        console.error(`status ${status} ms ${(performance.now() - t0).toFixed(1)}`);
      },
      present() {},
      audioRate: () => 0,
      pushAudio() {},
      fatal: (m) => console.error('fatal: ' + m),
    };
    Module.callMain(['--headless', '--dir', '/game', '--seed', '1', '--script', '/run/script.txt',
      '--trace', '/run/trace.jsonl', '--trace-state']);
  },
};
// The loader looks for Module and require as globals.
globalThis.require = require;
globalThis.__dirname = dir;
vm.runInThisContext(fs.readFileSync(path.join(dir, 'piekarnia.js'), 'utf8'), { filename: 'piekarnia.js' });
