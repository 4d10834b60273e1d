// Offline after one visit: the service worker keeps the page's files, a new build replaces them at
// the next visit, the page can be installed as an app, and a page from disk registers no worker;
// index.html opened from disk says why it cannot run and points to the one-file page.
const { test, expect } = require("@playwright/test");
const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { site, open, add, fastRun } = require("./common");
const { serve } = require("./serve");

// Resolves once the page's worker has kept the files and controls the page.
async function kept(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((resolve) => navigator.serviceWorker.addEventListener("controllerchange", resolve, { once: true }));
  });
}

test("after one visit the page opens and runs with no network", async ({ context, page }) => {
  await open(page);
  await kept(page);
  await context.setOffline(true);
  await page.reload();
  await page.waitForSelector("body[data-ready=true]");
  for (const t of ["1", "2", "5", "10"]) await add(page, t, t);
  expect(await fastRun(page)).toBe("Úkol splněn v čase 17 minut.");
  await context.setOffline(false);
});

test("a new build is served at the next visit, and its cache replaces the old one", async ({ browser }) => {
  // A copy of the site, changed and its worker written again as the build writes it.
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), "zur-site-"));
  const files = fs.readdirSync(site).filter((f) => fs.statSync(path.join(site, f)).isFile());
  for (const f of files) fs.copyFileSync(path.join(site, f), path.join(copy, f));
  const server = await serve(copy);
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    const base = `http://127.0.0.1:${server.address().port}/`;
    await open(page, base + "index.html");
    await kept(page);
    const before = await page.evaluate(() => caches.keys());
    expect(before).toHaveLength(1);

    const index = path.join(copy, "index.html");
    fs.writeFileSync(index, fs.readFileSync(index, "utf8").replace("<title>ZUR Morvalo</title>", "<title>ZUR Morvalo 2</title>"));
    const worker = files.filter((f) => !["sw.js", "zur-morvalo-offline.html"].includes(f)).map((f) => path.join(copy, f));
    execFileSync("cmake", [`-DTEMPLATE=${path.join(__dirname, "../../src/web/sw.js")}`, `-DOUTPUT=${path.join(copy, "sw.js")}`,
                           "-P", path.join(__dirname, "../../src/web/worker.cmake"), "--", ...worker]);

    // This visit finds the new worker; once it has taken over, the next one is the new build's.
    await page.reload();
    await page.waitForSelector("body[data-ready=true]");
    await expect.poll(() => page.evaluate(() => caches.keys()), { timeout: 10000 })
      .toEqual([expect.not.stringMatching(before[0])]);
    await page.reload();
    await page.waitForSelector("body[data-ready=true]");
    await expect(page).toHaveTitle("ZUR Morvalo 2");
  } finally {
    await context.close();
    server.close();
    fs.rmSync(copy, { recursive: true, force: true });
  }
});

test("the served page can be installed as an app: Chromium finds nothing against it", async ({ playwright, baseURL }) => {
  // In a profile of its own: a context without one is private, where nothing is installed.
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "zur-profile-"));
  const context = await playwright.chromium.launchPersistentContext(profile,
    { executablePath: process.env.ZUR_CHROMIUM || "/usr/bin/chromium" });
  try {
    const page = await context.newPage();
    await open(page, baseURL + "index.html");
    await kept(page);
    const session = await context.newCDPSession(page);
    expect((await session.send("Page.getInstallabilityErrors")).installabilityErrors).toEqual([]);
  } finally {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
});

test("a page opened from disk registers no worker", async ({ page }) => {
  await page.addInitScript(() => {
    window.registered = 0;
    if (navigator.serviceWorker) navigator.serviceWorker.register = async () => { ++window.registered; };
  });
  await open(page, "file://" + path.join(site, "zur-morvalo-offline.html"));
  expect(await page.evaluate(() => window.registered)).toBe(0);
});

test("index.html opened from disk says that it cannot load, and points to the one-file page beside it", async ({ page }) => {
  await page.goto("file://" + path.join(site, "index.html"));
  const notice = page.locator("#failed");
  await expect(notice).toBeVisible({ timeout: 10000 });
  await expect(page.locator("#loading")).toBeHidden();
  await expect(notice).toContainText("Stránka otevřená přímo z disku svůj program načíst nemůže.");
  await expect(notice.locator(".from-server")).toBeHidden();
  await notice.getByRole("link", { name: "zur-morvalo-offline.html" }).click();
  await page.waitForSelector("body[data-ready=true]");
  expect(page.url()).toBe("file://" + path.join(site, "zur-morvalo-offline.html"));
});
