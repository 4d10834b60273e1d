// The window tables' browser driver: it serves the site on 127.0.0.1, opens the page in Debian's
// chromium, headless, and carries out the driver's calls one JSON line at a time, from standard
// input to standard output. The C++ side (WebWindowDriver.cpp) turns the tables' calls into lines.
// Usage: node driver.js SITE-FOLDER
"use strict";
const readline = require("readline");
const { chromium } = require("playwright");
const { serve } = require("./serve");
const { listRows } = require("./listRows");

let server, browser, context, page, boxKey = "Enter", errors = [];
const sel = (name) => "#c-" + name;

async function start() {
  if (context) await context.close();
  errors = [];
  context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  await context.grantPermissions(["clipboard-read", "clipboard-write"]);
  page = await context.newPage();
  page.on("pageerror", (e) => errors.push(e.message));
  page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
  page.on("requestfailed", (r) => errors.push("failed: " + r.url()));
  await page.goto(`http://127.0.0.1:${server.address().port}/index.html`);
  await page.waitForSelector("body[data-ready=true]");
}

const form = (name) => `section[data-form="${name}"]`;

const read = {
  text: (name) => page.$eval(sel(name), (e) => e.tagName === "INPUT" ? e.value
                  : e.tagName === "FIELDSET" ? e.querySelector("legend").textContent : e.textContent),
  rows: async (name) => (await shownRows(name)).map((r) => r.text),
  selection: async (name) => (await shownRows(name)).flatMap((r, i) => r.selected ? [i] : []),
  keyboardRow: (name) => page.$eval(sel(name), (list) => {
    const row = list.querySelector("[role=option].current");
    return row ? Number(row.dataset.row) : -1;
  }),
  // The list scrolls by pixels: the first row that stands whole at its top.
  firstRowInView: (name) => page.$eval(sel(name), (list) => Math.min(...[...list.querySelectorAll("[role=option]")]
    .filter((row) => row.offsetTop >= list.scrollTop - 0.5).map((row) => Number(row.dataset.row)))),
  // The rows that fit whole in the list's height, by the height of its rows (an empty list's by
  // the height that its description gives them).
  rowsInView: (name, designed) => page.$eval(sel(name), (list, designed) => {
    const row = list.querySelector("[role=option]");
    return Math.floor(list.clientHeight / (row ? row.offsetHeight : designed));
  }, designed),
  // No row's text overflows its row, and no row reaches past what the list lets the user scroll to.
  rowsShownWhole: async (name) => {
    await shownRows(name);
    return page.$eval(sel(name), (list) => {
      const reach = getComputedStyle(list).overflowX === "hidden" ? list.clientWidth : list.scrollWidth;
      return [...list.querySelectorAll("[role=option]")].every((row) =>
        row.scrollWidth <= row.clientWidth && row.offsetLeft + row.offsetWidth <= reach);
    });
  },
  enabled: (name) => page.$eval(sel(name), (e) => !e.disabled && e.getAttribute("aria-disabled") !== "true"),
  // Where the element stands in its parent, in its window's own pixels (which a narrow screen's
  // zoom leaves as they are); in a hidden window, which lays nothing out, where its style puts it.
  bounds: (name) => page.$eval(sel(name), (e) => e.offsetParent
    ? [e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight]
    : ["left", "top", "width", "height"].map((side) => parseInt(e.style[side], 10) || 0)),
  panelText: (name, panel) => page.$eval(sel(name), (e, i) => e.children[i].textContent, panel),
  panelRaised: (name, panel) => page.$eval(sel(name), (e, i) => e.children[i].classList.contains("raised"), panel),
  // Shown, minimised (an entry in the bar of minimised windows, the window out of sight) or hidden.
  state: (name) => page.evaluate((name) => {
    const win = document.querySelector(`section[data-form="${name}"]`);
    if (win && !win.hidden) return "shown";
    return document.querySelector(`#taskbar [data-form="${name}"]`) ? "minimised" : "hidden";
  }, name),
  // The program has ended: its windows are gone and the page says so.
  ended: () => page.evaluate(() => !document.querySelector("section.window") &&
                                   !document.getElementById("ended").hidden),
  openBoxes: () => page.$$eval("dialog.box[open]", (d) => d.map((b) => b.querySelector("p").textContent)),
  focus: () => page.evaluate(() => (document.activeElement && document.activeElement.dataset.control) || ""),
  clipboard: () => page.evaluate(() => navigator.clipboard.readText()),
  barsDrawn: (name) => page.evaluate((name) => zurPage.barsDrawn(name), name),
  errors: async () => errors,
};

// A list's rows in their order, each with its text and whether it is selected (listRows.js).
async function shownRows(name) {
  const { rows, count } = await page.$eval(sel(name), listRows);
  if (rows.length !== count || (count && rows[0].row !== 0))
    throw new Error(`${name} shows ${rows.length} of its ${count} rows, from row ${rows.length ? rows[0].row : "-"}`);
  return rows;
}

// The name the browser gives the control to assistive technology.
async function accessibleName(name) {
  const session = await context.newCDPSession(page);
  const { root } = await session.send("DOM.getDocument");
  const { nodeId } = await session.send("DOM.querySelector", { nodeId: root.nodeId, selector: sel(name) });
  const { nodes } = await session.send("Accessibility.getPartialAXTree", { nodeId, fetchRelatives: false });
  await session.detach();
  return nodes.length && nodes[0].name ? nodes[0].name.value : "";
}

