// The page in Firefox (Debian's firefox-esr, over WebDriver BiDi): a replay gives
// the native trace, and a game started with a click and played with real keys runs
// (the baker walks), without an error in the console. Skipped, saying why, where
// there is no Firefox or no WebSocket in this Node.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launchFirefox, firefoxMissing, kKeys } from './bidi.mjs';
import { firstDifference, nativeReplay, traceEvents, webDir } from './harness.mjs';
import { serve } from '../../browser/serve.mjs';

const missing = firefoxMissing();
let server;
let origin;
let firefox;
before(async () => {
  if (missing) return;
  server = await serve(webDir, 0);
  origin = `http://127.0.0.1:${server.address().port}/`;
  firefox = await launchFirefox();
});
after(async () => {
  if (firefox) await firefox.close();
  if (server) await new Promise((resolve) => server.close(resolve));
});

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

test('Firefox: the replay of win.txt gives the native trace', { skip: missing || false }, async () => {
  await firefox.goto(origin + '?script=scripts/win.txt&seed=1&state=1');
  await firefox.waitFor("window.piekarnia.state === 'done'", 120000);
  const trace = await firefox.evaluate('window.piekarnia.trace');
  const native = nativeReplay('win.txt', ['--trace-state']);
  assert.equal(firstDifference(trace, native.trace), null);
  assert.deepEqual(firefox.errors, []);
});

test('Firefox: a click starts the game, real keys play it, the baker walks', { skip: missing || false }, async () => {
  await firefox.goto(origin + '?trace=1&state=1');
  await firefox.waitFor("window.piekarnia.state === 'ready'");
  const [x, y] = await firefox.evaluate(
    'JSON.stringify((r => [r.x + r.width / 2, r.y + r.height / 2])(document.getElementById("overlay").getBoundingClientRect()))',
  ).then(JSON.parse);
  await firefox.click(Math.round(x), Math.round(y));
  await firefox.waitFor("window.piekarnia.state === 'running'", 5000);
  await sleep(500);
  for (const key of ['Enter', 'Enter']) {
    await firefox.press(kKeys[key]);
    await sleep(400);
  }
  await sleep(500);
  await firefox.press(kKeys.ArrowRight, 1500);
  await sleep(300);
  for (const key of ['Escape', 'Enter', 'Enter']) {
    await firefox.press(kKeys[key]);
    await sleep(400);
  }
  await firefox.waitFor("window.piekarnia.state === 'done'", 10000);
  const events = traceEvents(await firefox.evaluate('window.piekarnia.trace'));
  const scenes = events.filter((e) => e.ev === 'scene' && e.phase === 'begin').map((e) => e.name);
  assert.deepEqual(scenes, ['intro', 'advertisement', 'menu', 'game', 'closing']);
  const xs = events.filter((e) => e.ev === 'step').map((e) => e.HeroX);
  assert.ok(Math.max(...xs) > xs[0] + 50, `the baker stayed near x ${xs[0]}`);
  assert.ok(await firefox.evaluate('window.piekarnia.frames > 10'));
  assert.deepEqual(firefox.errors, []);
});
