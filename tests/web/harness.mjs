// What the browser tests share: the web build served on a free loopback port,
// headless Chromium driven by playwright-core, a page that records every console
// error, native reference runs of the same script, and a small PNG reader.
//
// Paths (environment): PIEKARNIA_WEB_DIR (default build-web/), PIEKARNIA_BINARY
// (the native game, default build/piekarnia), PIEKARNIA_CHROMIUM (default: chromium
// on PATH).
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

import { chromium } from 'playwright-core';

import { serve } from '../../browser/serve.mjs';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const webDir = path.resolve(process.env.PIEKARNIA_WEB_DIR || path.join(root, 'build-web'));
export const binary = path.resolve(process.env.PIEKARNIA_BINARY || path.join(root, 'build/piekarnia'));
export const scriptsDir = path.join(root, 'tests/replays/scripts');
export const scripts = fs.readdirSync(scriptsDir).filter((f) => f.endsWith('.txt')).sort();

export function chromiumPath() {
  if (process.env.PIEKARNIA_CHROMIUM) return process.env.PIEKARNIA_CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

// The flags this sandbox needs; Playwright adds --headless, --no-sandbox and a fresh
// --user-data-dir itself.
export const chromiumArgs = [
  '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync',
];

// The server and the browser of one test file.
export async function start() {
  const server = await serve(webDir, 0);
  const browser = await chromium.launch({ executablePath: chromiumPath(), args: chromiumArgs });
  const origin = `http://127.0.0.1:${server.address().port}/`;
  return {
    origin,
    browser,
    async close() {
      await browser.close();
      await new Promise((resolve) => server.close(resolve));
    },
  };
}

// A page in a context of its own (fresh storage unless a context is given); errors
// collects console errors, uncaught exceptions and failed or refused requests.
export async function openPage(env, query = '', { context, viewport } = {}) {
  const ctx = context || (await env.browser.newContext({ viewport: viewport || { width: 1000, height: 800 } }));
  const page = await ctx.newPage();
  const errors = [];
  page.on('console', (m) => m.type() === 'error' && errors.push('console: ' + m.text()));
  page.on('pageerror', (e) => errors.push('exception: ' + e.message));
  page.on('requestfailed', (r) => errors.push('request failed: ' + r.url()));
  page.on('response', (r) => r.status() >= 400 && errors.push(`HTTP ${r.status()}: ${r.url()}`));
  await page.goto(env.origin + query);
  return { page, context: ctx, errors };
}

export async function waitForState(page, states, timeout = 30000) {
  const wanted = [].concat(states);
  await page.waitForFunction((w) => window.piekarnia && w.includes(window.piekarnia.state), wanted, {
    timeout,
  });
  return page.evaluate(() => window.piekarnia.state);
}

// What a script's header asks for, as the native replays read it: "# options: ..."
// (only --start-time is used by the scripts) and "# dane.dan: A B C D".
export function scriptHeader(script) {
  const header = { options: [], settings: [] };
  for (const line of fs.readFileSync(path.join(scriptsDir, script), 'utf8').split('\n')) {
    const words = line.trim().split(/\s+/);
    if (words[0] !== '#') continue;
    if (words[1] === 'options:') header.options.push(...words.slice(2));
    if (words[1] === 'dane.dan:') header.settings.push(...words.slice(2));
  }
  return header;
}

// The header as page parameters: options --name value become name=value.
function headerQuery(header) {
  let query = '';
  for (let i = 0; i + 1 < header.options.length; i += 2) {
    query += `&${header.options[i].replace(/^--/, '').replace(/-/g, '_')}=${encodeURIComponent(header.options[i + 1])}`;
  }
  if (header.settings.length) query += `&settings=${header.settings.join(',')}`;
  return query;
}

// A page that replays a script in virtual time (with its header's options and
// settings); its end status and trace.
export async function webReplay(env, script, extra = '') {
  const query = `?script=scripts/${script}&seed=1${headerQuery(scriptHeader(script))}${extra}`;
  const { page, context, errors } = await openPage(env, query);
  await waitForState(page, ['done', 'fatal'], 120000);
  const result = await page.evaluate(() => ({ status: window.piekarnia.status, trace: window.piekarnia.trace }));
  return { page, context, errors, ...result };
}

// The native headless run of the same script on the web build's data, in a folder of
// its own with the default settings (or its header's); its status, trace and the
// files it wrote.
export function nativeReplay(script, extra = []) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'piekarnia-web-test-'));
  try {
    fs.symlinkSync(path.join(webDir, 'stage/dane'), path.join(dir, 'dane'));
    const header = scriptHeader(script);
    if (header.settings.length) {
      fs.writeFileSync(path.join(dir, 'dane.dan'), header.settings.map((v) => v + '\r\n').join(''));
    } else {
      fs.copyFileSync(path.join(webDir, 'stage/dane.dan'), path.join(dir, 'dane.dan'));
    }
    const trace = path.join(dir, 'trace.jsonl');
    const args = ['--headless', '--dir', dir, '--seed', '1', '--script', path.join(scriptsDir, script),
      '--trace', trace, ...header.options, ...extra.map((a) => a.replace('{dir}', dir))];
    const run = spawnSync(binary, args, { encoding: 'utf8' });
    const files = {};
    for (const name of fs.readdirSync(dir)) {
      if (name !== 'dane') files[name] = fs.readFileSync(path.join(dir, name));
    }
    return { status: run.status, trace: fs.readFileSync(trace, 'utf8'), files };
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// The first line where two traces differ, for a message that can be read.
export function firstDifference(a, b) {
  const x = a.split('\n');
  const y = b.split('\n');
  for (let i = 0; i < Math.max(x.length, y.length); i++) {
    if (x[i] !== y[i]) return `line ${i + 1}:\n  web:    ${(x[i] ?? '(none)').slice(0, 300)}\n  native: ${(y[i] ?? '(none)').slice(0, 300)}`;
  }
  return null;
}

export function traceEvents(trace) {
  return trace.split('\n').filter(Boolean).map((line) => JSON.parse(line));
}

// An 8-bit RGB, non-interlaced PNG (what --shot writes) as {width, height, rgb}.
export function readPng(bytes) {
  let at = 8;
  let width = 0;
  let height = 0;
  const idat = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const data = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      if (data[8] !== 8 || data[9] !== 2 || data[12] !== 0) throw new Error('not an 8-bit RGB PNG');
    } else if (type === 'IDAT') {
      idat.push(data);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * 3;
  const rgb = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const a = x >= 3 ? rgb[y * stride + x - 3] : 0;
      const b = y > 0 ? rgb[(y - 1) * stride + x] : 0;
      const c = x >= 3 && y > 0 ? rgb[(y - 1) * stride + x - 3] : 0;
      let v = line[x];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a);
        const pb = Math.abs(p - b);
        const pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      rgb[y * stride + x] = v & 0xff;
    }
  }
  return { width, height, rgb };
}