const keys = { tab: "Tab", backTab: "Shift+Tab", enter: "Enter", escape: "Escape", space: " ", down: "ArrowDown",
               up: "ArrowUp", pageDown: "PageDown", pageUp: "PageUp", home: "Home", end: "End", c: "c", f4: "F4", f6: "F6" };
const modifiers = { none: [], control: ["Control"], shift: ["Shift"], controlShift: ["Control", "Shift"] };

// Where another window covers the point of the control that the user means to click, the user
// first brings the control's window to the front by its title bar, as on a desktop.
async function uncover(name, at = null) {
  const covered = await page.$eval(sel(name), (e, at) => {
    const r = e.getBoundingClientRect();
    const hit = document.elementFromPoint(r.left + (at ? at.x : r.width / 2), r.top + (at ? at.y : r.height / 2));
    return !!hit && !e.closest("section").contains(hit);
  }, at);
  if (covered) await page.locator(sel(name)).locator("xpath=ancestor::section").locator(".titlebar h2").click();
}

// The newest box, the last of those open.
const newestBox = () => page.locator("dialog.box[open]").last();

// Waits for the frame after the next, by which the page's ResizeObserver has told what it saw.
async function twoFrames() {
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}

const act = {
  start,
  type: (name, text) => page.fill(sel(name), text),
  click: async (name) => {
    await uncover(name);
    await page.click(sel(name));
  },
  clickRow: async (name, row, modifier) => {
    await uncover(name);
    const rows = page.locator(sel(name) + " [role=option]");
    if (row < await rows.count()) return rows.nth(row).click({ modifiers: modifiers[modifier] });
    const box = await page.locator(sel(name)).boundingBox();
    await page.mouse.click(box.x + 10, box.y + box.height - 5);
  },
  // The list's scroll bar dragged until the row is at the top, and what the page's scroll event
  // told the core.
  scrollTo: async (name, row) => {
    await uncover(name);
    await twoFrames();  // after the page has shown what came before
    await page.$eval(sel(name), (list, row) => {
      const option = list.querySelector("[role=option]");
      list.scrollTop = row * (option ? option.offsetHeight : 0);
    }, row);
    await twoFrames();
  },
  press: (key, modifier) => page.keyboard.press([...modifiers[modifier], keys[key]].join("+")),
  chooseFromMenu: async (name, opening, accessKey) => {
    if (opening === "rightClick") {
      await uncover(name, { x: 5, y: 5 });
      await page.click(sel(name), { button: "right", position: { x: 5, y: 5 } });
    } else {
      await page.keyboard.press(opening === "menuKey" ? "ContextMenu" : "Shift+F10");
    }
    await page.waitForSelector(".menu", { timeout: 3000 });
    await page.keyboard.press(accessKey);
    await page.waitForSelector(".menu", { state: "detached", timeout: 3000 });
  },
  close: (name) => page.click(`${form(name)} .titlebar button.close`),
  minimise: (name) => page.click(`${form(name)} .titlebar button.minimise`),
  restore: (name) => page.click(`#taskbar [data-form="${name}"]`),
  // The client sized as the user sizes it by its corner's grip, and what the page's ResizeObserver
  // reports of it told.
  resizeClient: async (name, width, height) => {
    await page.$eval(`${form(name)} .client`, (client, [width, height]) => {
      client.style.width = width + "px";
      client.style.height = height + "px";
    }, [width, height]);
    await twoFrames();
  },
  // The page's thread kept busy, as by a long handler.
  busy: (milliseconds) => page.evaluate((milliseconds) => {
    const start = performance.now();
    while (performance.now() - start < milliseconds) { /* busy */ }
  }, milliseconds),
  clickBoxText: () => newestBox().locator("p").click(),
  closeBoxesWith: async (key) => { boxKey = keys[key]; },
  takeBox: async () => {
    const box = await page.waitForSelector("dialog.box[open]", { timeout: 20000 }).catch(() => null);
    if (!box) return { title: "", text: "", buttons: 0, modal: false };
    const open = await page.locator("dialog.box[open]").count();
    const seen = await newestBox().evaluate((d) => ({ title: d.querySelector("h2").textContent,
      text: d.querySelector("p").textContent, buttons: d.querySelectorAll("button").length, modal: d.matches(":modal") }));
    await page.keyboard.press(boxKey);
    await page.waitForFunction((open) => document.querySelectorAll("dialog.box[open]").length < open, open,
                               { timeout: 3000 });
    return seen;
  },
  accessibleName,
  ...read,
};

async function main() {
  server = await serve(process.argv[2]);
  browser = await chromium.launch({ executablePath: process.env.ZUR_CHROMIUM || "/usr/bin/chromium" });
  const lines = readline.createInterface({ input: process.stdin });
  for await (const line of lines) {
    const { op, args } = JSON.parse(line);
    let reply;
    try {
      reply = { ok: true, value: await act[op](...args) };
    } catch (failure) {
      reply = { ok: false, error: String(failure.message || failure).split("\n")[0] };
    }
    process.stdout.write(JSON.stringify(reply === undefined ? null : reply) + "\n");
  }
  await browser.close();
  server.close();
}

main().catch((failure) => {
  process.stderr.write(String(failure.stack || failure) + "\n");
  process.exit(1);
});
