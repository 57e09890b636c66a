// The web build in Chromium, as a viewer meets it: nothing sounds and nothing ends before the
// first click; the click on the play overlay starts the splash with sound; the start screen's
// music plays; a real click on "Click to Start" opens slide 0, whose first cue changes its picture;
// Right moves to slide 1, a click zooms its picture and another returns it; C shows captions, M
// mutes and unmutes, Up and Down step the volume; Esc leaves the closing page. Started without a click (by a script), the show goes on while the
// browser holds its sound back, until the first click lets it play. With scripts off, the page
// says it needs them. The console holds no error.
//
// Usage: node web_test.js SITE_FOLDER PICTURES_FOLDER WORK_FOLDER
// The site's sounds are short tones (web_test.sh makes them), so the show moves on quickly.
'use strict';
const path = require('path');
const { serve } = require('../../../tools/serve-web');
const b = require('./browser');

const [site, pictures, work] = process.argv.slice(2);
let shots = 0;

async function main() {
  const server = await serve(site, 0);
  const address = `http://127.0.0.1:${server.address().port}/`;
  try {
    await inBrowser((page, cdp) => run(page, cdp, address));
    await inBrowser((page, cdp) => runWithoutGesture(page, cdp, address));
    await inBrowser((page) => runWithoutScripts(page, address), { script: false });
  } finally {
    server.close();
  }
}

// Runs a scenario in a fresh browser; on failure says what the page showed and knew.
async function inBrowser(scenario, screen = { width: 1366, height: 768 }) {
  const { browser, page, cdp, errors } = await b.openBrowser(screen);
  try {
    try {
      await scenario(page, cdp);
    } catch (error) {
      // What the page showed and knew when it failed.
      await b.screenshot(cdp, path.join(work, 'failure.png')).catch(() => {});
      const last = await state(cdp).catch(() => 'unknown');
      throw new Error(`${error.message}; page state ${JSON.stringify(last)}; console errors ${JSON.stringify(errors)}`);
    }
    if (errors.length) throw new Error(`console errors: ${errors.join(' | ')}`);
  } finally {
    await browser.close();
  }
}

const state = (cdp) => b.evaluate(cdp, 'JSON.parse(JSON.stringify(showState))');

// Takes a screenshot, keeps it as the moment's picture, and returns its file.
async function shoot(cdp, name) {
  shots += 1;
  const file = path.join(work, `moment-${String(shots).padStart(2, '0')}-${name}.png`);
  await b.screenshot(cdp, file);
  return file;
}

async function canvasOrigin(cdp) {
  return b.evaluate(cdp, '(() => { const r = canvas.getBoundingClientRect(); return {x: Math.round(r.x), y: Math.round(r.y), width: Math.round(r.width), height: Math.round(r.height)}; })()');
}

// Waits until the picture is drawn at its own size with its top-left corner at (x, y) of the
// stage's window (the canvas), and keeps that screenshot.
async function expectPicture(cdp, picture, x, y, seconds = 30, tolerance = 0.02) {
  const file = path.join(pictures, picture);
  const { width, height } = b.imageSize(file);
  const expected = path.join(work, 'expected.png');
  require('child_process').execFileSync('convert', [file, expected]);
  let diff = 1;
  await b.waitFor(`expected ${picture} at (${x}, ${y})`, seconds, async () => {
    const origin = await canvasOrigin(cdp);
    const shot = path.join(work, 'screen.png');
    await b.screenshot(cdp, shot);
    b.crop(shot, origin.x + x, origin.y + y, width, height, path.join(work, 'region.png'));
    diff = b.difference(path.join(work, 'region.png'), expected);
    return diff < tolerance ? true : `difference ${diff}`;
  });
  return shoot(cdp, picture.replace(/\.jpg$/, ''));
}

async function clickAt(page, cdp, x, y) {
  const origin = await canvasOrigin(cdp);
  await page.mouse.click(origin.x + x, origin.y + y);
}

