// The page around a program: fetches the game folder's files with a progress bar (compressed
// copies where the browser can unpack them), waits for the player's first click, tap or key
// (browsers let sound start only then), starts the program in the page's screen with the files
// in its virtual file system, plays its sounds through Web Audio, and says when it ended. On the
// way it fits the windows to the browser's window, turns touches into the clicks and right
// clicks the programs know, and lets the game start offline once it has been played here.
"use strict";

// What the page did, for the player's browser tools and the page's tests.
window.poteperiaPage = { state: "loading", sounds: [], said: [], audio: null, exit: null, errors: [],
                         scale: 1, centredOn: null, controls: null, instance: null,
                         loading: null, loadedAt: null, pressed: null, offline: null };

// The sound player that the program calls (ui/wasm/SoundModuleWasm.cpp): one sound at a time, each
// replacing the last, as on the desktop. Its audio context is made when `open` is called or the
// first sound is played: a context made while the files come slows the page's start (tens of
// milliseconds of the main thread for a browser's first), so it is made after (startPage,
// awaitFirstPress).
function makeSound(page) {
  let context = null;
  const open = () => {
    if (!context && !page.exit) {
      context = page.audio = new AudioContext();
      // A browser lets a context made after the player's first input start at once.
      if (page.pressed) context.resume();
    }
    return context;
  };
  let source = null;
  let playing = 0;  // counts requests, so that a late decoding does not start an old sound
  return {
    open,
    // The player's input: the context, if there is one, may start now.
    resume() {
      if (context && !page.exit) context.resume();
    },
    stop() {
      ++playing;
      if (source) {
        source.stop();
        source = null;
      }
    },
    play(name, bytes) {
      const context = open();
      if (!context) return;
      const request = playing;
      const file = name.split("/").pop();
      context.decodeAudioData(bytes).then(buffer => {
        if (request !== playing) return;
        source = context.createBufferSource();
        source.buffer = buffer;
        source.connect(context.destination);
        source.start();
        page.sounds.push({ file, seconds: buffer.duration, state: context.state,
                           at: performance.now() });
      }, error => {
        page.sounds.push({ file, error: String(error), at: performance.now() });
        this.alert();
      });
    },
    // The desktop's alert sound: a short tone.
    alert() {
      const context = open();
      if (!context) return;
      const tone = context.createOscillator();
      const level = context.createGain();
      level.gain.value = 0.2;
      tone.frequency.value = 880;
      tone.connect(level).connect(context.destination);
      tone.start();
      tone.stop(context.currentTime + 0.15);
      page.sounds.push({ file: "(alert)", state: context.state, at: performance.now() });
    },
  };
}

// The build's list of files (build.json, written with the web folder): each one's size and,
// where a gzip copy lies beside it (name.gz), that copy's size. A folder without the list loads
// the plain files.
async function readBuild() {
  try {
    const response = await fetch("build.json");
    if (response.ok) return await response.json();
  } catch (error) {
    // Counted as a folder without the list.
  }
  return { build: "", files: {} };
}

// How much of the files has come, for the progress bar: bytes as they arrive, of the sizes that
// the build's list gives (`total` is 0 when it gives none).
function makeLoading(build, shown) {
  const unpacks = typeof DecompressionStream === "function";
  const counts = new Map();
  const loading = {
    build, unpacks, total: 0, done: 0,
    packed: path => Boolean(unpacks && build.files[path]?.packed),
    expect(path) {
      const file = build.files[path];
      if (file) loading.total += loading.packed(path) ? file.packed : file.size;
    },
    // A new try of `path`: what its last try counted no longer counts.
    restart(path) {
      loading.done -= counts.get(path) ?? 0;
      counts.set(path, 0);
    },
    // `path` has come whole: it counts as the list has it, also when the browser has unpacked
    // it on the way and counted more.
    settle(path) {
      const file = build.files[path];
      if (!file) return;
      loading.add(path, (loading.packed(path) ? file.packed : file.size) - counts.get(path));
    },
    add(path, bytes) {
      counts.set(path, (counts.get(path) ?? 0) + bytes);
      loading.done += bytes;
      shown(loading);
    },
  };
  return loading;
}

