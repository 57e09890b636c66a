// The web build loading over a slow link and with files missing, in Chromium, served by
// tools/serve-web:
// - At 1.6 Mbit/s with 150 ms latency (CDP's network throttling, the browser's cache off): the
//   play overlay counts the bytes arrived while the program loads, in words and as a bar; a click
//   made before the program is ready is answered at once ("Starting…") and the show starts once it
//   is; the start music is fetched before any picture, with the first narration, and it plays on
//   the start screen.
// - At 400 kbit/s (throttled once the program has loaded): while files are fetched ahead of time
//   on the start screen, no "Loading…" note; auto-play steps from slide 0 to slide 1 before slide
//   1's long narration has arrived, and the note shows over the stage, in the show's note style, as
//   a status for screen readers, until the narration arrives and plays; then it goes.
// - The program file refused by the server: the overlay says so in a sentence with a button, which
//   loads the page again (then served).
// - Slide 1's picture and narration missing from the site, so answered with HTTP 404 (the page
//   opens slide 1): a plain panel with the slide's title stands where the picture goes, the console
//   names both files with the status, and auto-play goes on to slide 2.
//
// Usage: node loading_test.js SITE_FOLDER TONE_SITE_FOLDER WORK_FOLDER
// SITE_FOLDER is the site as built (the real start music); TONE_SITE_FOLDER the same with short
// tones for sounds (web_test.sh makes it), so that slides move on quickly.
'use strict';
const fs = require('fs');
const path = require('path');
const { serve } = require('../../../tools/serve-web');
const b = require('./browser');

const [site, toneSite, work] = process.argv.slice(2);

// Slide 1's picture and where the full-screen stage shows it (logical pixels), and its title.
const kSlide1Picture = { file: 'banner_main_functions.jpg', x: 275, y: 33, width: 817, height: 600, title: 'What Voxtally does' };

// A copy of the site, its files linked, without the files whose names match `missing`.
function siteWithout(from, to, missing) {
  fs.mkdirSync(to, { recursive: true });
  for (const entry of fs.readdirSync(from, { withFileTypes: true })) {
    const source = fs.realpathSync(path.join(from, entry.name));
    if (fs.statSync(source).isDirectory()) siteWithout(source, path.join(to, entry.name), missing);
    else if (!missing.test(entry.name)) fs.symlinkSync(source, path.join(to, entry.name));
  }
}

async function main() {
  const real = await serve(site, 0);
  const missingSite = path.join(work, 'site-with-files-missing');
  siteWithout(toneSite, missingSite, new RegExp(`^(${kSlide1Picture.file.replace('.jpg', '')}\\.[0-9a-f]+\\.jpg|Main\\.[0-9a-f]+\\.mp3)$`));
  const tones = await serve(missingSite, 0);
  const toneSiteServer = await serve(toneSite, 0);
  const address = (server) => `http://127.0.0.1:${server.address().port}/`;
  try {
    await inBrowser((page, cdp, errors) => runSlowLink(page, cdp, address(real), errors));
    await inBrowser((page, cdp, errors) => runWaitForNarration(page, cdp, address(toneSiteServer), errors));
    await inBrowser((page, cdp) => runProgramRefused(page, cdp, address(real)));
    await inBrowser((page, cdp, errors) => runMissingFiles(page, cdp, `${address(tones)}?slide=1`, errors));
  } finally {
    real.close();
    tones.close();
    toneSiteServer.close();
  }
}

// Runs a scenario in a fresh browser; on failure keeps a screenshot and says what the page knew.
async function inBrowser(scenario) {
  const { browser, page, cdp, errors } = await b.openBrowser();
  try {
    try {
      await scenario(page, cdp, errors);
    } catch (error) {
      await b.screenshot(cdp, path.join(work, 'loading-failure.png')).catch(() => {});
      const last = await state(cdp).catch(() => 'unknown');
      throw new Error(`${error.message}; page state ${JSON.stringify(last)}; console errors ${JSON.stringify(errors)}`);
    }
  } finally {
    await browser.close();
  }
}

const state = (cdp) => b.evaluate(cdp, 'JSON.parse(JSON.stringify(showState))');

