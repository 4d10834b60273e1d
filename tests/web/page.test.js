// What is the browser's own, in Debian's chromium: the page loads from its folder alone, with no
// console error and no failed request; its dialogs are modal; the clipboard; zoom and a small
// screen; the page opened from disk; accessibility by axe-core; idling; and bad input.
const { test, expect } = require("@playwright/test");
const path = require("path");
const { open, add, rows } = require("./common");

// Every request, console error and page error of the page, to be found empty at the end.
function watch(page, base) {
  const seen = { outside: [], failed: [], errors: [] };
  page.on("request", (r) => { if (!r.url().startsWith(base) && !r.url().startsWith("data:")) seen.outside.push(r.url()); });
  page.on("requestfailed", (r) => seen.failed.push(r.url()));
  page.on("console", (m) => { if (m.type() === "error" || m.type() === "warning") seen.errors.push(m.text()); });
  page.on("pageerror", (e) => seen.errors.push(e.message));
  return seen;
}

// Waits for the box, which a run shows at its end, and closes it with Enter.
async function closeBox(page) {
  await expect(page.locator("dialog.box")).toBeVisible({ timeout: 15000 });
  await page.keyboard.press("Enter");
  await expect(page.locator("dialog.box")).toHaveCount(0);
}

test("loads from its own folder alone, with no console error and no failed request", async ({ page, baseURL }) => {
  const seen = watch(page, baseURL);
  await open(page);
  await add(page, "A", "1");
  await page.click("#c-ButtonGoFast");
  await expect(page.locator("dialog.box")).toHaveText(/Úkol splněn v čase 1 minut\./);
  await closeBox(page);
  expect(seen).toEqual({ outside: [], failed: [], errors: [] });
});

test("a box is modal: the windows behind it take no input until it is closed", async ({ page }) => {
  await open(page);
  await add(page, "A", "x");
  const box = page.locator("dialog.box");
  await expect(box).toHaveAttribute("role", "alertdialog");
  expect(await box.evaluate((d) => d.matches(":modal"))).toBe(true);
  await expect(page.locator("#box-title")).toHaveText("zur-morvalo");
  await expect(page.locator("#box-text")).toHaveText("'x' is not a valid integer value.");
  // A click on the window behind does nothing, and Tab stays in the box.
  await page.mouse.click(...(await center(page, "#c-ButtonAdd")));
  await page.keyboard.press("Tab");
  expect(await page.evaluate(() => document.activeElement.closest("dialog") !== null)).toBe(true);
  expect(await rows(page, "ListBox")).toEqual([]);
  await page.keyboard.press("Escape");
  await expect(box).toHaveCount(0);
  await add(page, "A", "1");
  expect(await rows(page, "ListBox")).toEqual(["A (1 minut)"]);
});

async function center(page, selector) {
  const b = await page.locator(selector).boundingBox();
  return [b.x + b.width / 2, b.y + b.height / 2];
}

async function runLog(page) {
  await add(page, "A", "3");
  await page.click("#c-ButtonGoFast");
  await closeBox(page);
  await page.click("#c-ListBox1", { button: "right" });
  await page.keyboard.press("k");  // Kopírovat průběh
}

test("the run's log goes to the clipboard", async ({ page, context }) => {
  await context.grantPermissions(["clipboard-read", "clipboard-write"]);
  await open(page);
  await runLog(page);
  await expect.poll(() => page.evaluate(() => navigator.clipboard.readText()))
    .toBe("Tam: A (3 min), celkem 3\nÚkol splněn v čase 3 minut.\nNejkratší možný čas: 3 min.\n");
});

test("where the page may not write the clipboard, the browser's copy takes the log", async ({ page }) => {
  await page.addInitScript(() => {
    window.copied = null;
    navigator.clipboard.writeText = () => Promise.reject(new Error("not allowed"));
    const execCommand = document.execCommand.bind(document);
    document.execCommand = (command, ...rest) => {
      if (command === "copy") window.copied = document.activeElement.value;
      return execCommand(command, ...rest);
    };
  });
  await open(page);
  await runLog(page);
  await expect.poll(() => page.evaluate(() => window.copied)).toBe("Tam: A (3 min), celkem 3\nÚkol splněn v čase 3 minut.\nNejkratší možný čas: 3 min.\n");
});

