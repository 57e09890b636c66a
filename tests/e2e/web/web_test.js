// The web build in Chromium, as a viewer meets it: nothing sounds and nothing ends before the first
// click; the click on the play overlay starts the splash with sound; the start screen's music
// plays; a real click on "Click to Start" opens slide 0, whose first cue changes its picture; Right
// moves to slide 1, a click zooms its picture and another returns it; C shows captions, M mutes and
// unmutes, Up and Down step the volume; a move of the mouse brings the control bar up, its captions
// button acts as C does, and it goes by itself; the window resized to 1024x600 and 1920x1080 refits
// the stage within a frame; a hidden page pauses the show and showing it resumes it; Esc in the
// browser's full screen only leaves full screen, and outside it ends the show, with the closing
// page. The canvas is named by the slide on it for assistive technology, the caption is repeated in
// a live region, and axe-core finds no serious or critical fault on the play overlay, a slide with
// the control bar up or the closing page. On a phone in portrait and in landscape (390x844 and
// 844x390, three device pixels a CSS pixel, touch), taps play the show from the play button through
// "Click to Start", the title card and the slide's picture wholly on screen; the portrait one comes
// from a link with advertising tags and the page's own slide=1, which opens slide 1. There the
// control bar comes up by a tap, clear of the stage, with targets of 44 CSS pixels at least; its
// pause, captions, mute and volume change the show's own state, and leaving asks once before the
// show ends. Upright, the caption is shown by the page below the stage, in type that can be read,
// and not drawn by the show. Started without a click (by a script), the show goes on while the
// browser holds its sound back, until the first click lets it play; with scripts off, the page says
// it needs them. The console holds no error.
//
// Usage: node web_test.js SITE_FOLDER PICTURES_FOLDER WORK_FOLDER
// The site's sounds are short tones (web_test.sh makes them), so the show moves on quickly.
'use strict';
const fs = require('fs');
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
    const tagged = `${address}?gclid=Cj0KCQiA4&fbclid=IwAR2xQ&utm_source=newsletter&utm_medium=email&help&slide=1`;
    await inBrowser((page, cdp, warnings) => runPhone(page, cdp, tagged, 'portrait', warnings),
      { width: 390, height: 844, scale: 3, touch: true });
    await inBrowser((page, cdp, warnings) => runPhone(page, cdp, `${address}?slide=x`, 'landscape', warnings),
      { width: 844, height: 390, scale: 3, touch: true });
    await inBrowser((page, cdp) => runWithoutGesture(page, cdp, address));
    await inBrowser((page) => runWithoutScripts(page, address), { script: false });
  } finally {
    server.close();
  }
}

