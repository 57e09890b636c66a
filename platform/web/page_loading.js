// The play overlay while the program loads, written into the page by tools/make-web-site. It shows
// how much of the program file and of the start music has arrived, as a bar; a click on the play
// button is answered at once ("Starting…"), whether or not the program is ready; and if the program
// cannot be loaded, it says so in a sentence with a button that tries again. The program file is
// fetched here so that its bytes can be counted, and compiled as it arrives.
(function () {
  // Bytes of the site's files as built, by the names the program asks for.
  var sizes = @SITE_SIZES@;
  var kMusic = 'Sound/Music.mp3';
  var overlay = document.getElementById('overlay');
  var play = document.getElementById('play');
  var program = { received: 0, done: false };
  var failed = false;

  var style = document.createElement('style');
  style.textContent =
    '#loading { width: 260px; min-height: 44px; display: flex; flex-direction: column; align-items: center; gap: 8px; }' +
    '#loading-bar { width: 100%; height: 6px; border-radius: 3px; background: rgba(255, 255, 255, 0.18); overflow: hidden; }' +
    '#loading-bar > div { height: 100%; width: 0; background: #fff; transition: width 0.2s linear; }' +
    '#loading-text { font-size: 15px; color: #c8d6ea; }' +
    '#loading button { font: inherit; font-size: 16px; color: #fff; background: rgba(255, 255, 255, 0.12);' +
    ' border: 2px solid #fff; border-radius: 20px; padding: 6px 22px; cursor: pointer; }' +
    '#loading button:hover, #loading button:focus-visible { background: rgba(255, 255, 255, 0.25); outline: none; }';
  document.head.appendChild(style);
  function element(tag, id, parent) {
    var made = document.createElement(tag);
    if (id) made.id = id;
    if (parent) parent.appendChild(made);
    return made;
  }
  var box = element('div', 'loading');
  var bar = element('div', 'loading-bar', box);
  var filled = element('div', null, bar);
  var text = element('span', 'loading-text', box);
  bar.setAttribute('role', 'progressbar');
  bar.setAttribute('aria-label', 'Loading the presentation');
  bar.setAttribute('aria-valuemin', '0');
  bar.setAttribute('aria-valuemax', '100');
  text.setAttribute('aria-live', 'polite');
  play.insertAdjacentElement('afterend', box);
  showState.loading = { fraction: 0, text: '', failed: false };

  function megabytes(bytes) { return (bytes / 1e6).toFixed(1); }

  // The music's bytes as page.js counts them, once the program has started fetching it.
  function music() {
    var files = Module['siteFiles'];
    return files ? files.progress(kMusic) : { received: 0, total: 0 };
  }

  function say(words) {
    text.textContent = words;
    showState.loading.text = words;
  }

  // Redraws the bar and its words; stops once everything it counts has arrived or the show runs.
  function update() {
    if (failed) return;
    var total = (sizes['presentation.wasm'] || 0) + (sizes[kMusic] || 0);
    var got = program.received + music().received;
    var fraction = total ? Math.min(1, got / total) : 0;
    showState.loading.fraction = fraction;
    filled.style.width = (fraction * 100).toFixed(1) + '%';
    bar.setAttribute('aria-valuenow', String(Math.round(fraction * 100)));
    if (showState.clicked !== null) say('Starting…');
    else if (!program.done) say('Loading ' + megabytes(got) + ' of ' + megabytes(total) + ' MB');
    else say('Ready to play');
    if (fraction < 1 && showState.started === null) requestAnimationFrame(update);
  }

  // A sentence and a button that loads the page afresh.
  function fail(why) {
    if (failed) return;
    failed = true;
    showState.loading.failed = true;
    console.error('presentation: cannot load the program: ' + why);
    play.style.display = 'none';
    bar.style.display = 'none';
    // The overlay's invitation to click no longer holds.
    overlay.querySelectorAll(':scope > p').forEach(function (line) { line.style.display = 'none'; });
    say('The presentation could not be loaded. Check the connection and try again.');
    var retry = document.createElement('button');
    retry.type = 'button';
    retry.textContent = 'Try again';
    retry.addEventListener('click', function () { location.reload(); });
    box.appendChild(retry);
    retry.focus();
  }

  // The program file, counted as it arrives and compiled as it streams in; then the start music,
  // which the start screen needs first, is fetched while the viewer has not yet clicked.
  Module.instantiateWasm = function (imports, receiveInstance) {
    fetch(Module.locateFile('presentation.wasm', ''))
      .then(function (response) {
        if (!response.ok) throw new Error('HTTP ' + response.status + ' for the program file');
        var reader = response.body.getReader();
        var counted = new ReadableStream({
          pull: function (controller) {
            return reader.read().then(function (part) {
              if (part.done) return controller.close();
              program.received += part.value.length;
              controller.enqueue(part.value);
            });
          },
        });
        return WebAssembly.instantiateStreaming(
          new Response(counted, { headers: { 'Content-Type': 'application/wasm' } }), imports);
      })
      .then(function (result) {
        program.done = true;
        receiveInstance(result.instance, result.module);
        Module['siteFiles'].prefetch([kMusic]);
      })
      .catch(function (error) { fail(error.message || String(error)); });
    return {};
  };

  // The program's script itself may not arrive.
  document.addEventListener('error', function (event) {
    if (event.target && event.target.tagName === 'SCRIPT') fail('cannot fetch ' + event.target.src);
  }, true);
  play.addEventListener('click', function () {
    play.setAttribute('aria-busy', 'true');
    say('Starting…');
  });
  update();
})();
