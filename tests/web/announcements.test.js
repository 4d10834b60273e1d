// What a screen reader hears: during a run the status bar is announced at most about once a second,
// with its latest text, while the panels show every text at once; the completion box is always
// announced; the task's text is read before the fields.
const { test, expect } = require("@playwright/test");
const { open } = require("./common");

// Counts, from now on, the changes of every live region's text (the boxes aside, which are read as
// they open) and of the status bar's panels, with the time of each.
async function watchChanges(page) {
  await page.evaluate(() => {
    window.changes = { live: [], panels: 0 };
    const live = "[role=status], [role=alert], [role=log], [role=timer], [role=marquee], [aria-live]:not([aria-live=off])";
    const texts = new Map();
    new MutationObserver((records) => {
      for (const record of records) {
        const node = record.target.nodeType === Node.ELEMENT_NODE ? record.target : record.target.parentElement;
        const region = node && node.closest(live);
        if (region && !region.closest("dialog") && texts.get(region) !== region.textContent) {
          texts.set(region, region.textContent);
          window.changes.live.push(performance.now());
        }
        if (node && node.closest("#c-StatusBar1 .panel")) ++window.changes.panels;
      }
    }).observe(document.body, { subtree: true, childList: true, characterData: true });
  });
}

test("during a fast run of 50 persons the live region changes about once a second", async ({ page }) => {
  const persons = Array.from({ length: 50 }, (_, i) => `p${i}:${1 + (i * 37) % 100}`).join(",");
  await open(page, "index.html#osoby=" + persons);
  await watchChanges(page);
  const start = await page.evaluate(() => performance.now());
  await page.click("#c-ButtonGoFast");
  const box = await page.waitForSelector("dialog.box[open]", { timeout: 60000 });
  const end = await page.evaluate(() => performance.now());
  await page.waitForTimeout(1500);  // nothing more is said over the box
  const { live, panels } = await page.evaluate(() => window.changes);
  const seconds = (end - start) / 1000;
  expect(seconds).toBeGreaterThan(2);  // long enough to tell a throttle from a flood
  expect(live.length).toBeGreaterThanOrEqual(1);
  expect(live.length).toBeLessThanOrEqual(Math.ceil(seconds) + 1);
  expect(live.every((at) => at <= end)).toBe(true);
  // The panels themselves show every change at once.
  expect(panels).toBeGreaterThan(10 * live.length);
  await expect(page.locator("#announcer")).toHaveAttribute("role", "status");
  // The completion box is announced as it opens: a modal alert dialog with its text as description.
  expect(await box.evaluate((d) => [d.getAttribute("role"), d.matches(":modal"),
                                    document.getElementById(d.getAttribute("aria-describedby")).textContent,
                                    d.contains(document.activeElement)]))
    .toEqual(["alertdialog", true, await page.locator("#box-text").textContent(), true]);
});

test("the announcer comes to say what the status bar's panels show, in their order", async ({ page }) => {
  await open(page, "index.html#osoby=A:1,B:2");
  await page.click("#c-ButtonGo");
  await page.click("#c-ListBox1", { button: "right" });
  await page.keyboard.press("p");  // paused: the texts stand still
  const heard = () => page.evaluate(() => [document.getElementById("announcer").textContent,
    [...document.querySelectorAll("#c-StatusBar1 .panel:not([aria-label])")].map((e) => e.textContent).filter(Boolean)
      .join(", ")]);
  await expect.poll(async () => { const [said, shown] = await heard(); return said === shown && said !== ""; },
                    { timeout: 3000 }).toBe(true);
});

test("the task's text is read before the fields", async ({ page }) => {
  await open(page);
  // The order of the accessibility tree is the order of the elements.
  const order = await page.$$eval("section[data-form=TFormMain] [data-control]", (e) => e.map((c) => c.dataset.control));
  const task = order.indexOf("LabelZadani");
  expect(task).toBeGreaterThanOrEqual(0);
  for (const field of ["ListBox", "Edit", "EditOsobaJmeno", "ButtonAdd", "ButtonGo"])
    expect(order.indexOf(field), field).toBeGreaterThan(task);
});
