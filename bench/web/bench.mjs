// The web build's figures, printed with a target and the ratio (figure / target;
// below 1 meets it), never asserted: download size, load to first frame, idle CPU in
// the menu, key to first sound sample, and what -sASYNCIFY costs.
//
//   node bench/web/bench.mjs WEB_DIR NOASYNC_WEB_DIR NATIVE_BINARY
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

import { openPage, scriptsDir, start, waitForState } from '../../tests/web/harness.mjs';

const [webDir, plainDir, binary] = process.argv.slice(2).map((p) => path.resolve(p));
const kTicksPerSecond = 1193180 / 65536;
const kIdleSeconds = 10;

console.log(`${'figure'.padEnd(52)} ${'measured'.padStart(12)} ${'target'.padStart(10)} ${'ratio'.padStart(7)}`);
function row(name, value, unit, target) {
  const shown = typeof value === 'number' ? value.toFixed(value >= 100 ? 0 : value >= 10 ? 1 : 2) : value;
  const ratio = typeof value === 'number' && typeof target === 'number' ? (value / target).toFixed(2) : '-';
  const mark = ratio !== '-' && Number(ratio) > 1 ? ' !' : '';
  console.log(`${name.padEnd(52)} ${(shown + ' ' + unit).padStart(12)} ${(target + ' ' + unit).padStart(10)} ${ratio.padStart(7)}${mark}`);
}
function note(text) {
  console.log('  (' + text + ')');
}
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const mb = (bytes) => bytes / 1e6;

// --- download size ------------------------------------------------------------------
function sizes(dir) {
  const out = {};
  for (const name of fs.readdirSync(dir)) {
    if (!/\.(wasm|js|data|html|css|png)$/.test(name)) continue;
    const raw = fs.readFileSync(path.join(dir, name));
    out[name] = { raw: raw.length, gzip: zlib.gzipSync(raw, { level: 9 }).length };
  }
  return out;
}
const web = sizes(webDir);
let raw = 0;
let gzip = 0;
for (const [name, s] of Object.entries(web)) {
  raw += s.raw;
  gzip += s.gzip;
  if (/^piekarnia\./.test(name)) row(`download: ${name}, raw / gzip`, `${mb(s.raw).toFixed(2)}/${mb(s.gzip).toFixed(2)}`, 'MB', '-');
}
row('download: everything, raw', mb(raw), 'MB', '-');
row('download: everything, gzip', mb(gzip), 'MB', 3);

// --- in the browser -------------------------------------------------------------------
const env = await start();

async function startedPage(query = '') {
  const opened = await openPage(env, query);
  await waitForState(opened.page, 'ready');
  await opened.page.click('#overlay');
  return opened;
}

// Navigation to the start overlay, start click to the first picture.
const ready = [];
const firstFrame = [];
for (let i = 0; i < 5; i++) {
  const { page, context } = await openPage(env);
  await waitForState(page, 'ready');
  await page.click('#overlay');
  await page.waitForFunction(() => window.piekarnia.timing.firstFrame !== null);
  const t = await page.evaluate(() => window.piekarnia.timing);
  ready.push(t.ready);
  firstFrame.push(t.firstFrame - t.started);
  await context.close();
}
row('load: navigation -> start overlay, median of 5', median(ready), 'ms', 1000);
row('load: start click -> first frame, median of 5', median(firstFrame), 'ms', 1000);
row('load: both, median of 5', median(ready) + median(firstFrame), 'ms', 1000);

// CPU of every process of the browser, from /proc.
function browserPids() {
  const all = fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p));
  const parent = new Map();
  for (const pid of all) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      parent.set(pid, stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
    } catch {
      // gone
    }
  }
  // Playwright starts the browser as a child of this process.
  const mine = new Set([String(process.pid)]);
  let grew = true;
  while (grew) {
    grew = false;
    for (const [pid, ppid] of parent) {
      if (!mine.has(pid) && mine.has(ppid)) {
        mine.add(pid);
        grew = true;
      }
    }
  }
  mine.delete(String(process.pid));
  return [...mine];
}
function cpuSeconds() {
  let ticks = 0;
  for (const pid of browserPids()) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      ticks += Number(fields[11]) + Number(fields[12]);
    } catch {
      // gone
    }
  }
  return ticks / 100;  // USER_HZ
}
async function idleShare(page, over = kIdleSeconds) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  const busy = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const cpu0 = cpuSeconds();
  const task0 = await busy();
  const t0 = performance.now();
  await page.waitForTimeout(over * 1000);
  const seconds = (performance.now() - t0) / 1000;
  return { all: (100 * (cpuSeconds() - cpu0)) / seconds, main: (100 * ((await busy()) - task0)) / seconds };
}

const blank = await openPage(env, 'index.html?script=none');  // a page with no game running
await blank.page.waitForTimeout(1000);
const base = await idleShare(blank.page);
await blank.context.close();

