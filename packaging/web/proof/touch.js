// Plays the game's page in headless Chromium's emulation of phones and tablets by touch alone,
// as a player does with a finger, and proves the page's cover, its offline play and its host
// zip. Every tap lands on a control that the player sees whole inside the browser's window, no
// window ever leaves it, and the page never scrolls or zooms.
//
// Usage: node touch.js play URL SHOTS DEVICE    a whole game by taps, then the album it opens
//                                               (DEVICE: phone-landscape, phone-portrait,
//                                               tablet-portrait, tablet-landscape, or laptop,
//                                               played with the mouse)
//        node touch.js cover URL SHOTS          the progress bar, a failed file and its retry,
//                                               a key pressed while the files come
//        node touch.js offline URL SHOTS SITE   the service worker: offline start, a new build
// Prints one line a check; exits 1 on the first failure.
"use strict";
const fs = require("fs");
const path = require("path");
const { execFileSync } = require("child_process");
const { launchChromium } = require("./engines.js");

const [, , command, baseUrl, shots, ...rest] = process.argv;
fs.mkdirSync(shots, { recursive: true });
const started = Date.now();
const note = text => console.log(`  [${((Date.now() - started) / 1000).toFixed(1)} s] ${text}`);
class Failure extends Error {}
const fail = text => { throw new Failure(text); };

