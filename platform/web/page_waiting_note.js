// "Loading…" over the stage while the show waits for a file it needs now (a slide's narration or
// picture on a slow link): the show cannot draw while it waits, so the page says why the picture
// stands still. The note looks as the show's own notes ("Paused") do: white text on the dark slate
// box, in the middle at the top of the stage. It comes only when the wait has lasted kDelayMs, so a
// fast link never shows it, and never for the files fetched ahead of time ("showwaiting", page.js).
// It is one live region, empty while there is no note, so that a screen reader says it once.
(function () {
  'use strict';
  var kDelayMs = 300;
  // The show's note: 18 logical pixels of text, 8 below the stage's top edge; never smaller than
  // type a phone can show.
  var kFontPx = 18;
  var kTopPx = 8;
  var kSmallestFontPx = 14;
  var note = document.createElement('div');
  note.id = 'waiting-note';
  note.setAttribute('role', 'status');
  note.style.cssText = 'position:absolute;z-index:4;left:50%;transform:translateX(-50%);' +
    'pointer-events:none;white-space:nowrap;color:#fff;font-family:"Liberation Sans",Arial,sans-serif;' +
    'line-height:1.15';
  document.getElementById('screen').appendChild(note);
  var timer = null;

  function show() {
    var fit = showState.fit || 1;
    note.style.top = kTopPx * fit + 'px';
    note.style.fontSize = Math.max(kSmallestFontPx, kFontPx * fit) + 'px';
    note.style.padding = '0.33em 0.67em';
    note.style.background = '#1e2d3c';
    note.textContent = 'Loading…';
  }

  function hide() {
    clearTimeout(timer);
    timer = null;
    note.textContent = '';
    note.style.padding = '0';
    note.style.background = 'none';
  }

  showState.waitingForFile = false;
  window.addEventListener('showwaiting', function (event) {
    showState.waitingForFile = event.detail;
    if (!event.detail) return hide();
    if (timer === null && !showState.ended) timer = setTimeout(show, kDelayMs);
  });
  window.addEventListener('showended', hide);
  window.addEventListener('resize', function () {
    if (note.textContent) show();
  });
  hide();
})();