// The bytes of `path` as a stream, fetched from its gzip copy where there is one: unpacked here
// when the host sent the copy as it lies, as it is when the host told the browser that it is
// compressed (the browser has unpacked it then). The stream is null when the site has no such
// file; any other failure throws. `whole` is called once the stream has been read to its end.
async function fetchStream(loading, path, whole = () => {}) {
  loading.restart(path);
  const packed = loading.packed(path);
  let response = await fetch(packed ? path + ".gz" : path);
  if (packed && response.status === 404) response = await fetch(path);
  if (response.status === 404) return null;
  if (!response.ok) throw new Error(`${path}: HTTP ${response.status}`);
  const reader = response.body.getReader();
  const first = await reader.read();
  const head = first.done ? new Uint8Array() : first.value;
  const asItLies = head[0] === 0x1f && head[1] === 0x8b;
  // Bytes unpacked by the browser count as the share of the copy that they stand for.
  const file = loading.build.files[path];
  const share = packed && !asItLies && file ? file.packed / file.size : 1;
  const counted = chunk => {
    loading.add(path, chunk.byteLength * share);
    return chunk;
  };
  let stream = new ReadableStream({
    start(controller) {
      if (first.done) {
        loading.settle(path);
        whole();
        controller.close();
      } else {
        controller.enqueue(counted(first.value));
      }
    },
    async pull(controller) {
      const { done, value } = await reader.read();
      if (done) {
        loading.settle(path);
        whole();
        controller.close();
      } else {
        controller.enqueue(counted(value));
      }
    },
    cancel(reason) { return reader.cancel(reason); },
  });
  if (loading.unpacks && asItLies) stream = stream.pipeThrough(new DecompressionStream("gzip"));
  return stream;
}

// The program's build for this browser, as the name of its .wasm file (its script has the same
// name, ending in .js): where the engine can suspend WebAssembly itself (JSPI:
// WebAssembly.Suspending and WebAssembly.promising) the build linked with it, a third smaller;
// elsewhere the build with asyncify, which runs in every engine. The choice is recorded in
// window.poteperiaPage (`build`, `wasm`); only the chosen build is fetched.
function programFile(settings) {
  const jspi = typeof WebAssembly.Suspending === "function" &&
               typeof WebAssembly.promising === "function";
  const wasm = settings.program + (jspi ? "-jspi" : "") + ".wasm";
  Object.assign(window.poteperiaPage, { build: jspi ? "jspi" : "asyncify", wasm });
  return wasm;
}

// Whether the game folder's file `name` is fetched only once the program has started (on the
// pages of the game and the album, settings.picturesLater): the pictures, which the programs
// read once they are under way (the event pictures after the briefing, the endings' at the end,
// the album's at a button), so that the logo does not wait for them. A program that asks for
// one before it has come waits for it (ui/FilesWasm.cpp).
function fetchedLater(name) {
  return /\.bmp$/i.test(name);
}

// Loads the script `src` into the page.
function loadScript(src) {
  return new Promise((resolve, reject) => {
    const script = document.createElement("script");
    script.src = src;
    script.onload = resolve;
    script.onerror = () => reject(new Error(src));
    document.head.appendChild(script);
  });
}

// Fetches `path`; null when the site does not have it, as a file missing from the game folder.
async function fetchFile(loading, path) {
  const stream = await fetchStream(loading, path);
  return stream ? new Uint8Array(await new Response(stream).arrayBuffer()) : null;
}

// Fetches `path` while the program runs, trying again a few times, a little later each time,
// should it not come (a connection lost for a moment); null when it cannot be had, which the
// program then finds missing.
async function fetchLater(loading, path) {
  for (let attempt = 1; ; ++attempt) {
    try {
      return await fetchFile(loading, path);
    } catch (error) {
      if (attempt === 5) return null;
      await new Promise(resolve => setTimeout(resolve, 250 * 2 ** attempt));
    }
  }
}

