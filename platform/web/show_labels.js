// What the show draws, told to assistive technology: the canvas is labelled with what is on it
// (the start screen, or the slide's number and title, as the show reports them), the caption on
// screen is repeated in a visually hidden live region, which screen readers read out politely, and
// the page keeps its own title.
(function () {
  'use strict';
  var kSlides = 25;
  var caption = document.createElement('div');
  caption.id = 'caption-text';
  // Out of sight, still read: the usual visually hidden box.
  caption.style.cssText = 'position:absolute;width:1px;height:1px;margin:-1px;padding:0;' +
    'overflow:hidden;clip:rect(0 0 0 0);white-space:nowrap;border:0';
  caption.setAttribute('aria-live', 'polite');
  document.body.appendChild(caption);
  canvas.setAttribute('role', 'img');
  canvas.setAttribute('aria-label', 'Voxtally presentation');

  // The page keeps its own title: SDL makes the show's window caption the document's title, which
  // would name the tab after a desktop window (or nothing, while the show is full screen).
  var title = document.title;
  new MutationObserver(function () {
    if (document.title !== title) document.title = title;
  }).observe(document.querySelector('title'), { childList: true, characterData: true, subtree: true });

  function label(state) {
    if (state.slide < 0) return 'Voxtally presentation: start screen';
    if (state.slide >= kSlides) return 'Voxtally presentation: ' + state.title;
    return 'Voxtally presentation, slide ' + (state.slide + 1) + ' of ' + kSlides + ': ' + state.title;
  }

  window.addEventListener('showstate', function (event) {
    var state = event.detail;
    var name = label(state);
    if (canvas.getAttribute('aria-label') !== name) canvas.setAttribute('aria-label', name);
    if (caption.textContent !== state.caption) caption.textContent = state.caption;
  });
  window.addEventListener('showended', function () { caption.textContent = ''; });
})();
