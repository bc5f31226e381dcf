// Determinism across hosts: every replay script played by the page in virtual time
// gives the native headless trace, byte for byte, and the canvas at a tick is the
// native --shot of that tick.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { firstDifference, nativeReplay, readPng, scripts, start, webReplay } from './harness.mjs';

let env;
before(async () => (env = await start()));
after(async () => env && env.close());

for (const script of scripts) {
  test(`${script}: the page's trace is the native one`, async () => {
    const web = await webReplay(env, script, '&state=1');
    const native = nativeReplay(script, ['--trace-state']);
    assert.deepEqual(web.errors, []);
    assert.ok(native.trace.length > 0);
    assert.equal(firstDifference(web.trace, native.trace), null);
    assert.equal(web.status, native.status);
    // The page offers the same trace for download.
    const offered = await web.page.evaluate(async () => {
      const link = document.getElementById('trace');
      return link.hidden ? null : [link.download, await (await fetch(link.href)).text()];
    });
    assert.equal(offered?.[0], 'trace.jsonl');
    assert.ok(offered[1] === web.trace, 'the offered trace is not the run\'s');
    await web.context.close();
  });
}

// The intro and the final film in the 320x200 mode (the canvas enlarged by whole
// factors), the bakery in 640x480.
const shots = [
  { script: 'win.txt', tick: 3, width: 320, height: 200 },
  { script: 'win.txt', tick: 900, width: 640, height: 480 },
  { script: 'cheese.txt', tick: 1450, width: 320, height: 200 },
];

for (const shot of shots) {
  test(`${shot.script} at tick ${shot.tick}: the canvas is the native --shot`, async () => {
    const native = nativeReplay(shot.script, ['--shot', `${shot.tick}:{dir}/shot.png`]);
    const png = readPng(native.files['shot.png']);
    assert.deepEqual([png.width, png.height], [shot.width, shot.height]);
    const web = await webReplay(env, shot.script, `&max_ticks=${shot.tick + 1}`);
    assert.deepEqual(web.errors, []);
    assert.equal(web.status, 3);
    const verdict = await web.page.evaluate(
      ({ width, height, rgb }) => {
        const canvas = document.getElementById('screen');
        const fx = canvas.width / width;
        const fy = canvas.height / height;
        if (!Number.isInteger(fx) || !Number.isInteger(fy)) return `canvas ${canvas.width}x${canvas.height}`;
        const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        const want = Uint8Array.from(atob(rgb), (c) => c.charCodeAt(0));
        let wrong = 0;
        let first = '';
        for (let y = 0; y < canvas.height; y++) {
          for (let x = 0; x < canvas.width; x++) {
            const i = (y * canvas.width + x) * 4;
            const j = (Math.floor(y / fy) * width + Math.floor(x / fx)) * 3;
            if (data[i] !== want[j] || data[i + 1] !== want[j + 1] || data[i + 2] !== want[j + 2]) {
              if (!wrong++) first = `(${x}, ${y}): ${data.slice(i, i + 3)} instead of ${want.slice(j, j + 3)}`;
            }
          }
        }
        return wrong ? `${wrong} pixels differ, first at ${first}` : 'same';
      },
      { width: png.width, height: png.height, rgb: png.rgb.toString('base64') },
    );
    assert.equal(verdict, 'same');
    await web.context.close();
  });
}
