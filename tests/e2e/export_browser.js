// Plays an exported video in headless Chromium, in a <video> element with its WebVTT captions as
// a <track>, and reports what the page saw as one line of JSON: the duration, the picture at each
// asked moment (saved as PNG files for the caller to compare) and the captions active then.
//
// Usage: node export_browser.js VIDEO.mp4 CAPTIONS.vtt OUT_FOLDER SECOND...
'use strict';
const fs = require('fs');
const path = require('path');
const { chromium } = require('playwright-core');

async function main() {
  const [video, captions, out, ...seconds] = process.argv.slice(2);
  fs.writeFileSync(path.join(out, 'page.html'),
    '<!doctype html><body style="margin:0">' +
    `<video id="v" src="${path.basename(video)}" muted preload="auto">` +
    `<track kind="captions" src="${path.basename(captions)}" srclang="en" default>` +
    '</video></body>');
  for (const file of [video, captions]) {
    fs.copyFileSync(file, path.join(out, path.basename(file)));
  }
  // A fresh profile in the work folder, so that nothing of an earlier run is reused.
  const browser = await chromium.launchPersistentContext(path.join(out, 'profile'), {
    executablePath: '/usr/bin/chromium',
    headless: true,
    viewport: { width: 1366, height: 768 },
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--allow-file-access-from-files'],
  });
  try {
    const page = await browser.newPage();
    await page.goto('file://' + path.join(out, 'page.html'));
    const duration = await page.evaluate(() => new Promise((resolve, reject) => {
      const v = document.getElementById('v');
      v.onerror = () => reject(new Error('the video did not load: ' + (v.error && v.error.message)));
      if (v.readyState >= 1) resolve(v.duration);
      v.onloadedmetadata = () => resolve(v.duration);
    }));
    const moments = [];
    for (const second of seconds.map(Number)) {
      const seen = await page.evaluate((at) => new Promise((resolve) => {
        const v = document.getElementById('v');
        const track = v.textTracks[0];
        track.mode = 'showing';
        v.onseeked = () => {
          const canvas = document.createElement('canvas');
          canvas.width = v.videoWidth;
          canvas.height = v.videoHeight;
          canvas.getContext('2d').drawImage(v, 0, 0);
          // Cues become active on a timeupdate after the seek, which a loaded machine may
          // delay: wait up to three seconds for one.
          const started = Date.now();
          const settle = () => {
            const cues = Array.from(track.activeCues || []).map((c) => c.text);
            if (cues.length > 0 || Date.now() - started > 3000) {
              resolve({ picture: canvas.toDataURL('image/png'), captions: cues });
            } else {
              setTimeout(settle, 100);
            }
          };
          setTimeout(settle, 300);
        };
        v.currentTime = at;
      }), second);
      const file = path.join(out, `browser-${second}.png`);
      fs.writeFileSync(file, Buffer.from(seen.picture.split(',')[1], 'base64'));
      moments.push({ second, picture: file, captions: seen.captions });
    }
    await page.screenshot({ path: path.join(out, 'browser-page.png') });
    console.log(JSON.stringify({ duration, moments }));
  } finally {
    await browser.close();
  }
}

main().catch((e) => {
  console.error('export_browser: ' + e.message);
  process.exit(1);
});