// Every text fits its control, and every window can be reached: nothing is cut off.
async function nothingCutOff(page) {
  const cut = await page.evaluate(() => {
    const problems = [];
    for (const e of document.querySelectorAll("[data-control]")) {
      if (e.closest("[hidden]")) continue;
      if (e.matches(".label, button.control, legend") && e.scrollWidth > e.clientWidth + 1)
        problems.push(e.dataset.control + " cuts its text");
    }
    const page = document.documentElement;
    for (const w of document.querySelectorAll("section.window:not([hidden])")) {
      const r = w.getBoundingClientRect();
      if (r.left + scrollX < 0 || r.top + scrollY < 0 || r.right + scrollX > page.scrollWidth + 1 ||
          r.bottom + scrollY > page.scrollHeight + 1)
        problems.push(w.dataset.form + " reaches beyond the page");
    }
    return problems;
  });
  expect(cut).toEqual([]);
}

for (const screen of [
  { name: "at 200 % zoom", viewport: { width: 640, height: 400 }, deviceScaleFactor: 2 },
  { name: "on a screen 360 pixels wide", viewport: { width: 360, height: 740 }, deviceScaleFactor: 3 },
  { name: "at 100 % on a desktop", viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 },
]) {
  test(`nothing is cut off ${screen.name}`, async ({ browser }) => {
    const context = await browser.newContext({ viewport: screen.viewport, deviceScaleFactor: screen.deviceScaleFactor });
    const page = await context.newPage();
    await open(page);
    await nothingCutOff(page);
    await add(page, "Žluťoučký kůň", "5");
    await page.click("#c-ButtonGoFast");
    await closeBox(page);
    await nothingCutOff(page);
    await context.close();
  });
}

test("the page opened straight from disk works as one file", async ({ page }) => {
  const file = "file://" + path.resolve(process.env.ZUR_SITE || path.join(__dirname, "../../build/web/site"),
                                        "zur-morvalo-offline.html");
  const seen = watch(page, file);
  await open(page, file);
  await add(page, "A", "2");
  await page.click("#c-ButtonGoFast");
  await expect(page.locator("#box-text")).toHaveText("Úkol splněn v čase 2 minut.");
  expect(seen).toEqual({ outside: [], failed: [], errors: [] });
});

test("axe-core finds no violation, in both windows and in a box", async ({ page }) => {
  await open(page);
  await page.addScriptTag({ path: require.resolve("axe-core") });
  const check = async () => expect(await page.evaluate(async () =>
    (await axe.run(document)).violations.map((v) => v.id + ": " + v.nodes.map((n) => n.target).join(" ")))).toEqual([]);
  await check();
  await add(page, "A", "1");
  await page.click("#c-ButtonGo");
  await check();
  await page.click("#c-ButtonGoFast");
  await expect(page.locator("dialog.box")).toBeVisible({ timeout: 5000 });
  await check();
});

test("an idle page runs nothing: no timer and no animation frames", async ({ page }) => {
  await page.addInitScript(() => {
    window.activeIntervals = 0;
    window.animationFrames = 0;
    const set = window.setInterval, clear = window.clearInterval;
    const live = new Set();
    window.setInterval = (...a) => { const id = set(...a); live.add(id); window.activeIntervals = live.size; return id; };
    window.clearInterval = (id) => { clear(id); live.delete(id); window.activeIntervals = live.size; };
    const frame = window.requestAnimationFrame;
    window.requestAnimationFrame = (f) => { ++window.animationFrames; return frame(f); };
  });
  await open(page);
  const idle = () => page.evaluate(() => [window.activeIntervals, window.animationFrames]);
  expect(await idle()).toEqual([0, 0]);
  await add(page, "A", "1");
  await page.click("#c-ButtonGoFast");
  await closeBox(page);
  expect(await idle()).toEqual([0, 0]);
});

test("the focus always shows", async ({ page }) => {
  await open(page);
  await add(page, "A", "1");
  for (let i = 0; i < 8; ++i) {
    const shown = await page.evaluate(() => {
      const e = document.activeElement, style = getComputedStyle(e);
      const current = e.querySelector && e.querySelector(".current");
      const row = current ? getComputedStyle(current) : null;
      return [e.dataset.control, style.outlineStyle !== "none" || (row && row.outlineStyle !== "none") ||
              e.matches("input")];
    });
    expect(shown[1], shown[0]).toBe(true);
    await page.keyboard.press("Tab");
  }
});