async function run(page, cdp, url) {
  await page.goto(url);
  await b.waitFor('the program never became ready', 30, async () => (await state(cdp)).ready);

  // Before any click: the overlay, no sound output, and the show neither starts nor ends (an
  // earlier build read the browser's held sound as "music over" and ended 8.8 s after load).
  await b.sleep(10000);
  const waiting = await state(cdp);
  const audio = await b.evaluate(cdp, '!!(Module.SDL2 && Module.SDL2.audioContext)');
  const overlay = await b.evaluate(cdp, 'getComputedStyle(overlay).display');
  if (waiting.started !== null || waiting.ended || audio || overlay === 'none') {
    throw new Error(`before the first click: ${JSON.stringify({ waiting, audio, overlay })}`);
  }
  await shoot(cdp, 'play-overlay');

  // A real click on the play button starts the splash with sound.
  const play = await b.evaluate(cdp, '(() => { const r = play.getBoundingClientRect(); return {x: r.x + r.width / 2, y: r.y + r.height / 2}; })()');
  await page.mouse.click(play.x, play.y);
  await expectPicture(cdp, 'title_heading.jpg', 96, 104);
  const splash = await state(cdp);
  console.log(`splash drawn ${Math.round(splash.firstFrame - splash.started)} ms after the click`);

  // The start screen covers the page; its music plays and its position advances.
  await b.waitFor('the start screen is not full screen', 30, async () => {
    const r = await canvasOrigin(cdp);
    return r.x === 0 && r.y === 0 && r.width === 1366 && r.height === 768;
  });
  await expectPicture(cdp, 'title_card.jpg', 384, 104);
  const first = await b.waitFor('the start music does not play', 20, async () => {
    const s = (await state(cdp)).sound;
    return s && s.url.endsWith('Music.mp3') && s.audioRuns && s.position > 0 && s;
  });
  await b.waitFor('the start music position does not advance', 10, async () => {
    const s = (await state(cdp)).sound;
    return s.url.endsWith('Music.mp3') && s.position > first.position + 0.3;
  });
  // "Click to Start", centred at Top 7200 twips: blue text around y 480.
  await b.waitFor('no "Click to Start" prompt', 20, async () => {
    const shot = path.join(work, 'screen.png');
    await b.screenshot(cdp, shot);
    b.crop(shot, 613, 480, 140, 22, path.join(work, 'prompt.png'));
    return b.countPixels(path.join(work, 'prompt.png'), 'b>0.8&&r<0.3&&g<0.3') >= 100;
  });

  // Auto-play off (Shift), so each slide stays until the next step; then the real click.
  await page.keyboard.press('Shift');
  await clickAt(page, cdp, 683, 491);
  await b.waitFor('slide 0 narration does not start', 20, async () => (await state(cdp)).sound.url.endsWith('Title.mp3'));
  // Slide 0's first cue tick replaces the diagram with the 16-call list.
  await expectPicture(cdp, 'call_list_16.jpg', 186, 0);

  // Right acts once the slide's narration is over and its start label is back, which the page
  // does not show: pressed once a second until slide 1's narration starts.
  await b.waitFor('Right does not move to slide 1', 20, async () => {
    if ((await state(cdp)).sound.url.endsWith('Main.mp3')) return true;
    await page.keyboard.press('ArrowRight');
    await b.sleep(1000);
    return (await state(cdp)).sound.url.endsWith('Main.mp3');
  });
  await expectPicture(cdp, 'banner_main_functions.jpg', 275, 33);

  // A click on the picture zooms it (it no longer sits at its own size), a second click restores it.
  await clickAt(page, cdp, 275 + 408, 33 + 300);
  await b.waitFor('the picture did not zoom', 20, async () => {
    const shot = await shoot(cdp, 'zoomed');
    b.crop(shot, 275, 33, 817, 600, path.join(work, 'region.png'));
    return b.difference(path.join(work, 'region.png'), path.join(work, 'expected.png')) > 0.05;
  });
  await b.sleep(800);
  await clickAt(page, cdp, 683, 400);
  await expectPicture(cdp, 'banner_main_functions.jpg', 275, 33);

  // C: captions on, a band of white text on dark across the bottom.
  await page.keyboard.press('KeyC');
  await b.waitFor('C shows no caption band', 30, async () => {
    const shot = path.join(work, 'screen.png');
    await b.screenshot(cdp, shot);
    b.crop(shot, 0, 640, 1366, 128, path.join(work, 'band.png'));
    return b.countPixels(path.join(work, 'band.png'), 'r>0.9&&g>0.9&&b>0.9') >= 200;
  });
  await shoot(cdp, 'captions');

  // M mutes and unmutes; Up and Down step the volume.
  const sound = async () => (await state(cdp)).sound;
  const before = await sound();
  await page.keyboard.press('KeyM');
  await b.waitFor('M does not mute', 10, async () => (await sound()).mute);
  await shoot(cdp, 'muted');
  await page.keyboard.press('KeyM');
  await b.waitFor('M again does not unmute', 10, async () => !(await sound()).mute);
  await page.keyboard.press('ArrowUp');
  await b.waitFor('Up does not raise the volume', 10, async () => (await sound()).volume > before.volume);
  await page.keyboard.press('ArrowDown');
  await b.waitFor('Down does not lower the volume', 10, async () => (await sound()).volume === before.volume);

  // Esc ends the show: the closing page, not a blank canvas.
  await page.keyboard.press('Escape');
  await b.waitFor('Esc did not end the show', 20, async () => (await state(cdp)).ended);
  const closing = await b.evaluate(cdp, 'getComputedStyle(document.getElementById("closing")).display + "|" + document.getElementById("closing").innerText');
  if (!closing.startsWith('flex|') || !closing.includes('Thank you for watching')) {
    throw new Error(`no closing page: ${closing}`);
  }
  await shoot(cdp, 'closing-page');
  console.log(`web show played in Chromium; ${shots} moments matched`);
}

