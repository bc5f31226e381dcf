// The page as a player meets it, in real time: it loads without an error, the start
// click starts the intro and its sound, real key presses reach the menu and the
// game, the baker walks, and settings changed in the page survive a reload.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { openPage, start, traceEvents, waitForState, webDir } from './harness.mjs';

let env;
before(async () => (env = await start()));
after(async () => env && env.close());

const kDefaultSettings = fs.readFileSync(path.join(webDir, 'stage/dane.dan'), 'latin1');

// Keys as a player presses them, with time for the game to take each one.
async function press(page, ...keys) {
  for (const key of keys) {
    await page.keyboard.press(key);
    await page.waitForTimeout(400);
  }
}

async function startGame(page) {
  await waitForState(page, 'ready');
  await page.click('#overlay');
  await waitForState(page, 'running');
}

test('the page loads without an error, shows the intro and plays its sound after the start click', async () => {
  const { page, context, errors } = await openPage(env);
  await waitForState(page, 'ready');
  assert.equal(await page.title(), 'Piekarnia');
  assert.equal(await page.isVisible('#overlay'), true);
  assert.equal(await page.evaluate(() => window.piekarnia.frames), 0);  // nothing before the click
  await startGame(page);
  await page.waitForFunction(() => window.piekarnia.audio.nonzero > 0, null, { timeout: 10000 });
  const seen = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let lit = 0;
    for (let i = 0; i < data.length; i += 4) lit += data[i] + data[i + 1] + data[i + 2] > 0 ? 1 : 0;
    return { lit, frames: window.piekarnia.frames, audio: window.piekarnia.audio };
  });
  assert.ok(seen.frames > 0);
  assert.ok(seen.lit > 1000, `only ${seen.lit} lit pixels: no intro on the canvas`);
  assert.equal(seen.audio.state, 'running');
  assert.ok(seen.audio.rate > 0);
  // The full-screen button, on and off.
  await page.click('#fullscreen');
  await page.waitForFunction(() => document.fullscreenElement?.id === 'stage', null, { timeout: 3000 });
  await page.evaluate(() => document.exitFullscreen());
  await page.waitForFunction(() => document.fullscreenElement === null, null, { timeout: 3000 });
  assert.deepEqual(errors, []);
  await context.close();
});

test('real key presses reach the menu and start a game, and the baker walks', async () => {
  const { page, context, errors } = await openPage(env, '?trace=1&state=1');
  await startGame(page);
  await page.waitForTimeout(500);
  // Enter cuts the intro short; the advertisement's Enter is the menu's first key
  // and starts the game.
  await press(page, 'Enter', 'Enter');
  await page.waitForTimeout(500);
  await page.keyboard.down('ArrowRight');
  await page.waitForTimeout(1500);
  await page.keyboard.up('ArrowRight');
  await page.waitForTimeout(300);
  // F11 and Alt+Enter are the page's: full screen on and off, never the game's keys.
  await page.keyboard.press('F11');
  await page.waitForFunction(() => document.fullscreenElement?.id === 'stage', null, { timeout: 3000 });
  await page.keyboard.press('Alt+Enter');
  await page.waitForFunction(() => document.fullscreenElement === null, null, { timeout: 3000 });
  // Esc leaves through the two closing pictures, a key each.
  await press(page, 'Escape', 'Enter', 'Enter');
  await waitForState(page, 'done', 10000);
  const events = traceEvents(await page.evaluate(() => window.piekarnia.trace));
  const scenes = events.filter((e) => e.ev === 'scene' && e.phase === 'begin').map((e) => e.name);
  assert.deepEqual(scenes, ['intro', 'advertisement', 'menu', 'game', 'closing']);
  assert.ok(events.some((e) => e.ev === 'key' && e.scan === 0x4d), 'no Right arrow taken');
  const keys = events.filter((e) => e.ev === 'key').map((e) => e.scan);
  assert.ok(!keys.includes(0x85), 'F11 reached the game');
  // The game takes Enter twice (the intro's and the menu's); the closing pictures only
  // wait for a key. An Alt+Enter reaching the game would be a third (a roll thrown).
  assert.equal(keys.filter((scan) => scan === 0x1c).length, 2);
  const steps = events.filter((e) => e.ev === 'step');
  assert.ok(steps.length > 10);
  const xs = steps.map((e) => e.HeroX);
  assert.ok(Math.max(...xs) > xs[0] + 50, `the baker stayed near x ${xs[0]}: ${Math.max(...xs)}`);
  assert.deepEqual(events.at(-1), { tick: events.at(-1).tick, ev: 'end', why: 'closing done', status: 0 });
  assert.deepEqual(errors, []);
  await context.close();
});

