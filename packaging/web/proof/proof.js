// Plays the web pages in a browser engine as a player does, with keys and clicks, and checks
// what the player sees and hears: the windows the page shows (the toolkit's windows in the page,
// by their names, places and activation), what the page says to a screen reader (its live
// region), the sounds started through Web Audio, and how the program ended.
//
// Usage: node proof.js [--engine=E] play URL SHOTS          a whole game, then the album it opens
//        node proof.js [--engine=E] fault URL SHOTS ROW     one spoiled file (ROW: program file kind)
//        node proof.js [--engine=E] layouts URL SHOTS       every window's texts in the page's fonts
//        node proof.js [--engine=E] late URL SHOTS          the album's pictures held back on their way
//        node proof.js tree URL SHOTS                       a whole game read from Chromium's
//                                                           accessibility tree
// E is chromium (the default), firefox or webkit (engines.js). Prints one line a check; exits 1
// on the first failure.
//
// POTEPERIA_PROOF_NO_JSPI=1 takes JSPI away from Chromium (WebAssembly.Suspending and
// WebAssembly.promising deleted before the page's scripts run), as in a browser without it.
// Every page is checked to have been given the build for its engine (packaging/web/loader.js):
// the one linked with JSPI in Debian 13's Chromium, Firefox and WebKitGTK, which all have it,
// the asyncify one where it is taken away, and to have fetched no other program.
"use strict";
const fs = require("fs");
const path = require("path");
const { openEngine } = require("./engines.js");

const engineName = /^--engine=(.*)$/.exec(process.argv[2] ?? "")?.[1];
const [command, baseUrl, shots, ...rest] = process.argv.slice(engineName ? 3 : 2);
const withoutJspi = process.env.POTEPERIA_PROOF_NO_JSPI === "1";
fs.mkdirSync(shots, { recursive: true });
const started = Date.now();
const note = text => console.log(`  [${((Date.now() - started) / 1000).toFixed(1)} s] ${text}`);
class Failure extends Error {}
const fail = text => { throw new Failure(text); };

// The page in the engine, by the few operations that engines.js gives in each.
let page;

// The toolkit's windows in the page: name, whether shown and active, outer place and size.
async function windows() {
  return page.evaluate(() => {
    const screen = document.getElementById("screen");
    const root = screen.querySelector("#qt-shadow-container")?.shadowRoot;
    if (!root) return [];
    const origin = screen.getBoundingClientRect();
    // A window never activated is not marked inactive either: where the keys go to a window, that
    // one alone is the active one.
    const focused = root.activeElement?.closest(".qt-window") ?? null;
    return [...root.querySelectorAll(".qt-window")].map(w => {
      const r = w.getBoundingClientRect();
      // The title's colour, its bar's dimming and the colours behind it (the bar's own, or
      // the window's where the bar has none).
      const bar = w.querySelector(".title-bar"), title = w.querySelector(".window-name");
      const barStyle = bar ? getComputedStyle(bar) : null;
      const behind = barStyle ? `${barStyle.backgroundColor} ${barStyle.backgroundImage}` : "";
      const colours = (behind.match(/rgba?\([^)]*\)/g) ?? [])
        .filter(c => !/^rgba\(.*,\s*0\)$/.test(c));
      const titleStyle = {
        colour: title ? getComputedStyle(title).color : "",
        font: title ? getComputedStyle(title).fontFamily : "",
        opacity: barStyle ? Number(barStyle.opacity) : 1,
        behind: colours.length ? colours : [getComputedStyle(w).backgroundColor],
      };
      // The title bar's icon: the programs' own (a PNG the toolkit encodes) or the toolkit's.
      const icon = bar?.querySelector(".image-button img")?.getAttribute("src")?.slice(0, 22) ?? "";
      return { id: w.id, name: w.querySelector(".window-name")?.textContent ?? "", titleStyle, icon,
               shown: w.style.display === "block",
               active: !w.classList.contains("inactive") && (!focused || focused === w),
               framed: !w.classList.contains("frameless"),
               left: Math.round(r.left - origin.left), top: Math.round(r.top - origin.top),
               width: Math.round(r.width), height: Math.round(r.height) };
    });
  });
}

async function until(what, test, seconds) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const result = await test();
    if (result) return result;
    if (Date.now() > deadline) fail(`${what} within ${seconds} s`);
    await page.wait(20);
  }
}

const named = (name, list) => list.find(w => w.shown && name.test(w.name));
const waitWindow = (name, seconds = 30) =>
  until(`no window named ${name}`, async () => named(name, await windows()), seconds);
const waitGone = (name, seconds = 30) =>
  until(`the window named ${name} did not go`, async () => !named(name, await windows()), seconds);
const waitActive = (name, seconds = 30) =>
  until(`the window named ${name} was not activated`, async () => {
    const w = named(name, await windows());
    return w && w.active ? w : null;
  }, seconds);
