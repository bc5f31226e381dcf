// Firefox driven over WebDriver BiDi (Firefox's own remote protocol; Playwright
// drives only its own Firefox builds): a fresh headless firefox-esr with a profile
// of its own, one browsing context, and the few commands the tests need. Needs
// Node's WebSocket (Node 22, or Node 20 with --experimental-websocket).
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

export function firefoxPath() {
  if (process.env.PIEKARNIA_FIREFOX) return process.env.PIEKARNIA_FIREFOX;
  try {
    return execFileSync('sh', ['-c', 'command -v firefox-esr || command -v firefox'], { encoding: 'utf8' }).trim();
  } catch {
    return '';
  }
}

// Why Firefox cannot be tested here, or '' when it can.
export function firefoxMissing() {
  if (typeof WebSocket === 'undefined') return "this Node has no WebSocket (Node 20 needs --experimental-websocket)";
  if (!firefoxPath()) return 'no firefox-esr on PATH';
  return '';
}

async function connect(port, deadline) {
  for (;;) {
    try {
      const ws = new WebSocket(`ws://127.0.0.1:${port}/session`);
      await new Promise((resolve, reject) => {
        ws.onopen = resolve;
        ws.onerror = reject;
      });
      return ws;
    } catch (e) {
      if (Date.now() > deadline) throw new Error('firefox did not open its remote port: ' + e.message);
      await new Promise((r) => setTimeout(r, 200));
    }
  }
}

export async function launchFirefox() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'piekarnia-firefox-'));
  // A port of its own: the first free one from a random start.
  const port = 20000 + Math.floor(Math.random() * 20000);
  const child = spawn(firefoxPath(), ['--headless', '--no-remote', '--profile', profile,
    `--remote-debugging-port=${port}`], { stdio: 'ignore' });
  const ws = await connect(port, Date.now() + 30000);
  let next = 0;
  const pending = new Map();
  const errors = [];
  ws.onmessage = (message) => {
    const data = JSON.parse(message.data);
    if (data.id !== undefined && pending.has(data.id)) {
      const { resolve, reject } = pending.get(data.id);
      pending.delete(data.id);
      if (data.type === 'error') reject(new Error(`${data.error}: ${data.message}`));
      else resolve(data.result);
    } else if (data.method === 'log.entryAdded' && data.params.level === 'error') {
      errors.push(data.params.text);
    }
  };
  const send = (method, params = {}) =>
    new Promise((resolve, reject) => {
      const id = ++next;
      pending.set(id, { resolve, reject });
      ws.send(JSON.stringify({ id, method, params }));
    });
  await send('session.new', { capabilities: {} });
  await send('session.subscribe', { events: ['log.entryAdded'] });
  const context = (await send('browsingContext.getTree')).contexts[0].context;

  const browser = {
    errors,
    async goto(url) {
      await send('browsingContext.navigate', { context, url, wait: 'complete' });
    },
    async evaluate(expression) {
      const r = await send('script.evaluate', { expression, target: { context }, awaitPromise: true });
      if (r.type === 'exception') throw new Error(r.exceptionDetails.text);
      return r.result.value;
    },
    async waitFor(expression, timeout = 30000) {
      const deadline = Date.now() + timeout;
      while (!(await browser.evaluate(expression))) {
        if (Date.now() > deadline) throw new Error('timed out waiting for ' + expression);
        await new Promise((r) => setTimeout(r, 100));
      }
    },
    async click(x, y) {
      await send('input.performActions', {
        context,
        actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
          actions: [{ type: 'pointerMove', x, y }, { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] }],
      });
    },
    // keys: WebDriver key values ('\uE007' Enter); hold_ms > 0 holds each key down.
    async press(key, hold_ms = 0) {
      const actions = [{ type: 'keyDown', value: key }];
      if (hold_ms) actions.push({ type: 'pause', duration: hold_ms });
      actions.push({ type: 'keyUp', value: key });
      await send('input.performActions', { context, actions: [{ type: 'key', id: 'keyboard', actions }] });
    },
    async close() {
      try {
        await send('session.end');
      } catch {
        // the browser may go first
      }
      ws.close();
      child.kill();
      await new Promise((r) => child.once('exit', r));
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
  return browser;
}

export const kKeys = { Enter: '\uE007', Escape: '\uE00C', ArrowRight: '\uE014' };
