// Runs inside the game's script, before the game starts: the save folder lives in IndexedDB.
// It is read back before main() and written out after each change to the save (the game calls
// Module.yokusFlushSaves) and whenever the page is hidden or closed.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/saves');
  FS.mount(IDBFS, {}, '/saves');
  addRunDependency('saves');
  FS.syncfs(true, function (error) {
    if (error) console.error('yokus: the saved game could not be read from the browser: ' + error);
    removeRunDependency('saves');
  });
});

(function () {
  var writing = false, again = false;
  Module['savesFlushed'] = 0;  // how many writes finished: the browser tests wait on it
  Module['yokusFlushSaves'] = function () {
    if (writing) { again = true; return; }
    writing = true;
    FS.syncfs(false, function (error) {
      writing = false;
      if (error) console.error('yokus: the game could not be saved in the browser: ' + error);
      Module['savesFlushed']++;
      if (again) { again = false; Module['yokusFlushSaves'](); }
    });
  };
  if (typeof document !== 'undefined') {
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden' && runtimeInitialized) Module['yokusFlushSaves']();
    });
    window.addEventListener('pagehide', function () { if (runtimeInitialized) Module['yokusFlushSaves'](); });
  }
})();
