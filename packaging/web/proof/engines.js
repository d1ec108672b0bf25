// Opens the proof's page in one of the three browser engines and gives it the few operations that
// it uses, the same in each:
//   chromium  Debian's Chromium, headless, by playwright-core;
//   firefox   Debian's firefox-esr, headless, by puppeteer-core over WebDriver BiDi;
//   webkit    WebKitGTK's MiniBrowser through Debian's WebKitWebDriver, by selenium-webdriver, in
//             a virtual screen (Xvfb).
// Firefox on a machine without a sound device keeps the page's Web Audio suspended, and WebKitGTK
// plays it through GStreamer's automatic sink: both get a PulseAudio server of their own with a
// null sink, so that their sound goes out as on a player's machine, to a sound server. Keys are
// named as in playwright ("Enter", "Shift", "Tab", " ", "r"); points are in CSS pixels of the
// viewport.
"use strict";
const { spawn } = require("child_process");
const fs = require("fs");
const net = require("net");
const os = require("os");
const path = require("path");

const chromiumPath = () => process.env.POTEPERIA_CHROMIUM || "/usr/bin/chromium";
const firefoxPath = () => process.env.POTEPERIA_FIREFOX || "/usr/lib/firefox-esr/firefox-esr";
const miniBrowserPath = () => process.env.POTEPERIA_MINIBROWSER ||
  "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

// The helper programs that an engine needs (sound server, virtual screen, driver), ended with
// the proof however it ends.
const helpers = [];
process.on("exit", () => { for (const child of helpers) child.kill("SIGTERM"); });
function startHelper(command, args, options = {}) {
  const child = spawn(command, args, { stdio: ["ignore", "ignore", "pipe"], ...options });
  let log = "";
  child.stderr?.on("data", data => { log = (log + data).slice(-4000); });
  child.ended = new Promise(resolve => child.on("exit", (code, signal) => resolve(code ?? signal)));
  child.log = () => log;
  helpers.push(child);
  return child;
}
async function stopHelpers() {
  for (const child of helpers.splice(0)) {
    child.kill("SIGTERM");
    await Promise.race([child.ended, sleep(3000)]);
  }
}

async function waitFor(what, test, child, seconds = 20) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    if (await test()) return;
    if (child.exitCode !== null || child.signalCode !== null)
      throw new Error(`${what}: it ended (${child.exitCode ?? child.signalCode}): ${child.log()}`);
    if (Date.now() > deadline) throw new Error(`${what} within ${seconds} s: ${child.log()}`);
    await sleep(50);
  }
}

// A PulseAudio server of the proof's own, on a socket in a fresh folder (several proofs may run
// at once), whose only sink is a null sink. Returns the environment that sends a browser's sound
// to it.
async function startSoundServer(folder) {
  const socket = path.join(folder, "pulse.socket");
  const server = startHelper("pulseaudio", [
    "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--system=no", "-n",
    "--log-target=stderr", "-L", `module-native-protocol-unix socket=${socket} auth-anonymous=1`,
    "-L", "module-null-sink sink_name=proof", "-L", "module-always-sink",
  ], { env: { ...process.env, HOME: folder, XDG_RUNTIME_DIR: folder, XDG_CONFIG_HOME: folder } });
  await waitFor("the sound server did not start", () => fs.existsSync(socket), server);
  return { PULSE_SERVER: `unix:${socket}` };
}

// A virtual screen on a display number that the X server picks itself.
async function startScreen() {
  const screen = startHelper("Xvfb", ["-displayfd", "3", "-nolisten", "tcp", "-screen", "0",
    "1400x1000x24"], { stdio: ["ignore", "ignore", "pipe", "pipe"] });
  let number = "";
  screen.stdio[3].on("data", data => { number += data; });
  await waitFor("the virtual screen did not start", () => /\n/.test(number), screen);
  return { DISPLAY: `:${number.trim()}` };
}

async function freePort() {
  const server = net.createServer();
  await new Promise(resolve => server.listen(0, "127.0.0.1", resolve));
  const { port } = server.address();
  await new Promise(resolve => server.close(resolve));
  return port;
}

