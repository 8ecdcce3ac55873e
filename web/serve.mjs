// Serves the web build on the loopback address only:  node web/serve.mjs DIR [PORT]
import { createServer } from 'node:http';
import { createReadStream, readFileSync, statSync } from 'node:fs';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
};

const cache = new Map();  // file -> { time, body }
function compressed(file) {
  const time = statSync(file).mtimeMs;
  let entry = cache.get(file);
  if (!entry || entry.time !== time) cache.set(file, (entry = { time, body: gzipSync(readFileSync(file)) }));
  return entry.body;
}

export function serve(dir, port = 0) {
  const root = resolve(dir);
  const server = createServer((req, res) => {
    let path = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    if (path.endsWith('/')) path += 'index.html';
    const file = normalize(join(root, path));
    let size = -1;
    try { if (file.startsWith(root + sep)) size = statSync(file).isFile() ? statSync(file).size : -1; } catch { size = -1; }
    if (size < 0) {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found: ' + path);
      return;
    }
    const headers = { 'Content-Type': types[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' };
    // Compressed, as any web host would send it, with its length, so the page's loading bar
    // knows how much is to come.
    if (/\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
      const body = compressed(file);
      res.writeHead(200, { ...headers, 'Content-Encoding': 'gzip', 'Content-Length': body.length });
      res.end(body);
    } else {
      res.writeHead(200, { ...headers, 'Content-Length': size });
      createReadStream(file).pipe(res);
    }
  });
  return new Promise((ok, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => ok(server));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const dir = process.argv[2] || 'build-web';
  const server = await serve(dir, Number(process.argv[3] || 8080));
  console.log(`Pinnet is served at http://127.0.0.1:${server.address().port}/ (from ${dir}); Ctrl-C stops.`);
}