// The program, compiled as it comes; `whole` is called once its bytes have come, or cannot.
async function compileProgram(loading, settings, whole) {
  const file = programFile(settings);
  try {
    const stream = await fetchStream(loading, file, whole);
    if (!stream) throw new Error(`${file}: HTTP 404`);
    const response = new Response(stream, { headers: { "Content-Type": "application/wasm" } });
    if (WebAssembly.compileStreaming) return await WebAssembly.compileStreaming(response);
    return await WebAssembly.compile(await response.arrayBuffer());
  } finally {
    whole();
  }
}

// Runs each of `jobs` (name, function) until all have succeeded: a job that fails is named in
// `failed`, which waits for the player to try again, and only the failed ones run again.
async function runAll(jobs, failed) {
  const results = new Map();
  for (;;) {
    const left = jobs.filter(([name]) => !results.has(name));
    const errors = [];
    await Promise.all(left.map(async ([name, job]) => {
      try {
        results.set(name, await job());
      } catch (error) {
        errors.push([name, error]);
      }
    }));
    if (!errors.length) return results;
    await failed(errors);
  }
}

// Adds the style of the windows' frames (`css`) to the toolkit's part of the page `screen`, as
// soon as the toolkit has made it.
function styleFrames(screen, css) {
  const add = () => {
    const root = screen.querySelector("#qt-shadow-container")?.shadowRoot;
    if (!root) return false;
    const style = document.createElement("style");
    style.textContent = css;
    root.appendChild(style);
    return true;
  };
  if (add()) return;
  const watch = new MutationObserver(() => { if (add()) watch.disconnect(); });
  watch.observe(screen, { childList: true });
}

// The toolkit's windows in the page's screen (its shadow tree), once the toolkit has made them.
const toolkitWindows = screen =>
  [...(screen.querySelector("#qt-shadow-container")?.shadowRoot?.querySelectorAll(".qt-window") ?? [])];

// Fits the programs' windows to the browser's window (`main`): the page's screen is the browser's
// window divided by a factor, and every window is drawn scaled by that factor about the screen's
// corner, so that the whole shows as a desktop of that size scaled down. The factor is the
// largest, never above 1, that shows whole every window of the current stage (the windows
// shown since the last time all shown windows were new ones), measured from the centre that the
// windows are centred on (ui/WindowFrameWasm.cpp keeps them centred as the screen changes). On a
// phone held upright, where the windows would need their smallest text (12 px) drawn below
// 10 px, the page asks the player to turn it; turned, the same windows show larger.
function fitWindows(page, main, screen, turn) {
  const readable = 10 / 12;
  let stage = new Map();  // window's id -> its half extents from the screen's centre
  const apply = () => {
    const width = main.clientWidth, height = main.clientHeight;
    let across = 0, down = 0;
    for (const extent of stage.values()) {
      across = Math.max(across, extent.across);
      down = Math.max(down, extent.down);
    }
    const factor = Math.min(1, across ? width / 2 / across : 1, down ? height / 2 / down : 1);
    page.scale = factor;
    const wide = `${Math.ceil(width / factor)}px`, high = `${Math.ceil(height / factor)}px`;
    if (screen.style.width !== wide || screen.style.height !== high) {
      screen.style.width = wide;
      screen.style.height = high;
      // The toolkit reads its screen's size again only when told (or when the browser's
      // window changes).
      page.instance?.qtResizeContainerElement?.(screen);
    }
    screen.style.setProperty("--page-scale", String(factor));
    turn.hidden = !(factor < readable && height > width && page.state !== "ended");
  };
  const measure = () => {
    const windows = toolkitWindows(screen);
    for (const w of windows) {
      const origin = `${-(parseFloat(w.style.left) || 0)}px ${-(parseFloat(w.style.top) || 0)}px`;
      if (w.style.transformOrigin !== origin) w.style.transformOrigin = origin;
    }
    const centred = page.centredOn;
    if (!centred) return;
    const shown = windows.filter(w => w.style.display === "block");
    if (shown.length && !shown.some(w => stage.has(w.id))) stage = new Map();
    const x = Math.floor(centred.width / 2), y = Math.floor(centred.height / 2);
    for (const w of shown) {
      const left = parseFloat(w.style.left) || 0, top = parseFloat(w.style.top) || 0;
      // One pixel more each way, for the toolkit's rounding of its places.
      stage.set(w.id, { across: Math.max(x - left, left + w.offsetWidth - x) + 1,
                        down: Math.max(y - top, top + w.offsetHeight - y) + 1 });
    }
    apply();
  };
  let pending = false;
  const soon = () => {
    if (pending) return;
    pending = true;
    queueMicrotask(() => { pending = false; measure(); });
  };
  // Only the windows themselves count (their places, sizes, showing and hiding), not what the
  // toolkit changes inside them as it draws.
  const isWindow = node => node.classList?.contains("qt-window");
  const watch = new MutationObserver(records => {
    if (records.some(record => record.type === "attributes" ? isWindow(record.target)
        : [...record.addedNodes, ...record.removedNodes].some(isWindow))) soon();
  });
  const follow = () => {
    const root = screen.querySelector("#qt-shadow-container")?.shadowRoot;
    if (!root) return false;
    watch.observe(root, { subtree: true, childList: true, attributes: true,
                          attributeFilter: ["style", "class"] });
    return true;
  };
  if (!follow()) {
    const wait = new MutationObserver(() => { if (follow()) { wait.disconnect(); soon(); } });
    wait.observe(screen, { childList: true });
  }
  new ResizeObserver(apply).observe(main);
  window.addEventListener("resize", apply);
  // The windows' centre moves when the toolkit has followed a change of the screen: the program
  // sets it (ui/wasm/WindowFrameWasm.cpp), and setting it measures again. Nothing runs while
  // nothing changes.
  let centredOn = page.centredOn;
  Object.defineProperty(page, "centredOn", {
    enumerable: true,
    get: () => centredOn,
    set: value => { centredOn = value; soon(); },
  });
  apply();
}