// The page's own start without a click (as a script could call it): the browser holds the sound
// back, which must not read as the start music having ended; the first click on the page lets it
// play from then on.
async function runWithoutGesture(page, cdp, url) {
  await page.goto(url);
  await b.waitFor('the program never became ready', 30, async () => (await state(cdp)).ready);
  await b.evaluate(cdp, 'start()');
  await expectPicture(cdp, 'title_card.jpg', 384, 104);
  const held = await b.waitFor('the start music is not on', 20, async () => {
    const s = (await state(cdp)).sound;
    return s && s.url.endsWith('Music.mp3') && s.position > 0 && s;
  });
  if (held.audioRuns) throw new Error('the browser let sound play without a click');
  // Past the 8.8 s at which the held sound once read as "music over" and ended the show.
  await b.sleep(10000);
  const later = await state(cdp);
  if (later.ended || !(later.sound.position > held.position + 5)) {
    throw new Error(`with the sound held back: ${JSON.stringify({ held, later })}`);
  }
  await page.mouse.click(20, 700);
  await b.waitFor('the click did not let the sound play', 10, async () => (await state(cdp)).sound.audioRuns);
  console.log('without a click the sound was held and the show went on; the first click let it play');
}

// With scripts off the page says why nothing plays.
async function runWithoutScripts(page, url) {
  await page.goto(url);
  // The text as the page renders it, line by line.
  if (!(await page.innerText('#overlay')).includes('The presentation needs JavaScript')) {
    throw new Error('with scripts off the page does not say that it needs them');
  }
  console.log('with scripts off the page says that it needs them');
}

main().catch((error) => {
  console.error(`FAIL: ${error.message}`);
  process.exit(1);
});