test('settings changed in the page survive a reload; a fresh browser has the default', async () => {
  const first = await openPage(env, '?trace=1');
  await startGame(first.page);
  await first.page.waitForTimeout(500);
  // Down ends the advertisement and moves to the settings; Enter opens them; Down,
  // Enter: the volume one step up; Down, Enter: back to the main menu, which saves.
  await press(first.page, 'Enter', 'ArrowDown', 'Enter', 'ArrowDown', 'Enter', 'ArrowDown', 'Enter');
  await first.page.waitForFunction(
    (old) => localStorage.getItem('piekarnia/dane.dan') !== null && localStorage.getItem('piekarnia/dane.dan') !== old,
    kDefaultSettings, { timeout: 5000 });
  const saved = await first.page.evaluate(() => localStorage.getItem('piekarnia/dane.dan'));
  assert.equal(saved, '0\r\n1\r\n0\r\n32\r\n');

  await first.page.reload();
  await startGame(first.page);
  await first.page.waitForTimeout(500);
  // The menu shows the settings it read (and writes them again): then quit.
  await press(first.page, 'Enter', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'Enter');
  await waitForState(first.page, 'done', 10000);
  const events = traceEvents(await first.page.evaluate(() => window.piekarnia.trace));
  const settings = events.find((e) => e.ev === 'settings');
  assert.deepEqual(settings.values, [0, 1, 0, 32]);
  assert.equal(events.at(-1).why, 'menu quit');
  assert.deepEqual(first.errors, []);
  await first.context.close();

  const fresh = await openPage(env);
  await waitForState(fresh.page, 'ready');
  const file = await fresh.page.evaluate(() =>
    String.fromCharCode(...Module.FS.readFile('/game/dane.dan')));
  assert.equal(file, kDefaultSettings);
  await fresh.context.close();
});

// While the card sounds the host hands the worklet what it plays until the host's
// next wake (half a tick) and a margin, and no more; in silence only a short guard:
// the music a key starts after silence is placed within that guard of where the
// worklet plays, not behind a queue.
test('the worklet is handed half a tick ahead while sound plays, a sound after silence comes within the guard', async () => {
  const { page, context, errors } = await openPage(env);
  await startGame(page);
  await page.waitForTimeout(500);
  await page.keyboard.press('Enter');  // the intro cut short
  await page.waitForTimeout(1500);  // its sound has died away
  const before = await page.evaluate(() => window.piekarnia.audio.soundAheads.length);
  await page.keyboard.press('ArrowDown');  // the menu and its music
  await page.waitForFunction((n) => window.piekarnia.audio.soundAheads.length > n, before, { timeout: 5000 });
  await page.waitForTimeout(600);  // a report of the worklet's counters
  const audio = await page.evaluate(() => window.piekarnia.audio);
  const halfTick = (65536 / 1193180 / 2) * audio.rate;
  assert.ok(audio.lead > halfTick && audio.lead < 2 * halfTick, `lead ${audio.lead}`);
  assert.ok(audio.mostAhead >= halfTick, `at most ${audio.mostAhead} frames handed over ahead`);
  for (const ahead of audio.soundAheads.slice(before)) {
    assert.ok(ahead >= 0 && ahead <= audio.lead / 2, `a sound placed ${ahead} frames ahead (lead ${audio.lead})`);
  }
  assert.deepEqual(errors, []);
  await context.close();
});