test("the solution window comes to the front, moves by its title bar, and closes into hiding", async ({ page }) => {
  await open(page);
  await add(page, "A", "1");
  await page.click("#c-ButtonGo");
  const z = (form) => page.$eval(`section[data-form=${form}]`, (e) => Number(e.style.zIndex));
  expect(await z("TFormReseni")).toBeGreaterThan(await z("TFormMain"));
  const bar = page.locator("section[data-form=TFormReseni] .titlebar h2");
  const before = await page.locator("section[data-form=TFormReseni]").boundingBox();
  const b = await bar.boundingBox();
  await page.mouse.move(b.x + 20, b.y + 5);
  await page.mouse.down();
  await page.mouse.move(b.x + 120, b.y + 65, { steps: 4 });
  await page.mouse.up();
  const after = await page.locator("section[data-form=TFormReseni]").boundingBox();
  expect([after.x - before.x, after.y - before.y]).toEqual([100, 60]);
  await page.click("section[data-form=TFormReseni] .titlebar button.close");
  await expect(page.locator("section[data-form=TFormReseni]")).toBeHidden();
  await expect(page.locator("#box-text")).toHaveText("Úkol splněn v čase 1 minut.", { timeout: 10000 });
});

// The address keeps the task after the close, so that a close by mistake loses nothing: a reload
// and "Spustit znovu" start with it, and nothing else of the ended program.
test("closing the main window ends the program, which starts again with the task of its address", async ({ page }) => {
  await open(page);
  await add(page, "A", "1");
  await page.click("#c-ButtonGo");
  await page.click("section[data-form=TFormMain] .titlebar button.close");
  await expect(page.locator("section.window")).toHaveCount(0);
  await expect(page.locator("#ended")).toBeVisible();
  await page.waitForTimeout(300);
  await expect(page.locator("dialog.box")).toHaveCount(0);  // the run ended with the program
  expect(new URL(page.url()).hash).toBe("#osoby=A:1");
  await page.click("#restart");
  expect(await rows(page, "ListBox")).toEqual(["A (1 minut)"]);
  await expect(page.locator("#c-EditOsobaJmeno")).toHaveValue("osoba1");
  await expect(page.locator("section[data-form=TFormReseni]")).toBeHidden();
  await page.reload();
  await page.waitForSelector("body[data-ready=true]");
  expect(await rows(page, "ListBox")).toEqual(["A (1 minut)"]);
});

test("bad input loses nobody and breaks nothing", async ({ page, baseURL }) => {
  const seen = watch(page, baseURL);
  await open(page);
  const names = ["Žluťoučký kůň", "漢字かな", "العربية", "עברית", "Ελληνικά", "🙂 emoji", "x".repeat(5000), "a\tb\nc"];
  for (const [i, name] of names.entries()) await add(page, name, String(i + 1));
  const listed = await rows(page, "ListBox");
  expect(listed.length).toBe(names.length);
  expect(listed[6]).toBe("x".repeat(5000) + " (7 minut)");
  expect(listed[7]).toBe("a b c (8 minut)");
  await page.click("#c-ButtonGo");
  // A storm of clicks during the run: on every button, row and title bar of both windows.
  const targets = ["#c-ButtonAdd", "#c-ButtonRemove", "#c-ButtonGoFast", "#c-ListBox1", "#c-ListBox2",
                   "#c-ListBoxSkupina", "#c-ListBox", "#c-Image1"];
  for (let i = 0; i < 150; ++i) {
    const target = page.locator(targets[i % targets.length]);
    if (await page.locator("dialog.box").count()) await page.keyboard.press("Enter");
    else await target.click({ force: true, noWaitAfter: true, timeout: 2000 }).catch(() => {});
  }
  while (await page.locator("dialog.box").count()) await page.keyboard.press("Enter");
  await page.click("#c-ButtonGoFast");
  await expect(page.locator("dialog.box")).toBeVisible({ timeout: 10000 });
  const far = await rows(page, "ListBox2");
  const roster = await rows(page, "ListBox");
  expect(far.slice().sort()).toEqual(roster.slice().sort());  // everybody crossed, nobody twice
  expect(seen.errors).toEqual([]);
  expect(seen.failed).toEqual([]);
});

