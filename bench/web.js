// The browser's figures, each beside its floor in the same round (bench/run_web.sh): what the
// game's page transfers and how long it takes to the logo on screen, on a first visit and on a
// second, against a bare Qt for WebAssembly page with one window and one picture; the school
// years against the bare Qt day built for the browser; the page's processor time while the title
// waits. Each engine gets its own table: Chromium, which has JSPI and is given the build linked
// with it, and Chromium with JSPI taken away (WebAssembly.Suspending deleted before the page's
// scripts run), which is given the asyncify build, as a browser without JSPI is. Every floor is
// the bare program of the same build, chosen by the same page script.
//
// Usage: node web.js URL ROUNDS     prints "@ ENGINE ROUND NAME VALUE" lines and the tables.
"use strict";
const zlib = require("zlib");
const { chromium } = require("playwright-core");

const engines = [
  { name: "Chromium", build: "jspi", init: null },
  { name: "Chromium without JSPI", build: "asyncify",
    init: "delete WebAssembly.Suspending; delete WebAssembly.promising;" },
];
let engine = engines[0];

const [, , baseUrl, roundsText] = process.argv;
const rounds = Number(roundsText || 3);
const figures = {};
const record = (round, name, value) => {
  ((figures[engine.name] ??= {})[name] ??= []).push(value);
  console.log(`@ ${engine.name.replaceAll(" ", "_")} ${round} ${name} ${value.toFixed(4)}`);
};

let browser;

// A fresh profile each time: nothing cached, as a player's first visit; the engine's init
// script runs before the page's own.
async function fresh() {
  const context = await browser.newContext({ viewport: { width: 1100, height: 800 } });
  if (engine.init) await context.addInitScript(engine.init);
  const page = await context.newPage();
  return { context, page };
}

// The build the page chose (packaging/web/loader.js); a probe fails on the wrong one.
async function expectBuild(page, what) {
  // Only the two names: the page's record also holds the running program, heap and all.
  const { build, wasm } = await page.evaluate(() =>
    ({ build: window.poteperiaPage?.build, wasm: window.poteperiaPage?.wasm }));
  if (build !== engine.build || /-jspi\.wasm$/.test(wasm) !== (engine.build === "jspi"))
    throw new Error(`${engine.name} was given ${wasm} (the ${build} build) of ${what}`);
}

// Resolves at the first painted frame that shows a window named `name`, with its time on the
// page's clock (from the start of the navigation).
const shownAt = (page, name) => page.evaluate(wanted => new Promise(resolve => {
  const look = () => {
    const root = document.querySelector("#qt-shadow-container")?.shadowRoot;
    const shown = root && [...root.querySelectorAll(".qt-window")].some(w =>
      w.style.display === "block" && w.querySelector(".window-name")?.textContent === wanted);
    if (shown) requestAnimationFrame(() => resolve(performance.now()));
    else requestAnimationFrame(look);
  };
  look();
}), name);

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

// The game's page to its logo: until the player can press the first key, plus from that key
// to the logo's first frame. Gives the two.
async function gameLogo(page) {
  await page.goto(baseUrl + "index.html");
  await page.waitForFunction(() => window.poteperiaPage?.state === "cover", null, { timeout: 60000 });
  const ready = await page.evaluate(() => performance.now());
  const pressed = await page.evaluate(() => performance.now());
  await page.keyboard.press("Enter");
  const logo = await shownAt(page, "Pelkano");
  await expectBuild(page, "the game");
  return [ready, logo - pressed, logo];
}

async function gameToLogo(round) {
  const { context, page } = await fresh();
  const [ready, toLogo, logo] = await gameLogo(page);
  record(round, "game_to_logo_ms", ready + toLogo);
  record(round, "game_cover_ms", ready);
  record(round, "game_key_to_logo_ms", toLogo);
  await transferred(page, round, "game", logo);

  // The title waits: the page's main thread time over 10 s.
  await page.waitForFunction(() => {
    const root = document.querySelector("#qt-shadow-container")?.shadowRoot;
    return root && [...root.querySelectorAll(".qt-window")].some(w =>
      w.style.display === "block" && !w.classList.contains("inactive") &&
      /^左クリックでスタート/.test(w.querySelector(".window-name")?.textContent ?? ""));
  }, null, { timeout: 60000, polling: 100 });
  await page.waitForTimeout(1000);
  await transferred(page, round, "game_page");
  const cdp = await context.newCDPSession(page);
  await cdp.send("Performance.enable");
  const busy = async () => (await cdp.send("Performance.getMetrics")).metrics
    .find(m => m.name === "TaskDuration").value;
  const before = await busy();
  await page.waitForTimeout(10000);
  record(round, "title_cpu_percent", (await busy() - before) / 10 * 100);

  // The second visit, in the same profile: what the browser kept of the first.
  const [readyAgain, toLogoAgain] = await gameLogo(page);
  record(round, "game_to_logo_2_ms", readyAgain + toLogoAgain);
  await context.close();
}

