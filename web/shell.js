// Runs inside the page's program before it starts (emcc --pre-js): the saved game kept in
// IndexedDB, and the page's own pause, since a browser never quits a game.
if (typeof window !== 'undefined' && typeof indexedDB !== 'undefined') {
  // SDL_GetPrefPath answers a folder under /libsdl: the data folder lives in IndexedDB there.
  Module.preRun = [].concat(Module.preRun || [], function () {
    // One tab plays at a time, as one process does on a data folder: a second tab's older copy
    // of the saved game would overwrite the first one's newer saves.
    if (navigator.locks) {
      addRunDependency('pinnet-one-tab');
      navigator.locks.request('pinnet-game', { ifAvailable: true }, function (lock) {
        if (!lock) {
          if (Module.showMessage) Module.showMessage('Pinnet is open in another tab. Close that one, then reload this page to play here.');
          return;
        }
        removeRunDependency('pinnet-one-tab');
        return new Promise(function () {});  // held until the page goes
      });
    }
    FS.mkdir('/libsdl');
    FS.mount(IDBFS, {}, '/libsdl');
    addRunDependency('pinnet-saved-game');
    FS.syncfs(true, function (err) {
      if (err) console.error('the saved game could not be read from IndexedDB: ' + err);
      removeRunDependency('pinnet-saved-game');
    });
  });

  // After each save the data folder goes to IndexedDB, one copy at a time: a save made while a
  // copy runs is copied right after it. The copy takes the files as they are at its start, and
  // the stores keep nothing beside the database between commits.
  var saving = false, saveAgain = false;
  Module.pinnetSaving = function () { return saving || saveAgain; };
  Module.pinnetSaveData = function () {
    if (saving) { saveAgain = true; return; }
    saving = true;
    FS.syncfs(false, function (err) {
      saving = false;
      if (err) console.error('the saved game could not be written to IndexedDB: ' + err);
      if (saveAgain) { saveAgain = false; Module.pinnetSaveData(); }
    });
  };

  // A hidden page, one that lost focus or one being closed may never run another frame, so the
  // game pauses (and saves) at once, not at its next frame.
  var pageShown = function (shown) {
    if (Module.calledRun && Module._pinnet_page_shown) Module._pinnet_page_shown(shown ? 1 : 0);
  };
  document.addEventListener('visibilitychange', function () { pageShown(document.visibilityState === 'visible'); });
  window.addEventListener('pagehide', function () { pageShown(false); });
  window.addEventListener('blur', function () { pageShown(false); });
  window.addEventListener('focus', function () { pageShown(document.visibilityState === 'visible'); });
}

// Browsers start sound only after a gesture: the first tap, click or key resumes it.
if (typeof document !== 'undefined') {
  var resumeAudio = function () {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === 'suspended') context.resume();
  };
  ['pointerdown', 'touchend', 'keydown'].forEach(function (name) { document.addEventListener(name, resumeAudio, true); });
}
