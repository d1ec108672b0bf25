// The page around a program: fetches the game folder's files, waits for the player's first click
// or key (browsers let sound start only then), starts the program in the page's screen with the
// files in its virtual file system, plays its sounds through Web Audio, and says when it ended.
"use strict";

// What the page did, for the player's browser tools and the page's tests.
window.poteperiaPage = { state: "loading", sounds: [], said: [], audio: null, exit: null, errors: [] };

// The sound player that the program calls (ui/SoundModuleWasm.cpp): one sound at a time, each
// replacing the last, as on the desktop.
function makeSound(page) {
  const context = new AudioContext();
  page.audio = context;
  let source = null;
  let playing = 0;  // counts requests, so that a late decoding does not start an old sound
  return {
    stop() {
      ++playing;
      if (source) {
        source.stop();
        source = null;
      }
    },
    play(name, bytes) {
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

// The program's build for this browser, as the name of its .wasm file (its script has the same
// name, ending in .js): where the engine can suspend WebAssembly itself (JSPI:
// WebAssembly.Suspending and WebAssembly.promising) the build linked with it, a third smaller;
// elsewhere the build with asyncify, which runs in every engine. The choice is recorded in
// window.poteperiaPage (`build`, `wasm`); only the chosen build is fetched.
function programWasm(settings) {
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
async function fetchFile(path) {
  const response = await fetch(path);
  if (!response.ok) return null;
  return new Uint8Array(await response.arrayBuffer());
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

async function startPage(settings) {
  const page = window.poteperiaPage;
  const cover = document.getElementById("cover");
  const status = document.getElementById("cover-status");
  const start = document.getElementById("start");
  const screen = document.getElementById("screen");
  const say = text => { status.textContent = text; };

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
  // The program is compiled while its files come and the page waits for the player, so that it
  // starts at once on the first key.
  const wasm = programWasm(settings);
  const module = WebAssembly.compileStreaming(fetch(wasm));
  // Making the sound player's audio context takes the browser tens of milliseconds: it is made
  // now, suspended until the player's key, rather than after it.
  const sound = settings.sound ? makeSound(page) : null;
  let files, frames;
  try {
    [files, frames] = await Promise.all([
      Promise.all(wanted.map(async ([inside, path]) => [inside, await fetchFile(path)])),
      fetchFile("frames.css"), module, loadScript(wasm.replace(/\.wasm$/, ".js"))]);
  } catch (error) {
    say("読み込めませんでした: " + error);
    page.state = "failed";
    return;
  }

  // Sound may start only from the player's own click or key.
  if (settings.sound) {
    page.state = "cover";
    say("");
    start.hidden = false;
    start.focus();
    await new Promise(resolve => {
      const go = event => {
        event.preventDefault();
        page.audio.resume();
        window.removeEventListener("keydown", go, true);
        start.removeEventListener("click", go);
        resolve();
      };
      window.addEventListener("keydown", go, true);
      start.addEventListener("click", go);
    });
  }
  const config = {
    qt: {
      entryFunction: window[settings.program + "_entry"],
      module,
      containerElements: [screen],
      onLoaded: () => { page.state = "running"; },
      onExit: exit => ended(exit),
    },
    preRun: [instance => {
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
  if (sound) config.poteperiaSound = sound;
  if (frames) styleFrames(screen, new TextDecoder().decode(frames));
  cover.hidden = true;
  page.state = "starting";
  // The keys the programs take are theirs, not the page's: Space does not scroll, Tab does not
  // leave the screen.
  screen.addEventListener("keydown", event => {
    if ([" ", "Tab", "Enter", "ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "Backspace"]
        .includes(event.key)) event.preventDefault();
  }, true);
  try {
    await qtLoad(config);
    // The program waits for the first time: the pictures now. One the site lacks stays missing.
    for (const name of later) {
      fetchFile("files/" + name).catch(() => null).then(bytes => {
        if (bytes !== null && !page.exit) config.FS.writeFile("/game/" + name, bytes);
        config.poteperiaComing.delete(name.toLowerCase());
      });
    }
  } catch (error) {
    ended({ text: String(error), crashed: true });
  }
}

function ended(exit) {
  const page = window.poteperiaPage;
  if (page.exit) return;
  page.exit = exit;
  page.state = "ended";
  // The program has opened another page in its place (the album): nothing to say here.
  if (page.leaving && !exit.crashed) return;
  if (page.audio) page.audio.close();
  document.getElementById("screen").hidden = true;
  const box = document.getElementById("ended");
  document.getElementById("ended-status").textContent =
      exit.crashed ? "止まってしまいました: " + (exit.text || "") :
      exit.code ? "終わりました（" + exit.code + "）。" : "終わりました。";
  box.hidden = false;
  const again = document.getElementById("again");
  again.onclick = () => window.location.reload();
  again.focus();
}
