// The page's control bar: what the show's keys do, for a phone or a mouse. Pause, contents,
// captions, mute and volume act through the show's own keys (Module.pressShowKey), and the bar
// shows the state the show reports (the "showstate" event), so the show stays the one truth; full
// screen is the browser's. The bar comes up on a tap, a click or any move of a mouse, and goes
// after a few seconds without input. It sits where it covers nothing of the stage when the page has room for
// it (below the stage on a phone held upright, beside it on one held sideways), and otherwise over
// the bottom of the stage. Leaving the show from a touch screen asks first, in the page.
(function () {
  'use strict';
  var kHideAfterMs = 3000;
  // The show's keys, as Windows virtual-key codes.
  var kKeys = { pause: 32, captions: 67, mute: 77, volumeUp: 38, volumeDown: 40, leave: 88, contents: 71 };
  var kIcons = {
    pause: '<path d="M6 5h4v14H6zM14 5h4v14h-4z"/>',
    resume: '<path d="M8 5v14l11-7z"/>',
    sound: '<path d="M3 9v6h4l5 5V4L7 9H3zm13.5 3A4.5 4.5 0 0 0 14 8v8a4.5 4.5 0 0 0 2.5-4z"/>',
    muted: '<path d="M3 9v6h4l5 5V4L7 9H3z"/><path d="M15 9l6 6m0-6l-6 6" stroke="currentColor" stroke-width="2" fill="none"/>',
    volumeDown: '<path d="M5 11h14v2H5z"/>',
    volumeUp: '<path d="M11 5h2v6h6v2h-6v6h-2v-6H5v-2h6z"/>',
    fullScreen: '<path d="M4 4h6v2H6v4H4zm10 0h6v6h-2V6h-4zM4 14h2v4h4v2H4zm14 0h2v6h-6v-2h4z"/>',
    leaveFullScreen: '<path d="M8 4h2v6H4V8h4zm6 0h2v4h4v2h-6zM4 14h6v6H8v-4H4zm10 0h6v2h-4v4h-2z"/>',
    contents: '<path d="M4 6h2v2H4zm4 0h12v2H8zm-4 5h2v2H4zm4 0h12v2H8zm-4 5h2v2H4zm4 0h12v2H8z"/>',
    leave: '<path d="M6.4 5L5 6.4l5.6 5.6L5 17.6 6.4 19l5.6-5.6 5.6 5.6 1.4-1.4-5.6-5.6L19 6.4 17.6 5 12 10.6z"/>',
  };

  var bar = document.createElement('div');
  bar.id = 'controls';
  bar.className = 'controls';
  bar.setAttribute('role', 'toolbar');
  bar.setAttribute('aria-label', 'Presentation controls');

  function button(name, label, content) {
    var b = document.createElement('button');
    b.type = 'button';
    b.className = 'control';
    b.dataset.control = name;
    b.setAttribute('aria-label', label);
    b.innerHTML = content || '';
    bar.appendChild(b);
    return b;
  }
  function icon(b, name) {
    b.innerHTML = '<svg viewBox="0 0 24 24" aria-hidden="true" focusable="false">' + kIcons[name] + '</svg>';
  }
  var pause = button('pause', 'Pause');
  var contents = button('contents', 'Contents');
  // The name holds the letters the button shows, so that a viewer who says what they see can work it.
  var captions = button('captions', 'Captions, CC', '<span class="cc" aria-hidden="true">CC</span>');
  var mute = button('mute', 'Mute');
  var volumeDown = button('volumeDown', 'Volume down');
  var volume = document.createElement('span');
  volume.className = 'volume';
  volume.setAttribute('aria-hidden', 'true');
  bar.appendChild(volume);
  var volumeUp = button('volumeUp', 'Volume up');
  var fullScreen = button('fullScreen', 'Full screen');
  var leave = button('leave', 'Leave the presentation');
  icon(pause, 'pause');
  icon(contents, 'contents');
  icon(mute, 'sound');
  icon(volumeDown, 'volumeDown');
  icon(volumeUp, 'volumeUp');
  icon(fullScreen, 'fullScreen');
  icon(leave, 'leave');
  captions.setAttribute('aria-pressed', 'false');
  if (!document.fullscreenEnabled) fullScreen.hidden = true;

  var dialog = document.createElement('div');
  dialog.id = 'leave-dialog';
  dialog.className = 'leave-dialog';
  dialog.hidden = true;
  dialog.innerHTML =
    '<div class="leave-box" role="alertdialog" aria-modal="true" aria-labelledby="leave-question">' +
    '<p id="leave-question">Leave the presentation?</p>' +
    '<div class="leave-answers"><button type="button" class="answer" data-answer="cancel">Cancel</button>' +
    '<button type="button" class="answer leave-yes" data-answer="leave">Leave</button></div></div>';
  document.body.appendChild(bar);
  document.body.appendChild(dialog);

  var state = null;
  var hideTimer = null;
  // The bar was hidden when the pointer went down on it: that tap only brings it up.
  var revealingTap = false;
  // Whether the last press came from a touch screen or a pen, where leaving asks first.
  var lastPointer = 'mouse';
  var showRunning = function () { return state !== null && !showState.ended; };

  function update() {
    if (!state) return;
    icon(pause, state.paused ? 'resume' : 'pause');
    pause.setAttribute('aria-label', state.paused ? 'Resume' : 'Pause');
    captions.setAttribute('aria-pressed', String(state.captions));
    icon(mute, state.muted ? 'muted' : 'sound');
    mute.setAttribute('aria-label', state.muted ? 'Sound on' : 'Mute');
    mute.setAttribute('aria-pressed', String(state.muted));
    volume.textContent = state.volume + '%';
    leave.hidden = !state.canLeave;
    // A kiosk, which offers no way out, offers no contents either.
    contents.hidden = !state.canLeave;
    var full = !!document.fullscreenElement;
    icon(fullScreen, full ? 'leaveFullScreen' : 'fullScreen');
    fullScreen.setAttribute('aria-label', full ? 'Leave full screen' : 'Full screen');
  }

  // Where the bar goes: below the stage when the page has room there, beside it when it has room
  // at the side, else over the stage's bottom edge.
  function place() {
    var stage = document.getElementById('screen').getBoundingClientRect();
    var view = window.visualViewport;
    var top = view ? view.offsetTop : 0, left = view ? view.offsetLeft : 0;
    var width = view ? view.width : innerWidth, height = view ? view.height : innerHeight;
    bar.classList.remove('below', 'beside', 'over');
    bar.style.left = bar.style.top = bar.style.right = bar.style.bottom = '';
    bar.classList.add('below');
    var across = bar.getBoundingClientRect();
    bar.classList.replace('below', 'beside');
    var upright = bar.getBoundingClientRect();
    bar.classList.remove('beside');
    if (top + height - stage.bottom >= across.height + 8 && across.width <= width) {
      bar.classList.add('below');
      bar.style.left = left + (width - across.width) / 2 + 'px';
      bar.style.top = top + height - across.height - 8 + 'px';
    } else if (left + width - stage.right >= upright.width + 8 && upright.height <= height) {
      bar.classList.add('beside');
      bar.style.left = left + width - upright.width - 4 + 'px';
      bar.style.top = top + (height - upright.height) / 2 + 'px';
    } else {
      bar.classList.add('over');
      bar.style.left = stage.left + (stage.width - across.width) / 2 + 'px';
      bar.style.top = stage.bottom - across.height - 8 + 'px';
    }
  }

  function hideSoon() {
    clearTimeout(hideTimer);
    hideTimer = setTimeout(function () {
      // Not while the viewer is at it: the pointer on the bar, a key's focus in it, the question.
      if (!dialog.hidden || bar.matches(':hover') || bar.querySelector(':focus-visible')) return hideSoon();
      bar.classList.remove('shown');
    }, kHideAfterMs);
  }
  function reveal() {
    if (!showRunning()) return;
    if (!bar.classList.contains('shown')) {
      update();
      place();
      bar.classList.add('shown');
    }
    hideSoon();
  }
  function hide() {
    clearTimeout(hideTimer);
    bar.classList.remove('shown', 'active');
    dialog.hidden = true;
  }

  function press(key) {
    if (Module.pressShowKey) Module.pressShowKey(key);
  }
  function askToLeave() {
    dialog.hidden = false;
    dialog.querySelector('[data-answer="cancel"]').focus({ preventScroll: true });
  }
  function answer(leaving) {
    dialog.hidden = true;
    canvas.focus({ preventScroll: true });
    if (leaving) press(kKeys.leave);
    hideSoon();
  }

  var actions = {
    pause: function () { press(kKeys.pause); },
    contents: function () { press(kKeys.contents); },
    captions: function () { press(kKeys.captions); },
    mute: function () { press(kKeys.mute); },
    volumeDown: function () { press(kKeys.volumeDown); },
    volumeUp: function () { press(kKeys.volumeUp); },
    fullScreen: function () {
      var done = function () {};
      if (document.fullscreenElement) document.exitFullscreen().catch(done);
      else document.documentElement.requestFullscreen().catch(done);
    },
    leave: function () {
      if (lastPointer === 'mouse') press(kKeys.leave);
      else askToLeave();
    },
  };

  document.addEventListener('pointerdown', function (event) {
    lastPointer = event.pointerType || 'mouse';
    revealingTap = bar.contains(event.target) && !bar.classList.contains('shown');
    reveal();
  }, true);
  document.addEventListener('pointermove', function (event) {
    if (event.pointerType === 'mouse') reveal();
  }, true);
  bar.addEventListener('focusin', reveal);
  // A press on the bar leaves the keyboard's focus with the show.
  bar.addEventListener('mousedown', function (event) { event.preventDefault(); });
  bar.addEventListener('click', function (event) {
    var control = event.target.closest('[data-control]');
    if (!control) return;
    if (revealingTap) {
      revealingTap = false;
      return;
    }
    // A key that works the bar (Enter, Space on a button) has no pointer: it acts at once.
    if (event.detail === 0) lastPointer = 'mouse';
    actions[control.dataset.control]();
    showState.controlActions = (showState.controlActions || 0) + 1;
  });
  // Keys that work a button of the bar or the question are theirs alone, not the show's too.
  function keepKeys(event) {
    if (event.key === ' ' || event.key === 'Enter') event.stopPropagation();
  }
  bar.addEventListener('keydown', keepKeys);
  bar.addEventListener('keyup', keepKeys);
  dialog.addEventListener('click', function (event) {
    var choice = event.target.closest('[data-answer]');
    if (choice) answer(choice.dataset.answer === 'leave');
  });
  // While the question is up, keys answer it (Esc: stay) and never reach the show.
  ['keydown', 'keyup'].forEach(function (type) {
    document.addEventListener(type, function (event) {
      if (dialog.hidden) return;
      event.stopPropagation();
      if (type === 'keyup' && event.key === 'Escape') answer(false);
    }, true);
  });

  window.addEventListener('showstate', function (event) {
    state = event.detail;
    update();
    if (!showState.ended && !bar.classList.contains('active')) {
      bar.classList.add('active');
      place();
    }
  });
  window.addEventListener('showended', hide);
  // The page's own handlers have fitted the stage by the time these run.
  function replace() {
    if (bar.classList.contains('active')) place();
  }
  document.addEventListener('fullscreenchange', function () {
    update();
    replace();
  });
  window.addEventListener('resize', replace);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', replace);
})();
