// The help: a dialog outside the windows, opened by its button and by F1, closed by Esc, in Czech
// and in English, which the keyboard and a screen reader can use.
const { test, expect } = require("@playwright/test");
const { open } = require("./common");

test("F1 and the button open the help, Esc and its button close it, and the focus comes back", async ({ page }) => {
  await open(page);
  const help = page.locator("dialog#help");
  const focused = () => page.evaluate(() => document.activeElement.id);
  await page.focus("#c-EditOsobaJmeno");
  await page.keyboard.press("F1");
  await expect(help).toBeVisible();
  expect(await help.evaluate((d) => d.matches(":modal"))).toBe(true);
  expect(await page.evaluate(() => document.activeElement.closest("dialog#help") !== null)).toBe(true);
  await expect(page.getByRole("dialog", { name: "Nápověda" })).toBeVisible();
  await page.keyboard.press("Escape");
  await expect(help).toBeHidden();
  expect(await focused()).toBe("c-EditOsobaJmeno");

  await page.getByRole("button", { name: "Nápověda" }).click();
  await expect(help).toBeVisible();
  await page.keyboard.press("Tab");  // from the text to its button
  await expect(page.locator("#help-close")).toBeFocused();
  await page.keyboard.press("Enter");
  await expect(help).toBeHidden();
  expect(await focused()).toBe("help-open");
});

test("the help tells how to play, the run's menu and how to open it, and the keys, in Czech and in English", async ({ page }) => {
  await open(page);
  await page.keyboard.press("F1");
  const czech = await page.$eval("#help .help-text", (e) => {
    const copy = e.cloneNode(true);
    copy.querySelector("[lang=en]").remove();
    return copy.textContent.replace(/\s+/g, " ");
  });
  const english = await page.$eval("#help [lang=en]", (e) => e.textContent.replace(/\s+/g, " "));
  for (const text of [czech, english]) {
    for (const item of ["Pozastavit", "Pokračovat", "Další krok", "Předchozí krok", "Dokončit", "Kopírovat průběh",
                         "Kopírovat odkaz na úlohu", "Zobrazit průběh", "Průběh řešení", "Zobrazit časovou osu", "Časová osa", "Shift+F10", "Tab", "Shift+Tab", "Ctrl", "Shift", "Enter", "Esc",
                        "F1", "Přidat", "Vyřešit úlohu rychle..."])
      expect(text).toContain(item);
  }
  expect(czech).toContain("pravé tlačítko myši");
  expect(english).toContain("right click");
});

test("axe-core finds no violation with the help open", async ({ page }) => {
  await open(page);
  await page.addScriptTag({ path: require.resolve("axe-core") });
  await page.keyboard.press("F1");
  await expect(page.locator("dialog#help")).toBeVisible();
  expect(await page.evaluate(async () =>
    (await axe.run(document)).violations.map((v) => v.id + ": " + v.nodes.map((n) => n.target).join(" ")))).toEqual([]);
});
