// Runs before the game in the page: mounts the player's persistent folder (/data, kept in
// IndexedDB) and waits for its stored files before main starts; copies what changed back
// after every write, and counts a write as saved only once its IndexedDB transaction has
// completed. The page (shell.html) decides whether this tab may write at all: one tab at a
// time holds the data lock, and a tab that lost it writes nothing more.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  if (Module.tesselNoStorage) return;  // the player chose to play without saving
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('tessel-data');
  FS.syncfs(true, function (err) {
    if (err) console.warn('tessel: stored data could not be read: ' + err);
    Module.tesselStorage.rememberStored();
    removeRunDependency('tessel-data');
  });
});

(function () {
  var DATA = '/data';
  var STORE = 'FILE_DATA';  // IDBFS's object store: one record per path
  var storage = { requested: 0, saved: 0, failed: 0, busy: 0, scheduled: false };
  // The modification time in IndexedDB of every path there, as far as this tab knows.
  var stored = {};
  Module.tesselStorage = storage;

  function mayWrite() {
    return !Module.tesselNoStorage && Module.tesselWriter !== false;
  }
  function localEntries() {
    var entries = null;
    IDBFS.getLocalSet({ mountpoint: DATA }, function (err, set) {
      if (err) console.warn('tessel: the data folder could not be listed: ' + err);
      else entries = set.entries;
    });
    return entries;
  }
  storage.rememberStored = function () {
    var entries = localEntries() || {};
    stored = {};
    for (var p in entries) stored[p] = entries[p].timestamp.getTime();
  };

  // One IndexedDB transaction with every file changed since the last copy (all of them
  // when all is true), committed at once: started while the tab closes, it still reaches
  // the database, which a copy of several round trips (IDBFS's own syncfs) would not.
  function copy(all) {
    storage.scheduled = false;
    if (!mayWrite()) return;
    var upTo = storage.requested;
    var entries = localEntries();
    var db = IDBFS.dbs[DATA];
    if (!entries || !db) {
      storage.failed++;
      return;
    }
    var changed = [];
    var removed = [];
    var stamps = {};
    for (var p in entries) {
      stamps[p] = entries[p].timestamp.getTime();
      if (all || stored[p] !== stamps[p]) changed.push(p);
    }
    for (var q in stored) {
      if (!(q in entries)) removed.push(q);
    }
    if (!changed.length && !removed.length) {
      if (!storage.busy && upTo > storage.saved) storage.saved = upTo;
      return;
    }
    var tx;
    try {
      tx = db.transaction([STORE], 'readwrite');
      var files = tx.objectStore(STORE);
      // Folders before the files in them; files removed before their folders.
      changed.sort().forEach(function (path) {
        IDBFS.loadLocalEntry(path, function (err, entry) {
          if (err) throw err;
          files.put(entry, path);
        });
      });
      removed.sort().reverse().forEach(function (path) {
        files.delete(path);
      });
    } catch (e) {
      storage.failed++;
      console.warn('tessel: saving failed: ' + e);
      if (tx) tx.abort();
      return;
    }
    storage.busy++;
    tx.oncomplete = function () {
      storage.busy--;
      changed.forEach(function (path) { stored[path] = stamps[path]; });
      removed.forEach(function (path) { delete stored[path]; });
      if (upTo > storage.saved) storage.saved = upTo;
      console.log('tessel: saved');
    };
    tx.onabort = function () {
      storage.busy--;
      storage.failed++;
      console.warn('tessel: saving failed: ' + (tx.error || 'aborted'));
      // What was not written stays changed and goes out with the next copy.
    };
    if (tx.commit) tx.commit();
  }

  // Called by the game after each completed file write (engine/io/FileUtils.cpp) and each
  // appended history line (engine/io/LineFile.cpp).
  Module.tesselPersist = function () {
    storage.requested++;
    if (storage.scheduled) return;
    storage.scheduled = true;
    setTimeout(function () { copy(false); }, 0);
  };
  // True once every write so far has reached the persistent storage.
  Module.tesselAllSaved = function () {
    return storage.busy === 0 && !storage.scheduled && storage.saved >= storage.requested;
  };

  // The tab is being hidden, reloaded or closed: the game stores its unfinished game as
  // leaving its screen does and writes the settings, and the copy starts before the page
  // can be gone. visibilitychange comes first on a phone (switching apps, then the system
  // may end the tab unasked); pagehide on a reload or a closed tab.
  function keepNow() {
    if (!Module.calledRun || !mayWrite()) return;
    try {
      Module._tessel_web_keep();
    } catch (e) {
      console.warn('tessel: the game could not be kept: ' + e);
    }
    // Every file: a write in the same millisecond as the last copy has an unchanged time.
    copy(true);
  }
  // (This file runs in the game's worker threads too, which have no page to watch.)
  if (typeof document === 'object') {
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') keepNow();
    });
    window.addEventListener('pagehide', keepNow);
  }
})();

// When the runtime was up (wasm compiled, data unpacked), for the load-time numbers.
Module.onRuntimeInitialized = function () {
  Module.tesselRuntimeMs = performance.now();
};

// The page's handles for tests and tools: the same JSON scene dump as headless mode, and
// the frame costs of the browser loop (force: every frame draws the whole scene).
Module.tesselDump = function () {
  var ptr = Module._tessel_web_dump();
  if (!ptr) return null;
  var text = UTF8ToString(ptr);
  Module._free(ptr);
  return JSON.parse(text);
};
Module.tesselFrameStats = function (reset) {
  var s = {
    frames: Module._tessel_web_frame_stats(0),
    drawn: Module._tessel_web_frame_stats(1),
    meanMs: Module._tessel_web_frame_stats(2),
    maxMs: Module._tessel_web_frame_stats(3)
  };
  if (reset) Module._tessel_web_frame_stats(4);
  return s;
};
Module.tesselForceRedraw = function (on) {
  Module._tessel_web_frame_stats(on ? 5 : 6);
};

// The sounds are not needed to draw the first screen, so they come in a second download,
// tessel-late.data (tools/web/pack-late.py), fetched once the game has drawn its first frame
// (engine/web/WebPage.cpp calls this); the game starts the music asked for meanwhile when
// they arrive. Layout: a 4-byte little-endian length, a JSON list of [path, size], the bytes.
Module.tesselLoadLate = function () {
  if (Module.tesselLateState) return;
  Module.tesselLateState = 'loading';
  var name = 'tessel-late.data';
  var url = Module.locateFile ? Module.locateFile(name, '') : name;
  fetch(url).then(function (response) {
    if (!response.ok) throw new Error('HTTP ' + response.status);
    return response.arrayBuffer();
  }).then(function (buffer) {
    var length = new DataView(buffer).getUint32(0, true);
    var index = JSON.parse(new TextDecoder().decode(new Uint8Array(buffer, 4, length)));
    var at = 4 + length;
    index.forEach(function (entry) {
      var path = entry[0];
      FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
      FS.writeFile(path, new Uint8Array(buffer, at, entry[1]));
      at += entry[1];
    });
    Module.tesselLateState = 'arrived';
    Module._tessel_web_files_arrived();
  }).catch(function (e) {
    Module.tesselLateState = 'failed';
    console.warn('tessel: the sounds could not be loaded (' + e.message + '); playing without them');
  });
};
