// What the page's tests of its users' features share: opening the page, adding persons through
// the fields, a box closed with Enter, and the site's folder.
"use strict";
const path = require("path");
const { listRows } = require("./listRows");

const site = path.resolve(process.env.ZUR_SITE || path.join(__dirname, "../../build/web/site"));

async function open(page, url = "index.html") {
  await page.goto(url);
  await page.waitForSelector("body[data-ready=true]");
}

async function add(page, name, time) {
  await page.fill("#c-EditOsobaJmeno", name);
  await page.fill("#c-Edit", time);
  await page.click("#c-ButtonAdd");
}

// The text of the newest box that is open (or comes within the timeout), the one that takes the
// input, once it is closed with Enter.
async function closeBox(page, timeout = 15000) {
  await page.waitForSelector("dialog.box[open]", { timeout });
  const box = (await page.$$("dialog.box[open]")).pop();
  const text = await box.$eval("p", (p) => p.textContent);
  await page.keyboard.press("Enter");
  await box.waitForElementState("hidden");
  return text;
}

// Every row's text, the list scrolled through where it shows only some (listRows.js).
async function rows(page, list) {
  return (await page.$eval(`#c-${list}`, listRows)).rows.map((r) => r.text);
}

// A fast run of the roster that is in the list, to its completion box, whose text it gives.
async function fastRun(page) {
  await page.click("#c-ButtonGoFast");
  return closeBox(page);
}

module.exports = { site, open, add, closeBox, rows, fastRun };