// Runs a scenario in a fresh browser; on failure says what the page showed and knew.
async function inBrowser(scenario, screen = { width: 1366, height: 768 }) {
  const { browser, page, cdp, errors, warnings } = await b.openBrowser(screen);
  try {
    try {
      await scenario(page, cdp, warnings);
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

// How the page shows the show: the canvas (the show's window) and the stage (its screen) in CSS
// pixels, CSS pixels a logical pixel, screenshot pixels a CSS pixel (a phone's screenshot is in
// CSS pixels, whatever its device pixels), and the page's visible size.
async function view(cdp) {
  const v = await b.evaluate(cdp, `(() => {
    const box = (r) => ({x: r.x, y: r.y, width: r.width, height: r.height});
    return {canvas: box(canvas.getBoundingClientRect()), stage: box(document.getElementById('screen').getBoundingClientRect()),
      fit: showState.fit, width: innerWidth, height: innerHeight};
  })()`);
  const shot = path.join(work, 'screen.png');
  await b.screenshot(cdp, shot);
  v.ratio = b.imageSize(shot).width / v.width;
  return v;
}

// Waits until the picture is drawn with its top-left corner at (x, y) of the stage's window (the
// canvas), at its own size times the page's fit, wholly inside the page, and keeps that
// screenshot. At one screenshot pixel a logical pixel the picture must match almost exactly;
// scaled, it is compared with the picture scaled alike.
async function expectPicture(cdp, picture, x, y, seconds = 30, tolerance = 0.02) {
  const file = path.join(pictures, picture);
  const { width, height } = b.imageSize(file);
  const expected = path.join(work, 'expected.png');
  let diff = 1;
  let scaled = null;
  await b.waitFor(`expected ${picture} at (${x}, ${y})`, seconds, async () => {
    const v = await view(cdp);
    const k = v.fit * v.ratio;
    const want = { width: Math.round(width * k), height: Math.round(height * k) };
    if (!scaled || scaled.width !== want.width || scaled.height !== want.height) {
      const resize = k === 1 ? [] : ['-resize', `${want.width}x${want.height}!`];
      require('child_process').execFileSync('convert', [file, ...resize, expected]);
      scaled = want;
    }
    const left = Math.round((v.canvas.x + x * v.fit) * v.ratio);
    const top = Math.round((v.canvas.y + y * v.fit) * v.ratio);
    if (left < 0 || top < 0 || left + want.width > Math.ceil(v.width * v.ratio) ||
        top + want.height > Math.ceil(v.height * v.ratio)) {
      return `not wholly on screen: ${want.width}x${want.height} at (${left}, ${top})`;
    }
    const shot = path.join(work, 'screen.png');
    await b.screenshot(cdp, shot);
    b.crop(shot, left, top, want.width, want.height, path.join(work, 'region.png'));
    diff = b.difference(path.join(work, 'region.png'), expected);
    return diff < (k === 1 ? tolerance : Math.max(tolerance, 0.08)) ? true : `difference ${diff}`;
  });
  return shoot(cdp, picture.replace(/\.jpg$/, ''));
}

async function clickAt(page, cdp, x, y) {
  const origin = await canvasOrigin(cdp);
  await page.mouse.click(origin.x + x, origin.y + y);
}

// A point of the stage's window (the canvas), in logical pixels, as a point of the page.
async function pagePoint(cdp, x, y) {
  const v = await view(cdp);
  return { x: v.canvas.x + x * v.fit, y: v.canvas.y + y * v.fit };
}

// Whether the window covers the whole stage (the show is full screen).
async function fullScreen(cdp) {
  const v = await view(cdp);
  return Math.abs(v.canvas.x - v.stage.x) < 1 && Math.abs(v.canvas.y - v.stage.y) < 1 &&
    Math.abs(v.canvas.width - v.stage.width) < 1 && Math.abs(v.canvas.height - v.stage.height) < 1;
}

// Counts the pixels meeting an ImageMagick condition in a region of the stage, given in the
// show's own pixels, on a fresh screenshot (kept as NAME.png); with the screen pixels there are to
// one of the show's, for thresholds given in the show's pixels.
async function stagePixels(cdp, region, condition, name) {
  const v = await view(cdp);
  const k = v.fit * v.ratio;
  const file = path.join(work, `${name}.png`);
  b.crop(path.join(work, 'screen.png'), Math.round((v.canvas.x + region.x * v.fit) * v.ratio),
    Math.round((v.canvas.y + region.y * v.fit) * v.ratio), Math.round(region.width * k),
    Math.round(region.height * k), file);
  return { count: b.countPixels(file, condition), perPixel: k * k };
}

// "Click to Start", centred at Top 7200 twips of the full-screen stage: blue text around (683, 491).
async function promptShown(cdp) {
  const { count, perPixel } = await stagePixels(cdp, { x: 613, y: 480, width: 140, height: 22 },
    'b>0.6&&r<0.3&&g<0.3', 'prompt');
  return count >= 100 * perPixel;
}

// The stage inside the page and filling its width or its height, within one frame of the change.
async function expectFitted(cdp, what) {
  const v = await b.evaluate(cdp, `new Promise((done) => requestAnimationFrame(() => done((() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return {x: r.x, y: r.y, width: r.width, height: r.height, pageWidth: innerWidth, pageHeight: innerHeight};
  })())))`);
  const inside = v.x >= -0.5 && v.y >= -0.5 && v.x + v.width <= v.pageWidth + 0.5 && v.y + v.height <= v.pageHeight + 0.5;
  const fills = Math.abs(v.width - v.pageWidth) < 1 || Math.abs(v.height - v.pageHeight) < 1;
  const centred = Math.abs(v.x * 2 + v.width - v.pageWidth) < 1 && Math.abs(v.y * 2 + v.height - v.pageHeight) < 1;
  if (!inside || !fills || !centred) throw new Error(`${what}: the stage is not fitted: ${JSON.stringify(v)}`);
}

// The narration's position, which the page learns at least at every cue tick (950 ms apart): it
// holds across two ticks, or it has moved on by the next.
const position = async (cdp) => (await state(cdp)).sound.position;
async function soundHolds(cdp) {
  const before = await position(cdp);
  await b.sleep(2500);
  return (await position(cdp)) === before;
}
async function soundMoves(cdp) {
  const before = await position(cdp);
  await b.sleep(1500);
  return (await position(cdp)) > before;
}

// The "Paused" note's dark slate box at the top of the 1366-wide stage in the middle.
async function pausedNoteShown(cdp) {
  const shot = path.join(work, 'screen.png');
  await b.screenshot(cdp, shot);
  b.crop(shot, 583, 0, 200, 60, path.join(work, 'note.png'));
  return b.countPixels(path.join(work, 'note.png'),
    'abs(r-30/255)<0.01&&abs(g-45/255)<0.01&&abs(b-60/255)<0.01') > 500;
}

// The contents menu's dark slate panel across the top of the stage, behind its heading.
async function contentsShown(cdp) {
  const { count, perPixel } = await stagePixels(cdp, { x: 170, y: 20, width: 1000, height: 40 },
    'abs(r-30/255)<0.02&&abs(g-45/255)<0.02&&abs(b-60/255)<0.02', 'heading');
  return count >= 20000 * perPixel;
}

// The show's state as it reported it to the page (paused, captions, muted, volume, slide...).
const viewer = async (cdp) => (await state(cdp)).viewer;

// The control bar's place and its buttons' boxes, in CSS pixels, and whether it is shown.
async function controlBar(cdp) {
  return b.evaluate(cdp, `(() => {
    const box = (e) => { const r = e.getBoundingClientRect(); return {x: r.x, y: r.y, width: r.width, height: r.height}; };
    const bar = document.getElementById('controls');
    const buttons = [...bar.querySelectorAll('button')].filter((e) => !e.hidden)
      .map((e) => ({ name: e.dataset.control, ...box(e) }));
    return { shown: bar.classList.contains('shown') && getComputedStyle(bar).opacity === '1',
      bar: box(bar), stage: box(document.getElementById('screen')), buttons };
  })()`);
}

// Brings the control bar up with a tap (or a move of the mouse) at a point that holds nothing of
// the show.
async function showControlBar(page, cdp, point, touch) {
  await b.waitFor('the control bar does not come up', 20, async () => {
    if ((await controlBar(cdp)).shown) return true;
    if (touch) await b.tap(cdp, point.x, point.y);
    else await page.mouse.move(point.x, point.y, { steps: 2 });
    await b.sleep(300);
    return (await controlBar(cdp)).shown;
  });
}

// Taps or clicks a control of the bar until it acts once: a tap on the bar while it is hidden
// only brings it up.
async function useControl(page, cdp, name, touch) {
  for (let attempt = 0; attempt < 2; attempt += 1) {
    const before = (await state(cdp)).controlActions || 0;
    const target = (await controlBar(cdp)).buttons.find((button) => button.name === name);
    if (!target) throw new Error(`the control bar has no ${name}`);
    const x = target.x + target.width / 2, y = target.y + target.height / 2;
    if (touch) await b.tap(cdp, x, y);
    else await page.mouse.click(x, y);
    const acted = await b.waitFor(`${name} did not act`, 5,
      async () => ((await state(cdp)).controlActions || 0) > before).catch(() => false);
    if (acted) return;
  }
  throw new Error(`the control bar's ${name} did not act`);
}

// The caption's near-black box (16, 16, 16) in the band across the stage's bottom (logical pixels
// 640 to 768), where the slide's picture and the page's white leave nothing else so dark.
async function captionDrawn(cdp) {
  const v = await view(cdp);
  const k = v.fit * v.ratio;
  const shot = path.join(work, 'screen.png');
  await b.screenshot(cdp, shot);
  b.crop(shot, Math.round(v.stage.x * v.ratio), Math.round((v.stage.y + 640 * v.fit) * v.ratio),
    Math.round(1366 * k), Math.round(128 * k), path.join(work, 'band.png'));
  return b.countPixels(path.join(work, 'band.png'), 'r<0.1&&g<0.1&&b<0.1') >= 1000 * k * k;
}

// The caption the page shows below the stage, or null when it shows none.
const pageCaption = (cdp) => b.evaluate(cdp, `(() => {
  const box = document.getElementById('page-caption');
  if (box.hidden) return null;
  const r = box.getBoundingClientRect();
  return { text: box.textContent, y: r.y, height: r.height, fontSize: parseFloat(getComputedStyle(box).fontSize),
    stageBottom: document.getElementById('screen').getBoundingClientRect().bottom };
})()`);

// The "Paused" note's dark slate box at the top of the stage in the middle, at any fit.
async function pausedNoteShownScaled(cdp) {
  const v = await view(cdp);
  const k = v.fit * v.ratio;
  const shot = path.join(work, 'screen.png');
  await b.screenshot(cdp, shot);
  b.crop(shot, Math.round((v.stage.x + 583 * v.fit) * v.ratio), Math.round(v.stage.y * v.ratio),
    Math.round(200 * k), Math.round(60 * k), path.join(work, 'note.png'));
  return b.countPixels(path.join(work, 'note.png'),
    'abs(r-30/255)<0.03&&abs(g-45/255)<0.03&&abs(b-60/255)<0.03') > 500 * k * k;
}

// axe-core's audit of the page as it is: no serious or critical violation.
async function expectAccessible(cdp, what) {
  await b.evaluate(cdp, `${fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8')}; true`);
  const violations = await b.evaluate(cdp, `axe.run(document, { resultTypes: ['violations'] }).then((r) => r.violations
    .filter((v) => v.impact === 'serious' || v.impact === 'critical')
    .map((v) => ({ id: v.id, impact: v.impact, nodes: v.nodes.slice(0, 3).map((n) => n.target.join(' ')) })))`);
  if (violations.length) throw new Error(`${what}: axe-core found ${JSON.stringify(violations)}`);
  console.log(`${what}: axe-core found no serious or critical violation`);
}

// What the page tells assistive technology: the canvas's label and the caption's live region.
// The page keeps its own title.
const spoken = (cdp) => b.evaluate(cdp, `({ label: canvas.getAttribute('aria-label'), role: canvas.getAttribute('role'),
  caption: document.getElementById('caption-text').textContent, title: document.title })`);

// The page hidden (another tab, a locked phone) or shown again, as the document reports it.
async function setPageHidden(cdp, hidden) {
  await b.evaluate(cdp, hidden
    ? `Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
       Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
       document.dispatchEvent(new Event('visibilitychange'))`
    : `delete document.hidden; delete document.visibilityState; document.dispatchEvent(new Event('visibilitychange'))`);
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
  await expectAccessible(cdp, 'the play overlay');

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
  await b.waitFor('the canvas is not named by slide 0', 10, async () =>
    (await spoken(cdp)).label === 'Voxtally presentation, slide 1 of 25: Your office and its exchange');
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
  // The canvas is named by the slide on it, and the caption drawn is the live region's text.
  await b.waitFor('the caption is not told to assistive technology', 10, async () => {
    const told = await spoken(cdp);
    const caption = (await viewer(cdp)).caption;
    const right = told.role === 'img' && told.label === 'Voxtally presentation, slide 2 of 25: What Voxtally does' &&
      caption !== '' && told.caption === caption && told.title === 'Voxtally — a narrated tour';
    if (!right) throw new Error(`told ${JSON.stringify(told)}, the caption drawn ${JSON.stringify(caption)}`);
    return true;
  });
  // The slide is audited with the control bar up, the mouse resting on it.
  await showControlBar(page, cdp, { x: 683, y: 300 }, false);
  const resting = (await controlBar(cdp)).bar;
  await page.mouse.move(resting.x + 3, resting.y + resting.height / 2, { steps: 2 });
  await b.waitFor('the control bar does not stay up under the mouse', 10, async () => (await controlBar(cdp)).shown);
  await expectAccessible(cdp, 'a slide with the control bar');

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

  // A move of the mouse brings the control bar up over the stage's bottom edge; its captions
  // button switches the captions off as C does, and the bar goes by itself once the mouse rests.
  await showControlBar(page, cdp, { x: 683, y: 300 }, false);
  await shoot(cdp, 'control-bar-mouse');
  await useControl(page, cdp, 'captions', false);
  await b.waitFor('the captions button did not switch captions off', 10, async () => !(await viewer(cdp)).captions);
  await page.mouse.move(683, 300, { steps: 2 });
  await b.waitFor('the control bar does not go by itself', 20, async () => !(await controlBar(cdp)).shown);

  // The window made smaller and larger in the middle of the slide: the stage follows within a
  // frame, and the slide's picture is whole and in its place on it.
  for (const size of [{ width: 1024, height: 600 }, { width: 1920, height: 1080 }]) {
    await page.setViewportSize(size);
    await expectFitted(cdp, `${size.width}x${size.height}`);
    await expectPicture(cdp, 'banner_main_functions.jpg', 275, 33);
  }
  await page.setViewportSize({ width: 1366, height: 768 });
  await expectFitted(cdp, '1366x768');

  // A hidden page pauses the narration, with the "Paused" note; shown again, the show goes on.
  await setPageHidden(cdp, true);
  await b.waitFor('the hidden page did not pause the show', 15,
    async () => (await pausedNoteShown(cdp)) && soundHolds(cdp));
  await shoot(cdp, 'hidden-paused');
  await setPageHidden(cdp, false);
  await b.waitFor('the page shown again did not resume the show', 15,
    async () => !(await pausedNoteShown(cdp)) && soundMoves(cdp));

  // Esc in the browser's full screen leaves it, and the show plays on.
  const inFullScreen = () => b.evaluate(cdp, '!!document.fullscreenElement');
  if (!(await inFullScreen())) {
    await page.mouse.click(5, 5);
    await b.evaluate(cdp, 'document.documentElement.requestFullscreen().then(() => true, () => false)');
  }
  await b.waitFor('the page is not in the browser\'s full screen', 10, inFullScreen);
  await page.keyboard.press('Escape');
  await b.waitFor('Esc did not leave full screen', 10, async () => !(await inFullScreen()));
  await b.waitFor('the show did not play on after Esc left full screen', 15, () => soundMoves(cdp));
  if ((await state(cdp)).ended) throw new Error('Esc in full screen ended the show');
  await expectFitted(cdp, 'after leaving full screen');

  // The bar's Contents button opens the contents menu, and a click on slide 12's row (the first
  // column's last, from y 72 + 12 x 51.4 of the 1366 x 768 stage) opens that slide.
  await showControlBar(page, cdp, { x: 683, y: 300 }, false);
  await useControl(page, cdp, 'contents', false);
  await b.waitFor('the Contents button opened no menu', 20, () => contentsShown(cdp));
  await shoot(cdp, 'contents');
  await clickAt(page, cdp, 200, 72 + 617 + 25);
  await expectPicture(cdp, 'daily_usage_table.jpg', 283, 0);
  if ((await viewer(cdp)).slide !== 12) throw new Error(`the menu opened slide ${(await viewer(cdp)).slide}, not 12`);

  // Esc outside full screen ends the show: the closing page, not a blank canvas.
  await page.keyboard.press('Escape');
  await b.waitFor('Esc did not end the show', 20, async () => (await state(cdp)).ended);
  const closing = await b.evaluate(cdp, 'getComputedStyle(document.getElementById("closing")).display + "|" + document.getElementById("closing").innerText');
  if (!closing.startsWith('flex|') || !closing.includes('Thank you for watching')) {
    throw new Error(`no closing page: ${closing}`);
  }
  await shoot(cdp, 'closing-page');
  await expectAccessible(cdp, 'the closing page');
  console.log(`web show played in Chromium; ${shots} moments matched`);
}

// On a phone, by taps only: the play button, the splash and the start screen with the title card
// wholly on screen, "Click to Start", and the first slide's picture wholly on screen. The link's
// foreign parameters change nothing; its own `slide=1` opens slide 1, and a `slide` with a value
// it cannot use is named on the console once and the show opens slide 0.
async function runPhone(page, cdp, url, name, warnings) {
  await page.goto(url);
  await b.waitFor('the program never became ready', 30, async () => (await state(cdp)).ready);
  await shoot(cdp, `${name}-play-overlay`);
  const play = await b.evaluate(cdp, '(() => { const r = play.getBoundingClientRect(); return {x: r.x + r.width / 2, y: r.y + r.height / 2}; })()');
  await b.tap(cdp, play.x, play.y);
  await expectPicture(cdp, 'title_heading.jpg', 96, 104);
  await b.waitFor('the start screen is not full screen', 30, () => fullScreen(cdp));
  await expectFitted(cdp, `${name} start screen`);
  await expectPicture(cdp, 'title_card.jpg', 384, 104);
  await b.waitFor('no "Click to Start" prompt', 20, () => promptShown(cdp));
  const start = await pagePoint(cdp, 683, 491);
  await b.tap(cdp, start.x, start.y);
  const opensSlide1 = url.includes('slide=1');
  await b.waitFor('the tap on "Click to Start" started no narration', 20, async () => {
    const s = (await state(cdp)).sound;
    return s && !s.url.endsWith('Music.mp3');
  });
  const narration = (await state(cdp)).sound.url;
  if (!narration.endsWith(opensSlide1 ? 'Main.mp3' : 'Title.mp3')) throw new Error(`the start opened ${narration}`);
  if (opensSlide1) {
    await expectPicture(cdp, 'banner_main_functions.jpg', 275, 33);
  } else {
    await expectPicture(cdp, 'call_list_16.jpg', 186, 0);
  }
  // The program's own console lines, not the browser's notes about its audio.
  const ended = (await state(cdp)).ended;
  const ours = warnings.filter((line) => line.startsWith('presentation:'));
  if (ended || ours.length !== (opensSlide1 ? 0 : 1)) {
    throw new Error(`${name}: ended ${ended}, the program's console warnings ${JSON.stringify(ours)}`);
  }
  console.log(`phone ${name}: played by taps to ${opensSlide1 ? 'slide 1' : 'slide 0'}, every picture whole`);
  await controlBarByTaps(page, cdp, name);
}

// The control bar on a phone, by taps on slide 1 (whose narration is long): a tap where nothing
// of the show is brings it up, clear of the stage (below it upright, beside it sideways), every
// target at least 44 CSS pixels; pause, captions, mute and volume change the show's own state
// and what it draws (upright, the caption is the page's, below the stage); leaving asks once, a
// "Cancel" keeps the show, a "Leave" ends it.
async function controlBarByTaps(page, cdp, name) {
  await b.waitFor('slide 1 does not play', 30, async () => (await state(cdp)).sound.url.endsWith('Main.mp3'));
  const v = await view(cdp);
  // The page's margin beside or above the stage, which holds nothing of the show.
  const free = v.stage.y > 40 ? { x: v.width / 2, y: v.stage.y / 2 } : { x: v.stage.x / 2, y: v.height / 2 };
  await showControlBar(page, cdp, free, true);
  const bar = await controlBar(cdp);
  const small = bar.buttons.filter((button) => button.width < 44 || button.height < 44);
  const clear = name === 'portrait' ? bar.bar.y >= bar.stage.y + bar.stage.height : bar.bar.x >= bar.stage.x + bar.stage.width;
  if (small.length || !clear || bar.buttons.length < 7) {
    throw new Error(`${name}: the control bar ${JSON.stringify(bar)}`);
  }
  await shoot(cdp, `${name}-control-bar`);

  await useControl(page, cdp, 'pause', true);
  await b.waitFor('the pause button did not pause the show', 15,
    async () => (await viewer(cdp)).paused && (await pausedNoteShownScaled(cdp)) && soundHolds(cdp));
  await shoot(cdp, `${name}-paused`);
  await useControl(page, cdp, 'pause', true);
  await b.waitFor('the pause button did not resume the show', 15,
    async () => !(await viewer(cdp)).paused && soundMoves(cdp));

  // Upright, the page shows the caption below the stage in type that can be read, and the show
  // leaves it out of its picture; sideways, the show draws it under the slide's picture.
  await useControl(page, cdp, 'captions', true);
  await b.waitFor('the captions button shows no caption', 30, async () => {
    const now = await viewer(cdp);
    const shown = await pageCaption(cdp);
    if (!now.captions || now.caption === '') return false;
    if (name === 'landscape') return !shown && captionDrawn(cdp);
    if (!shown || shown.text !== now.caption || shown.y < shown.stageBottom || shown.fontSize < 18) {
      throw new Error(`the caption below the stage: ${JSON.stringify(shown)} for ${JSON.stringify(now.caption)}`);
    }
    return !(await captionDrawn(cdp));
  });
  await shoot(cdp, `${name}-captions`);

  await useControl(page, cdp, 'mute', true);
  await b.waitFor('the mute button did not mute', 10, async () => (await viewer(cdp)).muted && (await state(cdp)).sound.mute);
  await useControl(page, cdp, 'mute', true);
  await b.waitFor('the mute button again did not unmute', 10, async () => !(await state(cdp)).sound.mute);
  const volume = (await viewer(cdp)).volume;
  await useControl(page, cdp, 'volumeUp', true);
  await b.waitFor('the volume button did not raise the volume', 10,
    async () => (await viewer(cdp)).volume === volume + 10 && (await state(cdp)).sound.volume === volume + 10);

  // Leaving asks first; "Cancel" keeps the show playing, "Leave" ends it without a second question.
  const question = () => b.evaluate(cdp, `(() => { const d = document.getElementById('leave-dialog');
    return d.hidden ? '' : d.innerText; })()`);
  const answer = async (which) => {
    const r = await b.evaluate(cdp, `(() => { const r = document.querySelector('[data-answer="${which}"]').getBoundingClientRect();
      return {x: r.x + r.width / 2, y: r.y + r.height / 2, width: r.width, height: r.height}; })()`);
    if (r.width < 44 || r.height < 44) throw new Error(`the answer ${which} is ${r.width}x${r.height}`);
    await b.tap(cdp, r.x, r.y);
  };
  await useControl(page, cdp, 'leave', true);
  await b.waitFor('leaving does not ask', 10, async () => (await question()).includes('Leave the presentation?'));
  await shoot(cdp, `${name}-leave-question`);
  await answer('cancel');
  await b.waitFor('"Cancel" did not take the question away', 10, async () => (await question()) === '');
  if ((await state(cdp)).ended) throw new Error('"Cancel" ended the show');
  await b.waitFor('the show did not play on after "Cancel"', 15, () => soundMoves(cdp));
  await showControlBar(page, cdp, free, true);
  await useControl(page, cdp, 'leave', true);
  await b.waitFor('leaving does not ask again', 10, async () => (await question()).includes('Leave the presentation?'));
  await answer('leave');
  await b.waitFor('"Leave" did not end the show', 20, async () => (await state(cdp)).ended);
  if ((await question()) !== '' || (await controlBar(cdp)).shown) throw new Error('the question or the bar stayed after the show ended');
  console.log(`phone ${name}: the control bar paused, captioned, muted and left the show by taps`);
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