const devices = {
  "phone-landscape": { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  "phone-portrait": { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  "tablet-portrait": { viewport: { width: 768, height: 1024 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  "tablet-landscape": { viewport: { width: 1024, height: 768 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  "laptop": { viewport: { width: 1366, height: 768 }, deviceScaleFactor: 1.5, isMobile: false, hasTouch: false },
};

let page, context, cdp, device;
let smallest = Infinity;  // the smallest scale seen, for the smallest text

async function until(what, test, seconds) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const result = await test();
    if (result) return result;
    if (Date.now() > deadline) fail(`${what} within ${seconds} s`);
    await page.waitForTimeout(20);
  }
}

// The shown windows as the player sees them (in the browser's window, scaled), with the page's
// scale, the browser window's size and its scrolling.
async function view() {
  return page.evaluate(() => {
    const root = document.getElementById("screen").querySelector("#qt-shadow-container")?.shadowRoot;
    // As in proof.js: where the keys go to a window, that one alone is the active one.
    const focused = root?.activeElement?.closest(".qt-window") ?? null;
    const windows = [...(root?.querySelectorAll(".qt-window") ?? [])]
      .filter(w => w.style.display === "block")
      .map(w => {
        const r = w.getBoundingClientRect();
        return { id: w.id, name: w.querySelector(".window-name")?.textContent ?? "",
                 active: !w.classList.contains("inactive") && (!focused || focused === w),
                 left: r.left, top: r.top,
                 right: r.right, bottom: r.bottom };
      });
    const v = window.visualViewport, main = document.querySelector("main");
    const screen = document.getElementById("screen");
    return { windows, scale: poteperiaPage.scale, width: innerWidth, height: innerHeight,
             scrolled: [scrollX, scrollY, v.offsetLeft, v.offsetTop, v.pageLeft, v.pageTop,
                        main.scrollLeft, main.scrollTop, screen.scrollLeft, screen.scrollTop]
               .some(n => Math.abs(n) > 0.5),
             zoom: v.scale, turn: !document.getElementById("turn").hidden,
             state: poteperiaPage.state, said: poteperiaPage.said.length };
  });
}

const px = n => Math.round(n);
const act = () => (device.hasTouch ? "a tap" : "a click");
const acts = () => (device.hasTouch ? "taps" : "clicks");
const inside = (r, v) => r.left >= -0.5 && r.top >= -0.5 && r.right <= v.width + 0.5 && r.bottom <= v.height + 0.5;

// Every shown window whole inside the browser's window, nothing scrolled or zoomed, and the
// windows at their natural size where the device has room.
async function expectWhole(where) {
  const v = await view();
  if (v.scrolled) fail(`${where}: the page is scrolled`);
  if (Math.abs(v.zoom - 1) > 1e-3) fail(`${where}: the page is zoomed to ${v.zoom}`);
  for (const w of v.windows)
    if (!inside(w, v))
      fail(`${where}: the window ${w.name || w.id} is at ${px(w.left)},${px(w.top)}–${px(w.right)},${px(w.bottom)}, out of the ${v.width}x${v.height} viewport`);
  if (device.natural && v.scale !== 1) fail(`${where}: the windows are scaled by ${v.scale} on a screen with room`);
  if (v.windows.length) smallest = Math.min(smallest, v.scale);
  return v;
}

const named = (name, v) => v.windows.find(w => name.test(w.name));
const waitWindow = (name, seconds = 30) =>
  until(`no window named ${name}`, async () => named(name, await view()), seconds);
const waitActive = (name, seconds = 30) =>
  until(`the window named ${name} was not activated`, async () => {
    const w = named(name, await view());
    return w && w.active ? w : null;
  }, seconds);
const waitGone = (name, seconds = 30) =>
  until(`the window named ${name} did not go`, async () => !named(name, await view()), seconds);
const said = (from = 0) => page.evaluate(n => poteperiaPage.said.slice(n), from);
async function listen(pattern, from, seconds = 30) {
  return until(`the page did not say ${pattern}`, async () => {
    const lines = await said(from);
    const i = lines.findIndex(line => pattern.test(line));
    return i < 0 ? null : { line: lines[i], next: from + i + 1 };
  }, seconds);
}

async function shot(name) {
  await page.screenshot({ path: path.join(shots, `${name}.png`) });
}

// Where a window's client area or one of its buttons is, as the player sees it (the program
// says where on its screen; the page's scale puts it in the browser's window).
async function control(windowName, text = "") {
  return until(`no control "${text}" in ${windowName}`, async () => {
    const found = await page.evaluate(([windowName, text]) => {
      poteperiaPage.instance?._poteperia_list_controls();
      // A button's text with its access key, as the toolkit's Japanese words write it:
      // はい(Y) is はい.
      const c = (poteperiaPage.controls ?? []).find(c => c.window === windowName &&
        (c.text === text || (text && c.text.startsWith(text + "("))));
      if (!c) return null;
      const s = poteperiaPage.scale, o = document.getElementById("screen").getBoundingClientRect();
      return { left: o.left + c.x * s, top: o.top + c.y * s, right: o.left + (c.x + c.width) * s,
               bottom: o.top + (c.y + c.height) * s };
    }, [windowName, text]);
    return found;
  }, 10);
}

// A tap (or, on the laptop, a click) in the middle of a control that lies whole inside the
// browser's window.
async function tap(windowName, text = "") {
  const c = await control(windowName, text);
  const v = await expectWhole(`tapping ${text || windowName}`);
  if (!inside(c, v))
    fail(`the control "${text || windowName}" is at ${px(c.left)}–${px(c.right)} x ${px(c.top)}–${px(c.bottom)}, out of the ${v.width}x${v.height} viewport`);
  const x = (c.left + c.right) / 2, y = (c.top + c.bottom) / 2;
  if (device.hasTouch) await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y);
  return { x, y };
}

// A finger held still on a control for `ms`, then lifted, or cancelled by the system.
async function hold(windowName, text, ms, end = "touchEnd") {
  const c = await control(windowName, text);
  const x = (c.left + c.right) / 2, y = (c.top + c.bottom) / 2;
  if (!device.hasTouch) {
    await page.mouse.click(x, y, { button: "right" });
    return;
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
  await page.waitForTimeout(ms);
  await cdp.send("Input.dispatchTouchEvent", { type: end, touchPoints: end === "touchEnd" ? [] : [] });
}

async function open(url) {
  page.on("pageerror", error => {
    if (!["unwind", "ExitStatus"].includes(error.message) && !/^ExitStatus/.test(error.name))
      console.log(`  page error: ${error.message}`);
  });
  await page.goto(url);
}

const title = /^左クリックでスタート、右クリックで…$/;
const titleName = "左クリックでスタート、右クリックで…";
const mainName = "ぽてぺりあ　メイン画面", messageName = "メッセージ";

async function play(deviceName) {
  await open(baseUrl);
  await until("the page did not offer to start", async () => (await view()).state === "cover", 60);
  await shot("cover");
  // The cover's button, tapped.
  const start = await page.locator("#start").boundingBox();
  const v0 = await view();
  if (!inside({ left: start.x, top: start.y, right: start.x + start.width, bottom: start.y + start.height }, v0))
    fail(`the start button is out of the ${v0.width}x${v0.height} viewport`);
  if (device.hasTouch) await page.touchscreen.tap(start.x + start.width / 2, start.y + start.height / 2);
  else await page.mouse.click(start.x + start.width / 2, start.y + start.height / 2);
  const logo = await waitWindow(/^Pelkano$/, 20);
  const jingle = await until("no jingle in Web Audio", async () =>
    page.evaluate(() => poteperiaPage.sounds.find(s => s.file === "PLDEMO.WAV")), 10);
  if (jingle.state !== "running") fail(`the jingle's audio is ${jingle.state} after the tap`);
  await page.waitForTimeout(800);
  await expectWhole("the logo");
  await shot("logo");
  note(`the tap on the cover started the logo at ${px(logo.left)},${px(logo.top)} with its jingle (Web Audio ${jingle.state})`);

  const refrain = /^♪ぽぉ～てぇ～ぺぇ～りぃ～あぁ～～$/;
  let heard = await listen(/^♪遅刻遅刻と　パンくわえ～$/, 0, 40);
  await page.waitForTimeout(300);
  let v = await expectWhole("the opening");
  await shot("opening");
  if (deviceName === "phone-portrait") {
    // Held upright, the opening's windows would show their text too small: the page asks to
    // turn the phone, and the player does.
    v = await until("the page did not ask to turn the phone", async () => {
      const now = await view();
      return now.turn ? now : null;
    }, 10);
    await shot("turn-asked");
    note(`upright the windows would be scaled by ${v.scale.toFixed(3)}: the page asks to turn the phone`);
    await page.setViewportSize({ width: 844, height: 390 });
    v = await until("the prompt stayed after the turn", async () => {
      const now = await view();
      return now.turn ? null : now;
    }, 10);
    await page.waitForTimeout(300);
    v = await expectWhole("the opening, turned");
    await shot("turned");
    note(`turned: the prompt went, the windows scaled by ${v.scale.toFixed(3)}`);
  }
  heard = await listen(refrain, heard.next, 40);
  await waitActive(title, 30);
  await page.waitForTimeout(300);
  await expectWhole("the title");
  await shot("title");

  // A cancelled touch (a system gesture) clicks nothing and leaves no press behind.
  if (device.hasTouch) {
    await hold(titleName, "", 100, "touchCancel");
    await page.waitForTimeout(700);
    if (!named(title, await view())) fail("a cancelled touch on the title was taken as a click");
  }
  // A long press is the right click that replays the opening, and no left click.
  await hold(titleName, "", 800);
  await waitGone(title, 10).catch(() => fail(device.hasTouch
    ? "after a cancelled touch the long press on the title did nothing (a touch left pressed)"
    : "the right click on the title did not replay the opening"));
  const after = await view();
  heard = await listen(/^♪犬に追われて　すってんころりん$/, heard.next, 40)
    .catch(async () => fail(`the long press on the title was taken as a left click (${(await view()).windows.map(w => w.name).join(" | ")})`));
  heard = await listen(refrain, heard.next, 40);
  await waitActive(title, 30);
  note(`${device.hasTouch ? "a cancelled touch clicked nothing; the long press" : "the right click"} replayed the opening with verse 2`);
  await page.waitForTimeout(300);
  // The tap after the cancelled touch and the long press still works.
  await tap(titleName);
  await waitGone(title, 10).catch(() => fail("the tap on the title did nothing (a touch left pressed?)"));

  for (const name of ["説明なのねん (1/3)", "説明なのねん (2/3)", "説明なのねん (3/3)", "Here we GO!"]) {
    const box = new RegExp(`^${name.replace(/[()]/g, "\\$&")}$`);
    await waitActive(box, 20);
    await page.waitForTimeout(200);
    if (name.endsWith("(1/3)")) { await expectWhole(name); await shot("briefing-1"); }
    await tap(name, "OK");
    await waitGone(box, 10);
  }
  note(`the four briefing boxes answered with ${act()} on OK`);

  const main = new RegExp(`^${mainName}$`), message = new RegExp(`^${messageName}$`);
  await waitActive(main, 30);
  await waitWindow(message, 5);
  await page.waitForTimeout(500);
  v = await expectWhole("the days");
  await shot("days-run");
  note(`the days: main and message windows whole, scaled by ${v.scale.toFixed(3)}`);
  let from = (await said()).length;
  await tap(mainName, "時間よ止まれ");
  heard = await listen(/^［/, from, 10);
  await page.waitForTimeout(300);
  await expectWhole("the event told");
  await shot("event-told");
  note(`${act()} on 時間よ止まれ stopped time: ${heard.line.split("\n").join(" / ")}`);
  await tap(mainName, "女子雄と電話");
  const phone = /^女子雄と電話$/;
  await waitActive(phone, 10);
  await page.waitForTimeout(300);
  await expectWhole("the phone");
  await shot("phone");
  await tap("女子雄と電話", "よし");
  await waitGone(phone, 10);
  await tap(messageName, "次いってみよう");
  note(`the phone opened and closed by ${acts()}; ${act()} on 次いってみよう let time run on`);

  // Time stopped on as many days as can be, by taps.
  let stops = 0;
  const graduation = /^卒業式$/;
  // Each tap waits for the window that the game activates for it, or for graduation, which
  // ends the days.
  const activeOrGraduation = (name, what, seconds) => until(what, async () => {
    const now = await view();
    if (named(graduation, now)) return "graduation";
    const w = named(name, now);
    return w && w.active ? "active" : null;
  }, seconds);
  const tapUnlessGone = (windowName, text) => tap(windowName, text).catch(error => {
    if (!(error instanceof Failure && /^no control/.test(error.message))) throw error;
  });
  for (;;) {
    if (await activeOrGraduation(main, "neither the main window nor graduation", 60) === "graduation")
      break;
    from = (await said()).length;
    await tapUnlessGone(mainName, "時間よ止まれ");
    if (await activeOrGraduation(message, "time did not stop", 30) === "graduation") break;
    await listen(/^［/, from, 10);
    ++stops;
    await tapUnlessGone(messageName, "次いってみよう");
  }
  note(`stopped time ${stops} times by ${acts()}`);

  await waitActive(graduation, 60);
  await page.waitForTimeout(300);
  await expectWhole("graduation");
  await shot("graduation");
  await tap("卒業式", "いいえ");
  await page.waitForTimeout(500);
  await waitActive(graduation, 10);
  await tap("卒業式", "はい");
  await waitGone(graduation, 10);
  await waitWindow(/^告白$/, 20);
  await waitActive(/^ぽてぺん$/, 20);
  await expectWhole("the scroll");
  await shot("scroll");
  await tap("ぽてぺん", "OK");
  await waitGone(/^ぽてぺん$/, 10);
  heard = await listen(/^「/, 0, 20);
  await page.waitForTimeout(300);
  await expectWhole("the confession");
  await shot("confession");
  note(`the confession: ${heard.line.split("\n")[0]}`);
  await tap("告白");
  const roll = await waitWindow(/^Ending$/, 10).catch(() => fail(`no staff roll after ${stops} stops`));
  await page.waitForTimeout(3000);
  await expectWhole("the staff roll");
  await shot("staff-roll");
  await waitActive(/^凝るねー$/, 60);
  await expectWhole("the album question");
  await tap("凝るねー", "はい");

  await page.waitForURL(/ppAlbum\.html$/, { timeout: 20000 });
  await waitActive(/^Poteperia Album Mode$/, 30);
  await page.waitForTimeout(500);
  v = await expectWhole("the album");
  await shot("album");
  const buttons = (await page.evaluate(() => {
    poteperiaPage.instance._poteperia_list_controls();
    return poteperiaPage.controls.filter(c => c.window === "Poteperia Album Mode" && c.text);
  }));
  if (!buttons.length) fail("the album shows no buttons");
  await tap("Poteperia Album Mode", buttons[0].text);
  await page.waitForTimeout(3000);
  await expectWhole("the album's pictures");
  await shot("album-pictures");
  note(`the album: ${act()} on ${buttons[0].text} shows its pictures`);
  note(`smallest scale ${smallest.toFixed(3)}: the smallest text (12 px) is ${(12 * smallest).toFixed(1)} CSS px`);
}

// The cover while the files come: how much of how much, then a file that cannot be fetched
// named with a way to try again, by a tap, a key and a click in turn; what the player
// downloads from a host that does not compress.
async function cover() {
  const statuses = [];
  await page.exposeFunction("recordStatus", text => statuses.push(text));
  await page.addInitScript(() => {
    document.addEventListener("DOMContentLoaded", () => {
      const status = document.getElementById("cover-status");
      new MutationObserver(() => window.recordStatus(status.textContent))
        .observe(status, { childList: true, characterData: true, subtree: true });
    });
  });
  const fetched = new Map();
  page.on("response", async response => {
    const name = new URL(response.url()).pathname.split("/").pop();
    const length = Number(response.headers()["content-length"] ?? 0);
    fetched.set(name, { status: response.status(), length,
                        encoded: response.headers()["content-encoding"] === "gzip" });
  });
  // Files that the cover waits for: the program (the build this engine is given), a font, a sound.
  const rounds = [["poteperia-jspi.wasm", "a tap"], ["poteperia-gothic.ttf", "Enter"], ["PLDEMO.WAV", "a click"]];
  for (const [file, how] of rounds) {
    let failedOnce = false;
    await page.route(`**/${file}*`, route => {
      if (failedOnce) return route.continue();
      failedOnce = true;
      return route.abort("internetdisconnected");
    });
    statuses.length = 0;
    fetched.clear();
    await open(baseUrl);
    const failed = await until("no failure told", async () =>
      page.evaluate(() => poteperiaPage.state === "failed" && {
        text: document.getElementById("cover-status").textContent,
        retry: !document.getElementById("retry").hidden,
        focused: document.activeElement?.id }), 60);
    if (!failed.text.includes(`読み込めませんでした（${file}）`) || !failed.retry)
      fail(`the failure of ${file} reads "${failed.text}" (retry button ${failed.retry ? "shown" : "hidden"})`);
    await shot(`failed-${file}`);
    const button = await page.locator("#retry").boundingBox();
    const v = await view();
    const box = { left: button.x, top: button.y, right: button.x + button.width, bottom: button.y + button.height };
    if (!inside(box, v)) fail(`the retry button is out of the ${v.width}x${v.height} viewport`);
    const x = button.x + button.width / 2, y = button.y + button.height / 2;
    if (how === "a tap") await page.touchscreen.tap(x, y);
    else if (how === "Enter") {
      if (failed.focused !== "retry") fail(`the retry button has not the focus (${failed.focused})`);
      await page.keyboard.press("Enter");
    } else await page.mouse.click(x, y);
    await until(`${how} on the retry button did not load the page`, async () =>
      (await view()).state === "cover", 60);
    const loading = await page.evaluate(() => ({ done: poteperiaPage.loading.done, total: poteperiaPage.loading.total }));
    const counts = statuses.filter(t => /^読み込んでいます… [\d.]+ \/ [\d.]+ MB$/.test(t));
    if (counts.length < 3) fail(`the progress was told ${counts.length} times: ${statuses.slice(0, 5).join(" | ")}`);
    if (Math.abs(loading.done - loading.total) >= 1) fail(`the progress ended at ${loading.done} of ${loading.total} bytes`);
    note(`${file} failed: "${failed.text}"; ${how} on もう一度読み込む loaded it (progress told ${counts.length} times, last "${counts[counts.length - 1]}")`);
    await page.unroute(`**/${file}*`);
  }
  await shot("cover-after-retry");

  const packed = [...fetched].filter(([name]) => name.endsWith(".gz"));
  const build = await page.evaluate(async () => (await (await fetch("build.json")).json()).files);
  const packable = new Set(Object.entries(build).filter(([, f]) => f.packed).map(([n]) => n.split("/").pop()));
  const plain = [...fetched].filter(([name]) => packable.has(name));
  const bytes = [...fetched.values()].reduce((sum, f) => sum + f.length, 0);
  if (plain.length) fail(`plain copies fetched where gzip copies lie: ${plain.map(([n]) => n).join(" ")}`);
  const encoded = packed.filter(([, f]) => f.encoded).length;
  note(`the page fetched ${fetched.size} files, ${packed.length} of them gzip copies (unpacked ` +
       `${encoded ? `by the browser: the host sent ${encoded} as compressed` : "in the page"}): ` +
       `${(bytes / 1e6).toFixed(1)} MB in all`);

  // A player who presses a key while the files are still coming (the program is held back until
  // the key has been pressed) gets the game as soon as they have come, without the cover's
  // button, and its sound, which the key let start.
  let pressedKey;
  const keyPressed = new Promise(resolve => { pressedKey = resolve; });
  await page.route("**/poteperia-jspi.wasm*", async route => {
    await keyPressed;
    return route.continue();
  });
  const states = [];
  await page.exposeFunction("recordState", state => states.push(state));
  await page.addInitScript(() => {
    let state;
    setInterval(() => {
      if (window.poteperiaPage && poteperiaPage.state !== state) window.recordState(state = poteperiaPage.state);
    }, 1);
  });
  await open(baseUrl);
  await page.keyboard.press("Enter");
  pressedKey();
  await until("the logo did not come after a key pressed while the files came", async () =>
    (await view()).windows.some(w => w.name === "Pelkano"), 60);
  const early = await until("no sound played after the early key", async () => page.evaluate(() =>
    poteperiaPage.sounds.length && { pressed: poteperiaPage.pressed, sound: poteperiaPage.sounds[0] }), 30);
  if (early.pressed?.state !== "loading") fail(`the key was taken in the page's state ${early.pressed?.state}, not while loading`);
  if (states.includes("cover")) fail(`the page showed its cover's button after the key: ${states.join(" → ")}`);
  if (early.sound.file !== "PLDEMO.WAV" || early.sound.state !== "running")
    fail(`the first sound after the early key: ${JSON.stringify(early.sound)}`);
  note(`a key pressed while the files came: the page went ${states.join(" → ")} and played ${early.sound.file} (${early.sound.state})`);
  await page.unroute("**/poteperia-jspi.wasm*");
}

// Offline play: the service worker has every file of the build in its cache, the game starts
// with no network, and a new build replaces the old one whole. Also the favicon and the
// manifest's icons.
async function offline(site) {
  const cached = () => until("the service worker did not report its cache", async () => {
    const o = await page.evaluate(() => poteperiaPage.offline);
    return o && o.cached !== undefined && o.cached === o.files ? o : null;
  }, 60);
  const expectCache = async () => page.evaluate(async () => {
    const build = await (await fetch("build.json")).json();
    const unpacks = typeof DecompressionStream === "function";
    // The programs of the build that this engine runs, not of the other one.
    const names = Object.keys(build.files);
    const twin = name => name.replace(/\.(js|wasm)$/, "-jspi.$1");
    const other = name => poteperiaPage.build === "asyncify" ? /-jspi\.(js|wasm)$/.test(name)
      : twin(name) !== name && names.includes(twin(name));
    const wanted = Object.entries(build.files).filter(([name]) => !other(name))
      .map(([name, f]) => (f.packed && unpacks ? name + ".gz" : name));
    const kept = Object.entries(build.files).filter(([name]) => other(name)).map(([name]) => name);
    wanted.push("build.json");
    const name = poteperiaPage.offline.cache;
    const held = new Set((await (await caches.open(name)).keys()).map(r => new URL(r.url).pathname));
    const base = new URL(".", location.href).pathname;
    const missing = wanted.filter(w => !held.has(base + w));
    const others = kept.filter(k => held.has(base + k) || held.has(base + k + ".gz"));
    const ours = (await caches.keys()).filter(k => k.startsWith(name.slice(0, name.lastIndexOf(" "))));
    return { missing, others, held: held.size, caches: ours, build: build.build,
             engineBuild: poteperiaPage.build };
  });
  // The build is kept once the game has started and its pictures have come.
  const start = async () => {
    await until("the page did not offer to start", async () => (await view()).state === "cover", 60);
    await page.keyboard.press("Enter");
    await waitWindow(/^Pelkano$/, 20);
  };
  await open(baseUrl);
  await start();
  let report = await cached();
  let cache = await expectCache();
  if (cache.missing.length) fail(`the offline cache lacks ${cache.missing.join(", ")}`);
  if (cache.others.length) fail(`the offline cache holds the other build's ${cache.others.join(", ")}`);
  note(`the service worker holds the ${cache.held} files of build ${cache.build} (the ${cache.engineBuild} programs) in "${report.cache}"`);
  const icons = await page.evaluate(async () => {
    const bytes = async url => new Uint8Array(await (await fetch(url)).arrayBuffer());
    const ico = await bytes("favicon.ico");
    const manifest = await (await fetch("manifest.webmanifest")).json();
    const pictures = [];
    for (const icon of manifest.icons) {
      const b = await bytes(icon.src);
      pictures.push(`${icon.src} ${icon.sizes} ${b[1] === 0x50 && b[2] === 0x4e && b[3] === 0x47 ? "PNG" : "not a PNG"}`);
    }
    return { ico: [...ico.slice(0, 6)], count: ico[4], manifest, pictures };
  });
  if (icons.ico.join() !== [0, 0, 1, 0, 3, 0].join()) fail(`favicon.ico begins ${icons.ico}`);
  if (icons.pictures.some(p => p.endsWith("not a PNG"))) fail(`manifest icons: ${icons.pictures.join(", ")}`);
  if (icons.manifest.display !== "fullscreen" || icons.manifest.orientation !== "landscape")
    fail(`the manifest says ${icons.manifest.display}, ${icons.manifest.orientation}`);
  // What keeps the browser from offering to add the page to the home screen (the proof's
  // browser profile is a private one, which the browser names too).
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  const blocking = installabilityErrors.map(e => e.errorId).filter(id => id !== "in-incognito");
  if (blocking.length) fail(`the page cannot be added to the home screen: ${blocking.join(", ")}`);
  const { errors: manifestErrors } = await cdp.send("Page.getAppManifest");
  if (manifestErrors.length) fail(`the manifest: ${manifestErrors.map(e => e.message).join("; ")}`);
  note(`favicon.ico holds ${icons.count} icons; the manifest (${icons.manifest.display}, ${icons.manifest.orientation}): ${icons.pictures.join(", ")}; the browser would add the page to the home screen`);

  await context.setOffline(true);
  await page.reload();
  await until("offline, the page did not offer to start", async () => {
    const v = await view().catch(() => null);
    if (v?.state === "failed") fail(`offline: ${await page.evaluate(() => document.getElementById("cover-status").textContent)}`);
    return v?.state === "cover";
  }, 60);
  await page.keyboard.press("Enter");
  await waitWindow(/^Pelkano$/, 20);
  await page.waitForTimeout(500);
  await shot("offline-logo");
  note("with no network the page loaded from the cache and the game started");
  await context.setOffline(false);

  // A new build: one file changed, the folder packed again.
  fs.appendFileSync(path.join(site, "frames.css"), "/* the next build */\n");
  execFileSync("python3", [path.join(__dirname, "..", "pack_web.py"), site], { stdio: "ignore" });
  const old = report;
  await page.reload();
  await start();
  report = await until("the new build did not take over", async () => {
    const o = await page.evaluate(() => poteperiaPage.offline);
    return o && o.build && o.build !== old.build && o.cached === o.files ? o : null;
  }, 60);
  cache = await expectCache();
  if (cache.missing.length) fail(`the new build's cache lacks ${cache.missing.join(", ")}`);
  if (cache.caches.length !== 1) fail(`caches kept: ${cache.caches.join(", ")}`);
  const frames = await page.evaluate(async name =>
    (await (await (await caches.open(name)).match("frames.css")).text()), report.cache);
  if (!frames.includes("the next build")) fail("the new build's cache holds the old frames.css");
  note(`the next build ${report.build} replaced ${old.build} whole (${cache.held} files; the old cache is gone)`);
}

(async () => {
  const deviceName = command === "play" ? rest[0] : "phone-landscape";
  device = devices[deviceName];
  if (!device) fail(`unknown device ${deviceName}`);
  device.natural = /^(tablet|laptop)/.test(deviceName);
  const browser = await launchChromium();
  const { natural, ...options } = device;
  // The cover's failures are made by holding files back from the page, which a service worker
  // that has them would give anyway.
  context = await browser.newContext(command === "cover" ? { ...options, serviceWorkers: "block" } : options);
  page = await context.newPage();
  cdp = await context.newCDPSession(page);
  let status = 0;
  try {
    if (command === "play") await play(deviceName);
    else if (command === "cover") await cover();
    else if (command === "offline") await offline(rest[0]);
    else fail(`unknown command ${command}`);
    console.log(`PASS: ${command} ${rest.join(" ")}`);
  } catch (error) {
    await shot("failure").catch(() => {});
    console.log(`FAIL: ${error instanceof Failure ? error.message : error.stack}`);
    const v = await view().catch(() => null);
    if (v) console.log(`  windows (scale ${v.scale}): ${v.windows.map(w => `${w.name}${w.active ? "*" : ""} ${px(w.left)},${px(w.top)}–${px(w.right)},${px(w.bottom)}`).join(" | ")}`);
    status = 1;
  }
  await browser.close();
  process.exit(status);
})();