// The page's console lines and uncaught errors, kept in the page by a hook (keep, run by the
// browser at the start of each document: atStart) and read from there (run runs a script's source
// in the page) every 200 ms while someone listens.
function keep(atStart = false) {
  if (!window.proofConsole) {
    const kept = window.proofConsole = { lines: [], errors: [], atStart };
    for (const level of ["log", "info", "warn", "error", "debug"]) {
      const original = console[level].bind(console);
      console[level] = (...args) => { kept.lines.push(args.map(String).join(" ")); original(...args); };
    }
    const error = reason => kept.errors.push({ name: reason?.name ?? "",
                                                message: reason?.message ?? String(reason) });
    addEventListener("error", event => error(event.error ?? event.message));
    addEventListener("unhandledrejection", event => error(event.reason));
  }
  const kept = window.proofConsole, taken = { ...kept };
  kept.lines = []; kept.errors = [];
  return taken;
}
function keptInPage(run) {
  const consoleListeners = [], errorListeners = [];
  let reading = null;
  const read = async () => {
    const taken = await run(keep.toString());
    for (const line of taken.lines) for (const listener of consoleListeners) listener(line);
    for (const error of taken.errors) for (const listener of errorListeners) listener(error);
    return taken;
  };
  // A page that is being left or has not come yet is read on the next round.
  const listen = (list, listener) => {
    list.push(listener);
    reading ??= setInterval(() => read().catch(() => {}), 200);
  };
  return {
    read,
    onConsole: listener => listen(consoleListeners, listener),
    onPageError: listener => listen(errorListeners, listener),
    stop: () => clearInterval(reading),
  };
}

// Debian's Chromium by playwright, headless; sound starts only after a click or a key, as in a
// player's browser.
function launchChromium() {
  const { chromium } = require("playwright-core");
  return chromium.launch({
    executablePath: chromiumPath(),
    args: ["--autoplay-policy=user-gesture-required"],
  });
}

async function chromium(options) {
  const browser = await launchChromium();
  const page = await browser.newPage(options);
  return {
    page, // playwright's own, for what only Chromium emulates (phones, touch)
    goto: url => page.goto(url),
    url: async () => page.url(),
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    press: key => page.keyboard.press(key),
    down: key => page.keyboard.down(key),
    up: key => page.keyboard.up(key),
    click: (x, y) => page.mouse.click(x, y),
    screenshot: (file, selector) => selector ? page.locator(selector).screenshot({ path: file })
      : page.screenshot({ path: file }),
    onConsole: listener => page.on("console", message => listener(message.text())),
    onPageError: listener => page.on("pageerror", error => listener(error)),
    close: () => browser.close(),
  };
}

async function firefox({ viewport }, folder) {
  const puppeteer = require("puppeteer-core");
  const sound = await startSoundServer(folder);
  const browser = await puppeteer.launch({
    browser: "firefox", executablePath: firefoxPath(), headless: true, protocol: "webDriverBiDi",
    defaultViewport: viewport, env: { ...process.env, ...sound, HOME: folder },
  });
  const page = (await browser.pages())[0] ?? await browser.newPage();
  await page.setViewport(viewport);
  // Firefox tells an uncaught exception only as "uncaught exception: TEXT", a thrown object that
  // is no Error (the runtime's ExitStatus) as "Object": the page's errors are kept by a hook set
  // before each document's scripts run.
  await page.evaluateOnNewDocument(keep, true);
  const kept = keptInPage(script => page.evaluate(`(${script})()`));
  return {
    goto: async url => {
      await page.goto(url);
      if (!(await kept.read()).atStart)
        throw new Error("Firefox did not run the errors' hook at the page's start");
    },
    url: async () => page.url(),
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    press: key => page.keyboard.press(key),
    down: key => page.keyboard.down(key),
    up: key => page.keyboard.up(key),
    click: (x, y) => page.mouse.click(x, y),
    screenshot: async (file, selector) => selector
      ? (await page.$(selector)).screenshot({ path: file }) : page.screenshot({ path: file }),
    onConsole: listener => page.on("console", message => listener(message.text())),
    onPageError: listener => kept.onPageError(listener),
    close: async () => { kept.stop(); await browser.close(); await stopHelpers(); },
  };
}

