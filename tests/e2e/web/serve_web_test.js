// tools/serve-web as a browser, a media player and a hostile client meet it, on a small site of its
// own: bad requests (NUL, "..", encoded forms, broken escapes) answered with 400 or 404 and never
// a file outside the folder, and the server still serving after each; the cache headers (a year
// for hashed names, no-cache for index.html), ETag and Last-Modified answered with 304; gzip and a
// precompressed Brotli copy with Vary; byte ranges (206, 416) of the file's own bytes.
//
// Usage: node serve_web_test.js WORK_FOLDER
'use strict';
const assert = require('assert');
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');
const { serve } = require('../../../tools/serve-web');

const [work] = process.argv.slice(2);
const site = path.join(work, 'site');
// A sound of 300 distinct bytes, so that any range of it shows where it came from.
const sound = Buffer.from(Array.from({ length: 300 }, (_, i) => i % 251));
const script = Buffer.from('var show = "' + 'x'.repeat(2000) + '";\n');
const kSound = '/Sound/Title.0123456789ab.mp3';
const kScript = '/presentation.abcdef012345.js';

function makeSite() {
  fs.mkdirSync(path.join(site, 'Sound'), { recursive: true });
  fs.writeFileSync(path.join(work, 'secret.txt'), 'outside the site');
  fs.writeFileSync(path.join(site, 'index.html'), '<!doctype html><title>fixture</title>');
  fs.writeFileSync(path.join(site, kSound), sound);
  fs.writeFileSync(path.join(site, kScript), script);
  fs.writeFileSync(path.join(site, kScript + '.br'), zlib.brotliCompressSync(script));
}

// Sends the path as written (no client-side normalisation); resolves to {status, headers, body}.
function get(port, rawPath, headers = {}) {
  return new Promise((resolve, reject) => {
    const request = http.request({ host: '127.0.0.1', port, path: rawPath, headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    });
    request.on('error', reject);
    request.end();
  });
}

async function stillServes(port, after) {
  const answer = await get(port, '/');
  assert.strictEqual(answer.status, 200, `no index.html after ${after}`);
}

async function badRequests(port) {
  // [path, statuses allowed]: the URL parser folds "..", "%2e%2e" and "./" away before the server
  // sees the path, which then names a file the folder lacks (404); what only decoding reveals is
  // refused outright (400).
  const cases = [
    ['/%00', [400]],
    ['/index.html%00.txt', [400]],
    ['/%E0%A4%A', [400]],
    ['/../secret.txt', [404]],
    ['/Sound/../../secret.txt', [404]],
    ['/%2e%2e/secret.txt', [404]],
    ['/.%2E/%2e./secret.txt', [404]],
    ['/%2e%2e%2fsecret.txt', [400]],
    ['/Sound/..%2f..%2fsecret.txt', [400]],
    ['/Sound%2f%2e%2e%2f%2e%2e%2fsecret.txt', [400]],
    ['/..%5csecret.txt', [400]],
    ['/Sound/', [404]],
    ['/Sound', [404]],
  ];
  for (const [rawPath, statuses] of cases) {
    const answer = await get(port, rawPath);
    assert.ok(statuses.includes(answer.status), `${rawPath}: status ${answer.status}, expected ${statuses}`);
    assert.ok(!answer.body.toString().includes('outside the site'), `${rawPath} reached a file outside the folder`);
    await stillServes(port, rawPath);
  }
}

async function cacheHeaders(port) {
  const cases = [
    ['/', 'no-cache'],
    ['/index.html', 'no-cache'],
    [kSound, 'public, max-age=31536000, immutable'],
    [kScript, 'public, max-age=31536000, immutable'],
  ];
  for (const [rawPath, cacheControl] of cases) {
    const first = await get(port, rawPath, { 'Accept-Encoding': 'gzip' });
    assert.strictEqual(first.status, 200, rawPath);
    assert.strictEqual(first.headers['cache-control'], cacheControl, rawPath);
    assert.ok(first.headers.etag && first.headers['last-modified'], `${rawPath}: no validators`);
    // The browser's copy is current by its tag, or by its date when it sends no tag.
    const validators = [
      { 'If-None-Match': first.headers.etag },
      { 'If-None-Match': `"other", W/${first.headers.etag}` },
      { 'If-Modified-Since': first.headers['last-modified'] },
    ];
    for (const validator of validators) {
      const again = await get(port, rawPath, { 'Accept-Encoding': 'gzip', ...validator });
      assert.strictEqual(again.status, 304, `${rawPath} with ${JSON.stringify(validator)}`);
      assert.strictEqual(again.body.length, 0);
      assert.strictEqual(again.headers.etag, first.headers.etag);
      assert.strictEqual(again.headers['cache-control'], cacheControl);
    }
    // A tag that does not match sends the file, even with a date that would have matched.
    const changed = await get(port, rawPath, {
      'Accept-Encoding': 'gzip', 'If-None-Match': '"other"', 'If-Modified-Since': first.headers['last-modified'],
    });
    assert.strictEqual(changed.status, 200, `${rawPath} with a stale tag`);
  }
}