// A list shows only the rows around its view; every row is still there to reach.
test("a long list scrolls to any row, and the planned pair comes into view", async ({ page }) => {
  await open(page);
  await page.evaluate(() => {
    const name = document.querySelector("#c-EditOsobaJmeno"), time = document.querySelector("#c-Edit");
    for (let i = 1; i <= 300; ++i) {
      name.value = "p" + i;
      time.value = String(i);
      document.querySelector("#c-ButtonAdd").click();
    }
  });
  const inView = (list, row) => page.evaluate(([list, row]) => {
    const box = document.querySelector("#c-" + list), e = document.getElementById(list + "-row-" + row);
    if (!e) return false;
    const a = box.getBoundingClientRect(), b = e.getBoundingClientRect();
    return b.top >= a.top && b.bottom <= a.bottom;
  }, [list, row]);
  await page.click("#c-ListBox [role=option] >> nth=0");
  await page.keyboard.press("End");
  await expect.poll(() => inView("ListBox", 299)).toBe(true);
  await expect(page.locator("#ListBox-row-299")).toHaveText("p300 (300 minut)");
  await expect(page.locator("#c-EditOsobaJmeno")).toHaveValue("p300");
  await page.keyboard.press("Home");
  await expect.poll(() => inView("ListBox", 0)).toBe(true);

  // The second crossing takes the two slowest, at the end of the sorted start list.
  await page.click("#c-ButtonGo");
  await page.click("#c-ListBox1", { button: "right" });
  await page.keyboard.press("p");
  for (let step = 0; step < 9; ++step) {
    await page.click("#c-ListBox1", { button: "right" });
    await page.keyboard.press("d");
  }
  const selected = await page.$$eval("#c-ListBox1 [role=option][aria-selected=true]", (r) => r.map((e) => Number(e.dataset.row)));
  expect(selected).toEqual([297, 298]);  // 299 wait before the tunnel: 1 came back
  for (const row of selected) await expect.poll(() => inView("ListBox1", row)).toBe(true);

  // 1 came back to the top, and every row above it moved down one: wherever the list is
  // scrolled, it shows them so, the rows read from the core as they come into view.
  const expected = (row) => row === 0 ? "p1 (1 minut)" : `p${row + 2} (${row + 2} minut)`;
  for (const part of [0, 0.5, 0.25]) {
    const atTop = () => page.$eval("#c-ListBox1", (box, part) => {
      box.scrollTop = part * box.scrollHeight;
      const edge = box.getBoundingClientRect();
      const row = document.elementFromPoint(edge.left + 10, edge.top + 3).closest("[role=option]");
      const shown = [...box.querySelectorAll("[role=option]")].map((e) => [Number(e.dataset.row), e.textContent]);
      return { top: row && Number(row.dataset.row), shown };
    }, part);
    await expect.poll(async () => (await atTop()).top).toBeGreaterThanOrEqual(Math.floor(part * 290));
    const { shown } = await atTop();
    expect(shown.filter(([row, text]) => text !== expected(row))).toEqual([]);
  }
});

// Persons p1 to pN of 1 to N minutes, added in the page at once.
async function addNumbered(page, count) {
  await page.evaluate((count) => {
    const name = document.querySelector("#c-EditOsobaJmeno"), time = document.querySelector("#c-Edit");
    for (let i = 1; i <= count; ++i) {
      name.value = "p" + i;
      time.value = String(i);
      document.querySelector("#c-ButtonAdd").click();
    }
  }, count);
}

// The core's descriptions, from a module of its own in the page.
async function descriptions(page) {
  return page.evaluate(async () => (await ZurModule()).descriptions());
}

test("every control stands at its rectangle, one design pixel to one CSS pixel", async ({ page }) => {
  await open(page);
  await add(page, "A", "1");
  await page.click("#c-ButtonGoFast");
  await closeBox(page);
  await page.click("#c-ListBox1", { button: "right" });
  await page.keyboard.press("z");  // Zobrazit průběh
  await page.click("#c-ListBox1", { button: "right" });
  await page.keyboard.press("s");  // Zobrazit časovou osu: every window on screen
  const model = await descriptions(page);
  for (const form of model.forms) {
    const client = await page.locator(`section[data-form=${form.name}] .client`).boundingBox();
    expect([client.width, client.height], form.name).toEqual([form.clientWidth, form.clientHeight]);
    for (const c of form.controls) {
      const at = await page.$eval("#c-" + c.name, (e) => [e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight]);
      const designed = [c.bounds.left, c.bounds.top, c.bounds.width, c.bounds.height];
      if (c.name === "GroupBoxSkupina") designed[0] = at[0];  // the frame has moved with the run
      if (c.autoSize) expect(at.slice(0, 2), c.name).toEqual(designed.slice(0, 2));
      else expect(at, c.name).toEqual(designed);
    }
  }
});