async function idleInMenu(query) {
  const menu = await startedPage(query);
  await menu.page.waitForTimeout(500);
  await menu.page.keyboard.press('Enter');  // the intro cut short
  await menu.page.waitForTimeout(400);
  await menu.page.keyboard.press('ArrowDown');  // ends the advertisement: the menu
  await menu.page.waitForTimeout(2000);
  const share = await idleShare(menu.page);
  share.audio = await menu.page.evaluate(() => window.piekarnia.audio);
  share.frames = await menu.page.evaluate(() => window.piekarnia.frames);
  await menu.context.close();
  return share;
}
// The advertisement before the menu: a still picture and no sound, the card on.
async function idleInSilence() {
  const advert = await startedPage();
  await advert.page.waitForTimeout(500);
  await advert.page.keyboard.press('Enter');  // the intro cut short
  await advert.page.waitForTimeout(1500);  // its sound has died away
  const nonzero = await advert.page.evaluate(() => window.piekarnia.audio.nonzero);
  const share = await idleShare(advert.page, 4);
  share.sounded = (await advert.page.evaluate(() => window.piekarnia.audio.nonzero)) - nonzero;
  await advert.context.close();
  return share;
}
const idle = await idleInMenu('');
const silent = await idleInSilence();
const quiet = await idleInMenu('?no_sound=1');
row('idle CPU in the menu, all browser processes', idle.all, '%', 2);
row('idle CPU in the menu, page main thread', idle.main, '%', 2);
row('idle CPU in the menu without sound, main thread', quiet.main, '%', 2);
row('idle CPU in the advertisement (silence), main thread', silent.main, '%', 2);
row('idle CPU, a page without the game, all processes', base.all, '%', '-');
const a = idle.audio;
note(`% of one core over ${kIdleSeconds} s, headless Chromium with --disable-gpu; the menu's music on; ` +
     `sound at ${a.rate} Hz, base/output latency ${(a.baseLatency * 1000).toFixed(1)}/${(a.outputLatency * 1000).toFixed(1)} ms, ` +
     `${a.underruns} underruns, ${a.skipped} samples skipped since the start; ` +
     `the advertisement over 4 s: ${silent.sounded} non-zero samples heard`);

// Key -> first sound sample: the key that ends the (silent) advertisement starts the
// menu and its music at once; from that key event to when the first non-zero sample
// after silence is heard.
const latency = [];
for (let i = 0; i < 5; i++) {
  const { page, context } = await startedPage();
  await page.waitForTimeout(500);
  await page.keyboard.press('Enter');  // the intro cut short
  await page.waitForTimeout(1500);  // its sound has died away
  const before = await page.evaluate(() => window.piekarnia.timing.sounds.length);
  await page.keyboard.press('ArrowDown');
  await page.waitForTimeout(800);
  const t = await page.evaluate(() => window.piekarnia.timing);
  const key = t.keys.at(-1);
  const heard = t.sounds.slice(before).find((s) => s >= key);
  if (heard !== undefined) latency.push(heard - key);
  await context.close();
}
if (latency.length) {
  row(`key -> first sample heard, median of ${latency.length}`, median(latency), 'ms', 100);
  row(`key -> first sample heard, max of ${latency.length}`, Math.max(...latency), 'ms', 100);
  note('the host hands the worklet 47.5 ms ahead while sound plays, 10 ms in silence; the context\'s output latency is included');
} else {
  row('key -> first sample heard', '-', 'ms', 100);
  note('no sound after the keys');
}
await env.close();

// --- what ASYNCIFY costs ------------------------------------------------------------
// The same program without -sASYNCIFY (it cannot wait, so it cannot be played in a
// page), both replaying win.txt under Node at full speed, and the native build.
function nodeReplay(dir, script) {
  const runner = path.join(path.dirname(new URL(import.meta.url).pathname), 'node_replay.cjs');
  const run = spawnSync('node', ['--no-experimental-fetch', runner, dir, script], { encoding: 'utf8' });
  const m = /ms (\d+(?:\.\d+)?)/.exec(run.stderr);
  return m ? Number(m[1]) : NaN;
}
function nativeReplay(script) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'piekarnia-web-bench-'));
  fs.symlinkSync(path.join(webDir, 'stage/dane'), path.join(dir, 'dane'));
  fs.copyFileSync(path.join(webDir, 'stage/dane.dan'), path.join(dir, 'dane.dan'));
  const t0 = performance.now();
  spawnSync(binary, ['--headless', '--dir', dir, '--seed', '1', '--script', script, '--trace-state', '--trace', path.join(dir, 't')]);
  const ms = performance.now() - t0;
  fs.rmSync(dir, { recursive: true, force: true });
  return ms;
}
const script = path.join(scriptsDir, 'win.txt');
const ticks = 1550;
const withAsync = median([0, 1, 2].map(() => nodeReplay(webDir, script)));
const without = median([0, 1, 2].map(() => nodeReplay(plainDir, script)));
const native = median([0, 1, 2].map(() => nativeReplay(script)));
row('replay win.txt under Node, -sASYNCIFY', withAsync, 'ms', '-');
row('replay win.txt under Node, without', without, 'ms', '-');
row('replay win.txt natively (process, with start-up)', native, 'ms', '-');
row('ASYNCIFY: replay time with / without', withAsync / without, 'x', '-');
row('wasm / native replay time', withAsync / native, 'x', '-');
note(`${ticks} ticks with the whole state traced: ${(ticks / kTicksPerSecond / (withAsync / 1000)).toFixed(0)} times real time in wasm`);
const plain = sizes(plainDir);
row('ASYNCIFY: piekarnia.wasm raw with / without',
    `${mb(web['piekarnia.wasm'].raw).toFixed(2)}/${mb(plain['piekarnia.wasm'].raw).toFixed(2)}`, 'MB', '-');
row('ASYNCIFY: piekarnia.wasm gzip with / without',
    `${mb(web['piekarnia.wasm'].gzip).toFixed(2)}/${mb(plain['piekarnia.wasm'].gzip).toFixed(2)}`, 'MB', '-');
