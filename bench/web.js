// The browser's figures, each beside its floor in the same engine and round (bench/run_web.sh):
// what the game's page transfers and how long it takes to the logo on screen, on a first visit
// and on a second, against a bare Qt for WebAssembly page with one window and one picture; the
// school years against the bare Qt day built for the browser; the page's processor time while the
// title waits. Each engine gets its own table:
//   Chromium               Debian's Chromium, headless, by playwright-core; it has JSPI and is
//                          given the build linked with it;
//   Chromium without JSPI  the same with JSPI taken away (WebAssembly.Suspending and
//                          WebAssembly.promising deleted before the page's scripts run), given
//                          the asyncify build, as a browser without JSPI is;
//   Firefox, WebKit        Debian's Firefox ESR and WebKitGTK's MiniBrowser, opened as the
//                          browser proof opens them (packaging/web/proof/engines.js); both have
//                          JSPI and are given its build.
// Every floor is the bare program of the same build, chosen by the same page script. A first
// visit is a fresh profile (a new browser context in Chromium, a new browser with a new folder in
// the others); the second visit is the same page opened again in the same profile, once the
// page's service worker holds the build, the game's as the floor's, from an empty page of the
// site. For information, the game's first visits also stand beside the bare page with its window
// made as an ordinary one, the kind that the game's logo is. Chromium's browser, which runs all
// rounds, has visited each page once before them. Each page's time to the logo is taken three
// times a round, first visits and second, and the round's figure is their median: one engine's
// visits spread by a quarter, wider than the goal's margin, so that with one visit a round the
// verdict would be left to chance. The title's processor time is read from Chromium's DevTools
// (Performance.getMetrics), which the other engines lack: their tables say that it was not
// measured.
//
// Usage: node web.js URL ROUNDS     prints "@ ENGINE ROUND NAME VALUE" lines and the tables.
"use strict";
const zlib = require("zlib");
const path = require("path");
const { openEngine, launchChromium } = require(path.join(__dirname, "../packaging/web/proof/engines.js"));

// `open` names the engine of engines.js; the others are Chromium's contexts by playwright.
const engines = [
  { name: "Chromium", build: "jspi", init: null },
  { name: "Chromium without JSPI", build: "asyncify",
    init: "delete WebAssembly.Suspending; delete WebAssembly.promising;" },
  { name: "Firefox", build: "jspi", open: "firefox" },
  { name: "WebKit", build: "jspi", open: "webkit" },
];
let engine = engines[0];
const viewport = { width: 1100, height: 800 };
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
const settle = 1000;
// The visits a round of each page's time to the logo, first and second.
const visits = 3;

const [, , baseUrl, roundsText] = process.argv;
const rounds = Number(roundsText || 3);
const figures = {};
// Each figure by round, so that a figure meets its floor of the same round only; a figure taken
// more than once a round counts as the median of its takes.
const record = (round, name, value) => {
  const byRound = (figures[engine.name] ??= {})[name] ??= new Map();
  byRound.set(round, [...(byRound.get(round) ?? []), value]);
  console.log(`@ ${engine.name.replaceAll(" ", "_")} ${round} ${name} ${value.toFixed(4)}`);
};

// Chromium, launched once; each of its pages in a context of its own.
let browser = null;
function chromiumPage() {
  browser ??= launchChromium();
  return browser.then(async browser => {
    const context = await browser.newContext({ viewport });
    if (engine.init) await context.addInitScript(engine.init);
    const page = await context.newPage();
    let cdp = null;
    return {
      goto: url => page.goto(url),
      evaluate: (fn, arg) => page.evaluate(fn, arg),
      press: key => page.keyboard.press(key),
      onConsole: listener => page.on("console", message => listener(message.text())),
      // The page's main thread time so far, in seconds (DevTools' TaskDuration).
      taskSeconds: async () => {
        if (!cdp) {
          cdp = await context.newCDPSession(page);
          await cdp.send("Performance.enable");
        }
        return (await cdp.send("Performance.getMetrics")).metrics
          .find(m => m.name === "TaskDuration").value;
      },
      close: () => context.close(),
    };
  });
}