test("the timeline is a picture named and told by its crossings, scrolls with many persons, and axe finds no fault", async ({ page }) => {
  await open(page);
  await addNumbered(page, 40);
  await page.click("#c-ButtonGoFast");
  await closeBox(page);
  await page.click("#c-ListBox1", { button: "right" });
  await page.keyboard.press("s");  // Zobrazit časovou osu
  const picture = page.locator("#c-PaintBoxOsa");
  await expect(picture).toBeFocused();
  await expect(picture).toHaveAttribute("role", "img");
  await expect(picture).toHaveAccessibleName("Časová osa běhu");
  // 40 persons take 39 crossings forward and 38 back, told line by line, the total after them.
  const told = (await page.locator("#c-PaintBoxOsa-text").textContent()).split("\n").filter((line) => line);
  expect(told.filter((line) => line.startsWith("Tam: ")).length).toBe(39);
  expect(told.filter((line) => line.startsWith("Zpět: ")).length).toBe(38);
  expect(told.at(-1)).toMatch(/^Nejkratší možný čas: \d+ min\./);
  // Taller than its window, it scrolls; what it draws follows the view.
  const view = () => picture.evaluate((e) => [e.scrollHeight > e.clientHeight, e.scrollTop, e.querySelector("canvas").offsetTop]);
  expect((await view())[0]).toBe(true);
  await picture.evaluate((e) => { e.scrollTop = e.scrollHeight; });
  await expect.poll(async () => { const [, top, canvas] = await view(); return top > 0 && canvas === top; }).toBe(true);
  await page.addScriptTag({ path: require.resolve("axe-core") });
  expect(await page.evaluate(async () =>
    (await axe.run(document)).violations.map((v) => v.id + ": " + v.nodes.map((n) => n.target).join(" ")))).toEqual([]);
});

test("the lists select as on the desktop: click, Ctrl and Shift with a click or an arrow, and Space", async ({ page }) => {
  await open(page);
  for (const t of ["1", "2", "3", "4", "5"]) await add(page, "p" + t, t);
  await page.click("#c-ButtonGo");
  await page.click("#c-ListBox1", { button: "right" });
  await page.keyboard.press("p");  // paused before the planning: the user picks
  const row = (i) => page.locator(`#ListBox1-row-${i}`);
  const selected = () => page.$$eval("#c-ListBox1 [role=option][aria-selected=true]", (r) => r.map((e) => Number(e.dataset.row)));
  await row(1).click();
  expect(await selected()).toEqual([1]);
  await row(3).click({ modifiers: ["Shift"] });
  expect(await selected()).toEqual([1, 2, 3]);
  await row(2).click({ modifiers: ["Control"] });
  expect(await selected()).toEqual([1, 3]);
  await page.keyboard.press("ArrowDown");  // the current row moves from 2 to 3, alone selected
  expect(await selected()).toEqual([3]);
  await page.keyboard.press("Shift+ArrowDown");
  expect(await selected()).toEqual([3, 4]);
  await page.keyboard.press("Control+ArrowUp");  // moves the current row only, to 3
  await page.keyboard.press("Control+ArrowUp");  // and to 2
  expect(await selected()).toEqual([3, 4]);
  await page.keyboard.press(" ");  // Space selects the current row as well
  expect(await selected()).toEqual([2, 3, 4]);
  await expect(page.locator("#c-ListBox1")).toHaveAttribute("aria-multiselectable", "true");
  await expect(page.locator("#c-ListBox")).not.toHaveAttribute("aria-multiselectable", "true");
});

test("the status bar is named and speaks through the page's live region, and the indicator is named", async ({ page }) => {
  await open(page);
  const panels = await page.$$eval("#c-StatusBar1 .panel", (p) => p.map((e) => [e.getAttribute("role"), e.getAttribute("aria-label")]));
  expect(panels).toEqual([["img", "Ukazatel činnosti"], [null, null], [null, null]]);
  await expect(page.locator("#announcer")).toHaveAttribute("role", "status");
  await expect(page.locator("#c-StatusBar1")).toHaveAttribute("aria-label", "Stavový řádek");
  await expect(page.locator("#c-Image1")).toHaveAttribute("aria-label", "Tunel ve skále");
});

