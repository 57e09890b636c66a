// The page's side of the program, loaded before it.
//
// The site's files that the program fetches while it runs (sounds, captions, pictures), each fetched
// once and kept. Files asked for ahead of time are fetched a few at a time in the order asked, so
// that what the show needs first arrives first. A file the program asks for at once is fetched at
// once, and no further file asked for ahead starts until it has arrived: it has the link to itself
// as far as the page can give it. A fetch is judged by its bytes, not by its time: a slow file is
// waited for as long as bytes arrive, and counts as missing only when the server refuses it, the
// connection fails, or no byte has come for kStallMs. A missing file is tried afresh when next asked
// for; why it is missing ("HTTP 404 Not Found") is kept for the program to say. The page hears
// when the program starts and stops waiting for a file it needs now (the "showwaiting" event, true
// or false), since the program can draw nothing meanwhile.
// The page maps the site's files, by the names the program asks for, to their URLs, whose names carry
// their content's hash so that the browser may keep them (Module.siteFileUrls): a file not on the
// map is missing at once, without a request that the browser would report as failed.
Module['siteFiles'] = (function () {
  var kParallelFetches = 3;
  var kStallMs = 6000;
  var urls = Module['siteFileUrls'] ? new Map(Object.entries(Module['siteFileUrls'])) : null;
  // Per file: its fetch (once started), bytes received, bytes expected (0 while unknown).
  var files = new Map();
  var problems = new Map();
  var queue = [];
  var running = 0;
  var urgent = 0;

  // Reads the response's body as it arrives, counting its bytes; fails once no byte has come for
  // kStallMs, headers included.
  function download(address, entry) {
    var controller = new AbortController();
    var lastByte = performance.now();
    var watch = setInterval(function () {
      if (performance.now() - lastByte > kStallMs) controller.abort();
    }, 250);
    var stalled = 'no byte arrived for ' + kStallMs / 1000 + ' s';
    return fetch(address, { signal: controller.signal })
      .then(function (response) {
        lastByte = performance.now();
        if (!response.ok) throw new Error('HTTP ' + response.status + (response.statusText ? ' ' + response.statusText : ''));
        // Compressed answers give the compressed length; the bar then counts without a total.
        if (!response.headers.get('Content-Encoding')) entry.total = Number(response.headers.get('Content-Length')) || 0;
        var reader = response.body.getReader();
        var chunks = [];
        function read() {
          return reader.read().then(function (part) {
            if (part.done) return;
            lastByte = performance.now();
            chunks.push(part.value);
            entry.received += part.value.length;
            return read();
          });
        }
        return read().then(function () {
          var bytes = new Uint8Array(entry.received);
          var at = 0;
          chunks.forEach(function (chunk) { bytes.set(chunk, at); at += chunk.length; });
          return bytes;
        });
      })
      .catch(function (error) {
        throw new Error(controller.signal.aborted ? stalled : error.message || String(error));
      })
      .finally(function () { clearInterval(watch); });
  }

  function start(url) {
    var entry = files.get(url);
    if (entry.promise) return entry.promise;
    if (urls && !urls.has(url)) {
      files.delete(url);
      problems.set(url, 'not part of the site');
      return Promise.resolve(null);
    }
    running++;
    entry.promise = download(urls ? urls.get(url) : url, entry)
      .then(function (bytes) {
        problems.delete(url);
        return bytes;
      }, function (error) {
        problems.set(url, error.message + ' (' + (urls ? urls.get(url) : url) + ')');
        files.delete(url);
        return null;
      })
      .then(function (bytes) {
        running--;
        pump();
        return bytes;
      });
    return entry.promise;
  }

  function pump() {
    while (urgent === 0 && running < kParallelFetches && queue.length > 0) {
      var url = queue.shift();
      if (files.has(url) && !files.get(url).promise) start(url);
    }
  }

  function waiting(now) {
    window.dispatchEvent(new CustomEvent('showwaiting', { detail: now }));
  }

  function known(url) {
    if (!files.has(url)) files.set(url, { received: 0, total: 0 });
    return files.get(url);
  }

  return {
    // Fetches these files after those already asked for.
    prefetch: function (urls) {
      urls.forEach(function (url) {
        if (files.has(url)) return;
        known(url);
        queue.push(url);
      });
      pump();
    },
    // The file's bytes, or null when it cannot be fetched; needed now.
    get: function (url) {
      known(url);
      if (urgent++ === 0) waiting(true);
      return start(url).then(function (bytes) {
        if (--urgent === 0) waiting(false);
        pump();
        return bytes;
      });
    },
    // Why the file could not be fetched the last time it was asked for.
    problem: function (url) { return problems.get(url) || 'cannot fetch it'; },
    // Bytes of the file received so far and expected (0 while unknown).
    progress: function (url) {
      var entry = files.get(url);
      return entry ? { received: entry.received, total: entry.total } : { received: 0, total: 0 };
    },
  };
})();

// Whether the page's audio output runs: SDL makes it when the program opens its sound device.
Module['pageAudioRuns'] = function () {
  var sdl = Module['SDL2'];
  return !!(sdl && sdl.audioContext && sdl.audioContext.state === 'running');
};

// What plays, where and how loud, for the page and its tests to read (showState.sound).
Module['publishSound'] = function (url, position, audioRuns, failed, volume, mute) {
  Module['showState'] = Module['showState'] || {};
  Module['showState'].sound = {
    url: url, position: position, audioRuns: !!audioRuns, failed: !!failed, volume: volume, mute: !!mute,
  };
};

// The show's state as the viewer sees it (paused, captions, muted, volume, whether the viewer may
// leave, the slide, its title and the caption on screen), reported by the program whenever it
// changes: the page's controls and labels show it (showState.viewer and the "showstate" event).
Module['reportPlaybackState'] = function (state) {
  Module['showState'] = Module['showState'] || {};
  Module['showState'].viewer = state;
  window.dispatchEvent(new CustomEvent('showstate', { detail: state }));
};