// Runs `probe` on a fresh profile of the engine: nothing cached, as a player's first visit;
// Chromium's init script runs before the page's own. The engine is closed however it ends, and
// the next probe waits a moment more, so that it does not share the machine with the closing
// of this one (a page that had sound playing, a whole browser).
async function withFresh(probe) {
  const page = await (engine.open ? openEngine(engine.open, { viewport }) : chromiumPage())
    .catch(error => { throw new Error(`${engine.name} could not be opened: ${error.message}`); });
  try {
    return await probe(page);
  } finally {
    await page.close().catch(error => console.log(`${engine.name} did not close: ${error.message}`));
    await sleep(settle);
  }
}

// A second visit comes as a player's return does, from no page of the site: the first visit's
// page is left for an empty one (between.html, which bench/run_web.sh writes into the site), and
// the second begins once its closing has settled. The two first visits leave different pages
// behind (the game's title with its sound, after seconds; the bare page's logo), whose closing
// would otherwise count in the second.
async function leave(page) {
  await page.goto(baseUrl + "between.html");
  await sleep(settle);
}

// The build the page chose (packaging/web/loader.js) and the program that it fetched, its gzip
// copy as on the game's site (packaging/web/pack_web.py); a probe fails on anything else.
async function expectBuild(page, what) {
  // Only the two names: the page's record also holds the running program, heap and all.
  const { jspi, build, wasm, fetched } = await page.evaluate(() => ({
    jspi: typeof WebAssembly.Suspending === "function" && typeof WebAssembly.promising === "function",
    build: window.poteperiaPage?.build, wasm: window.poteperiaPage?.wasm,
    fetched: performance.getEntriesByType("resource")
      .map(entry => new URL(entry.name).pathname.split("/").pop())
      .filter(name => /\.wasm(\.gz)?$/.test(name)),
  }));
  if (build !== engine.build || /-jspi\.wasm$/.test(wasm) !== (engine.build === "jspi"))
    throw new Error(`${engine.name} (${jspi ? "with" : "without"} JSPI) was given ${wasm} (the ` +
                    `${build} build) of ${what}; its table is of the ${engine.build} build`);
  if (fetched.join() !== `${wasm}.gz`)
    throw new Error(`${what} fetched ${fetched.join(", ") || "no program"} in ${engine.name}, ` +
                    `not ${wasm}.gz alone as on the game's site`);
}

// Waits until the shown, active window's name begins with `name`, looking at each frame, in spans
// of at most 5 s, as a driver may end a script that runs longer (WebDriver's scripts have 30 s);
// fails after `seconds`.
async function awaitActive(page, name, seconds) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const seen = await page.evaluate(name => new Promise(resolve => {
      const end = performance.now() + 5000;
      // Also where the engine draws no frames.
      setTimeout(() => resolve(false), 5500);
      const holds = () => [...document.querySelector("#qt-shadow-container")?.shadowRoot
        ?.querySelectorAll(".qt-window") ?? []].some(w => w.style.display === "block" &&
          !w.classList.contains("inactive") &&
          (w.querySelector(".window-name")?.textContent ?? "").startsWith(name));
      const look = () => {
        if (holds()) resolve(true);
        else if (performance.now() > end) resolve(false);
        else requestAnimationFrame(look);
      };
      look();
    }), name);
    if (seen) return;
    if (Date.now() > deadline) throw new Error(`${engine.name}: no active window named ${name} within ${seconds} s`);
  }
}