// Whether the window named `name` is active, or graduation has come, which ends the days.
const graduation = /^卒業式$/;
const activeOrGraduation = (name, what, seconds) => until(what, async () => {
  const list = await windows();
  if (named(graduation, list)) return "graduation";
  const w = named(name, list);
  return w && w.active ? "active" : null;
}, seconds);
const pageState = () => page.evaluate(() => ({ state: poteperiaPage.state, exit: poteperiaPage.exit,
  sounds: poteperiaPage.sounds, audio: poteperiaPage.audio?.state, errors: poteperiaPage.errors }));

// What the page has said to a screen reader, from line `from` on.
const said = (from = 0) => page.evaluate(n => poteperiaPage.said.slice(n), from);
async function listen(pattern, from, seconds = 30) {
  return until(`the page did not say ${pattern}`, async () => {
    const lines = await said(from);
    const i = lines.findIndex(line => pattern.test(line));
    return i < 0 ? null : { line: lines[i], next: from + i + 1 };
  }, seconds);
}

async function shot(name) {
  const file = path.join(shots, `${name}.png`);
  await page.screenshot(file, "main");
  return file;
}

// The screen the game centres on: the page's, as large as the browser's window.
let screenSize = { width: 1024, height: 768 };
function expectCentred(w) {
  const left = Math.round((screenSize.width - w.width) / 2);
  const top = Math.round((screenSize.height - w.height) / 2);
  if (Math.abs(w.left - left) > 1 || Math.abs(w.top - top) > 1)
    fail(`${w.name} is at ${w.left},${w.top} (${w.width}x${w.height}); centred is ${left},${top}`);
}

// A frame's title as readable as on a desktop: at least 4.5 to 1 (the contrast asked of text
// on the web) against every colour behind it, its bar's dimming included, in the page's font;
// beside it the game's icon.
function expectReadableTitle(w) {
  const rgb = text => (text.match(/[\d.]+/g) ?? []).slice(0, 3).map(Number);
  const luminance = ([r, g, b]) => {
    const linear = c => (c /= 255) <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
  };
  const { colour, font, opacity, behind } = w.titleStyle;
  for (const back of behind.map(rgb)) {
    // What the eye sees of the title through its bar's dimming.
    const seen = rgb(colour).map((c, i) => opacity * c + (1 - opacity) * back[i]);
    const [light, dark] = [luminance(seen), luminance(back)].sort((a, b) => b - a);
    const ratio = (light + 0.05) / (dark + 0.05);
    if (ratio < 4.5)
      fail(`the title of ${w.name} is ${colour} at opacity ${opacity} on rgb(${back}): contrast ${ratio.toFixed(2)}`);
  }
  if (!/Poteperia PGothic/.test(font)) fail(`the title of ${w.name} is drawn in ${font}`);
  if (w.icon !== "data:image/png;base64,")
    fail(`the title bar of ${w.name} shows ${w.icon ? `${w.icon}…` : "no icon"}, not the game's icon`);
}

// The build the page chose and fetched, against the one for this engine.
async function expectBuild() {
  const { engineHasJspi, build, wasm, fetched } = await until("the page chose no build", () =>
    page.evaluate(() => {
      // A program fetched as its gzip copy counts as the program.
      const fetched = performance.getEntriesByType("resource")
        .map(e => new URL(e.name).pathname.replace(/\.gz$/, "")).filter(p => p.endsWith(".wasm"));
      const wasm = window.poteperiaPage?.wasm;
      return wasm && fetched.some(p => p.endsWith("/" + wasm)) && {
        engineHasJspi: typeof WebAssembly.Suspending === "function",
        build: poteperiaPage.build, wasm, fetched };
    }), 30);
  // Debian 13's three engines all have JSPI (WebKitGTK 2.50 too, unlike Safari today).
  const wanted = withoutJspi ? "asyncify" : "jspi";
  if (engineHasJspi !== (wanted === "jspi")) fail(`the engine ${engineHasJspi ? "has" : "lacks"} JSPI`);
  if (build !== wanted || /-jspi\.wasm$/.test(wasm) !== (wanted === "jspi"))
    fail(`given ${wasm} (recorded as the ${build} build); this engine wants the ${wanted} build`);
  const others = fetched.filter(p => !p.endsWith("/" + wasm));
  if (others.length) fail(`fetched ${others.join(", ")} besides ${wasm}`);
  note(`the ${build} build: ${wasm}, the only program fetched`);
}

