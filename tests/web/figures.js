// The page's figures in Debian's chromium, headless, the site served on 127.0.0.1: what it loads,
// plain and compressed; when its first window shows; a fast run's ticks and StartRun with 10,000
// persons; and how long a normal run of 1, 2, 5, 10 takes. Prints one line per figure.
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

(async () => {
  const server = await serve(site);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({ executablePath: process.env.ZUR_CHROMIUM || "/usr/bin/chromium" });

  // Everything a load asks for, by the files' own sizes and compressed as a server would send them.
  let page = await browser.newPage();
  const files = new Set();
  page.on("requestfinished", (r) => files.add(new URL(r.url()).pathname));
  await page.goto(base + "index.html");
  await page.waitForSelector("body[data-ready=true]");
  await page.waitForTimeout(500);
  let plain = 0, compressed = 0;
  for (const file of files) {
    const bytes = fs.readFileSync(path.join(site, file));
    plain += bytes.length;
    compressed += zlib.gzipSync(bytes, { level: 9 }).length;
  }
  console.log(`page loads ${files.size} files: ${(plain / 1024).toFixed(1)} KB, ${(compressed / 1024).toFixed(1)} KB compressed (gzip -9)`);
  await page.close();

  const shown = [];
  for (let i = 0; i < 10; ++i) {
    page = await browser.newPage();
    await page.goto(base + "index.html");
    await page.waitForSelector("body[data-ready=true]");
    shown.push(await page.evaluate(() => performance.getEntriesByName("zur-first-window")[0].startTime));
    await page.close();
  }
  console.log(`first window shown after navigation: median ${median(shown).toFixed(1)} ms of 10 loads`);

  page = await browser.newPage();
  await page.goto(base + "index.html?figures");
  await page.waitForSelector("body[data-ready=true]");
  await page.evaluate(() => {
    const name = document.querySelector("#c-EditOsobaJmeno"), time = document.querySelector("#c-Edit");
    const add = document.querySelector("#c-ButtonAdd");
    for (let i = 0; i < 10000; ++i) {
      name.value = "osoba " + i;
      time.value = String(1 + (i * 7919) % 1000);
      add.click();
    }
    document.querySelector("#c-ButtonGoFast").click();
  });
  // A fast run of 10,000 takes some 80,000 ticks, over 13 minutes at 10 ms: its first 3,000 do.
  await page.waitForFunction(() => zurPage.figures.ticks.length >= 3000, null, { timeout: 120000, polling: 500 });
  const run = await page.evaluate(() => ({ ticks: zurPage.figures.ticks.slice(0, 3000),
                                           start: zurPage.figures.handlers.ButtonGoFast.milliseconds }));
  console.log(`StartRun with 10000 persons: ${run.start.toFixed(1)} ms`);
  console.log(`fast run with 10000 persons, its first ${run.ticks.length} ticks: median ${median(run.ticks).toFixed(3)} ms, ` +
              `99th percentile ${percentile(run.ticks, 0.99).toFixed(3)} ms`);
  await page.close();

  page = await browser.newPage();
  await page.goto(base + "index.html?figures");
  await page.waitForSelector("body[data-ready=true]");
  for (const t of ["1", "2", "5", "10"]) {
    await page.fill("#c-EditOsobaJmeno", t);
    await page.fill("#c-Edit", t);
    await page.click("#c-ButtonAdd");
  }
  await page.click("#c-ButtonGo");
  await page.waitForSelector("dialog.box", { timeout: 30000 });
  const seconds = await page.evaluate(() => (zurPage.figures.boxes[0] - zurPage.figures.handlers.ButtonGo.start) / 1000);
  console.log(`normal run of 1, 2, 5, 10: ${seconds.toFixed(3)} s (designed: 10.71 s)`);
  await browser.close();
  server.close();
})();