// Looks in the page, at each frame, for the window named `name` to be shown, from before anything
// can bring it, so that the figure is the page's own clock and owes nothing to the driver's
// round trips: the time of the painted frame that shows it, which shownAt gives. Fails when the
// window is already there.
async function watchShown(page, name) {
  const already = await page.evaluate(name => {
    const shown = () => [...document.querySelector("#qt-shadow-container")?.shadowRoot
      ?.querySelectorAll(".qt-window") ?? []].some(w => w.style.display === "block" &&
        w.querySelector(".window-name")?.textContent === name);
    if (shown()) return true;
    window.benchShownAt = null;
    const look = () => {
      if (shown()) requestAnimationFrame(() => { window.benchShownAt = performance.now(); });
      else requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
    return false;
  }, name);
  if (already) throw new Error(`${engine.name}: ${name} was on screen before the bench looked`);
}
async function shownAt(page, name) {
  for (const deadline = Date.now() + 60000; Date.now() < deadline; await sleep(20)) {
    const at = await page.evaluate(() => window.benchShownAt);
    if (typeof at === "number") return at;
  }
  throw new Error(`${engine.name}: no shown window named ${name} within 60 s`);
}

// What the page had fetched by the time `until` on its clock (every file so far without it): the
// files' bytes as they are (as served here), and as a host that compresses sends them (each file
// gzip -9).
const packedSizes = new Map();
async function transferred(page, round, prefix, until = Infinity) {
  const entries = await page.evaluate(until =>
    [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")]
      .filter(entry => entry.responseEnd <= (until ?? Infinity))
      .map(entry => ({ url: entry.name, size: entry.encodedBodySize || entry.transferSize || 0 })),
    Number.isFinite(until) ? until : null);
  let whole = 0, packed = 0;
  for (const { url, size } of entries) {
    whole += size;
    if (!packedSizes.has(url)) {
      const bytes = Buffer.from(await (await fetch(url)).arrayBuffer());
      packedSizes.set(url, zlib.gzipSync(bytes, { level: 9 }).length);
    }
    packed += packedSizes.get(url);
  }
  record(round, `${prefix}_bytes`, whole);
  record(round, `${prefix}_packed_bytes`, packed);
}

// A second visit comes as a player's return does, once the page's service worker holds the
// whole build (packaging/web/service-worker.js.in), the bare page's as the game's: not while
// the worker is still fetching it.
async function keptOffline(page) {
  const deadline = Date.now() + 60000;
  for (;;) {
    const offline = await page.evaluate(() => {
      const offline = window.poteperiaPage?.offline;
      return offline?.files ? { cached: offline.cached, files: offline.files } : String(offline);
    });
    if (offline.files && offline.cached === offline.files) return;
    if (Date.now() > deadline || /^(unavailable|failed)/.test(offline))
      throw new Error(`${engine.name}: the page's service worker did not keep the build (${
        offline.files ? `${offline.cached} of ${offline.files} files` : offline})`);
    await sleep(100);
  }
}

// The game's page to its logo, from the start of its navigation, for a player who presses a key
// at once, before the files have come: the page takes it and starts the game as soon as it can
// (packaging/web/loader.js), so that the figure, as the bare page's, is the page's own clock at
// the logo's first frame. Fails when the page took the key later. Gives the figure and when the
// files had come and the program was compiled.
async function gameLogo(page) {
  await page.goto(baseUrl + "index.html");
  await watchShown(page, "Pelkano");
  await page.press("Enter");
  const logo = await shownAt(page, "Pelkano");
  const { pressed, loadedAt } = await page.evaluate(() => ({
    pressed: window.poteperiaPage?.pressed, loadedAt: window.poteperiaPage?.loadedAt }));
  if (pressed?.state !== "loading")
    throw new Error(`${engine.name}: the page took the key ${pressed ? `in its state ${pressed.state}` :
                    "nowhere"}, not while its files were coming`);
  await expectBuild(page, "the game");
  return [logo, loadedAt];
}

async function gameToLogo(round) {
  await withFresh(async page => {
    const [logo, loaded] = await gameLogo(page);
    record(round, "game_to_logo_ms", logo);
    record(round, "game_loaded_ms", loaded);
    await transferred(page, round, "game", logo);

    // The title waits 10 s: the page's main thread time over them, where the engine tells it
    // (only Chromium: the others are not kept waiting for nothing).
    await awaitActive(page, "左クリックでスタート", 60);
    await sleep(1000);
    await transferred(page, round, "game_page");
    if (page.taskSeconds) {
      const before = await page.taskSeconds();
      await sleep(10000);
      record(round, "title_cpu_percent", (await page.taskSeconds() - before) / 10 * 100);
    }

    // The second visits, in the same profile: what the browser kept of the first.
    await keptOffline(page);
    for (let visit = 0; visit < visits; ++visit) {
      await leave(page);
      record(round, "game_to_logo_2_ms", (await gameLogo(page))[0]);
    }
  });
}

// The bare page (or `file`, the same program on another page) to its logo, from the start of
// its navigation, on the page's own clock.
async function bareLogo(page, file = "bare_logo.html") {
  await page.goto(baseUrl + file);
  await watchShown(page, "BareLogo");
  return shownAt(page, "BareLogo");
}

async function bareToLogo(round) {
  await withFresh(async page => {
    const logo = await bareLogo(page);
    await expectBuild(page, "the bare page");
    record(round, "bare_to_logo_ms", logo);
    await transferred(page, round, "bare", logo);
    // The finest step of the page's clock, which the figures that the programs print are read
    // on (an engine may coarsen it).
    record(round, "clock_step_ms", await page.evaluate(() => {
      let step = Infinity, last = performance.now();
      for (const end = last + 50; last < end;) {
        const now = performance.now();
        if (now > last) { step = Math.min(step, now - last); last = now; }
      }
      return step;
    }));
    await keptOffline(page);
    for (let visit = 0; visit < visits; ++visit) {
      await leave(page);
      record(round, "bare_to_logo_2_ms", await bareLogo(page));
    }
  });
}

// Fails unless the window named `name` has been activated as the game's logo is, within 5 s:
// the page's keyboard focus is in it (a tool window is shown without it).
async function expectKeyboardFocus(page, name) {
  for (const deadline = Date.now() + 5000; ; await sleep(50)) {
    const focused = await page.evaluate(() => document.querySelector("#qt-shadow-container")
      ?.shadowRoot?.activeElement?.closest(".qt-window")?.querySelector(".window-name")?.textContent ?? null);
    if (focused === name) return;
    if (Date.now() > deadline)
      throw new Error(`${engine.name}: ${name} was not activated (the keys go to ${focused ?? "no window"})`);
  }
}

// The bare page with its window made as an ordinary one (BareLogo.cpp's "--window"), the kind
// of window that the game's logo is: shown and activated, where the floor's tool window is only
// shown. For information, first visits only.
async function bareWindowToLogo(round) {
  for (let n = 0; n < visits; ++n) {
    await withFresh(async page => {
      const logo = await bareLogo(page, "bare_logo_window.html");
      await expectBuild(page, "the bare page as an ordinary window");
      await expectKeyboardFocus(page, "BareLogo");
      record(round, "bare_window_to_logo_ms", logo);
    });
  }
}

// The round's other first visits of a page, after the one of gameToLogo or bareToLogo, each on a
// fresh profile again: `visit` gives the time to the logo, recorded as `name`.
async function firstVisitsAgain(round, name, visit) {
  for (let n = 1; n < visits; ++n) await withFresh(async page => record(round, name, await visit(page)));
}

// Runs a page whose program prints "@ NAME VALUE" figures and ends; gives them.
async function printedFigures(round, file, prefix, last) {
  await withFresh(async page => {
    const seen = {};
    const done = new Promise(resolve => page.onConsole(text => {
      const m = /^@ (\S+) (\S+)$/.exec(text);
      if (m) {
        seen[m[1]] = Number(m[2]);
        if (m[1] === last) resolve();
      }
    }));
    await page.goto(baseUrl + file);
    let timer;
    await Promise.race([done, new Promise((_, reject) => {
      timer = setTimeout(() => reject(new Error(`${file} printed no ${last} within 120 s in ${engine.name}`)), 120000);
    })]).finally(() => clearTimeout(timer));
    await expectBuild(page, file);
    for (const [name, value] of Object.entries(seen))
      if (name.startsWith(prefix)) record(round, name, value);
  });
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

function row(label, name, floor, unit, goal, scale = 1) {
  const mine = figures[engine.name] ?? {};
  const byRound = new Map([...(mine[name] ?? [])].map(([round, v]) => [round, median(v) * scale]));
  const values = [...byRound.values()];
  if (!values.length) return console.log(`${label.padEnd(36)} | NOT MEASURED`);
  const span = `${median(values).toFixed(3)} (${Math.min(...values).toFixed(3)}–${Math.max(...values).toFixed(3)}) ${unit}`;
  let ratio = "", verdict = "information";
  if (floor) {
    const floorByRound = new Map([...(mine[floor] ?? [])].map(([round, v]) => [round, median(v) * scale]));
    const rounds = [...byRound.keys()].filter(round => floorByRound.has(round));
    const floors = rounds.map(round => floorByRound.get(round));
    const ratios = rounds.map(round => byRound.get(round) / floorByRound.get(round));
    if (!rounds.length) {
      ratio = "no floor in the same rounds";
      if (goal) verdict = "not judged";
    } else if (floors.includes(0)) {
      // A figure below the page's clock's step (clock_step_ms).
      ratio = `${median(floors).toFixed(3)} ${unit} | no ratio to a floor of 0`;
      if (goal) verdict = "not judged";
    } else {
      ratio = `${median(floors).toFixed(3)} ${unit} | ${median(ratios).toFixed(3)}x (${Math.min(...ratios).toFixed(3)}–${Math.max(...ratios).toFixed(3)})`;
      if (goal) verdict = median(ratios) <= goal ? "met" : "missed";
    }
  } else if (goal) {
    verdict = Math.max(...values) <= goal ? "met" : "missed";
  }
  console.log(`${label.padEnd(36)} | ${span.padEnd(34)} | ${ratio.padEnd(40)} | ${goal ? (floor ? `≤ ${goal}x` : `≤ ${goal} ${unit} every round`) : "(information)"} | ${verdict}`);
}

// A figure that the engine cannot give: no verdict.
function notMeasured(label, why) {
  console.log(`${label.padEnd(36)} | not measured in this engine (${why})`);
}

// Chromium runs every round in one browser, whose first pages pay for its own start (its first
// processes for a page, its first sound), as a player's browser did long before: one visit of
// each page, not counted, comes before the rounds.
async function warmUp() {
  for (engine of engines.filter(e => !e.open)) {
    await withFresh(gameLogo);
    await withFresh(bareLogo);
  }
}

(async () => {
  let failed = 0;
  try { await warmUp(); } catch (error) { ++failed; console.log(`failed warm-up: ${error.message}`); }
  for (let round = 1; round <= rounds; ++round) for (engine of engines) {
    // The order alternates by round, so that neither program always runs first.
    const steps = [
      () => gameToLogo(round), () => bareToLogo(round),
      () => firstVisitsAgain(round, "game_to_logo_ms", async page => (await gameLogo(page))[0]),
      () => firstVisitsAgain(round, "bare_to_logo_ms", bareLogo),
      () => bareWindowToLogo(round),
      () => printedFigures(round, "school_years_bench.html", "school_", "school_sleep_loop_day_ms"),
      () => printedFigures(round, "bare_school_day.html", "bare_", "bare_sleep_late_median_ms"),
    ];
    if (round % 2 === 0) steps.reverse();
    for (const step of steps) {
      try { await step(); } catch (error) { ++failed; console.log(`failed probe: ${error.message}`); }
    }
  }
  if (browser) await (await browser.catch(() => null))?.close();
  console.log(`\n${rounds} rounds; ${failed} failed probes`);
  for (engine of engines) {
    console.log(`\n${engine.name}: the ${engine.build} build, the game's and the floors'`);
    console.log(`${"Figure".padEnd(36)} | ${"median (min–max)".padEnd(34)} | ${"floor, same rounds | ratio".padEnd(40)} | goal | verdict`);
    row("Transfer to the logo, compressed", "game_packed_bytes", "bare_packed_bytes", "MB", 1.15, 1 / 1048576);
    row("Transfer to the logo, as it is", "game_bytes", "bare_bytes", "MB", 1.15, 1 / 1048576);
    row("  the whole page at the title, compressed", "game_page_packed_bytes", "bare_packed_bytes", "MB", null, 1 / 1048576);
    row("  the whole page at the title, as it is", "game_page_bytes", "bare_bytes", "MB", null, 1 / 1048576);
    row("Time to the logo (first visit)", "game_to_logo_ms", "bare_to_logo_ms", "ms", 1.1);
    row("  the files in, the program compiled", "game_loaded_ms", null, "ms", null);
    row("  vs the bare page as an ordinary window", "game_to_logo_ms", "bare_window_to_logo_ms", "ms", null);
    row("Time to the logo (second visit)", "game_to_logo_2_ms", "bare_to_logo_2_ms", "ms", 1.1);
    row("School years vs the bare Qt day", "school_day_ms", "bare_day_ms", "ms", 1.0);
    row("  overhead per day, median", "school_overhead_median_ms", "bare_overhead_median_ms", "ms", null);
    row("  the 10 ms sleep's lateness, median", "school_sleep_late_median_ms", "bare_sleep_late_median_ms", "ms", null);
    row("  vs a plain sleep loop", "school_day_ms", "school_sleep_loop_day_ms", "ms", null);
    row("  the page's clock, its finest step", "clock_step_ms", null, "ms", null);
    if (engine.open) notMeasured("CPU 10 s: title", "it is read from Chromium's DevTools");
    else row("CPU 10 s: title", "title_cpu_percent", null, "%", 1);
  }
  process.exit(failed ? 1 : 0);
})();
