// The page around the game: the loading bar, the command line from the address, and what a
// phone needs (full screen and landscape on the first tap, the system back button as Escape).
'use strict';
(function () {
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var fill = document.getElementById('fill');
  var statusLine = document.getElementById('status');
  var started = performance.now();

  // ?args=--world%201%20--level%205%20--bot passes a command line, as on a desktop;
  // ?replay=run.txt watches a recorded run (a file beside the page, or any address it may read).
  var params = new URLSearchParams(location.search);
  var args = params.get('args');
  var argv = args ? args.match(/"[^"]*"|\S+/g).map(function (a) { return a.replace(/^"|"$/g, ''); }) : [];
  var replay = params.get('replay');
  if (replay) argv.push('--replay', '/replay.txt');

  window.Module = {
    canvas: canvas,
    arguments: argv,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.error(text); },
    // emscripten reports "Downloading data... (loaded/total)" while the bundle comes in.
    setStatus: function (text) {
      var m = text.match(/\((\d+(?:\.\d+)?)\/(\d+)\)/);
      if (m) fill.style.width = (100 * Number(m[1]) / Number(m[2])).toFixed(1) + '%';
      if (text) statusLine.textContent = m ? 'Yükleniyor…' : text;
    },
    onRuntimeInitialized: function () {
      fill.style.width = '100%';
      loading.style.display = 'none';
      window.yokusStartMilliseconds = performance.now() - started;
      canvas.focus();
    },
  };
  window.addEventListener('error', function (e) { statusLine.textContent = 'Hata: ' + e.message; });

  function startGame() {
    var script = document.createElement('script');
    script.src = 'yokus.js';
    document.body.appendChild(script);
  }
  if (replay) {
    fetch(replay).then(function (response) {
      if (!response.ok) throw new Error(replay + ': ' + response.status);
      return response.text();
    }).then(function (text) {
      Module.preRun = [function () { Module.FS.writeFile('/replay.txt', text); }];
      startGame();
    }).catch(function (e) { statusLine.textContent = 'Hata: ' + e.message; console.error('yokus: ' + e.message); });
  } else {
    startGame();
  }

  // Browsers allow full screen, a locked orientation and sound only from a user's gesture.
  function firstTap() {
    window.removeEventListener('pointerdown', firstTap, true);
    window.removeEventListener('touchstart', firstTap, true);
    var root = document.documentElement;
    var request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!request || document.fullscreenElement) return;
    Promise.resolve(request.call(root, { navigationUI: 'hide' })).then(function () {
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
    }).catch(function () { /* a desktop browser or a refusal: play in the page as it is */ });
  }
  window.addEventListener('pointerdown', firstTap, true);
  window.addEventListener('touchstart', firstTap, true);

  // A phone's back button steps back in the page's history: it becomes the game's Escape.
  history.pushState({ yokus: true }, '');
  window.addEventListener('popstate', function () {
    history.pushState({ yokus: true }, '');
    ['keydown', 'keyup'].forEach(function (type) {
      window.dispatchEvent(new KeyboardEvent(type, { key: 'Escape', code: 'Escape', keyCode: 27, which: 27, bubbles: true }));
    });
  });
})();