// The user sizes the log window by its corner, and its list fills it less the margin of its design.
test("the log window sizes with its corner", async ({ page }) => {
  await open(page);
  await addNumbered(page, 40);
  await page.click("#c-ButtonGo");
  await page.click("#c-ListBox1", { button: "right" });
  await page.keyboard.press("o");  // Dokončit: the whole log at once, while the window is closed
  await closeBox(page);
  await page.click("#c-ListBox1", { button: "right" });
  await page.keyboard.press("z");  // Zobrazit průběh
  const log = page.locator("#c-ListBoxPrubeh");
  await expect(log).toBeFocused();

  const client = page.locator("section[data-form=TFormPrubeh] .client");
  const before = await client.boundingBox();
  await page.mouse.move(before.x + before.width - 2, before.y + before.height - 2);
  await page.mouse.down();
  await page.mouse.move(before.x + before.width + 80, before.y + before.height + 120, { steps: 4 });
  await page.mouse.up();
  const after = await client.boundingBox();
  expect(after.width).toBeGreaterThan(before.width + 40);
  expect(after.height).toBeGreaterThan(before.height + 60);
  // The core hears of the new size from the page's ResizeObserver and places the list anew.
  await expect.poll(async () => {
    const list = await log.boundingBox();
    return [list.x - after.x, list.y - after.y, list.width, list.height];
  }).toEqual([8, 8, after.width - 16, after.height - 16]);
  const list = await log.boundingBox();
  // The rows of its new height are there to see.
  await page.keyboard.press("Home");
  const shown = await log.evaluate((e) => e.querySelectorAll("[role=option]").length);
  expect(shown * 13).toBeGreaterThanOrEqual(list.height - 4);
});

// The windows minimise into a bar at the desktop's foot, which a click or the keyboard restores;
// the main window takes the others along.
test("a minimised window waits in the bar at the desktop's foot, named, and comes back by a click or Enter", async ({ page }) => {
  await open(page);
  await page.addScriptTag({ path: require.resolve("axe-core") });
  await add(page, "A", "1");
  await page.click("#c-ButtonGo");
  await page.click("#c-ListBox1", { button: "right" });
  await page.keyboard.press("p");  // paused: the run waits meanwhile
  const minimise = page.locator("section[data-form=TFormReseni] .titlebar button.minimise");
  await expect(minimise).toHaveAttribute("aria-label", "Minimalizovat");
  await minimise.click();
  await expect(page.locator("section[data-form=TFormReseni]")).toBeHidden();
  const entry = page.getByRole("button", { name: "Obnovit okno ZUR Morvalo - řešení" });
  await expect(entry).toBeVisible();
  const bar = await entry.boundingBox();
  expect(bar.y + bar.height).toBeGreaterThan(800 - 8);  // at the foot of the screen
  await expect(page.locator("#c-ButtonGo")).toBeFocused();  // the window left takes the keyboard
  // The main window goes with the others, and its own entry takes the keyboard.
  await page.click("section[data-form=TFormMain] .titlebar button.minimise");
  await expect(page.locator("section.window:not([hidden])")).toHaveCount(0);
  const main = page.getByRole("button", { name: "Obnovit okno ZUR Morvalo (autorský tým)" });
  await expect(main).toBeFocused();
  expect(await page.$$eval("#taskbar button", (b) => b.map((e) => e.dataset.form))).toEqual(["TFormMain"]);
  expect(await page.evaluate(async () =>
    (await axe.run(document)).violations.map((v) => v.id + ": " + v.nodes.map((n) => n.target).join(" ")))).toEqual([]);
  await page.keyboard.press("Enter");
  await expect(page.locator("section[data-form=TFormMain]")).toBeVisible();
  await expect(page.locator("#c-ButtonGo")).toBeFocused();
  // The solution window, minimised by itself, comes back so: in the bar, until it is clicked.
  await expect(page.locator("section[data-form=TFormReseni]")).toBeHidden();
  await entry.click();
  await expect(page.locator("section[data-form=TFormReseni]")).toBeVisible();
  await expect(page.locator("#taskbar button")).toHaveCount(0);
  await expect(page.locator("#c-ListBox1")).toBeFocused();
});

