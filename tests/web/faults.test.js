// The page keeps the program's timing, boxes and keyboard as the desktop has them: a busy page
// stores up no ticks, a box comes over a box already open, Enter closes a box wherever its focus
// is, and the keyboard goes between the windows and closes them.
const { test, expect } = require("@playwright/test");
const { open, add, rows } = require("./common");

const focused = (page) => page.evaluate(() => document.activeElement.dataset.control || document.activeElement.tagName);
const openBoxes = (page) => page.$$eval("dialog.box[open]", (d) => d.map((b) => b.querySelector("p").textContent));

// The page's 10 ms interval counts its callbacks, and the box notes how many had come when it opened.
async function countTimerCallbacks(page) {
  await page.addInitScript(() => {
    window.callbacks = 0;
    window.firstBox = null;
    const setInterval = window.setInterval;
    window.setInterval = (handler, delay, ...rest) =>
      setInterval(delay === 10 ? () => { ++window.callbacks; handler(); } : handler, delay, ...rest);
    const showModal = HTMLDialogElement.prototype.showModal;
    HTMLDialogElement.prototype.showModal = function () {
      if (!window.firstBox) window.firstBox = { callbacks: window.callbacks, at: performance.now() };
      return showModal.call(this);
    };
  });
}

// The page kept busy for 0.8 s from the moment the run starts: the core sees one tick for each
// callback, late or not, so it ends on callback 51 × steps (or steps, fast), and later by the time
// it was kept busy. A page that caught up would end on fewer callbacks, at its usual time.
for (const run of [
  { name: "a normal run", button: "ButtonGo", ticks: 1071, shortest: 10.71 },
  { name: "a fast run", button: "ButtonGoFast", ticks: 21, shortest: 0.21 },
]) {
  test(`${run.name} of a busy page stores up no ticks`, async ({ page }) => {
    await countTimerCallbacks(page);
    await open(page);
    for (const time of ["1", "2", "5", "10"]) await add(page, time, time);
    const started = await page.evaluate((button) => {
      document.getElementById("c-" + button).click();
      const start = performance.now();
      while (performance.now() - start < 800) { /* the page is busy */ }
      return start;
    }, run.button);
    const box = page.locator("dialog.box");
    await expect(box).toHaveText(/Úkol splněn v čase 17 minut\./, { timeout: 30000 });
    const firstBox = await page.evaluate(() => window.firstBox);
    expect(firstBox.callbacks).toBe(run.ticks);
    expect((firstBox.at - started) / 1000).toBeGreaterThanOrEqual(run.shortest + 0.5);
  });
}

test("a run that ends while an error box is open shows its completion box over it", async ({ page }) => {
  await open(page);
  for (const time of ["1", "2", "3"]) await add(page, time, time);
  await page.click("#c-ButtonGo");  // 13 steps: some 6.6 s
  // The main window is reached while the solution window is open, and a bad time is added.
  await page.click("section[data-form=TFormMain] .titlebar h2");
  await page.fill("#c-Edit", "x");
  await page.click("#c-ButtonAdd");
  await expect(page.locator("#box-text")).toHaveText("'x' is not a valid integer value.");
  // The run goes on under the box, and its box comes while the error box is still open.
  await expect.poll(() => openBoxes(page), { timeout: 20000 })
    .toEqual(["'x' is not a valid integer value.", "Úkol splněn v čase 6 minut."]);
  const top = await page.evaluate(() => {
    const [under, over] = document.querySelectorAll("dialog.box");
    const r = over.getBoundingClientRect();
    const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return { onTop: over.contains(hit), focusInNewest: over.contains(document.activeElement),
             bothModal: under.matches(":modal") && over.matches(":modal"),
             namedApart: over.getAttribute("aria-describedby") !== under.getAttribute("aria-describedby") };
  });
  expect(top).toEqual({ onTop: true, focusInNewest: true, bothModal: true, namedApart: true });
  // Each box gives the focus back where it was when it opened: to the error box's OK, then to Přidat.
  await page.keyboard.press("Enter");
  expect(await openBoxes(page)).toEqual(["'x' is not a valid integer value."]);
  expect(await page.evaluate(() => document.activeElement.matches("dialog.box button"))).toBe(true);
  await page.keyboard.press("Enter");
  expect(await openBoxes(page)).toEqual([]);
  expect(await focused(page)).toBe("ButtonAdd");
  expect(await rows(page, "ListBox")).toEqual(["1 (1 minut)", "2 (2 minut)", "3 (3 minut)"]);
});