async function open(url, withSound) {
  // The runtime leaves the page by an exception when the program ends or its start routine
  // returns to the event loop; anything else is an error.
  page.onPageError(error => {
    if (!["unwind", "ExitStatus"].includes(error.message) && !/^ExitStatus/.test(error.name))
      console.log(`  page error: ${error.message}`);
  });
  await page.goto(url);
  screenSize = await page.evaluate(() => {
    const screen = document.getElementById("screen");
    return { width: screen.clientWidth, height: screen.clientHeight };
  });
  await expectBuild();
  if (!withSound) return;
  await until("the page did not offer to start", async () =>
    (await pageState()).state === "cover", 60);
  // The audio context comes only after the player's first input, which browsers want, and
  // after the program's first window, which does not wait for it.
  const audio = (await pageState()).audio;
  if (audio) fail(`the page made its audio context (${audio}) before the player's first input`);
  await shot("cover");
}

async function play() {
  await open(baseUrl, true);
  // The player's first key starts the program, and with it the sound.
  await page.press("Enter");
  const logo = await waitWindow(/^Pelkano$/, 20);
  expectCentred(logo);
  if (logo.framed) fail("the logo has a frame");
  const jingle = await until("no jingle in Web Audio", async () => {
    const state = await pageState();
    return state.sounds.find(s => s.file === "PLDEMO.WAV");
  }, 10);
  // Firefox may start the jingle while its audio output is still opening (Web Audio
  // "suspended"), then runs it a moment later; the jingle is heard from then on.
  const asked = Date.now();
  await until(`the jingle's Web Audio (${jingle.state} when it started) did not run`, async () =>
    (await pageState()).audio === "running", 10);
  const audio = jingle.state === "running" ? "running" :
    `${jingle.state} at its start, running ${((Date.now() - asked) / 1000).toFixed(1)} s later`;
  note(`the logo is centred at ${logo.left},${logo.top}; the jingle plays (${jingle.seconds.toFixed(1)} s, Web Audio ${audio})`);
  await page.wait(1000);
  await shot("logo");
  // Shift at the logo cuts the jingle off with the silent sound.
  await page.press("Shift");
  const cut = await until("Shift did not cut the jingle off", async () =>
    (await pageState()).sounds.find(s => s.file === "Dummy.wav"), 10);
  note(`Shift played ${cut.file} in the jingle's place`);

  // The opening sings its first verse, then the title waits; R replays it with the next verse.
  const refrain = /^♪ぽぉ～てぇ～ぺぇ～りぃ～あぁ～～$/;
  let heard = await listen(/^♪遅刻遅刻と　パンくわえ～$/, 0, 40);
  await shot("opening");
  heard = await listen(refrain, heard.next, 40);
  const title = /^左クリックでスタート、右クリックで…$/;
  let w = await waitWindow(title, 30);
  await waitActive(title, 10);
  await shot("title");
  note(`verse 1 sung; the title is at ${w.left},${w.top}`);
  await page.press("r");
  await waitGone(title, 10);
  heard = await listen(/^♪犬に追われて　すってんころりん$/, heard.next, 40);
  heard = await listen(refrain, heard.next, 40);
  w = await waitActive(title, 30);
  note("R replayed the opening with verse 2");
  await page.press("Enter");
  await waitGone(title, 10);

  for (const name of ["説明なのねん (1/3)", "説明なのねん (2/3)", "説明なのねん (3/3)", "Here we GO!"]) {
    const box = new RegExp(`^${name.replace(/[()]/g, "\\$&")}$`);
    const shown = await waitActive(box, 20);
    if (name.endsWith("(1/3)")) { expectCentred(shown); await shot("briefing-1"); }
    await page.press("Enter");
    await waitGone(box, 10);
  }
  note("the four briefing boxes answered with Enter");
  // Each day's sleep hands the page back to the browser: the page's own timers and frames run
  // while the days go by (measured as they start). A sleep that kept the page would hold them
  // (and every key) until the school years were over.
  const back = await page.evaluate(() => new Promise(resolve => {
    const start = performance.now();
    let timers = 0, frames = 0;
    const tick = () => { ++timers; if (performance.now() - start < 1000) setTimeout(tick, 10); };
    const frame = () => { ++frames; if (performance.now() - start < 1000) requestAnimationFrame(frame); };
    setTimeout(tick, 10);
    requestAnimationFrame(frame);
    setTimeout(() => resolve({ timers, frames }), 1000);
  }));
  const after = await windows();
  if (named(/^卒業式$/, after) || !named(/^ぽてぺりあ　メイン画面$/, after))
    fail(`the school years were over before the page's timers ran (${back.timers} timers, ${back.frames} frames)`);
  if (back.timers < 20 || back.frames < 10)
    fail(`while the days ran, the page ran ${back.timers} timers and ${back.frames} frames in 1 s`);
  note(`while the days ran, the page ran ${back.timers} timers of 10 ms and ${back.frames} frames in 1 s`);

  const mainName = /^ぽてぺりあ　メイン画面$/, messageName = /^メッセージ$/;
  const main = await waitActive(mainName, 30);
  const message = await waitWindow(messageName, 5);
  if (message.top <= main.top) fail("the message window is not below the main window");
  await shot("days-run");
  let from = (await said()).length;
  await page.press(" ");
  await waitActive(messageName, 10);
  heard = await listen(/^［/, from, 10);
  await page.wait(300);
  await shot("event-told");
  note(`Space stopped time: ${heard.line.split("\n").join(" / ")}`);
  // The frames of an active and an inactive window, both readable.
  const told = await windows();
  for (const name of [mainName, messageName]) expectReadableTitle(named(name, told));
  if (named(mainName, told).active || !named(messageName, told).active)
    fail("the message window is not the active one while it tells the event");
  note(`the titles readable: ${[mainName, messageName].map(n => named(n, told))
    .map(w => `${w.name} ${w.titleStyle.colour} on ${w.titleStyle.behind.join(", ")}`).join("; ")}`);

  // The phone from the main window: Tab to its button, Space; Enter answers.
  await page.click(main.left + main.width / 2, main.top + 12);
  await waitActive(mainName, 5);
  await page.press("Tab");
  await page.press(" ");
  const phone = await waitActive(/^女子雄と電話$/, 10);
  heard = await listen(/ぽてぺん度 [0-9]/, from, 10);
  await shot("phone");
  note(`the phone: ${heard.line}`);
  await page.press("Enter");
  await waitGone(/^女子雄と電話$/, 10);
  await waitActive(mainName, 10);
  // Back to the message window's 次いってみよう by F2, the page's key between windows.
  await page.press("F2");
  await waitActive(messageName, 5);
  await page.press(" ");
  await waitActive(mainName, 10);
  note("the phone answered; F2 went to the message window, whose Space let time run on");

  // Time stopped on as many days as can be, so that a heroine's degree passes 10. Each key waits
  // for the window that the game activates for it, or for graduation, which ends the days.
  let stops = 0;
  for (;;) {
    if (await activeOrGraduation(mainName, "neither the main window nor graduation", 60) ===
        "graduation") break;
    from = (await said()).length;
    await page.press(" ");
    if (await activeOrGraduation(messageName, "time did not stop", 30) === "graduation") break;
    await listen(/^［/, from, 10);
    ++stops;
    await page.press(" ");
  }
  note(`stopped time ${stops} times in the school years`);

  let box = await waitActive(graduation, 60);
  expectCentred(box);
  await shot("graduation");
  // Enter says いいえ, its default, and the question comes again; Y says はい.
  await page.wait(500);
  await shot("graduation-0");
  await page.press("Enter");
  await page.wait(100);
  await shot("graduation-1");
  await until("the graduation question was not asked again", async () => {
    const b = named(graduation, await windows());
    return b && b.active && b.id !== box.id ? b : null;
  }, 10);
  await page.press("y");
  await waitGone(graduation, 10);
  const scroll = await waitWindow(/^告白$/, 20);
  await page.wait(500);
  await shot("scroll");
  box = await waitActive(/^ぽてぺん$/, 20);
  await page.press("Enter");
  await waitGone(/^ぽてぺん$/, 10);
  from = (await said()).length;
  const confession = await until("no confession after the scroll", async () => {
    const c = (await windows()).find(x => x.shown && x.name === "告白" && x.id !== scroll.id);
    return c;
  }, 20);
  heard = await listen(/^「/, 0, 10);
  expectCentred(confession);
  await page.wait(300);
  await shot("confession");
  note(`the confession: ${heard.line.split("\n")[0]}`);
  await page.press("Enter");
  const roll = await waitWindow(/^Ending$/, 10).catch(async () => {
    const state = await pageState();
    fail(state.exit ? `the gag ending came after ${stops} stops` : "no staff roll");
  });
  await page.wait(3000);
  await shot("staff-roll");
  note(`the staff roll at ${roll.left},${roll.top}`);
  box = await waitActive(/^凝るねー$/, 60);
  await shot("album-question");
  await page.press("y");

  // The album opens in the game's place.
  await until("the album's page did not open", async () => /ppAlbum\.html$/.test(await page.url()), 20);
  await expectBuild();
  const album = await waitActive(/^Poteperia Album Mode$/, 30);
  expectCentred(album);
  await shot("album");
  await page.press(" ");
  await page.wait(3000);
  await shot("album-pictures");
  note(`the album opened at ${album.left},${album.top} and shows its pictures`);
}