async function compression(port) {
  // [Accept-Encoding, expected Content-Encoding, how the body turns back into the script]
  const cases = [
    ['gzip, deflate, br', 'br', zlib.brotliDecompressSync],
    ['gzip, br;q=0', 'gzip', zlib.gunzipSync],
    ['gzip', 'gzip', zlib.gunzipSync],
    ['', undefined, (body) => body],
    ['identity', undefined, (body) => body],
  ];
  const tags = new Set();
  for (const [accepted, encoding, decode] of cases) {
    const answer = await get(port, kScript, { 'Accept-Encoding': accepted });
    assert.strictEqual(answer.status, 200);
    assert.strictEqual(answer.headers['content-encoding'], encoding, `Accept-Encoding: ${accepted}`);
    assert.strictEqual(answer.headers.vary, 'Accept-Encoding', `no Vary with Accept-Encoding: ${accepted}`);
    assert.ok(decode(answer.body).equals(script), `Accept-Encoding: ${accepted}: wrong bytes`);
    tags.add(`${encoding}:${answer.headers.etag}`);
  }
  // Each encoding is a representation of its own, with a tag of its own.
  assert.strictEqual(new Set([...tags].map((t) => t.split(':')[1])).size, 3, [...tags].join(' '));
  // MP3 is compressed already: sent as it is, and its answer does not vary.
  const mp3 = await get(port, kSound, { 'Accept-Encoding': 'gzip, br' });
  assert.strictEqual(mp3.headers['content-encoding'], undefined);
  assert.strictEqual(mp3.headers.vary, undefined);
  assert.strictEqual(mp3.headers['content-type'], 'audio/mpeg');
}

async function ranges(port) {
  const size = sound.length;
  // [path, Range, status, [first, last] of the file's bytes or null]
  const cases = [
    [kSound, 'bytes=0-9', 206, [0, 9]],
    [kSound, 'bytes=100-', 206, [100, size - 1]],
    [kSound, 'bytes=-20', 206, [size - 20, size - 1]],
    [kSound, 'bytes=290-999', 206, [290, size - 1]],
    [kSound, `bytes=${size}-`, 416, null],
    [kSound, 'bytes=-0', 416, null],
    [kSound, 'bytes=5-3', 200, [0, size - 1]],
    [kSound, 'bytes=0-1,5-6', 200, [0, size - 1]],
    [kSound, 'lines=1-2', 200, [0, size - 1]],
    // A range of a compressible file is of its own bytes, not compressed.
    [kScript, 'bytes=10-19', 206, [10, 19]],
  ];
  for (const [rawPath, range, status, span] of cases) {
    const answer = await get(port, rawPath, { Range: range, 'Accept-Encoding': 'gzip, br' });
    const label = `${rawPath} Range: ${range}`;
    const whole = rawPath === kSound ? sound : script;
    assert.strictEqual(answer.status, status, label);
    if (status === 416) {
      assert.strictEqual(answer.headers['content-range'], `bytes */${size}`, label);
      continue;
    }
    if (status === 206) {
      assert.strictEqual(answer.headers['content-encoding'], undefined, label);
      assert.strictEqual(answer.headers['content-range'], `bytes ${span[0]}-${span[1]}/${whole.length}`, label);
      assert.ok(answer.body.equals(whole.subarray(span[0], span[1] + 1)), `${label}: wrong bytes`);
    } else {
      assert.strictEqual(answer.headers['content-range'], undefined, label);
    }
  }
  // If-Range: the range while the player's copy is current, the whole file once it is not.
  const { headers } = await get(port, kSound);
  const current = await get(port, kSound, { Range: 'bytes=0-9', 'If-Range': headers.etag });
  assert.strictEqual(current.status, 206);
  const stale = await get(port, kSound, { Range: 'bytes=0-9', 'If-Range': '"other"' });
  assert.strictEqual(stale.status, 200);
  assert.ok(stale.body.equals(sound));
}

async function main() {
  makeSite();
  const server = await serve(site, 0);
  const { port } = server.address();
  try {
    for (const [name, test] of [['bad requests', badRequests], ['cache headers', cacheHeaders],
      ['compression', compression], ['ranges', ranges]]) {
      await test(port);
      await stillServes(port, name);
      console.log(`serve-web: ${name}: passed`);
    }
  } finally {
    server.close();
  }
}

main().catch((error) => {
  console.error(`FAIL: ${error.stack || error.message}`);
  process.exit(1);
});
