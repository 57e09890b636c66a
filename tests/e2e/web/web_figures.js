// Loading figures of the web build in Chromium, one page load with the browser's cache off:
// navigation start to the program ready (its play button), the click made at once, and the first
// painted splash frame; the bytes transferred before that frame. With --show, the show then runs
// on auto-play from "Click to Start" through slide 1: the start music's first moment playing after
// the start screen appears (the canvas goes full screen), and the longest the show waited for a
// narration it needed (a slide's picture and narration appear together once it has arrived).
// With --throttle MBIT and --latency MS, Chromium's network is held to that speed and delay.
//
// Usage: node web_figures.js URL [--throttle MBIT] [--latency MS] [--show]   prints one JSON object
'use strict';
const b = require('./browser');

// Notes in the page, from before its own scripts run: every change of what plays (the page
// publishes it as a new showState.sound), every change of the canvas's size, and how long each
// fetch the program waited for took.
function recordInPage() {
  const figures = { sounds: [], resizes: [], waits: [] };
  window.showFigures = figures;
  let lastSound = null;
  let wrapped = false;
  setInterval(() => {
    const state = window.showState;
    const sound = state && state.sound;
    if (sound && sound !== lastSound) {
      lastSound = sound;
      figures.sounds.push({ at: performance.now(), url: sound.url, failed: sound.failed, audioRuns: sound.audioRuns });
    }
    const files = window.Module && window.Module.siteFiles;
    if (files && !wrapped) {
      wrapped = true;
      const get = files.get;
      files.get = (url) => {
        const asked = performance.now();
        return get(url).then((bytes) => {
          figures.waits.push({ url, asked, waitedMs: performance.now() - asked });
          return bytes;
        });
      };
    }
  }, 5);
  document.addEventListener('DOMContentLoaded', () => {
    new MutationObserver(() => {
      const canvas = document.getElementById('canvas');
      figures.resizes.push({ at: performance.now(), width: canvas.width, height: canvas.height });
    }).observe(document.getElementById('canvas'), { attributes: true, attributeFilter: ['width', 'height'] });
  });
}

function option(args, name) {
  const i = args.indexOf(name);
  return i < 0 ? null : Number(args[i + 1]);
}

async function main() {
  const args = process.argv.slice(2);
  const [url] = args;
  const mbit = option(args, '--throttle');
  const latency = option(args, '--latency') || 0;
  const { browser, page, cdp, errors } = await b.openBrowser({ width: 1366, height: 768 });
  try {
    await page.addInitScript(recordInPage);
    await cdp.send('Network.enable');
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
    if (mbit) {
      const bytesPerSecond = (mbit * 1e6) / 8;
      await cdp.send('Network.emulateNetworkConditions', {
        offline: false, latency, downloadThroughput: bytesPerSecond, uploadThroughput: bytesPerSecond,
      });
    }
    await page.goto(url);
    await b.waitFor('the program never became ready', 120, () => b.evaluate(cdp, 'showState.ready'));
    const ready = await b.evaluate(cdp, 'performance.now()');
    const play = await b.evaluate(cdp, '(() => { const r = play.getBoundingClientRect(); return {x: r.x + r.width / 2, y: r.y + r.height / 2}; })()');
    await page.mouse.click(play.x, play.y);
    // The page notes when the program has drawn the frame and when the browser next paints.
    const painted = await b.waitFor('no splash frame', 60, () => b.evaluate(cdp, 'showState.firstPaint'));
    const firstFrame = await b.evaluate(cdp, 'showState.firstFrame');
    const bytes = await b.evaluate(cdp, `(() => {
      const limit = ${firstFrame};
      const navigation = performance.getEntriesByType('navigation')[0];
      return performance.getEntriesByType('resource').filter((e) => e.responseEnd <= limit)
        .reduce((sum, e) => sum + e.transferSize, navigation.transferSize);
    })()`);
    const started = await b.evaluate(cdp, 'showState.started');
    const clicked = await b.evaluate(cdp, 'showState.clicked');
    const figures = {
      readyMs: Math.round(ready), clickMs: Math.round(clicked),
      fullScreenMs: Math.round(started - clicked), startToDrawnMs: Math.round(firstFrame - started),
      clickToPaintMs: Math.round(painted - clicked), firstPaintMs: Math.round(painted),
      bytesBeforeFirstFrame: bytes,
    };
    if (args.includes('--show')) Object.assign(figures, await showFigures(page, cdp));
    console.log(JSON.stringify({ ...figures, errors }));
  } finally {
    await browser.close();
  }
}

// Waits for the start screen and its music, clicks "Click to Start" (auto-play is on), and lets
// slides 0 and 1 play until slide 2's narration starts.
async function showFigures(page, cdp) {
  const notes = () => b.evaluate(cdp, 'showFigures');
  const fullScreen = (r) => r.width >= 1366 && r.height >= 768;
  const music = await b.waitFor('the start music never played', 120, async () => {
    const n = await notes();
    const screen = n.resizes.find(fullScreen);
    const playing = n.sounds.find((s) => s.url.endsWith('Music.mp3') && !s.failed && s.audioRuns);
    return screen && playing && { startScreen: screen.at, playing: playing.at };
  });
  const clickedAt = await b.evaluate(cdp, 'performance.now()');
  await page.mouse.click(683, 491);
  await b.waitFor('slide 2 never started', 300, async () => {
    const n = await notes();
    return n.sounds.some((s) => s.url.endsWith('Spec.mp3'));
  });
  const n = await notes();
  const narrations = n.waits.filter((w) => w.asked >= clickedAt && /^Sound\/.*\.mp3$/.test(w.url));
  const worst = narrations.reduce((most, w) => (w.waitedMs > most.waitedMs ? w : most), { waitedMs: 0, url: '' });
  return {
    musicAfterStartScreenMs: Math.round(music.playing - music.startScreen),
    worstNarrationWaitMs: Math.round(worst.waitedMs), worstNarration: worst.url,
  };
}

main().catch((error) => {
  console.error(`web_figures: ${error.message}`);
  process.exit(1);
});
