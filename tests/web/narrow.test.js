// A phone's screen: the windows stack and the page scrolls down; each window is scaled up so that
// a finger can hit its rows and buttons, its text no smaller than designed, and a window wider than
// the screen pans sideways inside its frame, under its title bar; a long touch opens the run's
// menu, and the run plays. Two fingers may still zoom. On a wide screen nothing is scaled.
const { test, expect } = require("@playwright/test");
const { open, add, closeBox } = require("./common");

test.use({ viewport: { width: 360, height: 740 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });

const FingerHeight = 24;

// The window's frame on the screen, its scale, and how far its content reaches past the frame.
function windowOf(page, form) {
  return page.$eval(`section[data-form=${form}]`, (w) => {
    const r = w.getBoundingClientRect();
    const client = w.querySelector(".client");
    return { left: r.left, right: r.right, scale: Number(client.style.zoom || 1), pans: client.scrollWidth - client.clientWidth };
  });
}

// The smallest height on screen of the window's list rows, buttons and title bar's buttons, and
// the smallest size on screen of its texts, in CSS pixels.
function sizesIn(page, form) {
  return page.$eval(`section[data-form=${form}]`, (w) => {
    const scale = Number(w.querySelector(".client").style.zoom || 1);
    const heights = [...w.querySelectorAll("[role=option], button")].map((e) => e.getBoundingClientRect().height);
    const texts = [...w.querySelectorAll(".label, button.control, input, [role=option], .panel, legend")]
      .map((e) => parseFloat(getComputedStyle(e).fontSize) * scale);
    return { height: Math.min(...heights), text: Math.min(...texts) };
  });
}

const sideways = (page) => page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);

test("on a screen 360 pixels wide every window is a finger's size, pans inside its frame, and the run plays", async ({ page }) => {
  await open(page);
  expect(await sideways(page)).toBe(0);
  for (const t of ["1", "2", "5", "10"]) await add(page, "p" + t, t);
  await page.click("#c-ButtonGo");

  for (const form of ["TFormMain", "TFormReseni"]) {
    const win = await windowOf(page, form);
    expect(win.scale, form).toBeGreaterThanOrEqual(1);
    expect(win.left, form).toBeGreaterThanOrEqual(0);
    expect(win.right, form).toBeLessThanOrEqual(360);
    const sizes = await sizesIn(page, form);
    expect(sizes.height, form).toBeGreaterThanOrEqual(FingerHeight - 0.5);
    expect(sizes.text, form).toBeGreaterThanOrEqual(11);
  }
  expect(await sideways(page)).toBe(0);
  // The page scrolls down to the windows below the first.
  expect(await page.evaluate(() => document.documentElement.scrollHeight)).toBeGreaterThan(740);

  // The solution window pans sideways to its far list, its title bar and close button staying in view.
  const solution = page.locator("section[data-form=TFormReseni]");
  expect((await windowOf(page, "TFormReseni")).pans).toBeGreaterThan(0);
  await solution.locator(".client").evaluate((c) => { c.scrollLeft = c.scrollWidth; });
  await page.locator("#c-ListBox2").scrollIntoViewIfNeeded();
  const far = await page.locator("#c-ListBox2").boundingBox();
  expect(far.x).toBeGreaterThanOrEqual(0);
  expect(far.x + far.width).toBeLessThanOrEqual(360);
  const close = await solution.locator(".titlebar button.close").boundingBox();
  expect(close.x + close.width).toBeLessThanOrEqual(360);
  expect(close.x).toBeGreaterThan(0);

  // The run plays: the group moves on its way through the tunnel, and the run ends with its time.
  const groupLeft = () => page.$eval("#c-GroupBoxSkupina", (e) => e.offsetLeft);
  const start = await groupLeft();
  await expect.poll(groupLeft, { timeout: 5000 }).not.toBe(start);
  expect(await closeBox(page, 20000)).toBe("Úkol splněn v čase 17 minut.");
  expect(await sideways(page)).toBe(0);
});

test("a long touch on the solution window opens the run's menu, and a short one does not", async ({ page }) => {
  await open(page);
  await add(page, "A", "5");
  await page.click("#c-ButtonGo");
  const list = page.locator("#c-ListBox1");
  await list.scrollIntoViewIfNeeded();
  const at = await list.boundingBox();
  const session = await page.context().newCDPSession(page);
  const touch = async (milliseconds) => {
    const point = { x: at.x + 20, y: at.y + 20 };
    await session.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [point] });
    await page.waitForTimeout(milliseconds);
    await session.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  };
  await touch(100);
  await page.waitForTimeout(700);
  await expect(page.locator(".menu")).toHaveCount(0);
  await touch(800);
  await expect(page.locator(".menu")).toBeVisible();
  await expect(page.locator(".menu [role=menuitem]").first()).toHaveText("Pozastavit");
  await page.waitForTimeout(300);
  await expect(page.locator(".menu")).toBeVisible();  // the lifted finger chose nothing
  await page.keyboard.press("Escape");
  await expect(page.locator(".menu")).toHaveCount(0);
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
