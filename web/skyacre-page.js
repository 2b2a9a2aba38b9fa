// The page around the game: its files kept in IndexedDB, the first tap's full screen, the
// offline worker. Read by skyacre.js through `Module`.
'use strict';

var Module = (function () {
  const status = document.getElementById('status');
  const canvas = document.getElementById('canvas');
  let syncing = false;
  let again = false;

  const module = {
    canvas: canvas,
    // The game asks after each change made lasting; the test waits until savesKept catches up.
    savesRequested: 0,
    savesKept: 0,
    firstFrameMs: null,
    probed: null,
    preRun: [function () {
      FS.mkdir('/data');
      FS.mount(IDBFS, {}, '/data');
      FS.mkdir('/cache');
      ENV.SKYACRE_DATA_DIR = '/data';
      ENV.SKYACRE_CACHE_DIR = '/cache';
      addRunDependency('data-folder');
      FS.syncfs(true, function (err) {
        if (err) console.error('skyacre: the saved game cannot be read from this browser', err);
        removeRunDependency('data-folder');
      });
    }],
    print: function (text) { console.log(text); },
    printErr: function (text) { console.error(text); },
    setStatus: function (text) { if (text) status.textContent = text; },
    onFirstFrame: function () {
      module.firstFrameMs = performance.now();
      status.hidden = true;
    },
    // The menu's Exit: what is kept is in IndexedDB already; a tap starts the game again.
    stopped: false,
    onQuit: function () {
      module.stopped = true;
      canvas.style.display = 'none';
      status.textContent = 'Your farms are kept in this browser. Tap to play again.';
      status.hidden = false;
      window.addEventListener('pointerup', function () { location.reload(); }, { once: true });
    },
    persistData: function () {
      module.savesRequested++;
      if (syncing) {
        again = true;
        return;
      }
      keep();
    },
  };

  // One IndexedDB transaction at a time, each a whole picture of the folder at one instant: every
  // file is read and put in the same turn of the page's loop, so no thread of the game's writes
  // between them, and a transaction that fails stores nothing. (FS.syncfs lists the files a turn
  // before it reads them, and commits what it read when one of them has gone meanwhile.)
  function keep() {
    syncing = true;
    const upTo = module.savesRequested;
    const mount = FS.lookupPath('/data').node.mount;
    IDBFS.getRemoteSet(mount, function (err, remote) {
      if (err) return kept(err);
      try {
        IDBFS.getLocalSet(mount, function (e, local) {
          if (e) throw e;
          const tx = remote.db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
          const store = tx.objectStore(IDBFS.DB_STORE_NAME);
          Object.keys(local.entries).sort().forEach(function (path) {
            IDBFS.loadLocalEntry(path, function (e2, entry) {
              if (e2) throw e2;
              store.put(entry, path);
            });
          });
          Object.keys(remote.entries).forEach(function (path) {
            if (!local.entries[path]) store.delete(path);
          });
          tx.oncomplete = function () { kept(null, upTo); };
          tx.onabort = function () { kept(tx.error || new Error('transaction aborted')); };
        });
      } catch (e) {
        kept(e);
      }
    });
  }

  function kept(err, upTo) {
    syncing = false;
    if (err) {
      console.error('skyacre: the game cannot be kept in this browser', err);
    } else {
      module.savesKept = upTo;
    }
    if (again) {
      again = false;
      keep();
    }
  }

  // A phone's keyboard types into a field of the page, not into the canvas: the game says when it
  // wants text, and what the keyboard types goes to it as text. Keys with a character of their
  // own (a real keyboard), Enter and the keys SDL takes whole reach the game through SDL already.
  const keys = document.getElementById('keys');
  let keyHadText = false;
  module.textInput = function (on) {
    if (on) {
      // One space, so that the keyboard's delete has something to delete (and says so).
      keys.value = ' ';
      keys.focus({ preventScroll: true });
    } else {
      keys.blur();
    }
  };
  keys.addEventListener('keydown', function (e) { keyHadText = e.key.length === 1; });
  keys.addEventListener('input', function (e) {
    const app = module.skyacreApp;
    if (e.inputType && e.inputType.startsWith('delete')) {
      if (!keyHadText) module.ccall('skyacre_key', null, ['number', 'string'], [app, 'Backspace']);
    } else if (e.data && !keyHadText) {
      module.ccall('skyacre_text', null, ['number', 'string'], [app, e.data]);
    }
    keyHadText = false;
    keys.value = ' ';
  });

  // Browsers allow full screen only from a tap; SDL resumes its sound on the same tap.
  function firstTap() {
    const root = document.documentElement;
    if (root.requestFullscreen && !document.fullscreenElement) {
      root.requestFullscreen({ navigationUI: 'hide' }).catch(function () {});
    }
    window.removeEventListener('pointerup', firstTap);
  }
  window.addEventListener('pointerup', firstTap);

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(function (err) {
      console.warn('skyacre: no offline copy', err);
    });
  }
  return module;
})();