async function shoot(cdp, name) {
  const file = path.join(work, `loading-${name}.png`);
  await b.screenshot(cdp, file);
  return file;
}

async function clickPlay(page, cdp) {
  const play = await b.evaluate(cdp, '(() => { const r = play.getBoundingClientRect(); return {x: r.x + r.width / 2, y: r.y + r.height / 2}; })()');
  await page.mouse.click(play.x, play.y);
}

// The bar's filled part in white and the words under it, as the overlay shows them.
async function barShown(cdp) {
  const bar = await b.evaluate(cdp, `(() => {
    const r = document.getElementById('loading-bar').getBoundingClientRect();
    return {x: Math.round(r.x), y: Math.round(r.y), width: Math.round(r.width), height: Math.round(r.height)};
  })()`);
  const shot = await shoot(cdp, 'bar');
  b.crop(shot, bar.x, bar.y, bar.width, bar.height, path.join(work, 'bar.png'));
  return b.countPixels(path.join(work, 'bar.png'), 'r>0.95&&g>0.95&&b>0.95');
}

async function runSlowLink(page, cdp, url, errors) {
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  const bytesPerSecond = 1.6e6 / 8;
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency: 150, downloadThroughput: bytesPerSecond, uploadThroughput: bytesPerSecond,
  });
  await page.goto(url, { waitUntil: 'commit' });

  // Part of the program has arrived, in bytes; a click then, long before the program is ready,
  // is answered at once, and the bar still shows what has arrived, in white.
  const loading = await b.waitFor('no loading progress shown', 60, async () => {
    const s = await state(cdp);
    return s.loading && s.loading.fraction > 0.05 && s.loading.fraction < 0.3 && !s.ready &&
      /^Loading [0-9.]+ of [0-9.]+ MB$/.test(s.loading.text) && s.loading;
  });
  await clickPlay(page, cdp);
  const clicked = await state(cdp);
  if (clicked.ready || clicked.loading.text !== 'Starting…') {
    throw new Error(`the click was not answered at once: ${JSON.stringify(clicked)}`);
  }
  if (!((await barShown(cdp)) > 20)) throw new Error('the bar shows nothing arrived');
  await shoot(cdp, 'starting');

  // The show starts by itself once the program is ready, and the start screen's music plays.
  await b.waitFor('the show did not start after the click', 90, async () => (await state(cdp)).firstPaint);
  const music = await b.waitFor('the start music does not play at 1.6 Mbit/s', 90, async () => {
    const s = (await state(cdp)).sound;
    return s && s.url.endsWith('Music.mp3') && !s.failed && s.audioRuns && s.position > 0.5 && s;
  });
  await shoot(cdp, 'start-screen');

  // The music was fetched first, the first narration before any picture not built in.
  const fetches = await b.evaluate(cdp, `performance.getEntriesByType('resource')
    .filter((e) => /\\/(Sound|pictures)\\//.test(e.name)).map((e) => ({ name: e.name, start: e.startTime }))`);
  const start = (pattern) => fetches.filter((f) => pattern.test(f.name)).map((f) => f.start);
  const [musicStart] = start(/\/Music\.[0-9a-f]+\.mp3$/);
  const [titleStart] = start(/\/Title\.[0-9a-f]+\.mp3$/);
  const pictures = start(/\/pictures\//);
  const earliestPicture = Math.min(...pictures);
  if (!(musicStart < titleStart && titleStart <= earliestPicture && pictures.length > 0)) {
    throw new Error(`not fetched in the order heard: ${JSON.stringify({ musicStart, titleStart, earliestPicture })}`);
  }
  if (errors.length) throw new Error(`console errors: ${errors.join(' | ')}`);
  console.log(`1.6 Mbit/s: progress shown at ${Math.round(loading.fraction * 100)} %, the click answered at once, ` +
    `the start music playing (${music.position.toFixed(1)} s in); music, then the first narration, then pictures`);
}