for (const key of ["Enter", "Escape"]) {
  test(`${key} closes a box after a click on its text, and presses nothing behind it`, async ({ page }) => {
    await open(page);
    await add(page, "A", "x");
    await page.click("dialog.box p");
    await page.keyboard.press(key);
    await expect(page.locator("dialog.box")).toHaveCount(0);
    expect(await focused(page)).toBe("ButtonAdd");
    expect(await rows(page, "ListBox")).toEqual([]);
  });
}

// Three windows shown: the main window's focus on its run button, the solution window's moved on
// to ListBox2, the log window's on its list.
async function threeWindows(page) {
  await open(page);
  for (const time of ["1", "2"]) await add(page, time, time);
  await page.focus("#c-ButtonGo");
  await page.keyboard.press("Enter");
  expect(await focused(page)).toBe("ListBox1");
  await page.keyboard.press("Tab");
  await page.keyboard.press("Shift+F10");
  await page.keyboard.press("z");  // Zobrazit průběh
  expect(await focused(page)).toBe("ListBoxPrubeh");
}

test("F6 and Shift+F6 go round the shown windows, each to the control that last had the focus there", async ({ page }) => {
  await threeWindows(page);
  const steps = [["F6", "ButtonGo"], ["F6", "ListBox2"], ["F6", "ListBoxPrubeh"], ["Shift+F6", "ListBox2"],
                 ["Shift+F6", "ButtonGo"], ["Shift+F6", "ListBoxPrubeh"]];
  for (const [key, control] of steps) {
    await page.keyboard.press(key);
    expect(await focused(page), key).toBe(control);
  }
  // The window that has the focus is the active one, in front.
  const active = await page.$$eval("section.window.active", (w) => w.map((e) => e.dataset.form));
  expect(active).toEqual(["TFormPrubeh"]);
  // A hidden window is left out.
  await page.click("section[data-form=TFormReseni] .titlebar h2");
  await page.click("section[data-form=TFormReseni] .titlebar button.close");
  await page.focus("#c-ListBoxPrubeh");
  await page.keyboard.press("F6");
  expect(await focused(page)).toBe("ButtonGo");
  await page.keyboard.press("F6");
  expect(await focused(page)).toBe("ListBoxPrubeh");
});

for (const key of ["Escape", "Control+Shift+F4"]) {
  test(`${key} hides the solution window and the log window, and the focus goes to the main window`, async ({ page }) => {
    await threeWindows(page);
    for (const form of ["TFormPrubeh", "TFormReseni"]) {
      await page.keyboard.press(key);
      await expect(page.locator(`section[data-form=${form}]`)).toBeHidden();
      expect(await focused(page), form).toBe("ButtonGo");
      if (form === "TFormPrubeh") await page.keyboard.press("F6");
    }
    await page.keyboard.press("F6");  // the one window left keeps the focus
    expect(await focused(page)).toBe("ButtonGo");
  });
}

test("Ctrl+Shift+F4 in the main window ends the program, as its close button does; Esc there does not", async ({ page }) => {
  await open(page);
  await add(page, "A", "1");
  await page.focus("#c-EditOsobaJmeno");
  await page.keyboard.press("Escape");
  await expect(page.locator("section[data-form=TFormMain]")).toBeVisible();
  await page.keyboard.press("Control+Shift+F4");
  await expect(page.locator("section.window")).toHaveCount(0);
  await expect(page.locator("#ended")).toBeVisible();
  await expect(page.locator("#restart")).toBeFocused();
});