// The toolkit finds where a pointer is on its screen from the event's place in its target
// (offsetX, offsetY) and the target's place on the page, which a scaled window scales but the
// place in the target does not: the place in the target is given here as the toolkit would
// find it unscaled.
function keepPointerPlaces(page, screen) {
  const place = event => {
    if (page.scale === 1) return;
    const target = event.composedPath()[0];
    if (!(target instanceof Element)) return;
    const origin = screen.getBoundingClientRect(), box = target.getBoundingClientRect();
    const offsetX = (event.clientX - origin.left) / page.scale - (box.left - origin.left);
    const offsetY = (event.clientY - origin.top) / page.scale - (box.top - origin.top);
    Object.defineProperty(event, "offsetX", { value: offsetX, configurable: true });
    Object.defineProperty(event, "offsetY", { value: offsetY, configurable: true });
  };
  for (const type of ["pointerdown", "pointermove", "pointerup", "pointercancel", "pointerover",
                      "pointerout", "pointerenter", "pointerleave", "wheel", "dragstart",
                      "dragover", "drop", "dragend", "dragleave"])
    screen.addEventListener(type, place, true);
}

// Touches as a player expects them on a phone: a tap is a left click, a long press (held still
// for half a second) a right click and not also a left one, a touch that moves drags with the
// left button. The toolkit gets them as mouse presses, made here when the touch has shown what
// it is; it never sees the touch itself, so a touch that the browser cancels (a system gesture)
// leaves no press behind: a press already made is released away from every window.
function takeTouches(screen) {
  const hold = 500, still = 10;
  let touch = null;
  let sending = false;
  // The toolkit captures the pointer of each press; a press made here may belong to a pointer
  // that the browser no longer has, whose capture means nothing.
  for (const name of ["setPointerCapture", "releasePointerCapture"]) {
    const real = Element.prototype[name];
    Element.prototype[name] = function (id) {
      try {
        return real.call(this, id);
      } catch (error) {
        if (!sending) throw error;
      }
    };
  }
  const send = (type, x, y, button, buttons) => {
    sending = true;
    try {
      touch.target.dispatchEvent(new PointerEvent(type, {
        bubbles: true, composed: true, cancelable: true, pointerId: 1, pointerType: "mouse",
        isPrimary: true, clientX: x, clientY: y, screenX: x, screenY: y, button, buttons }));
    } finally {
      sending = false;
    }
  };
  const longPress = () => {
    touch.kind = "right";
    send("pointerdown", touch.x, touch.y, 2, 2);
  };
  const handle = event => {
    if (event.pointerType !== "touch") return;
    event.stopImmediatePropagation();
    event.preventDefault();
    if (event.type === "pointerdown") {
      if (touch) return;  // a second finger: the programs know one pointer only
      touch = { id: event.pointerId, target: event.composedPath()[0], x: event.clientX,
                y: event.clientY, kind: "waiting" };
      touch.timer = setTimeout(longPress, hold);
      return;
    }
    if (!touch || event.pointerId !== touch.id) return;
    const x = event.clientX, y = event.clientY;
    if (event.type === "pointermove") {
      if (touch.kind === "waiting" && Math.hypot(x - touch.x, y - touch.y) > still) {
        clearTimeout(touch.timer);
        touch.kind = "drag";
        send("pointerdown", touch.x, touch.y, 0, 1);
      }
      if (touch.kind === "drag") send("pointermove", x, y, -1, 1);
      return;
    }
    clearTimeout(touch.timer);
    if (event.type === "pointerup") {
      if (touch.kind === "waiting") {
        send("pointerdown", touch.x, touch.y, 0, 1);
        send("pointerup", touch.x, touch.y, 0, 0);
      } else if (touch.kind === "drag") {
        send("pointerup", x, y, 0, 0);
      } else {
        send("pointerup", touch.x, touch.y, 2, 0);
      }
    } else if (event.type === "pointercancel") {
      // Far off the screen: the toolkit takes it at the screen's corner, on no control.
      if (touch.kind === "drag") send("pointerup", -1e5, -1e5, 0, 0);
      else if (touch.kind === "right") send("pointerup", -1e5, -1e5, 2, 0);
    }
    touch = null;
  };
  for (const type of ["pointerdown", "pointermove", "pointerup", "pointercancel"])
    screen.addEventListener(type, handle, true);
  screen.addEventListener("contextmenu", event => event.preventDefault(), true);
}

