// Drives the web build in Debian's Chromium for the browser test and the benchmark. Page state is
// read through a CDP session (Runtime.evaluate) and screenshots are taken with
// Page.captureScreenshot: neither gives the page the user activation that Playwright's own
// evaluate and screenshot would, which would hide the browser's rule that sound starts only after
// a click. Clicks and keys are real input events.
'use strict';
const { chromium } = require('playwright-core');
const { execFileSync } = require('child_process');
const fs = require('fs');

const kChromiumFlags = [
  '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

// Opens a fresh browser (its own new profile) with one page of the given size, a phone's touch
// screen when `touch`, the page's scripts off unless `script`; resolves to the page, its CDP session and the console errors and warnings
// seen so far (live lists).
async function openBrowser({ width = 1366, height = 768, scale = 1, touch = false, script = true } = {}) {
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: kChromiumFlags,
  });
  const context = await browser.newContext({
    viewport: { width, height }, deviceScaleFactor: scale, hasTouch: touch, isMobile: touch,
    javaScriptEnabled: script,
  });
  const page = await context.newPage();
  const errors = [];
  const warnings = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
    if (message.type() === 'warning') warnings.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(String(error)));
  const cdp = await context.newCDPSession(page);
  return { browser, page, cdp, errors, warnings };
}

// The value of a JavaScript expression in the page, without a user gesture.
async function evaluate(cdp, expression) {
  const answer = await cdp.send('Runtime.evaluate', {
    expression, returnByValue: true, awaitPromise: true, userGesture: false,
  });
  if (answer.exceptionDetails) {
    throw new Error(`${expression}: ${answer.exceptionDetails.exception?.description || answer.exceptionDetails.text}`);
  }
  return answer.result.value;
}

async function screenshot(cdp, file) {
  const shot = await cdp.send('Page.captureScreenshot', { format: 'png' });
  fs.writeFileSync(file, Buffer.from(shot.data, 'base64'));
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Polls `check` (async, truthy when done) until it succeeds or `seconds` pass, scaled as the
// shell helpers scale theirs (E2E_TIME_SCALE, which lib.sh exports); then fails with the message
// and what the last check said.
async function waitFor(message, seconds, check) {
  seconds *= Number(process.env.E2E_TIME_SCALE || 1);
  const deadline = Date.now() + seconds * 1000;
  let last;
  for (;;) {
    try {
      last = await check();
      if (last) return last;
    } catch (error) {
      last = error.message;
    }
    if (Date.now() > deadline) throw new Error(`${message} (after ${seconds} s; last: ${JSON.stringify(last)})`);
    await sleep(150);
  }
}

// ImageMagick's root-mean-square difference of two images, 0 (same) to 1.
function difference(a, b) {
  let output;
  try {
    output = execFileSync('compare', ['-metric', 'RMSE', a, b, 'null:'], { stdio: ['ignore', 'pipe', 'pipe'] });
  } catch (error) {
    output = error.stderr;
  }
  const match = /\(([0-9.e-]+)\)/.exec(String(output));
  return match ? Number(match[1]) : 1;
}

// Where the picture matches best within the image: {x, y, difference}.
function findWithin(image, picture) {
  let output;
  try {
    output = execFileSync('compare', ['-metric', 'RMSE', '-subimage-search', image, picture, 'null:'],
      { stdio: ['ignore', 'pipe', 'pipe'] });
  } catch (error) {
    output = error.stderr;
  }
  const match = /\(([0-9.e-]+)\) @ (\d+),(\d+)/.exec(String(output));
  return match ? { difference: Number(match[1]), x: Number(match[2]), y: Number(match[3]) } : { difference: 1 };
}

// A tap of one finger at a point of the page, in CSS pixels, as a touch screen delivers it.
async function tap(cdp, x, y) {
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

function crop(file, x, y, width, height, out) {
  execFileSync('convert', [file, '-crop', `${width}x${height}+${x}+${y}`, '+repage', out]);
}

function imageSize(file) {
  const [width, height] = String(execFileSync('identify', ['-format', '%w %h', file])).split(' ').map(Number);
  return { width, height };
}

// How many pixels of the image satisfy an ImageMagick -fx condition on r, g, b (0 to 1).
function countPixels(file, condition) {
  return Number(String(execFileSync('convert', [file, '-fx', `(${condition})?1:0`, '-format',
    '%[fx:round(mean*w*h)]', 'info:'])));
}

module.exports = {
  openBrowser, evaluate, screenshot, sleep, waitFor, tap, difference, findWithin, crop, imageSize, countPixels,
};
