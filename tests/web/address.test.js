// The task in the page's address: every Add and Remove writes the roster into the address in
// place, opening such an address adds its persons as the Add button would, and the solution
// window's menu copies the link that opens the roster again; in the served page and in the
// one-file page.
const { test, expect } = require("@playwright/test");
const path = require("path");
const { site, open, add, closeBox, rows } = require("./common");

const roster = [
  ["Žluťoučký kůň", "1"], ["漢字:かな", "2"], ["a,b", "5"], ["100 %", "10"], ["#1 ", "3"], ["  dvě  mezery", "$A"],
  ["العربية", "-4"], ["🙂", "0"],
];
const captions = ["Žluťoučký kůň (1 minut)", "漢字:かな (2 minut)", "a,b (5 minut)", "100 % (10 minut)", "#1  (3 minut)",
                  "  dvě  mezery (10 minut)", "العربية (-4 minut)", "🙂 (0 minut)"];
const fragment = (persons) => "#osoby=" + persons.map(([n, t]) => encodeURIComponent(n) + ":" + encodeURIComponent(t)).join(",");

test("the roster survives a reload, with names in several scripts and : , % # and blanks in them", async ({ page }) => {
  await open(page);
  const history = await page.evaluate(() => history.length);
  for (const [name, time] of roster) await add(page, name, time);
  expect(await rows(page, "ListBox")).toEqual(captions);
  // The address holds each time as the program reads it ($A is 10), in the order of adding.
  const kept = roster.map(([n, t]) => [n, t === "$A" ? "10" : t]);
  expect(await page.evaluate(() => location.hash)).toBe(fragment(kept));
  expect(await page.evaluate(() => history.length)).toBe(history);  // in place: no new entry

  await page.reload();
  await page.waitForSelector("body[data-ready=true]");
  expect(await rows(page, "ListBox")).toEqual(captions);
  expect(await page.evaluate(() => location.hash)).toBe(fragment(kept));

  // A Remove writes the rest; the last one leaves the bare address.
  await page.click("#ListBox-row-1");
  await page.click("#c-ButtonRemove");
  expect(await page.evaluate(() => location.hash)).toBe(fragment(kept.filter((p, i) => i !== 1)));
  for (let i = 1; i < kept.length; ++i) {
    await page.click("#ListBox-row-0");
    await page.click("#c-ButtonRemove");
  }
  expect(await rows(page, "ListBox")).toEqual([]);
  expect(await page.evaluate(() => location.href)).toMatch(/\/index\.html$/);
});

// How each text is read (bad encodings, entries without a colon, ...) is the core's, and its
// tests'; here the page's part: its boxes come one after the other, and the address is written anew.
test("a refused time text shows the field's error box, and the rest is added", async ({ page }) => {
  await page.goto("index.html#osoby=A:1,B:x,C,D%3AE:4");
  await page.waitForSelector("body[data-ready=true]");
  expect(await closeBox(page)).toBe("'x' is not a valid integer value.");
  expect(await closeBox(page)).toBe("'' is not a valid integer value.");
  await expect(page.locator("dialog.box")).toHaveCount(0);
  expect(await rows(page, "ListBox")).toEqual(["A (1 minut)", "D:E (4 minut)"]);
  expect(await page.evaluate(() => location.hash)).toBe("#osoby=A:1,D%3AE:4");
  // The same box as the field's.
  await add(page, "G", "x");
  expect(await closeBox(page)).toBe("'x' is not a valid integer value.");
});

test("markup in the address stays text, and the bare address starts with no one", async ({ page }) => {
  await page.addInitScript(() => { window.ran = false; });
  const markup = ['<img src=x onerror="window.ran=true">', "<b>tučně</b>", "&amp;", "<script>window.ran=true</script>"];
  await page.goto("index.html" + fragment(markup.map((m) => [m, "1"])));
  await page.waitForSelector("body[data-ready=true]");
  expect(await rows(page, "ListBox")).toEqual(markup.map((m) => m + " (1 minut)"));
  expect(await page.$$eval("#c-ListBox img, #c-ListBox b, #c-ListBox script", (e) => e.length)).toBe(0);
  await page.waitForTimeout(200);
  expect(await page.evaluate(() => window.ran)).toBe(false);

  for (const bare of ["index.html", "index.html#osoby=", "index.html#jinak"]) {
    await page.goto("about:blank");
    await open(page, bare);
    expect(await rows(page, "ListBox"), bare).toEqual([]);
    await expect(page.locator("dialog.box")).toHaveCount(0);
  }
});