async function webkit({ viewport }, folder) {
  const { Builder, By, Capabilities, Key, Origin } = require("selenium-webdriver");
  const env = { ...process.env, ...await startSoundServer(folder), ...await startScreen(),
    HOME: folder, XDG_RUNTIME_DIR: folder };
  const port = await freePort();
  const driverProcess = startHelper("WebKitWebDriver", [`--port=${port}`], { env });
  await waitFor("WebKitWebDriver did not listen", () => new Promise(resolve => {
    const probe = net.connect(port, "127.0.0.1", () => { probe.destroy(); resolve(true); });
    probe.on("error", () => resolve(false));
  }), driverProcess);
  // Debian's WebKitWebDriver has no WebDriver BiDi, and MiniBrowser under automation writes no
  // console: the page's console and uncaught errors are kept in the page by a hook that
  // MiniBrowser runs as a user script at the start of each document, and read from there.
  const hookFile = path.join(folder, "keep.js");
  fs.writeFileSync(hookFile, `(${keep})(true);\n`);
  const capabilities = new Capabilities();
  capabilities.set("browserName", "MiniBrowser");
  capabilities.set("webkitgtk:browserOptions", { binary: miniBrowserPath(),
    args: ["--automation", `--user-script-at-start=${hookFile}`, `--profile-dir=${folder}`] });
  const driver = await new Builder().usingServer(`http://127.0.0.1:${port}`)
    .withCapabilities(capabilities).build();
  // The window made as large as the viewport asked for: its frame and bars come on top.
  const inner = () => driver.executeScript("return [innerWidth, innerHeight]");
  for (let i = 0; i < 3; ++i) {
    const [width, height] = await inner();
    if (width === viewport.width && height === viewport.height) break;
    const rect = await driver.manage().window().getRect();
    await driver.manage().window().setRect({ width: rect.width + viewport.width - width,
                                             height: rect.height + viewport.height - height });
  }
  const keys = { Enter: Key.ENTER, Shift: Key.SHIFT, Tab: Key.TAB, Escape: Key.ESCAPE,
                 Backspace: Key.BACK_SPACE, ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT,
                 ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN, Control: Key.CONTROL, Alt: Key.ALT,
                 F2: Key.F2 };
  const key = name => keys[name] ?? name;
  const actions = () => driver.actions({ async: true });
  const save = (file, data) => fs.promises.writeFile(file, Buffer.from(data, "base64"));
  const kept = keptInPage(script => driver.executeScript(`return (${script})()`));
  return {
    goto: async url => {
      await driver.get(url);
      if (!(await kept.read()).atStart)
        throw new Error("MiniBrowser did not run the console's hook at the page's start");
    },
    url: () => driver.getCurrentUrl(),
    evaluate: (fn, arg) => driver.executeScript(`return (${fn})(arguments[0])`, arg),
    press: name => actions().keyDown(key(name)).keyUp(key(name)).perform(),
    down: name => actions().keyDown(key(name)).perform(),
    up: name => actions().keyUp(key(name)).perform(),
    click: (x, y) => actions().move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT })
      .click().perform(),
    // WebKitWebDriver takes the last frame drawn: the page is drawn once more before it.
    screenshot: async (file, selector) => {
      await driver.executeAsyncScript(
        "const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(() => done()));");
      await save(file, selector ? await driver.findElement(By.css(selector)).takeScreenshot()
        : await driver.takeScreenshot());
    },
    onConsole: listener => kept.onConsole(listener),
    onPageError: listener => kept.onPageError(listener),
    close: async () => {
      kept.stop();
      await driver.quit();
      await stopHelpers();
    },
  };
}

// Opens the named engine with a page of options.viewport's size (Chromium's page takes all of
// playwright's page options); close() ends it and its helpers.
// The browser's folder, removed once it has closed. A web process that outlives its browser for
// a moment may still be writing its caches there: the removal is tried again meanwhile.
const removeFolder = folder =>
  fs.rmSync(folder, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });

async function openEngine(name, options) {
  const open = { chromium, firefox, webkit }[name];
  if (!open) throw new Error(`unknown engine ${name} (chromium, firefox or webkit)`);
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), `poteperia-${name}-`));
  try {
    const engine = await open(options, folder);
    const close = engine.close;
    engine.close = async () => {
      try { await close(); } finally { removeFolder(folder); }
    };
    engine.name = name;
    engine.wait = ms => sleep(ms);
    return engine;
  } catch (error) {
    await stopHelpers();
    removeFolder(folder);
    throw error;
  }
}

module.exports = { openEngine, launchChromium };
