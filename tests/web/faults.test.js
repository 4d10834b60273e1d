// The page keeps the program's timing, boxes and keyboard as the desktop has them: a busy page
// stores up no ticks, a box over a box stands in front of it, and the keys that the page has for
// want of a window manager close its windows.
const { test, expect } = require("@playwright/test");
const { open, add } = require("./common");

const focused = (page) => page.evaluate(() => document.activeElement.dataset.control || document.activeElement.tagName);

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

// What only the page has of a box over a box (the window tables say which of them takes the input
// and where the focus goes once they close): the newer stands in front, both are modal, and each
// is named by its own title and text, so that a screen reader tells them apart.
test("a box over a box stands in front of it, both modal, each named by its own text", async ({ page }) => {
  await open(page, "index.html#osoby=A:x,B:y");
  await expect(page.locator("dialog.box[open]")).toHaveCount(2);
  const boxes = await page.evaluate(() => {
    const [under, over] = document.querySelectorAll("dialog.box");
    const r = over.getBoundingClientRect();
    const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    const named = (box) => box.contains(document.getElementById(box.getAttribute("aria-labelledby"))) &&
                           document.getElementById(box.getAttribute("aria-describedby")).textContent;
    return { onTop: over.contains(hit), bothModal: under.matches(":modal") && over.matches(":modal"),
             over: named(over), under: named(under) };
  });
  expect(boxes).toEqual({ onTop: true, bothModal: true, over: "'x' is not a valid integer value.",
                          under: "'y' is not a valid integer value." });
});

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
