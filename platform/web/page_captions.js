// The caption below the stage, where the page has room for it (a phone held upright): there the
// stage is fitted to the page's width and its own caption would be a few pixels high, so the page
// shows the caption the show reports in type that can be read, and tells the show to leave it out
// of its picture (Module.captionsBelowStage, read by the show at every turn of its loop).
(function () {
  'use strict';
  // The room below the stage that takes the caption: three lines of it and the control bar.
  var kRoomNeeded = 180;
  var box = document.createElement('div');
  box.id = 'page-caption';
  // The live region reads the caption out already. The cue's own line breaks are joined, as the
  // show joins them, and the text wraps to the page's width.
  box.setAttribute('aria-hidden', 'true');
  box.hidden = true;
  box.style.cssText = 'position:fixed;z-index:5;box-sizing:border-box;padding:6px 12px;border-radius:4px;' +
    'background:#111;color:#fff;font:20px/1.35 "Liberation Sans",Arial,sans-serif;text-align:center;' +
    'pointer-events:none;width:max-content;transform:translateX(-50%)';
  document.body.appendChild(box);
  var text = '';

  function place() {
    var stage = document.getElementById('screen').getBoundingClientRect();
    var view = window.visualViewport;
    var top = view ? view.offsetTop : 0, left = view ? view.offsetLeft : 0;
    var width = view ? view.width : innerWidth, height = view ? view.height : innerHeight;
    var below = !showState.ended && showState.started !== null && top + height - stage.bottom >= kRoomNeeded;
    Module.captionsBelowStage = below;
    box.hidden = !below || text === '';
    if (box.hidden) return;
    box.style.left = left + width / 2 + 'px';
    box.style.maxWidth = width - 24 + 'px';
    box.style.top = stage.bottom + 12 + 'px';
  }

  window.addEventListener('showstate', function (event) {
    text = event.detail.caption;
    if (box.textContent !== text) box.textContent = text;
    place();
  });
  window.addEventListener('showended', place);
  window.addEventListener('resize', place);
  document.addEventListener('fullscreenchange', place);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', place);
})();
