// The page around the game's WebAssembly module: the loading bar, saving in the browser, sound and
// full screen on the first touch, pausing while the page is hidden, and a hook for scripted tests.
// Loaded before the module's own script, which picks up the `Module` object made here.
(function () {
  'use strict';

  // The game's canvas in its own pixels (portrait); the module letterboxes it into the page.
  const CANVAS_WIDTH = 720;
  const CANVAS_HEIGHT = 1280;
  // Saves live here, on IndexedDB; the game keeps its preferences under $XDG_DATA_HOME.
  const DATA_FOLDER = '/data';
  const SCRIPT_FILE = '/tmp/page-script.txt';
  // A file where the folder of saves would be: the game cannot create its store there, says so
  // on the screen as it does on the desktop, and plays on without saving.
  const NO_STORAGE = '/no-storage';

  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const bar = document.getElementById('bar');
  const statusLine = document.getElementById('status');
  const logBox = document.getElementById('log');
  // Tests drive the page with synthetic touches, which never count as a gesture for full screen.
  const testing = params.has('script') || params.has('test');

  const hook = {
    log: [],
    storage: { persistent: false, reason: 'not mounted yet', flushes: 0, pending: false },
    started: false,
  };
  window.pocketDuels = hook;

  function Log(text) {
    hook.log.push(text);
    logBox.textContent += text + '\n';
    console.log(text);
  }

  // ---- loading bar: the module's bytes and its data package, as one bar ----
  const downloads = { wasm: [0, 0], data: [0, 0] };

  function ShowProgress() {
    const loaded = downloads.wasm[0] + downloads.data[0];
    const total = downloads.wasm[1] + downloads.data[1];
    if (total > 0) bar.style.width = Math.min(100, (100 * loaded) / total).toFixed(1) + '%';
  }

  function SetStatus(text) {
    const progress = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (progress) {
      downloads.data = [Number(progress[1]), Number(progress[2])];
      ShowProgress();
      statusLine.textContent = 'Loading pictures and sounds…';
    } else if (text) {
      statusLine.textContent = text;
    }
  }

  function Fail(reason) {
    loading.classList.remove('done');
    loading.classList.add('failed');
    statusLine.textContent = 'The game could not start: ' + reason;
    Log('page: the game could not start: ' + reason);
  }

  function ModuleFile(extension) {
    const script = document.querySelector('script[src$=".js"]:not([data-page])');
    return script ? script.getAttribute('src').replace(/\.js$/, extension) : 'index' + extension;
  }

  // Streams the module with progress, where the server tells its length.
  async function FetchWithProgress(url, slot) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(url + ': ' + response.status + ' ' + response.statusText);
    const total = Number(response.headers.get('Content-Length')) || 0;
    downloads[slot] = [0, total];
    if (!response.body || !total) return new Uint8Array(await response.arrayBuffer());
    const bytes = new Uint8Array(total);
    const reader = response.body.getReader();
    let offset = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      bytes.set(value, offset);
      offset += value.length;
      downloads[slot][0] = offset;
      ShowProgress();
    }
    return bytes;
  }

  function InstantiateWasm(imports, receive) {
    FetchWithProgress(ModuleFile('.wasm'), 'wasm')
      .then((bytes) => WebAssembly.instantiate(bytes, imports))
      .then((result) => receive(result.instance, result.module))
      .catch((error) => Fail(String(error)));
    return {};
  }

  // ---- saving: IndexedDB under the file system, read before the game starts ----
  function WithoutStorage(reason) {
    hook.storage.persistent = false;
    hook.storage.reason = reason;
    Module.FS.writeFile(NO_STORAGE, '');
    Module.ENV.XDG_DATA_HOME = NO_STORAGE;
    Log('page: storage: ' + reason);
  }

  function MountStorage() {
    const FS = Module.FS;
    const idbfs = FS.filesystems && FS.filesystems.IDBFS;
    FS.mkdirTree ? FS.mkdirTree(DATA_FOLDER) : FS.mkdir(DATA_FOLDER);
    Module.ENV.XDG_DATA_HOME = DATA_FOLDER;
    if (!idbfs || typeof indexedDB === 'undefined' || params.get('storage') === 'off') {
      WithoutStorage('this browser keeps no storage for the page');
      return;
    }
    FS.mount(idbfs, {}, DATA_FOLDER);
    Module.addRunDependency('pd-storage');
    try {
      FS.syncfs(true, (error) => {
        if (error) {
          FS.unmount(DATA_FOLDER);
          WithoutStorage('cannot read the saved games: ' + error);
        } else {
          hook.storage.persistent = true;
          hook.storage.reason = '';
          Log('page: storage: ready');
        }
        Module.removeRunDependency('pd-storage');
      });
    } catch (error) {  // IndexedDB refused outright (some private modes)
      FS.unmount(DATA_FOLDER);
      WithoutStorage('cannot read the saved games: ' + error);
      Module.removeRunDependency('pd-storage');
    }
  }

  // Copies the file system's changes to IndexedDB. Calls made while a copy runs are folded into
  // one more copy after it, so that the last committed change always reaches the disk.
  let flushing = false;
  let flushAgain = false;

  function FlushStorage() {
    if (!hook.storage.persistent) return;
    if (flushing) {
      flushAgain = true;
      return;
    }
    flushing = true;
    hook.storage.pending = true;
    Module.FS.syncfs(false, (error) => {
      flushing = false;
      hook.storage.flushes += 1;
      if (error) Log('page: storage: cannot save: ' + error);
      if (flushAgain) {
        flushAgain = false;
        FlushStorage();
      } else {
        hook.storage.pending = false;
      }
    });
  }

  // ---- the scripted player: finger lines become touch events, the rest goes to the game ----
  const scriptText = (params.get('script') || '').replace(/;/g, '\n');
  const fingerLines = [];
  const gameLines = [];

  function SplitScript(text, fingers, others) {
    for (const raw of text.split('\n')) {
      const line = raw.replace(/#.*/, '').trim();
      if (!line) continue;
      const words = line.split(/\s+/);
      const time = Number(words[0]);
      const touch = ParseTouch(words.slice(1));
      if (Number.isFinite(time) && touch) fingers.push({ time, ...touch });
      else others.push(line);
    }
    fingers.sort((a, b) => a.time - b.time);
  }

  // "press X Y", "release X Y", "finger N down|move X Y", "finger N up [X Y]".
  function ParseTouch(words) {
    const at = (i) => ({ x: Number(words[i]), y: Number(words[i + 1]) });
    if (words[0] === 'press' || words[0] === 'release') {
      return { id: 0, phase: words[0] === 'press' ? 'down' : 'up', ...at(1) };
    }
    if (words[0] === 'finger' && ['down', 'move', 'up'].includes(words[2])) {
      return { id: Number(words[1]), phase: words[2], ...at(3) };
    }
    return null;
  }

  function WriteScript() {
    if (!params.has('script')) return;
    SplitScript(scriptText, fingerLines, gameLines);
    Module.FS.mkdirTree ? Module.FS.mkdirTree('/tmp') : null;
    Module.FS.writeFile(SCRIPT_FILE, gameLines.join('\n') + '\n');
    Module.arguments.push('--script', SCRIPT_FILE);
    Log('page: script: ' + fingerLines.length + ' touch events, ' + gameLines.length + ' lines for the game');
  }

  // Canvas pixels (origin bottom left, y up) to page coordinates, through the letterbox.
  function ClientPoint(x, y) {
    const rect = canvas.getBoundingClientRect();
    const scale = Math.min(rect.width / CANVAS_WIDTH, rect.height / CANVAS_HEIGHT);
    const left = rect.left + (rect.width - CANVAS_WIDTH * scale) / 2;
    const top = rect.top + (rect.height - CANVAS_HEIGHT * scale) / 2;
    return { clientX: left + x * scale, clientY: top + (CANVAS_HEIGHT - y) * scale };
  }

  const activeTouches = new Map();

  function Touch(phase, id, x, y) {
    const last = activeTouches.get(id);
    const point = Number.isFinite(x) && Number.isFinite(y) ? ClientPoint(x, y) : last;
    if (!point) return;
    const touch = new window.Touch({ identifier: id, target: canvas, ...point, pageX: point.clientX,
                                     pageY: point.clientY, radiusX: 8, radiusY: 8, force: 1 });
    if (phase === 'up') activeTouches.delete(id);
    else activeTouches.set(id, point);
    const others = [...activeTouches.entries()].filter(([other]) => other !== id)
      .map(([other, p]) => new window.Touch({ identifier: other, target: canvas, ...p, pageX: p.clientX, pageY: p.clientY }));
    const current = phase === 'up' ? others : others.concat([touch]);
    const type = { down: 'touchstart', move: 'touchmove', up: 'touchend' }[phase];
    canvas.dispatchEvent(new TouchEvent(type, { bubbles: true, cancelable: true, touches: current,
                                                targetTouches: current, changedTouches: [touch] }));
  }
  hook.touch = Touch;

  // Times count from the call; resolves once the last line is played.
  function PlayFingers(lines) {
    return new Promise((done) => {
      if (!lines.length) return done();
      const start = performance.now();
      let next = 0;
      const step = () => {
        const now = (performance.now() - start) / 1000;
        while (next < lines.length && lines[next].time <= now) {
          const line = lines[next++];
          Touch(line.phase, line.id, line.x, line.y);
        }
        if (next < lines.length) requestAnimationFrame(step);
        else done();
      };
      requestAnimationFrame(step);
    });
  }

  // For tests that wait for the game to show something first: finger lines only, played from now.
  hook.play = (text) => {
    const fingers = [];
    const others = [];
    SplitScript(String(text).replace(/;/g, '\n'), fingers, others);
    if (others.length) return Promise.reject(new Error('only finger lines can be played: ' + others[0]));
    return PlayFingers(fingers);
  };

  // ---- the first touch: sound and full screen need one; pausing while hidden ----
  function AudioContextOfModule() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }

  function WakeSound() {
    const context = AudioContextOfModule();
    if (context && context.state === 'suspended' && !document.hidden) context.resume().catch(() => {});
  }

  let askedFullscreen = false;

  function GoFullscreen() {
    if (askedFullscreen || testing) return;
    askedFullscreen = true;
    const standalone = matchMedia('(display-mode: standalone), (display-mode: fullscreen)').matches;
    const page = document.documentElement;
    if (standalone || document.fullscreenElement || !page.requestFullscreen) return;
    page.requestFullscreen({ navigationUI: 'hide' })
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('portrait'))
      .catch(() => {});  // refused or unsupported: the page stays as it is
  }

  function OnGesture() {
    WakeSound();
    GoFullscreen();
    canvas.focus({ preventScroll: true });
  }

  function OnVisibility() {
    const context = AudioContextOfModule();
    if (document.hidden) {
      if (Module.pauseMainLoop) Module.pauseMainLoop();
      if (context && context.state === 'running') context.suspend().catch(() => {});
      FlushStorage();
      Log('page: hidden, paused');
    } else {
      if (Module.resumeMainLoop) Module.resumeMainLoop();
      WakeSound();
      Log('page: shown, resumed');
    }
  }

  // Activation counts on touchend, click and keydown; touchstart alone does not unlock sound.
  for (const type of ['touchend', 'pointerup', 'click', 'keydown']) {
    window.addEventListener(type, OnGesture, { capture: true, passive: true });
  }
  document.addEventListener('visibilitychange', OnVisibility);
  window.addEventListener('pagehide', FlushStorage);
  // No scrolling, pinching or double-tap zoom anywhere on the page.
  document.addEventListener('touchmove', (event) => event.preventDefault(), { passive: false });
  document.addEventListener('gesturestart', (event) => event.preventDefault());

  // ---- the module ----
  const extra = (params.get('args') || '').split(/\s+/).filter(Boolean);

  window.Module = {
    canvas,
    arguments: extra,
    print: Log,
    printErr: Log,
    setStatus: SetStatus,
    instantiateWasm: InstantiateWasm,
    preRun: [MountStorage, WriteScript],
    onRuntimeInitialized() {
      hook.started = true;
      bar.style.width = '100%';
      loading.classList.add('done');
      Log('page: started');
      PlayFingers(fingerLines);
    },
    onAbort: (what) => Fail(String(what)),
    onExit: (status) => Log('page: the game ended (status ' + status + ')'),
    pdFlushStorage: FlushStorage,
  };
  window.addEventListener('error', (event) => { if (!hook.started) Fail(event.message); });
})();
