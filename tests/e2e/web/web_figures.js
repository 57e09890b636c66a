// Loading figures of the web build in Chromium, one page load: navigation start to the program
// ready (its play button), the click made at once, and the first painted splash frame; the bytes
// transferred before that frame. With --throttle MBIT, Chromium's network is held to that speed.
//
// Usage: node web_figures.js URL [--throttle MBIT]   prints one JSON object
'use strict';
const b = require('./browser');

async function main() {
  const [url, flag, mbit] = process.argv.slice(2);
  const { browser, page, cdp, errors } = await b.openBrowser({ width: 1366, height: 768 });
  try {
    await cdp.send('Network.enable');
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
    if (flag === '--throttle') {
      const bytesPerSecond = (Number(mbit) * 1e6) / 8;
      await cdp.send('Network.emulateNetworkConditions', {
        offline: false, latency: 0, downloadThroughput: bytesPerSecond, uploadThroughput: bytesPerSecond,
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
    console.log(JSON.stringify({
      readyMs: Math.round(ready), clickMs: Math.round(clicked),
      fullScreenMs: Math.round(started - clicked), startToDrawnMs: Math.round(firstFrame - started),
      clickToPaintMs: Math.round(painted - clicked), firstPaintMs: Math.round(painted),
      bytesBeforeFirstFrame: bytes, errors,
    }));
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  console.error(`web_figures: ${error.message}`);
  process.exit(1);
});
