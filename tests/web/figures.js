// The page's figures in Debian's chromium, headless, the site served on 127.0.0.1: what the first
// visit receives (the page's files and its service worker's), plain and compressed; when its first
// window shows, bare and with 10,000 persons in its address; a fast run's ticks and StartRun with
// 10,000 persons, of times from 1 to 1,000 and of times all different, beside the bare page's
// ticks (bench/web, built into the site's bench/ folder); "Dokončit" at 100,000 persons; and how
// long a normal run of 1, 2, 5, 10 takes. Prints one line per figure.
// Usage: node figures.js SITE-FOLDER
"use strict";
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const { chromium } = require("playwright");
const { serve } = require("./serve");

const site = path.resolve(process.argv[2]);

const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, p) => values.slice().sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];

// The figures are the test's own: this script runs in the page before the page's own and times
// each callback of a repeating timer (the page's ticks), up to the end of the microtasks that it
// queued (the lists' rendering), and notes when a box comes.
function timing() {
  const figures = window.zurFigures = { ticks: [], boxes: [] };
  const setInterval = window.setInterval.bind(window);
  window.setInterval = (callback, delay, ...rest) => setInterval(() => {
    const start = performance.now();
    callback(...rest);
    queueMicrotask(() => figures.ticks.push(performance.now() - start));
  }, delay);
  new MutationObserver((records) => {
    for (const record of records)
      for (const node of record.addedNodes)
        if (node.matches && node.matches("dialog.box")) figures.boxes.push(performance.now());
  }).observe(document, { childList: true, subtree: true });
}

// When the page says that it is ready (its body's data-ready, once its first window shows with the
// task of its address in its list): noted by this script, which runs in the page before its own.
function readiness() {
  new MutationObserver((records, observer) => {
    if (document.body && document.body.dataset.ready === "true") {
      window.zurReady = performance.now();
      observer.disconnect();
    }
  }).observe(document, { attributes: true, attributeFilter: ["data-ready"], subtree: true });
}