async function bareToLogo(round) {
  const { context, page } = await fresh();
  await page.goto(baseUrl + "bare_logo.html");
  const logo = await shownAt(page, "BareLogo");
  record(round, "bare_to_logo_ms", logo);
  await expectBuild(page, "the bare page");
  await transferred(page, round, "bare", logo);
  await page.goto(baseUrl + "bare_logo.html");
  record(round, "bare_to_logo_2_ms", await shownAt(page, "BareLogo"));
  await context.close();
}

// Runs a page whose program prints "@ NAME VALUE" figures and ends; gives them.
async function printedFigures(round, file, prefix, last) {
  const { context, page } = await fresh();
  const seen = {};
  const done = new Promise(resolve => page.on("console", message => {
    const m = /^@ (\S+) (\S+)$/.exec(message.text());
    if (m) {
      seen[m[1]] = Number(m[2]);
      if (m[1] === last) resolve();
    }
  }));
  await page.goto(baseUrl + file);
  await Promise.race([done, new Promise((_, reject) =>
    setTimeout(() => reject(new Error(`${file} printed no ${last} within 120 s`)), 120000))]);
  await expectBuild(page, file);
  for (const [name, value] of Object.entries(seen))
    if (name.startsWith(prefix)) record(round, name, value);
  await context.close();
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

function row(label, name, floor, unit, goal, scale = 1) {
  const mine = figures[engine.name] ?? {};
  const values = (mine[name] ?? []).map(v => v * scale);
  if (!values.length) return console.log(`${label.padEnd(36)} | NOT MEASURED`);
  const span = `${median(values).toFixed(3)} (${Math.min(...values).toFixed(3)}–${Math.max(...values).toFixed(3)}) ${unit}`;
  let ratio = "", verdict = "information";
  if (floor) {
    const floors = (mine[floor] ?? []).map(v => v * scale);
    const ratios = values.map((v, i) => v / floors[i]);
    ratio = `${median(floors).toFixed(3)} ${unit} | ${median(ratios).toFixed(3)}x (${Math.min(...ratios).toFixed(3)}–${Math.max(...ratios).toFixed(3)})`;
    if (goal) verdict = median(ratios) <= goal ? "met" : "missed";
  } else if (goal) {
    verdict = Math.max(...values) <= goal ? "met" : "missed";
  }
  console.log(`${label.padEnd(36)} | ${span.padEnd(34)} | ${ratio.padEnd(40)} | ${goal ? (floor ? `≤ ${goal}x` : `≤ ${goal} ${unit} every round`) : "(information)"} | ${verdict}`);
}

(async () => {
  browser = await chromium.launch({
    executablePath: process.env.POTEPERIA_CHROMIUM || "/usr/bin/chromium",
    args: ["--autoplay-policy=user-gesture-required"],
  });
  let failed = 0;
  for (let round = 1; round <= rounds; ++round) for (engine of engines) {
    // The order alternates by round, so that neither program always runs first.
    const steps = [
      () => gameToLogo(round), () => bareToLogo(round),
      () => printedFigures(round, "school_years_bench.html", "school_", "school_sleep_loop_day_ms"),
      () => printedFigures(round, "bare_school_day.html", "bare_", "bare_sleep_late_median_ms"),
    ];
    if (round % 2 === 0) steps.reverse();
    for (const step of steps) {
      try { await step(); } catch (error) { ++failed; console.log(`failed probe: ${error.message}`); }
    }
  }
  await browser.close();
  console.log(`\n${rounds} rounds; ${failed} failed probes`);
  for (engine of engines) {
    console.log(`\n${engine.name}: the ${engine.build} build, the game's and the floors'`);
    console.log(`${"Figure".padEnd(36)} | ${"median (min–max)".padEnd(34)} | ${"floor, same rounds | ratio".padEnd(40)} | goal | verdict`);
    row("Transfer to the logo, compressed", "game_packed_bytes", "bare_packed_bytes", "MB", 1.15, 1 / 1048576);
    row("Transfer to the logo, as it is", "game_bytes", "bare_bytes", "MB", 1.15, 1 / 1048576);
    row("  the whole page at the title, compressed", "game_page_packed_bytes", "bare_packed_bytes", "MB", null, 1 / 1048576);
    row("  the whole page at the title, as it is", "game_page_bytes", "bare_bytes", "MB", null, 1 / 1048576);
    row("Time to the logo (first visit)", "game_to_logo_ms", "bare_to_logo_ms", "ms", 1.1);
    row("  the page ready for the first key", "game_cover_ms", null, "ms", null);
    row("  from the key to the logo", "game_key_to_logo_ms", null, "ms", null);
    row("Time to the logo (second visit)", "game_to_logo_2_ms", "bare_to_logo_2_ms", "ms", 1.1);
    row("School years vs the bare Qt day", "school_day_ms", "bare_day_ms", "ms", 1.0);
    row("  overhead per day, median", "school_overhead_median_ms", "bare_overhead_median_ms", "ms", null);
    row("  the 10 ms sleep's lateness, median", "school_sleep_late_median_ms", "bare_sleep_late_median_ms", "ms", null);
    row("  vs a plain sleep loop", "school_day_ms", "school_sleep_loop_day_ms", "ms", null);
    row("CPU 10 s: title", "title_cpu_percent", null, "%", 1);
  }
  process.exit(failed ? 1 : 0);
})();
