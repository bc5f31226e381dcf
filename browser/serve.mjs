// Serves a folder (the web build, build-web/) over HTTP on the loopback address,
// with the MIME types the page needs (application/wasm for streaming compilation)
// and, where the browser accepts gzip, the .gz copy the build made of a file.
//
//   node browser/serve.mjs DIR [PORT]      (default 8080; 0 picks a free port)
//
// Also imported by the tests and benchmarks: serve(dir, port) resolves to the server.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
  '.json': 'application/json',
  '.jsonl': 'application/x-ndjson',
};

function send(res, status, text) {
  res.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8' });
  res.end(text + '\n');
}

function handler(root) {
  return (req, res) => {
    if (req.method !== 'GET' && req.method !== 'HEAD') return send(res, 405, 'method not allowed');
    let name;
    try {
      name = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    } catch {
      return send(res, 400, 'bad request');
    }
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(root, path.normalize(name));
    if (!file.startsWith(root + path.sep)) return send(res, 403, 'forbidden');
    let stat;
    try {
      stat = fs.statSync(file);
    } catch {
      return send(res, 404, 'not found');
    }
    if (!stat.isFile()) return send(res, 404, 'not found');

    const headers = {
      'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
      Vary: 'Accept-Encoding',
    };
    let body = file;
    let size = stat.size;
    const gzip = file + '.gz';
    if (/\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
      try {
        const zipped = fs.statSync(gzip);
        if (zipped.mtimeMs >= stat.mtimeMs) {
          body = gzip;
          size = zipped.size;
          headers['Content-Encoding'] = 'gzip';
        }
      } catch {
        // no compressed copy: the file as it is
      }
    }
    headers['Content-Length'] = size;
    res.writeHead(200, headers);
    if (req.method === 'HEAD') return res.end();
    fs.createReadStream(body).pipe(res);
  };
}

export function serve(dir, port = 8080, host = '127.0.0.1') {
  const root = path.resolve(dir);
  const server = http.createServer(handler(root));
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  const dir = process.argv[2];
  const port = Number(process.argv[3] ?? 8080);
  if (!dir || !Number.isInteger(port)) {
    console.error('usage: node browser/serve.mjs DIR [PORT]');
    process.exit(2);
  }
  serve(dir, port).then(
    (server) => console.log(`Serving ${dir} on http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`),
    (e) => {
      console.error(`piekarnia: cannot serve on 127.0.0.1:${port}: ${e.message}`);
      process.exit(1);
    },
  );
}