(async () => {
  // Cross-origin isolated, as a server may serve the page, so that the browser's clock reads to
  // microseconds rather than to a tenth of a millisecond, which is the size of a tick.
  const server = await serve(site, 0, { "Cross-Origin-Opener-Policy": "same-origin",
                                        "Cross-Origin-Embedder-Policy": "require-corp" });
  const base = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({ executablePath: process.env.ZUR_CHROMIUM || "/usr/bin/chromium" });
  const timedPage = async (address) => {
    const timed = await browser.newPage();
    await timed.addInitScript(timing);
    await timed.goto(address);
    await timed.waitForSelector("body[data-ready=true]", { state: "attached", timeout: 60000 });
    return timed;
  };

  // Everything the first visit asks the server for, the page and then its service worker, which
  // keeps the files for the next visits: by the files' own sizes, and compressed as a server would
  // send them (gzip -9; an image as it is, which compresses no further). A file asked for again
  // counts once: the test server sends no caching headers, which a web server would.
  let page = await browser.newPage();
  const asked = new Set();
  const count = (request) => asked.add(new URL(request.url, base).pathname);
  server.on("request", count);
  await page.goto(base + "index.html");
  await page.waitForSelector("body[data-ready=true]");
  await page.evaluate(() => navigator.serviceWorker && navigator.serviceWorker.ready);
  await page.waitForTimeout(500);
  server.off("request", count);
  let plain = 0, compressed = 0;
  for (const file of asked) {
    const bytes = fs.readFileSync(path.join(site, file === "/" ? "index.html" : file));
    plain += bytes.length;
    compressed += /\.(png|ico)$/.test(file) ? bytes.length : zlib.gzipSync(bytes, { level: 9 }).length;
  }
  console.log(`first visit receives ${asked.size} files (the page's and its service worker's): ` +
              `${(plain / 1024).toFixed(1)} KB, ${(compressed / 1024).toFixed(1)} KB compressed (gzip -9)`);
  await page.close();

  const readyPage = async (address) => {
    const ready = await browser.newPage();
    await ready.addInitScript(readiness);
    await ready.goto(address);
    await ready.waitForSelector("body[data-ready=true]", { timeout: 60000 });
    const at = await ready.evaluate(() => window.zurReady);
    await ready.close();
    return at;
  };
  const shown = [];
  for (let i = 0; i < 10; ++i) shown.push(await readyPage(base + "index.html"));
  console.log(`first window shown after navigation: median ${median(shown).toFixed(1)} ms of 10 loads`);

  // The task of 10,000 persons in the address: the first window shows with all of them in its list.
  const task = "#osoby=" + Array.from({ length: 10000 }, (_, i) => `osoba%20${i}:${1 + (i * 7919) % 1000}`).join(",");
  const fromAddress = [];
  for (let i = 0; i < 5; ++i) fromAddress.push(await readyPage(base + "index.html" + task));
  console.log(`first window shown with 10000 persons from the address (${(task.length / 1024).toFixed(0)} KB): ` +
              `median ${median(fromAddress).toFixed(1)} ms of 5 loads`);

  // A fast run of 10,000 takes some 80,000 ticks, over 13 minutes at 10 ms: its first 3,000 do,
  // for a roster of times from 1 to 1,000 and for one whose times are all different, in the page
  // and in the bare page (bench/web: the same run, every row in view rewritten each tick), the two
  // taken in turn, ZUR_BENCH_ROUNDS times each (2 unless told), their ticks pooled.
  const rounds = Number(process.env.ZUR_BENCH_ROUNDS || 2);
  const firstTicks = async (address) => {
    const timed = await timedPage(address);
    const start = await timed.evaluate(() => {
      const go = document.querySelector("#c-ButtonGoFast"), t = performance.now();
      if (go) go.click();
      return performance.now() - t;
    });
    await timed.waitForFunction(() => zurFigures.ticks.length >= 3000, null, { timeout: 120000, polling: 500 });
    const ticks = await timed.evaluate(() => zurFigures.ticks.slice(0, 3000));
    await timed.close();
    return { start, ticks };
  };
  for (const [kind, spread] of [["times 1 to 1000", 1000], ["all times different", 10000]]) {
    const roster = "#osoby=" + Array.from({ length: 10000 }, (_, i) => `osoba%20${i}:${1 + (i * 7919) % spread}`).join(",");
    const program = [], bare = [], starts = [];
    for (let round = 0; round < rounds; ++round) {
      const run = await firstTicks(base + "index.html" + roster);
      starts.push(run.start);
      program.push(...run.ticks);
      bare.push(...(await firstTicks(base + "bench/index.html" + roster)).ticks);
    }
    console.log(`StartRun with 10000 persons, ${kind}: ${median(starts).toFixed(1)} ms`);
    console.log(`fast run with 10000 persons, ${kind}, its first 3000 ticks, ${rounds} rounds: median ${median(program).toFixed(3)} ms, ` +
                `99th percentile ${percentile(program, 0.99).toFixed(3)} ms`);
    console.log(`bare page, the same: median ${median(bare).toFixed(3)} ms, 99th percentile ${percentile(bare, 0.99).toFixed(3)} ms; ` +
                `ratio ${(median(program) / median(bare)).toFixed(2)} / ${(percentile(program, 0.99) / percentile(bare, 0.99)).toFixed(2)}`);
  }

  // "Dokončit" in the run's menu right after the start of a fast run of 100,000 persons: from the
  // click on it to the frame after its completion box came, the lists shown.
  for (const [kind, spread] of [["times 1 to 1000", 1000], ["all times different", 100000]]) {
    const roster = "#osoby=" + Array.from({ length: 100000 }, (_, i) => `o${i}:${1 + (i * 7919) % spread}`).join(",");
    const finishes = [];
    for (let round = 0; round < rounds; ++round) {
      page = await timedPage(base + "index.html" + roster);
      await page.click("#c-ButtonGoFast");
      await page.click("#c-ListBox1", { button: "right", position: { x: 5, y: 5 } });
      await page.waitForSelector(".menu");
      finishes.push(await page.evaluate(async () => {
        const item = [...document.querySelectorAll(".menu [role=menuitem]")].find((e) => e.textContent === "Dokončit");
        const t = performance.now();
        item.click();
        await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
        return zurFigures.boxes.length ? performance.now() - t : NaN;
      }));
      await page.close();
    }
    console.log(`Dokončit at 100000 persons, ${kind}: ${finishes.map((f) => (f / 1000).toFixed(2)).join(", ")} s`);
  }

  page = await timedPage(base + "index.html");
  for (const t of ["1", "2", "5", "10"]) {
    await page.fill("#c-EditOsobaJmeno", t);
    await page.fill("#c-Edit", t);
    await page.click("#c-ButtonAdd");
  }
  await page.evaluate(() => {
    zurFigures.clicked = performance.now();
    document.querySelector("#c-ButtonGo").click();
  });
  await page.waitForSelector("dialog.box", { timeout: 30000 });
  const seconds = await page.evaluate(() => (zurFigures.boxes[0] - zurFigures.clicked) / 1000);
  console.log(`normal run of 1, 2, 5, 10: ${seconds.toFixed(3)} s (designed: 10.71 s)`);
  await browser.close();
  server.close();
})();