// One spoiled file: a picture gives its error box naming the file and the folder and ends the
// program with status 1; a sound that cannot be played lets the game go on.
async function fault(program, file, kind) {
  const url = program === "album" ? baseUrl + "ppAlbum.html" : baseUrl;
  await open(url, program === "game");
  if (program === "game") {
    await page.press("Enter");
    if (file.endsWith(".WAV")) {
      await waitWindow(/^Pelkano$/, 20);
      await until("no alert in place of the jingle", async () =>
        (await pageState()).sounds.find(s => s.file === "(alert)"), 10);
      note(`${file} ${kind}: the alert sounded in its place`);
      return;
    }
    // The pictures are read after the briefing.
    const title = /^左クリックでスタート、右クリックで…$/;
    await waitActive(title, 60);
    await page.press("Enter");
    for (let i = 0; i < 4; ++i) {
      await until("no briefing box", async () =>
        (await windows()).find(w => w.shown && w.active && /^(説明なのねん|Here we GO!)/.test(w.name)), 20);
      await page.press("Enter");
      await page.wait(200);
    }
  } else {
    const album = await waitActive(/^Poteperia Album Mode$/, 30);
    const buttons = { EVE00: 0, EVE01: 1, EVE02: 2, EVE03: 3, EVE04: 3, EVE05: 0 };
    for (let i = 0; i < buttons[file.slice(0, 5)]; ++i) await page.press("Tab");
    await page.press(" ");
  }
  const title = program === "album" ? /^ぽてぺんアルバム$/ : /^ぽてぺりあ$/;
  await waitActive(title, 40);
  await shot(`error-${program}-${file}`);
  await page.press("Enter");
  const state = await until("the program did not end", async () => {
    const s = await pageState();
    return s.exit ? s : null;
  }, 10);
  if (state.exit.code !== 1) fail(`ended with ${JSON.stringify(state.exit)}, not status 1`);
  const report = state.errors.find(line => line.includes(`${file} (/game)`));
  if (!report) fail(`the report does not name ${file} and the folder: ${state.errors.join(" | ")}`);
  note(`${file} ${kind}: the error box, then status 1 (${report})`);
}