// The player's first click, tap or key on the page, which lets sound start: browsers start an
// audio context only after the player's own input, some (WebKit's) only within seconds of it. The
// context is made once the program has drawn its first window (startPage), or at its first
// sound, and at the latest a second after the press, should the files still be coming then. The
// press may come while they are, from a player who does not wait for the button: the game then
// starts as soon as they have come. While the page asks to try again, the keys and clicks are its
// button's. The press is recorded in poteperiaPage.pressed: when, and in which of the page's
// states.
function awaitFirstPress(page, cover) {
  const sound = makeSound(page);
  const pressed = new Promise(resolve => {
    const go = event => {
      if (page.state === "failed") return;
      event.preventDefault();
      window.removeEventListener("keydown", go, true);
      cover.removeEventListener("click", go, true);
      page.pressed = { at: performance.now(), state: page.state };
      sound.resume();
      setTimeout(sound.open, 1000);
      resolve();
    };
    // Taken before the page's own buttons, so that the retry button's press stays its own.
    window.addEventListener("keydown", go, true);
    cover.addEventListener("click", go, true);
  });
  return { pressed, pressedYet: () => page.pressed !== null, sound };
}

// Offline play: the service worker (service-worker.js, written with the web folder) keeps every
// file of this build in a cache named by the build, once the files have come here, so that the
// next start needs no network; a new build's worker fetches the whole new build before it takes
// over. The page says how far it is in poteperiaPage.offline.
function keepOffline(page) {
  if (!("serviceWorker" in navigator) || !window.isSecureContext) {
    page.offline = "unavailable";
    return;
  }
  navigator.serviceWorker.addEventListener("message", event => {
    if (event.data?.cached) page.offline = event.data;
  });
  // The worker keeps only the build that this engine runs (programFile).
  navigator.serviceWorker.register(`service-worker.js?build=${page.build}`).then(() => {
    page.offline = page.offline ?? "registered";
    navigator.serviceWorker.ready.then(ready => ready.active?.postMessage("cached?"));
  }, error => { page.offline = "failed: " + error; });
}