// The "Loading…" note as the page shows it: its text, and where its box is (CSS pixels).
const waitingNote = (cdp) => b.evaluate(cdp, `(() => {
  const note = document.getElementById('waiting-note');
  const r = note.getBoundingClientRect();
  return { text: note.textContent, role: note.getAttribute('role'),
    box: { x: Math.round(r.x), y: Math.round(r.y), width: Math.round(r.width), height: Math.round(r.height) } };
})()`);

// Pixels of the show's note box (dark slate) in the given area of a screenshot.
function slatePixels(shot, box) {
  b.crop(shot, box.x, box.y, box.width, box.height, path.join(work, 'note.png'));
  return b.countPixels(path.join(work, 'note.png'), 'abs(r-30/255)<0.03&&abs(g-45/255)<0.03&&abs(b-60/255)<0.03');
}

async function runWaitForNarration(page, cdp, url, errors) {
  await page.goto(url);
  await b.waitFor('the program never became ready', 60, async () => (await state(cdp)).ready);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  const bytesPerSecond = 400e3 / 8;
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency: 150, downloadThroughput: bytesPerSecond, uploadThroughput: bytesPerSecond,
  });
  await clickPlay(page, cdp);
  await b.waitFor('no start screen', 60, async () => {
    const s = (await state(cdp)).sound;
    return s && s.url.endsWith('Music.mp3') && s.position > 0.5;
  });
  // The start screen plays while later files are still fetched ahead of time: no note for those,
  // only while the show waits for a file of its own (the title card's pictures).
  const main = "Module.siteFiles.progress('Sound/Main.mp3')";
  let calmWhileAhead = 0;
  for (let sample = 0; sample < 10; sample++) {
    const note = await waitingNote(cdp);
    const { waitingForFile } = await state(cdp);
    const ahead = await b.evaluate(cdp, `(() => { const p = ${main}; return p.total === 0 || p.received < p.total; })()`);
    if (note.role !== 'status' || (note.text !== '' && !waitingForFile)) {
      throw new Error(`a note while only fetching ahead: ${JSON.stringify(note)}`);
    }
    if (ahead && !waitingForFile && note.text === '') calmWhileAhead++;
    await b.sleep(200);
  }
  if (calmWhileAhead === 0) throw new Error("no fetch ahead seen on the start screen: the link was not slow enough");

  // "Click to Start": slide 0's short narration, then auto-play steps to slide 1 and waits for its own.
  await b.waitFor('slide 0 did not open', 30, async () => {
    const s = (await state(cdp)).sound;
    if (!s.url.endsWith('Music.mp3')) return true;
    await page.mouse.click(683, 491);
    await b.sleep(700);
    return false;
  });
  const shown = await b.waitFor('no "Loading…" note while slide 1 waits for its narration', 60, async () => {
    const note = await waitingNote(cdp);
    const arriving = await b.evaluate(cdp, `(() => { const p = ${main}; return p.received < p.total; })()`);
    const pastSlide0 = !/(Music|Title)\.mp3$/.test((await state(cdp)).sound.url);
    return note.text === 'Loading…' && arriving && pastSlide0 && note;
  });
  // Its dark box at the top of the stage, in the middle.
  const { box } = shown;
  const centre = box.x + box.width / 2;
  const shot = await shoot(cdp, 'waiting-note');
  const filled = slatePixels(shot, box);
  if (!(Math.abs(centre - 683) <= 2 && box.y >= 4 && box.y <= 12 && filled > box.width * box.height * 0.6)) {
    throw new Error(`the note is not a dark box at the top of the stage: ${JSON.stringify({ box, filled })}`);
  }
  await b.waitFor('slide 1\'s narration did not play', 90, async () => {
    const s = (await state(cdp)).sound;
    return s.url.endsWith('Main.mp3') && !s.failed && s.position > 0.5;
  });
  // Then it goes (once the slide's picture, fetched next, is there too).
  await b.waitFor('the note stays once the narration plays', 60, async () => {
    const note = await waitingNote(cdp);
    return note.text === '' && note.box.height === 0 &&
      slatePixels(await shoot(cdp, 'waiting-note-gone'), box) < filled / 10;
  });
  if (errors.length) throw new Error(`console errors: ${errors.join(' | ')}`);
  console.log('400 kbit/s: no note for files fetched ahead; "Loading…" while slide 1 waits for its narration, gone once it plays');
}