// The page has no window manager but the core's commands: the window in front, with the active
// look, is always the one that has the keyboard, however it got there.
test("the window in front looks active and has the keyboard, by a click, F6, the bar and the focus alone", async ({ page }) => {
  await open(page);
  await add(page, "A", "1");
  await page.click("#c-ButtonGo");
  await page.click("#c-ListBox1", { button: "right" });
  await page.keyboard.press("p");  // paused: the run waits meanwhile
  const front = () => page.evaluate(() => {
    const shown = [...document.querySelectorAll("section.window:not([hidden])")];
    const top = shown.reduce((a, b) => (Number(b.style.zIndex) > Number(a.style.zIndex) ? b : a));
    const focus = document.activeElement.closest("section");
    return { active: shown.filter((w) => w.classList.contains("active")).map((w) => w.dataset.form).join(),
             top: top.dataset.form, keyboard: focus ? focus.dataset.form : "" };
  });
  const stands = (form) => ({ active: form, top: form, keyboard: form });
  const solution = page.locator("section[data-form=TFormReseni]");
  expect(await front()).toEqual(stands("TFormReseni"));
  await page.click("section[data-form=TFormMain] .titlebar h2");
  expect(await front()).toEqual(stands("TFormMain"));
  await page.click("section[data-form=TFormMain] .titlebar h2");  // the active window clicked again
  expect(await front()).toEqual(stands("TFormMain"));
  await solution.locator(".titlebar h2").click();
  expect(await front()).toEqual(stands("TFormReseni"));
  await page.keyboard.press("F6");
  expect(await front()).toEqual(stands("TFormMain"));
  await page.keyboard.press("F6");
  expect(await front()).toEqual(stands("TFormReseni"));
  await solution.locator(".titlebar button.minimise").click();
  expect(await front()).toEqual(stands("TFormMain"));
  await page.click("#taskbar [data-form=TFormReseni]");
  expect(await front()).toEqual(stands("TFormReseni"));
  // The focus moved into another window by itself (a screen reader's way, say) takes it along.
  await page.focus("#c-EditOsobaJmeno");
  expect(await front()).toEqual(stands("TFormMain"));
  // Dragged partly beyond the screen's right edge, a window stays there when it is clicked into.
  const bar = await solution.locator(".titlebar h2").boundingBox();
  await page.mouse.move(bar.x + 5, bar.y + 5);
  await page.mouse.down();
  await page.mouse.move(1280 - 40, bar.y + 5, { steps: 4 });
  await page.mouse.up();
  const dragged = await solution.boundingBox();
  await page.click("section[data-form=TFormMain] .titlebar h2");
  await solution.locator(".titlebar h2").click({ position: { x: 5, y: 5 } });
  expect(await front()).toEqual(stands("TFormReseni"));
  expect((await solution.boundingBox()).x).toBe(dragged.x);
});

