// A phone's screen: a window wider than the screen is scaled down to its width, nothing scrolls
// sideways, the whole backdrop is in view and the run plays; two fingers may still zoom. On a
// wide screen nothing is scaled.
const { test, expect } = require("@playwright/test");
const { open, add, closeBox } = require("./common");

test.use({ viewport: { width: 360, height: 740 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });

// The window's rectangle on the screen and its scale (1: one design pixel to one CSS pixel).
function windowOf(page, form) {
  return page.$eval(`section[data-form=${form}]`, (w) => {
    const r = w.getBoundingClientRect();
    return { left: r.left, right: r.right, width: r.width, scale: Number(w.style.zoom || 1),
             backdrop: (() => { const b = w.querySelector("canvas"); return b ? b.getBoundingClientRect().toJSON() : null; })() };
  });
}

test("on a screen 360 pixels wide each window fits its width, and the run plays", async ({ page }) => {
  await open(page);
  const sideways = () => page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
  expect(await sideways()).toBe(0);
  const main = await windowOf(page, "TFormMain");
  expect(main.scale).toBeLessThan(1);
  expect(main.left).toBeGreaterThanOrEqual(0);
  expect(main.right).toBeLessThanOrEqual(360);

  for (const t of ["1", "2", "5", "10"]) await add(page, "p" + t, t);
  await page.click("#c-ButtonGo");
  const solution = await windowOf(page, "TFormReseni");
  expect(solution.scale).toBeLessThan(1);
  expect(solution.left).toBeGreaterThanOrEqual(0);
  expect(solution.right).toBeLessThanOrEqual(360);
  expect(solution.width).toBeCloseTo((590 + 6) * solution.scale, 0);  // the whole window, smaller
  // The whole backdrop inside the window, which is wholly on the screen.
  expect(solution.backdrop.left).toBeGreaterThanOrEqual(solution.left);
  expect(solution.backdrop.right).toBeLessThanOrEqual(solution.right);
  expect(await sideways()).toBe(0);

  // The run plays: the group moves on its way through the tunnel, and the run ends with its time.
  const groupLeft = () => page.$eval("#c-GroupBoxSkupina", (e) => e.offsetLeft);
  const start = await groupLeft();
  await expect.poll(groupLeft, { timeout: 5000 }).not.toBe(start);
  expect(await closeBox(page, 20000)).toBe("Úkol splněn v čase 17 minut.");
  expect(await sideways()).toBe(0);
});

test("the page lets two fingers zoom", async ({ page }) => {
  await open(page);
  const viewport = await page.getAttribute("meta[name=viewport]", "content");
  expect(viewport).toContain("width=device-width");
  expect(viewport).not.toMatch(/user-scalable\s*=\s*(no|0)|maximum-scale/);
});

test.describe("on a wide screen", () => {
  test.use({ viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1, isMobile: false, hasTouch: false });

  test("no window is scaled", async ({ page }) => {
    await open(page);
    await add(page, "A", "1");
    await page.click("#c-ButtonGo");
    for (const form of ["TFormMain", "TFormReseni"]) expect((await windowOf(page, form)).scale, form).toBe(1);
    expect(await page.evaluate(() => document.body.classList.contains("stacked"))).toBe(false);
  });
});