// Pictures that come late: the page fetches the game folder's pictures once the program has
// started, and a program that asks for one before it has come waits for it instead of reporting
// it missing. Every picture is held back for a few seconds here: the album, which looks for one of
// them as it starts (the sign that it sits in the game's folder), shows its window once that one
// has come, and then its pictures.
async function late() {
  const delay = 4000;
  // Held back in Chromium, whose driver can hold a request; as the file or its gzip copy.
  if (!page.page) fail("pictures are held back in Chromium alone");
  // The first try of each is cut off as a dropped connection would be; the page tries again.
  const tried = new Set();
  await page.page.route(/\/files\/[^/]*\.BMP(\.gz)?$/i, async route => {
    const url = route.request().url();
    if (!tried.has(url)) {
      tried.add(url);
      await route.abort("connectionfailed");
      return;
    }
    await new Promise(resolve => setTimeout(resolve, delay));
    await route.continue();
  });
  const opened = Date.now();
  await open(baseUrl + "ppAlbum.html", false);
  await until("the album's window did not come", async () => {
    const list = await windows();
    if (named(/^ぽてぺんアルバム$/, list)) fail("the album reported a picture that had not come yet");
    if ((await pageState()).exit) fail(`the album ended: ${JSON.stringify((await pageState()).exit)}`);
    return named(/^Poteperia Album Mode$/, list)?.active;
  }, 30);
  const waited = Date.now() - opened;
  if (waited < delay) fail(`the album's window came after ${waited} ms, before its pictures`);
  await page.press(" ");
  await page.wait(2000);
  if (named(/^ぽてぺんアルバム$/, await windows())) fail("the album reported a picture");
  if ((await pageState()).exit) fail(`the album ended: ${JSON.stringify((await pageState()).exit)}`);
  await shot("late-pictures");
  note(`the pictures cut off once, then held back ${delay / 1000} s: the album's window came after ${(waited / 1000).toFixed(1)} s, then its pictures`);
}

// Every window of both programs against its layout, in the page's fonts (LayoutCheck.cpp):
// each layout font drawn with the page's subset of its stand-in, no text clipped.
async function layouts() {
  const lines = [];
  const done = new Promise(resolve => page.onConsole(text => {
    if (text.startsWith("@")) lines.push(text);
    if (text === "@done") resolve();
  }));
  await open(baseUrl + "layout_check.html", false);
  await Promise.race([done, page.wait(60000)]);
  if (!lines.includes("@done")) fail(`the layout check did not finish: ${lines.join(" | ")}`);
  const fonts = lines.filter(line => line.startsWith("@font "));
  const windows = lines.filter(line => line.startsWith("@window "));
  for (const line of fonts)
    if (!/ Poteperia (PGothic|Gothic|PMincho)$/.test(line)) fail(`not drawn in the page's font: ${line}`);
  const clipped = windows.filter(line => !line.endsWith(" fits"));
  if (clipped.length) fail(`texts clipped: ${clipped.join(" | ")}`);
  // The twelve windows of the two programs, the phone window among them.
  if (windows.length < 12 || !windows.some(line => line.startsWith("@window Form4 ")))
    fail(`only ${windows.length} windows checked: ${windows.join(" | ")}`);
  note(fonts.map(line => line.slice(6)).join(", "));
  note(`${windows.length} windows, every text inside its control: ${windows.map(l => l.split(" ")[1]).join(" ")}`);
}

