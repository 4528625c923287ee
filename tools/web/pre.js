// Runs before the game in the page: mounts the player's persistent folder (/data, kept in
// IndexedDB) and waits for its stored files before main starts; copies it back after
// every write, one copy at a time, and counts a write as saved only when its copy is done.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('tessel-data');
  FS.syncfs(true, function (err) {
    if (err) console.warn('tessel: stored data could not be read: ' + err);
    removeRunDependency('tessel-data');
  });
});

(function () {
  var storage = { requested: 0, saved: 0, failed: 0, busy: false };
  Module.tesselStorage = storage;
  function copy() {
    if (storage.busy) return;
    if (storage.saved >= storage.requested) {
      return;
    }
    storage.busy = true;
    var upTo = storage.requested;
    FS.syncfs(false, function (err) {
      storage.busy = false;
      if (err) {
        storage.failed++;
        console.warn('tessel: saving failed: ' + err);
      } else {
        storage.saved = upTo;
        console.log('tessel: saved');
      }
      // Writes made during the copy go out in the next one.
      if (storage.saved < storage.requested && !err) copy();
    });
  }
  // Called by the game after each completed file write (engine/io/FileUtils.cpp).
  Module.tesselPersist = function () {
    storage.requested++;
    setTimeout(copy, 0);
  };
  // True once every write so far has reached the persistent storage.
  Module.tesselAllSaved = function () {
    return !storage.busy && storage.saved >= storage.requested;
  };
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
