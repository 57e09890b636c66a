// The preview card of a shared link: tools/make-web-site makes the card's picture from the title
// card at 1200 x 630 and writes the card's tags into the page. Given the site's address, the
// picture and the page are named by absolute URLs, as social sites need; without it the card
// has its title and description only; an address that is not plain http or https is refused.
// Runs make-web-site on a small site of its own (a stand-in program, the real title card).
//
// Usage: node share_card_test.js PICTURES_FOLDER WORK_FOLDER
'use strict';
const { execFileSync, spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');

const [pictures, work] = process.argv.slice(2);
const tool = path.join(__dirname, '../../../tools/make-web-site');
const page = path.join(__dirname, '../../../platform/web/index.html');

function fixture() {
  const root = path.join(work, 'card');
  for (const folder of ['program', 'pictures', 'sound']) fs.mkdirSync(path.join(root, folder), { recursive: true });
  fs.writeFileSync(path.join(root, 'program/presentation.js'), '// stand-in\n');
  fs.writeFileSync(path.join(root, 'program/presentation.wasm'), Buffer.from([0, 97, 115, 109]));
  fs.copyFileSync(path.join(pictures, 'title_card.jpg'), path.join(root, 'pictures/title_card.jpg'));
  fs.writeFileSync(path.join(root, 'sound/Title.vtt'), 'WEBVTT\n');
  return root;
}

function make(root, args) {
  const site = path.join(root, 'site');
  const run = spawnSync('node', [tool, ...args, site, page, path.join(root, 'program'),
    path.join(root, 'pictures'), path.join(root, 'sound')], { encoding: 'utf8' });
  return { status: run.status, stderr: run.stderr, site };
}

// The content of each <meta> tag of the page, by its property or name.
function metaTags(site) {
  const html = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
  const tags = {};
  for (const [, key, content] of html.matchAll(/<meta (?:property|name)="([^"]+)" content="([^"]*)">/g)) tags[key] = content;
  return tags;
}

function expect(what, got, wanted) {
  if (got !== wanted) throw new Error(`${what}: expected ${JSON.stringify(wanted)}, got ${JSON.stringify(got)}`);
}

function main() {
  const root = fixture();

  const hosted = make(root, ['--site-url', 'https://example.com/show']);
  expect('make-web-site with an address', hosted.status, 0);
  let tags = metaTags(hosted.site);
  const picture = /^https:\/\/example\.com\/show\/(share_card\.[0-9a-f]{12}\.jpg)$/.exec(tags['og:image'] || '');
  if (!picture) throw new Error(`og:image is not the absolute URL of the picture: ${tags['og:image']}`);
  expect('twitter:image', tags['twitter:image'], tags['og:image']);
  expect('og:url', tags['og:url'], 'https://example.com/show/');
  expect('twitter:card', tags['twitter:card'], 'summary_large_image');
  expect('the picture', String(execFileSync('identify', ['-format', '%m %wx%h', path.join(hosted.site, picture[1])])), 'JPEG 1200x630');
  for (const key of ['og:title', 'og:description', 'description', 'twitter:title', 'twitter:description']) {
    if (!tags[key]) throw new Error(`the page has no ${key}`);
  }

  const anywhere = make(root, []);
  expect('make-web-site without an address', anywhere.status, 0);
  tags = metaTags(anywhere.site);
  expect('og:image without an address', tags['og:image'], undefined);
  expect('twitter:card without an address', tags['twitter:card'], 'summary');
  if (!tags['og:title'] || !tags['og:description']) throw new Error('without an address the card lost its title');

  for (const address of ['javascript:alert(1)', 'https://example.com/?utm_source=x', 'example.com/show', '']) {
    const refused = make(root, ['--site-url', address]);
    expect(`--site-url ${JSON.stringify(address)}`, refused.status, 2);
  }
  console.log(`the preview card: ${picture[1]} at 1200x630 by an absolute URL; refused addresses that are not http or https`);
}

main();