// What a screen reader finds in the page: Chromium's accessibility tree, read over the DevTools
// protocol as an assistive technology reads it. Each dialog with its name and description, its
// buttons (name, description, whether focused), its texts and its pictures' names; the focused
// node; and every node's role and name.
let treeSession = null;
async function readerTree() {
  if (!treeSession) {
    // Chromium's own protocol: the tree is read in Chromium alone.
    if (!page.page) fail("the accessibility tree is read in Chromium");
    treeSession = await page.page.context().newCDPSession(page.page);
    await treeSession.send("Accessibility.enable");
    await treeSession.send("DOM.getDocument", { depth: 0 });
  }
  const { nodes } = await treeSession.send("Accessibility.getFullAXTree");
  const byId = new Map(nodes.map(n => [n.nodeId, n]));
  const value = (n, key) => String(n[key]?.value ?? "");
  const property = (n, name) => n.properties?.find(p => p.name === name)?.value?.value;
  const tree = { dialogs: [], focused: null, all: [] };
  const walk = (n, dialog, inButton) => {
    if (!n) return;
    const role = value(n, "role"), name = value(n, "name");
    if (!n.ignored) {
      if (role === "dialog" || role === "alertdialog") {
        dialog = { name, description: value(n, "description"), buttons: [], texts: [],
                   pictures: [], backendId: n.backendDOMNodeId };
        tree.dialogs.push(dialog);
      }
      tree.all.push({ role, name });
      // The deepest focused node is the focus (the page itself says it is focused too).
      if (property(n, "focused")) tree.focused = { role, name, dialog: dialog?.name };
      if (dialog && role === "button") {
        dialog.buttons.push({ name, description: value(n, "description"),
                              focused: !!property(n, "focused"), backendId: n.backendDOMNodeId });
        inButton = true;
      } else if (dialog && !inButton && role === "StaticText" && name.trim()) {
        dialog.texts.push(name);
      } else if (dialog && role === "image") {
        dialog.pictures.push(name);
      }
    }
    for (const id of n.childIds ?? []) walk(byId.get(id), dialog, inButton);
  };
  walk(nodes[0], null, false);
  return tree;
}

const describeTree = tree =>
  tree.dialogs.map(d => `[${d.name}${d.description ? ` (${d.description})` : ""}: ` +
    [...d.buttons.map(b => `button ${b.name}${b.focused ? "*" : ""}`), ...d.texts.map(t => `"${t}"`),
     ...d.pictures.map(p => `picture ${p}`)].join(", ") + "]").join(" ") +
  ` focus: ${tree.focused ? `${tree.focused.role} ${tree.focused.name}` : "none"}`;

// Waits until the tree holds a dialog named `name` (a regular expression) that passes `test`
// (dialog, tree => true or a reason why not), and returns it; fails with the last reason and
// the tree as it stood.
async function expectDialog(name, test, seconds = 20) {
  const deadline = Date.now() + seconds * 1000;
  let why = "", tree;
  for (;;) {
    tree = await readerTree();
    const dialog = tree.dialogs.find(d => name.test(d.name));
    if (!dialog) why = `no dialog named ${name}`;
    else {
      const verdict = test(dialog, tree);
      if (verdict === true) return { dialog, tree };
      why = verdict;
    }
    if (Date.now() > deadline) fail(`in the accessibility tree: ${why}; the tree: ${describeTree(tree)}`);
    await page.wait(50);
  }
}

// A dialog's buttons are exactly `names` (in order) and the focus is on `focus`: a button's name,
// or null for the dialog itself.
const buttonsAndFocus = (names, focus) => (dialog, tree) => {
  const found = dialog.buttons.map(b => b.name);
  if (found.join("|") !== names.join("|"))
    return `the buttons of ${dialog.name} are [${found.join(", ")}], not [${names.join(", ")}]`;
  if (focus === null) {
    if (!tree.focused || !/dialog$/.test(tree.focused.role) || tree.focused.name !== dialog.name)
      return `the focus is on ${tree.focused?.role} ${tree.focused?.name}, not on the dialog ${dialog.name}`;
  } else {
    const button = dialog.buttons.find(b => b.name === focus);
    if (!button?.focused || tree.focused?.name !== focus)
      return `the focus is on ${tree.focused?.role} ${tree.focused?.name}, not on ${focus} in ${dialog.name}`;
  }
  return true;
};
const both = (...tests) => (dialog, tree) => {
  for (const test of tests) {
    const verdict = test(dialog, tree);
    if (verdict !== true) return verdict;
  }
  return true;
};
const hasText = pattern => dialog =>
  dialog.texts.some(t => pattern.test(t)) || `${dialog.name} has no text ${pattern}`;