test("ten thousand persons in the address open, and all of them are in the list", async ({ page }) => {
  // Names of some hundred characters: a megabyte of address.
  const persons = Array.from({ length: 10000 }, (_, i) => ["osoba " + i + " ".padEnd(90, "x"), String(1 + (i * 7919) % 1000)]);
  const address = fragment(persons);
  expect(address.length).toBeGreaterThan(1000000);
  await page.goto("index.html" + address);
  await page.waitForSelector("body[data-ready=true]", { timeout: 30000 });
  await expect(page.locator("#ListBox-row-0")).toHaveAttribute("aria-setsize", "10000");
  await page.click("#ListBox-row-0");
  await page.keyboard.press("End");
  await expect(page.locator("#ListBox-row-9999")).toHaveText(persons[9999][0] + " (" + persons[9999][1] + " minut)");
  expect(await page.evaluate(() => location.hash.length)).toBe(address.length);
});

test("the one-file page keeps its task in its address too", async ({ page }) => {
  const file = "file://" + path.join(site, "zur-morvalo-offline.html");
  await open(page, file + fragment([["P1", "1"], ["Ö:ö", "2"]]));
  expect(await rows(page, "ListBox")).toEqual(["P1 (1 minut)", "Ö:ö (2 minut)"]);
  await add(page, "P5", "5");
  expect(await page.evaluate(() => location.hash)).toBe(fragment([["P1", "1"], ["Ö:ö", "2"], ["P5", "5"]]));
  await page.reload();
  await page.waitForSelector("body[data-ready=true]");
  expect(await rows(page, "ListBox")).toEqual(["P1 (1 minut)", "Ö:ö (2 minut)", "P5 (5 minut)"]);
});

// "Kopírovat odkaz na úlohu" in the solution window's menu: the page's own address and the roster's
// fragment, whatever the page's address held before; opened, it brings the same roster.
test("the copied link opens the same roster, in the served page and in the one-file page", async ({ page, context, baseURL }) => {
  await context.grantPermissions(["clipboard-read", "clipboard-write"]);
  for (const start of ["index.html#jinak", "file://" + path.join(site, "zur-morvalo-offline.html")]) {
    await open(page, start);
    for (const [name, time] of roster) await add(page, name, time);
    await page.click("#c-ButtonGo");
    await page.click("#c-ListBox1", { button: "right" });
    await page.keyboard.press("n");  // Kopírovat odkaz na úlohu
    await expect.poll(() => page.evaluate(() => navigator.clipboard.readText())).toContain("#osoby=");
    const link = await page.evaluate(() => navigator.clipboard.readText());
    const kept = roster.map(([n, t]) => [n, t === "$A" ? "10" : t]);
    expect(link).toBe(new URL(start, baseURL).href.split("#")[0] + fragment(kept));

    const other = await context.newPage();
    await open(other, link);
    expect(await rows(other, "ListBox")).toEqual(captions);
    await other.close();
    await page.goto("about:blank");
  }
});

// A new task in the address of the same tab (a link followed, the address edited) replaces the
// roster as a new tab would, and the next Add keeps the new task, not the old one.
test("a new task in the address of the same tab replaces the roster", async ({ page }) => {
  await open(page, "index.html#osoby=a:1");
  expect(await rows(page, "ListBox")).toEqual(["a (1 minut)"]);
  await page.evaluate(() => { location.hash = "#osoby=x:5,y:6"; });
  await expect.poll(() => rows(page, "ListBox")).toEqual(["x (5 minut)", "y (6 minut)"]);
  await add(page, "z", "7");
  expect(await page.evaluate(() => location.hash)).toBe("#osoby=x:5,y:6,z:7");
  // One of ten thousand persons replaced by two, and a refused time shown as an Add would show it.
  await page.evaluate(() => {
    location.hash = "#osoby=" + Array.from({ length: 10000 }, (_, i) => `p${i}:${i}`).join(",");
  });
  await expect.poll(() => page.$eval("#c-ListBox [role=option]", (r) => r.getAttribute("aria-setsize"))).toBe("10000");
  await page.evaluate(() => { location.hash = "#osoby=b:2,c:x"; });
  expect(await closeBox(page)).toBe("'x' is not a valid integer value.");
  expect(await rows(page, "ListBox")).toEqual(["b (2 minut)"]);
  expect(await page.evaluate(() => location.hash)).toBe("#osoby=b:2");
});
