// The page's side of the program, loaded before it.
//
// The site's files that the program fetches while it runs (sounds, captions, pictures), each fetched
// once and kept. Files asked for ahead of time are fetched a few at a time in the order asked, so
// that what the show needs first arrives first; a file the program asks for at once jumps the
// queue. A file that cannot be fetched counts as missing and is tried afresh when next asked for.
// The page maps the site's files, by the names the program asks for, to their URLs, whose names carry
// their content's hash so that the browser may keep them (Module.siteFileUrls): a file not on the
// map is missing at once, without a request that the browser would report as failed.
Module['siteFiles'] = (function () {
  var kParallelFetches = 3;
  var urls = Module['siteFileUrls'] ? new Map(Object.entries(Module['siteFileUrls'])) : null;
  var files = new Map();
  var queue = [];
  var running = 0;

  function start(url) {
    var entry = files.get(url);
    if (entry.promise) return entry.promise;
    if (urls && !urls.has(url)) {
      files.delete(url);
      return Promise.resolve(null);
    }
    running++;
    entry.promise = fetch(urls ? urls.get(url) : url)
      .then(function (response) {
        if (!response.ok) return null;
        return response.arrayBuffer().then(function (buffer) { return new Uint8Array(buffer); });
      })
      .catch(function () { return null; })
      .then(function (bytes) {
        running--;
        if (bytes === null) files.delete(url);
        pump();
        return bytes;
      });
    return entry.promise;
  }

  function pump() {
    while (running < kParallelFetches && queue.length > 0) {
      var url = queue.shift();
      if (files.has(url) && !files.get(url).promise) start(url);
    }
  }

  return {
    // Fetches these files after those already asked for.
    prefetch: function (urls) {
      urls.forEach(function (url) {
        if (files.has(url)) return;
        files.set(url, {});
        queue.push(url);
      });
      pump();
    },
    // The file's bytes, or null when it cannot be fetched.
    get: function (url) {
      if (!files.has(url)) files.set(url, {});
      return start(url);
    },
    // The same, or -1 when it cannot be fetched, -2 when it has not arrived within limitMs.
    getWithin: function (url, limitMs) {
      var late = new Promise(function (resolve) {
        setTimeout(function () { resolve(-2); }, limitMs);
      });
      return Promise.race([this.get(url).then(function (bytes) { return bytes || -1; }), late]);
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