// Presses a button as a screen reader's "activate" does: the element behind the tree's node is
// clicked, with no key and no pointer.
async function pressInTree(dialog, name) {
  const button = dialog.buttons.find(b => b.name === name);
  if (!button) fail(`no button ${name} in ${dialog.name}`);
  const { object } = await treeSession.send("DOM.resolveNode", { backendNodeId: button.backendId });
  await treeSession.send("Runtime.callFunctionOn",
    { objectId: object.objectId, functionDeclaration: "function () { this.click(); }" });
}

// The tree holds nothing in English that a player did not put there: the toolkit's own switch
// for its layer is not in it.
function expectNoToolkitSwitch(tree) {
  const english = tree.all.find(n => /Enable Screen Reader/i.test(n.name));
  if (english) fail(`the tree holds the toolkit's ${english.role} "${english.name}"`);
}

// A whole game with a screen reader's eyes: at the title, the briefing, the days, each stop of
// time, the phone, graduation, the confession and the album, the tree is checked for the window
// (a dialog named as on the desktop), its buttons by name, the focused one and the texts that
// matter; buttons are pressed through the tree where a screen reader would.
async function tree() {
  await open(baseUrl, true);
  let t = await readerTree();
  if (!t.all.some(n => n.role === "button" && /どれかのキー/.test(n.name)))
    fail(`the cover's button is not in the tree: ${describeTree(t)}`);
  await page.press("Enter");

  let { dialog, tree: seen } = await expectDialog(/^左クリックでスタート/, buttonsAndFocus([], null), 90);
  if (dialog.description !== "Enter か Space でスタート、R で次の歌詞のオープニング")
    fail(`the title window's description is "${dialog.description}"`);
  expectNoToolkitSwitch(seen);
  note(`the title: ${describeTree(seen)}`);
  await page.press("Enter");

  for (const [index, name] of ["説明なのねん (1/3)", "説明なのねん (2/3)", "説明なのねん (3/3)", "Here we GO!"].entries()) {
    const box = new RegExp(`^${name.replace(/[()]/g, "\\$&")}$`);
    ({ dialog, tree: seen } = await expectDialog(box, both(buttonsAndFocus(["OK"], "OK"),
      d => d.texts.length > 0 || `${d.name} has no text`)));
    if (index === 0) note(`the briefing: ${describeTree(seen)}`);
    // The first box answered through the tree, the others with Enter.
    if (index === 0) await pressInTree(dialog, "OK");
    else await page.press("Enter");
    await waitGone(box, 10);
  }
  note("the four briefing boxes read, the first answered through the tree");

  const mainName = /^ぽてぺりあ　メイン画面$/, messageName = /^メッセージ$/;
  const date = /^[0-9]+年[0-9]+月[0-9]+日/;
  ({ dialog, tree: seen } = await expectDialog(mainName, both(
    buttonsAndFocus(["女子雄と電話", "時間よ止まれ"], "時間よ止まれ"), hasText(/月/)), 30));
  const phoneButton = dialog.buttons.find(b => b.name === "女子雄と電話");
  if (phoneButton.description !== "T キーでも電話します")
    fail(`女子雄と電話 is described as "${phoneButton.description}"`);
  note(`the days: ${describeTree(seen)}`);

  // Time stopped through the tree: the message window tells the event that the page's live
  // region said, and the focus is on the way on.
  let from = (await said()).length;
  await pressInTree(dialog, "時間よ止まれ");
  let heard = await listen(/^［/, from, 10);
  const eventOf = line => line.split("\n");
  const expectEvent = async line => {
    const lines = eventOf(line);
    return expectDialog(messageName, both(buttonsAndFocus(["次いってみよう"], "次いってみよう"),
      d => lines.every(l => d.texts.includes(l)) ||
        `the message window reads [${d.texts.join(" / ")}], not the event told, [${lines.join(" / ")}]`), 10);
  };
  ({ dialog, tree: seen } = await expectEvent(heard.line));
  note(`a stop of time: ${describeTree(seen)}`);

  // The phone, pressed through the tree from the main window: its names and levels.
  ({ dialog } = await expectDialog(mainName, () => true));
  await pressInTree(dialog, "女子雄と電話");
  ({ dialog, tree: seen } = await expectDialog(/^女子雄と電話$/, both(buttonsAndFocus(["よし"], "よし"),
    hasText(/^螺子野　沙希$/), hasText(/^湯出田　タ子$/), hasText(/^板角　ゆかり$/),
    d => d.pictures.filter(p => /^ぽてぺん度 [0-9]+$/.test(p)).length === 3 ||
      `the phone's levels are [${d.pictures.join(", ")}]`), 10));
  note(`the phone: ${describeTree(seen)}`);
  await page.press("Enter");
  await waitGone(/^女子雄と電話$/, 10);

  // On from the stop through the tree; then time stopped with Space on as many days as can be,
  // each stop's event read from the tree against the one told, none left from the day before.
  ({ dialog } = await expectDialog(messageName, () => true));
  await pressInTree(dialog, "次いってみよう");
  let stops = 0;
  let last = heard.line;
  for (;;) {
    if (await activeOrGraduation(mainName, "neither the main window nor graduation", 60) ===
        "graduation") break;
    try {
      await expectDialog(mainName, buttonsAndFocus(["女子雄と電話", "時間よ止まれ"], "時間よ止まれ"), 10);
    } catch (error) {
      // The last day ran out meanwhile.
      if (named(graduation, await windows())) break;
      throw error;
    }
    from = (await said()).length;
    await page.press(" ");
    if (await activeOrGraduation(messageName, "time did not stop", 30) === "graduation") break;
    heard = await listen(/^［/, from, 10);
    ({ dialog, tree: seen } = await expectEvent(heard.line));
    if (++stops <= 3) note(`stop ${stops}: ${dialog.texts.join(" / ")}`);
    last = heard.line;
    await page.press(" ");
  }
  note(`stopped time ${stops} more times, each event read in the tree as told`);

  ({ dialog, tree: seen } = await expectDialog(graduation, both(buttonsAndFocus(["はい(Y)", "いいえ(N)"], "いいえ(N)"),
    d => d.texts.some(x => x.length > 0) || "no question"), 60));
  note(`graduation: ${describeTree(seen)}`);
  await pressInTree(dialog, "はい(Y)");
  await waitGone(graduation, 10);
  ({ dialog } = await expectDialog(/^ぽてぺん$/, buttonsAndFocus(["OK"], "OK"), 30));
  await page.press("Enter");
  ({ dialog, tree: seen } = await expectDialog(/^告白$/, both(buttonsAndFocus([], null),
    d => d.description === "Enter か Space で次へ" || `the confession is described as "${d.description}"`,
    hasText(/^「/)), 20));
  note(`the confession: ${describeTree(seen)}`);
  await page.press("Enter");
  const ended = await waitWindow(/^Ending$/, 10).catch(() => null);
  if (!ended) fail(`no staff roll after ${stops} stops (the gag ending?)`);
  ({ dialog, tree: seen } = await expectDialog(/^凝るねー$/, buttonsAndFocus(["はい(Y)", "いいえ(N)"], "はい(Y)"), 90));
  await pressInTree(dialog, "はい(Y)");

  await until("the album's page did not open", async () => /ppAlbum\.html$/.test(await page.url()), 20);
  treeSession = null;
  const heroines = ["螺子野　沙希", "湯出田　タ子", "板角　ゆかり", "謎野　恩菜"];
  ({ dialog, tree: seen } = await expectDialog(/^Poteperia Album Mode$/, buttonsAndFocus(heroines, heroines[0]), 30));
  expectNoToolkitSwitch(seen);
  note(`the album: ${describeTree(seen)}`);
  await page.press("Tab");
  ({ dialog } = await expectDialog(/^Poteperia Album Mode$/, buttonsAndFocus(heroines, heroines[1]), 5));
  await pressInTree(dialog, heroines[1]);
  // Her pictures fly in while the buttons are hidden.
  await expectDialog(/^Poteperia Album Mode$/, d => d.buttons.length === 0 || "the buttons stayed after a press in the tree", 10);
  note("Tab moved the focus in the tree; a heroine pressed through the tree shows her pictures");
}

(async () => {
  page = await openEngine(engineName ?? "chromium", { viewport: { width: 1100, height: 800 } });
  if (withoutJspi) {
    if (!page.page) fail("JSPI is taken away in Chromium alone");
    await page.page.addInitScript("delete WebAssembly.Suspending; delete WebAssembly.promising;");
  }
  let status = 0;
  try {
    if (command === "play") await play();
    else if (command === "fault") await fault(...rest);
    else if (command === "layouts") await layouts();
    else if (command === "tree") await tree();
    else if (command === "late") await late();
    else fail(`unknown command ${command}`);
    console.log(`PASS: ${command} ${rest.join(" ")}`);
  } catch (error) {
    await shot("failure").catch(() => {});
    console.log(`FAIL: ${error instanceof Failure ? error.message : error.stack}`);
    const list = await windows().catch(() => []);
    console.log(`  windows: ${list.filter(w => w.shown).map(w => `${w.name}${w.active ? "*" : ""}`).join(" | ")}`);
    status = 1;
  }
  await page.close();
  process.exit(status);
})();