async function startPage(settings) {
  const page = window.poteperiaPage;
  const main = document.querySelector("main");
  const cover = document.getElementById("cover");
  const status = document.getElementById("cover-status");
  const progress = document.getElementById("progress");
  const start = document.getElementById("start");
  const retry = document.getElementById("retry");
  const screen = document.getElementById("screen");
  const say = text => { status.textContent = text; };
  keepPointerPlaces(page, screen);
  takeTouches(screen);
  const player = settings.sound ? awaitFirstPress(page, cover) : null;

  // The game folder (files/), the fonts and Qt's Japanese words; the game's folder also holds
  // the album's page, by which the game knows that the album is there.
  const later = settings.picturesLater ? settings.files.filter(fetchedLater) : [];
  const wanted = settings.files.filter(name => !later.includes(name))
    .map(name => ["/game/" + name, "files/" + name]);
  if (settings.files.length) {
    wanted.push(["/fonts/poteperia-pgothic.ttf", "fonts/poteperia-pgothic.ttf"],
                ["/fonts/poteperia-gothic.ttf", "fonts/poteperia-gothic.ttf"],
                ["/fonts/poteperia-pmincho.ttf", "fonts/poteperia-pmincho.ttf"],
                ["/translations/qtbase_ja.qm", "translations/qtbase_ja.qm"]);
  }
  if (settings.program === "poteperia") wanted.push(["/game/ppAlbum.html", "ppAlbum.html"]);
  const megabytes = bytes => (bytes / 1e6).toFixed(1);
  const loading = makeLoading(await readBuild(), now => {
    const done = Math.min(now.done, now.total || now.done);
    progress.value = now.total ? done / now.total : 0;
    say(now.total ? `読み込んでいます… ${megabytes(done)} / ${megabytes(now.total)} MB`
                  : `読み込んでいます… ${megabytes(done)} MB`);
  });
  page.loading = loading;
  for (const path of [programFile(settings), "frames.css", ...wanted.map(([, path]) => path)])
    loading.expect(path);
  // The program is compiled while its files come and the page waits for the player, so that it
  // starts at once on the first key. A file that cannot be fetched (no network, a server's
  // error) is named, and the player tries again.
  const script = programFile(settings).replace(/\.wasm$/, ".js");
  // The page's main thread hands the program's bytes to the compiler as they come, and nothing
  // else it does may hold them up: the other files are fetched once they have come (the
  // compiler still has work then), the program's script, which is needed as early, with them.
  let programCame;
  const came = new Promise(resolve => { programCame = resolve; });
  const afterProgram = job => async () => {
    await came;
    return job();
  };
  const jobs = [["module", () => compileProgram(loading, settings, programCame)],
                ["script", () => loadScript(script)],
                ["frames", afterProgram(() => fetchFile(loading, "frames.css"))],
                ...wanted.map(([inside, path]) =>
                  [inside, afterProgram(() => fetchFile(loading, path))])];
  const finished = runAll(jobs, errors => {
    page.state = "failed";
    page.failures = errors.map(([name, error]) => `${name}: ${error}`);
    const files = errors.map(([name]) => name === "module" ? programFile(settings) :
                                         name === "script" ? script :
                                         name === "frames" ? "frames.css" : name.split("/").pop());
    say(`読み込めませんでした（${files.join("、")}）。通信を確かめて、もう一度読み込んでください。`);
    retry.hidden = false;
    retry.focus();
    return new Promise(resolve => {
      retry.onclick = () => {
        retry.hidden = true;
        retry.onclick = null;
        page.state = "loading";
        resolve();
      };
    });
  });
  // Measuring the page lays it out: only once the files are on their way.
  fitWindows(page, main, screen, document.getElementById("turn"));
  const results = await finished;
  page.loadedAt = performance.now();
  const module = results.get("module"), frames = results.get("frames");
  const files = wanted.map(([inside]) => [inside, results.get(inside)]);
  progress.hidden = true;
  const font = results.get("/fonts/poteperia-pgothic.ttf");
  if (font) document.fonts.add(new FontFace("Poteperia PGothic", font));

  const config = {
    qt: {
      entryFunction: window[settings.program + "_entry"],
      module,
      containerElements: [screen],
      onLoaded: () => { if (page.state === "starting") page.state = "running"; },
      onExit: exit => ended(exit),
    },
    preRun: [instance => {
      page.instance = instance;
      const FS = instance.FS;
      for (const folder of ["/game", "/fonts", "/translations"]) FS.mkdir(folder);
      for (const [inside, bytes] of files) {
        if (bytes === null) continue;
        FS.writeFile(inside, bytes);
        if (inside.endsWith(".html")) FS.chmod(inside, 0o755);
      }
      FS.chdir("/game");
    }],
    arguments: settings.arguments ?? [],
    print: text => console.log(text),
    printErr: text => { console.warn(text); page.errors.push(text); },
  };
  config.poteperiaEnded = code => ended({ code, crashed: false });
  config.poteperiaComing = page.coming = new Set(later.map(name => name.toLowerCase()));
  if (player) config.poteperiaSound = player.sound;
  if (frames) styleFrames(screen, new TextDecoder().decode(frames));
  // The keys the programs take are theirs, not the page's: Space does not scroll, Tab does not
  // leave the screen; F2 moves between the windows (ui/wasm/WindowFrameWasm.cpp).
  screen.addEventListener("keydown", event => {
    if ([" ", "Tab", "Enter", "ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "Backspace",
         "F2"].includes(event.key)) event.preventDefault();
  }, true);

  // Until the player's first click, tap or key the program starts behind the cover, as far as its
  // first window (ui/wasm/EventLoopWasm.cpp), so that the logo comes at once on the key; one that
  // came while the files were coming lets it go straight on.
  config.poteperiaCoverUp = Boolean(player && !player.pressedYet());
  player?.pressed.then(() => {
    config.poteperiaCoverUp = false;
    config.poteperiaCoverDown?.();
  });
  const running = qtLoad(config).then(() => true, error => {
    ended({ text: String(error), crashed: true });
    return false;
  });
  if (player && !player.pressedYet()) {
    page.state = "cover";
    say("");
    start.hidden = false;
    start.focus();
  }
  await player?.pressed;
  cover.hidden = true;
  // The focus goes into the program's screen, where the keys are the program's.
  screen.focus();
  if (page.state !== "ended") page.state = "starting";
  if (!await running) return;
  if (page.state === "starting") page.state = "running";
  // The program has started: the audio context and the pictures once its first window has been
  // drawn (the frame after the one that shows it) and the page is idle, or at once when the
  // program waits for one (ui/wasm/FilesWasm.cpp). One the site lacks stays missing. Then the
  // build is kept for offline play, downloading what the page has not fetched.
  await new Promise(resolve => {
    config.poteperiaAwaited = resolve;
    const idle = () => {
      if (window.requestIdleCallback) requestIdleCallback(resolve, { timeout: 500 });
      else setTimeout(resolve, 100);
    };
    const look = () => {
      if (page.exit || toolkitWindows(screen).some(w => w.style.display === "block"))
        requestAnimationFrame(() => requestAnimationFrame(idle));
      else requestAnimationFrame(look);
    };
    look();
  });
  config.poteperiaAwaited = null;
  player?.sound.open();
  Promise.all(later.map(name =>
    fetchLater(loading, "files/" + name).then(bytes => {
      if (bytes !== null && !page.exit) config.FS.writeFile("/game/" + name, bytes);
      config.poteperiaComing.delete(name.toLowerCase());
    }))).then(() => keepOffline(page));
}

function ended(exit) {
  const page = window.poteperiaPage;
  if (page.exit) return;
  page.exit = exit;
  page.state = "ended";
  // The program has opened another page in its place (the album): nothing to say here.
  if (page.leaving && !exit.crashed) return;
  if (page.audio) page.audio.close();
  document.getElementById("cover").hidden = true;
  document.getElementById("screen").hidden = true;
  document.getElementById("turn").hidden = true;
  const box = document.getElementById("ended");
  document.getElementById("ended-status").textContent =
      exit.crashed ? "止まってしまいました: " + (exit.text || "") :
      exit.code ? "終わりました（" + exit.code + "）。" : "終わりました。";
  box.hidden = false;
  const again = document.getElementById("again");
  again.onclick = () => window.location.reload();
  again.focus();
}