async function runProgramRefused(page, cdp, url) {
  await page.route(/\/presentation\.[0-9a-f]+\.wasm$/, (route) => route.fulfill({ status: 404, body: 'gone' }));
  await page.goto(url);
  await b.waitFor('no sentence on a program that cannot load', 30, async () => {
    const s = await state(cdp);
    return s.loading.failed && /could not be loaded/.test(s.loading.text) &&
      (await b.evaluate(cdp, "getComputedStyle(document.querySelector('#loading button')).display !== 'none'"));
  });
  await shoot(cdp, 'failed');
  await page.unroute(/\/presentation\.[0-9a-f]+\.wasm$/);
  const retry = await b.evaluate(cdp, "(() => { const r = document.querySelector('#loading button').getBoundingClientRect(); return {x: r.x + r.width / 2, y: r.y + r.height / 2}; })()");
  await page.mouse.click(retry.x, retry.y);
  await b.waitFor('"Try again" did not load the program', 60, async () => (await state(cdp)).ready);
  console.log('the program refused: a sentence and "Try again", which loads it');
}

// Every sound the page publishes as playing, in order.
function recordSounds() {
  window.soundsPlayed = [];
  setInterval(() => {
    const sound = window.showState && window.showState.sound;
    const played = window.soundsPlayed;
    if (sound && played[played.length - 1] !== sound.url) played.push(sound.url);
  }, 5);
}

async function runMissingFiles(page, cdp, url, errors) {
  await page.addInitScript(recordSounds);
  await page.goto(url);
  await b.waitFor('the program never became ready', 60, async () => (await state(cdp)).ready);
  await clickPlay(page, cdp);
  await b.waitFor('no start screen', 60, async () => {
    const s = (await state(cdp)).sound;
    return s && s.url.endsWith('Music.mp3');
  });
  // "Click to Start" at the middle of the full-screen stage opens slide 1 (the address asks for it).
  await b.waitFor('slide 1 did not open', 30, async () => {
    const s = (await state(cdp)).sound;
    if (s.url.endsWith('Main.mp3')) return true;
    await page.mouse.click(683, 491);
    await b.sleep(500);
    return false;
  });

  // A neutral panel with the slide's title where the picture goes: its grey over nearly all of the
  // picture's place, dark letters in a band across its middle and nowhere else.
  const { x, y, width, height } = kSlide1Picture;
  await b.waitFor('no panel in place of the missing picture', 20, async () => {
    const shot = await shoot(cdp, 'missing-picture');
    b.crop(shot, x, y, width, height, path.join(work, 'panel.png'));
    b.crop(shot, x, y + height / 2 - 20, width, 40, path.join(work, 'panel-middle.png'));
    const grey = b.countPixels(path.join(work, 'panel.png'), 'abs(r-230/255)<0.02&&abs(g-233/255)<0.02&&abs(b-237/255)<0.02');
    const dark = 'r<0.35&&g<0.35&&b<0.4';
    const letters = b.countPixels(path.join(work, 'panel-middle.png'), dark);
    const strays = b.countPixels(path.join(work, 'panel.png'), dark) - letters;
    return grey > width * height * 0.95 && letters > 150 && strays === 0;
  });
  const console404 = (file) => errors.some((line) => line.includes(file) && /HTTP 404/.test(line));
  if (!console404(kSlide1Picture.file) || !console404('Main.mp3')) {
    throw new Error(`the console does not name the missing files with their status: ${JSON.stringify(errors)}`);
  }
  // The show goes on: after the wait clip, slide 2's narration.
  await b.waitFor('the show did not go on past the missing narration', 30, async () => {
    const played = (await b.evaluate(cdp, 'soundsPlayed')).map((url) => url.replace(/^.*\//, ''));
    const main = played.indexOf('Main.mp3');
    return main >= 0 && played.indexOf('Spec.mp3') > main;
  });
  console.log(`a missing picture shows a panel titled "${kSlide1Picture.title}"; a missing narration: the show goes on`);
}

main().catch((error) => {
  console.error(`FAIL: ${error.message}`);
  process.exit(1);
});
