// The README's pictures of the page in a browser, as the desktop ones are made: the windows and
// both boxes, in Debian's chromium, headless, the page opened from disk. Each MENU-WINDOW,
// "KEY|CAPTION|NAME", is a window that the run's menu opens by KEY, pictured as web-NAME.png
// (scripts/screenshots lists them); CAPTION is a regular expression of its caption.
// Usage: node screenshots.js SITE-FOLDER OUTPUT-FOLDER [MENU-WINDOW...]
"use strict";
const path = require("path");
const { chromium } = require("playwright");

(async () => {
  const [site, out] = process.argv.slice(2, 4).map((p) => path.resolve(p));
  const menuWindows = process.argv.slice(4).map((entry) => entry.split("|"));
  const browser = await chromium.launch({ executablePath: process.env.ZUR_CHROMIUM || "/usr/bin/chromium" });
  const page = await browser.newPage({ viewport: { width: 1100, height: 520 } });
  await page.goto("file://" + path.join(site, "zur-morvalo-offline.html"));
  await page.waitForSelector("body[data-ready=true]");
  for (const [name, time] of [["Anna", "1"], ["Petr", "2"], ["Jana", "5"], ["Karel", "10"]]) {
    await page.fill("#c-EditOsobaJmeno", name);
    await page.fill("#c-Edit", time);
    await page.click("#c-ButtonAdd");
  }
  await page.click("#c-ListBox [role=option]");  // Anna is current
  const shot = (selector, name) => page.locator(selector).screenshot({ path: path.join(out, `web-${name}.png`) });
  await shot("section[data-form=TFormMain]", "main");
  await page.click("#c-ButtonGo");
  await page.waitForTimeout(1300);  // the first crossing, on its way through the tunnel
  await shot("section[data-form=TFormReseni]", "solution");
  for (const [key, caption, name] of menuWindows) {
    await page.click("#c-ListBox1", { button: "right" });
    await page.keyboard.press(key);
    const opened = page.locator("section.window:visible", { has: page.locator("h2", { hasText: new RegExp(caption) }) });
    await opened.waitFor();
    await page.waitForTimeout(2000);  // the next crossings in it
    await opened.screenshot({ path: path.join(out, `web-${name}.png`) });
  }
  await page.waitForSelector("dialog.box", { timeout: 15000 });
  await shot("dialog.box", "completion");
  await page.keyboard.press("Enter");
  await page.fill("#c-Edit", "x");
  await page.click("#c-ButtonAdd");
  await shot("dialog.box", "error");
  await page.keyboard.press("Enter");
  // A run in which the user sends the slowest with the fastest first: the timeline shows the
  // shortest run under it.
  const menu = async (key) => {
    await page.click("#c-ListBox1", { button: "right", position: { x: 5, y: 5 } });
    await page.keyboard.press(key);
  };
  await page.click("#c-ButtonGo");
  await menu("p");  // Pozastavit
  await menu("d");  // Další krok: the planning
  await page.click("#c-ListBox1 [data-row='0']");  // Anna
  await page.click("#c-ListBox1 [data-row='3']", { modifiers: ["Control"] });  // and Karel
  await menu("o");  // Dokončit
  await page.waitForSelector("dialog.box");
  await page.keyboard.press("Enter");
  await menu("s");  // Zobrazit časovou osu
  await page.waitForTimeout(300);
  await shot("section[data-form=TFormOsa]", "timeline");
  await browser.close();
})();