// A word too long for a line of a box is broken where it reaches half the screen's width, so that
// the whole box stands on the screen; a text that the screen cannot hold ends in an ellipsis.
for (const [width, length] of [[1280, 400], [360, 400], [360, 30000]]) {
  test(`a box breaks a long word to half the screen's width, ${width} pixels wide, ${length} digits`, async ({ page }) => {
    await page.setViewportSize({ width, height: 700 });
    await open(page);
    const time = "1234567890".repeat(length / 10);
    await page.fill("#c-Edit", time);
    await page.click("#c-ButtonAdd");
    const text = page.locator("dialog.box p");
    await expect(text).toHaveText(/^'1234/);
    const shown = await text.evaluate((p) => {
      const box = p.closest("dialog").getBoundingClientRect(), r = p.getBoundingClientRect();
      return { lines: p.textContent.split("\n").length,
               inside: box.left >= 0 && box.right <= innerWidth && box.top >= 0 && box.bottom <= innerHeight,
               whole: p.scrollWidth <= p.clientWidth, half: r.width <= innerWidth / 2 + 1 };
    });
    expect(shown).toEqual({ lines: expect.any(Number), inside: true, whole: true, half: true });
    expect(shown.lines).toBeGreaterThan(1);
    // Read without its line breaks, and the blanks that they stand for.
    const read = (await text.textContent()).replace(/\s/g, "");
    const whole = `'${time}' is not a valid integer value.`.replace(/\s/g, "");
    if (length > 1000) expect(whole.startsWith(read.slice(0, -1)) && read.endsWith("…")).toBe(true);
    else expect(read).toBe(whole);
  });
}

// Whatever the reading order of the page's elements, the controls stack as the design has them:
// the backdrop lowest, the labels over it, the lists, the group frame and the status bar above.
// A time label grown wide runs under the far list, which covers its right part.
test("a time label grown wide runs under the far list", async ({ page }) => {
  await open(page, "index.html#osoby=a:2147483647,b:2147483647");
  await page.click("#c-ButtonGoFast");
  await closeBox(page);
  const label = await page.locator("#c-LabelTime").boundingBox();
  const far = await page.locator("#c-ListBox2").boundingBox();
  expect(label.x + label.width).toBeGreaterThan(far.x + 20);  // it does reach under the list
  const on = (x, y) => page.evaluate(([x, y]) => {
    const e = document.elementFromPoint(x, y);
    return e && (e.closest("[data-control]") || e).dataset.control;
  }, [x, y]);
  expect(await on(far.x + 10, label.y + label.height / 2)).toBe("ListBox2");
  expect(await on(far.x - 10, label.y + label.height / 2)).toBe("LabelTime");
  // Each label over the backdrop, each list and the frame and the bar over every label.
  const order = await page.$$eval("section[data-form=TFormReseni] [data-control]",
                                  (all) => Object.fromEntries(all.map((e) => [e.dataset.control, Number(e.style.zIndex)])));
  for (const label of ["LabelPredTunelem", "LabelZaTunelem", "LabelTunel", "LabelTime"]) {
    expect(order[label]).toBeGreaterThan(order.Image1);
    for (const over of ["ListBox1", "ListBox2", "GroupBoxSkupina", "StatusBar1"]) expect(order[over]).toBeGreaterThan(order[label]);
  }
});

// A box closes the run's menu first: the menu would offer what the box made out of date, its keys
// would go nowhere, and its focus would not come back over the box.
test("the completion box closes the run's open menu", async ({ page }) => {
  await open(page);
  await add(page, "A", "1");
  await page.click("#c-ButtonGo");
  await page.click("#c-ListBox1", { button: "right" });
  await expect(page.locator(".menu")).toBeVisible();
  await expect(page.locator("dialog.box")).toBeVisible({ timeout: 15000 });
  await expect(page.locator(".menu")).toHaveCount(0);
  await expect(page.locator("dialog.box button")).toBeFocused();
  await page.keyboard.press("Enter");
  await expect(page.locator("dialog.box")).toHaveCount(0);
});

// Tab and Shift+Tab go round the box's one button, which keeps the focus.
test("the focus stays on an open box's button", async ({ page }) => {
  await open(page);
  await add(page, "A", "x");
  for (const key of ["Tab", "Tab", "Shift+Tab", "Shift+Tab"]) {
    await page.keyboard.press(key);
    await expect(page.locator("dialog.box button")).toBeFocused();
  }
  await page.keyboard.press("Escape");
  await expect(page.locator("dialog.box")).toHaveCount(0);
});

// A click on a window's title bar, backdrop or a frame's caption makes it active with the focus
// on the control that last had it there, where Esc, F6 and Shift+F10 then work.
test("a click on a part of a window that takes no focus leaves the keyboard with its last control", async ({ page }) => {
  await open(page);
  await add(page, "A", "5");
  await page.click("#c-ButtonGo");
  await page.keyboard.press("Tab");
  await expect(page.locator("#c-ListBox2")).toBeFocused();
  const parts = [["section[data-form=TFormReseni] .titlebar h2", null], ["#c-Image1", { x: 300, y: 200 }],
                 ["#c-GroupBoxSkupina-legend", null], ["#c-StatusBar1", null]];
  for (const [part, position] of parts) {
    await page.click("section[data-form=TFormMain] .titlebar h2");
    await expect(page.locator("#c-ButtonGo")).toBeFocused();
    await page.click(part, position ? { position } : {});
    await expect(page.locator("#c-ListBox2"), part).toBeFocused();
  }
  await page.keyboard.press("Shift+F10");
  await expect(page.locator(".menu")).toBeVisible();
  await page.keyboard.press("Escape");
  await page.keyboard.press("F6");
  await expect(page.locator("#c-ButtonGo")).toBeFocused();
});

// A window minimised by itself comes back from the keyboard too: F6 and Shift+F6 reach it on their
// way round the windows, as a desktop's window switcher brings a minimised window back.
test("F6 brings back a window minimised by itself", async ({ page }) => {
  await open(page);
  await add(page, "A", "5");
  await page.click("#c-ButtonGo");
  await page.keyboard.press("Tab");
  await page.click("section[data-form=TFormReseni] .titlebar button.minimise");
  await expect(page.locator("section[data-form=TFormReseni]")).toBeHidden();
  await expect(page.locator("#c-ButtonGo")).toBeFocused();
  await page.keyboard.press("F6");
  await expect(page.locator("section[data-form=TFormReseni]")).toBeVisible();
  await expect(page.locator("#taskbar button")).toHaveCount(0);
  await expect(page.locator("#c-ListBox2")).toBeFocused();
  await page.click("section[data-form=TFormReseni] .titlebar button.minimise");
  await page.keyboard.press("Shift+F6");
  await expect(page.locator("#c-ListBox2")).toBeFocused();
});
