// The page's tests in Debian's chromium, headless, the site served as any static web server would.
const { defineConfig } = require("@playwright/test");
const path = require("path");

const site = process.env.ZUR_SITE || path.join(__dirname, "../../build/web/site");
const port = Number(process.env.ZUR_WEB_PORT || 8765);

module.exports = defineConfig({
  testDir: ".",
  testMatch: "*.test.js",
  timeout: 60000,
  workers: 4,
  reporter: [["list"]],
  use: {
    baseURL: `http://127.0.0.1:${port}/`,
    browserName: "chromium",
    launchOptions: { executablePath: process.env.ZUR_CHROMIUM || "/usr/bin/chromium" },
    viewport: { width: 1280, height: 800 },
  },
  webServer: {
    command: `node serve.js "${site}" ${port}`,
    url: `http://127.0.0.1:${port}/index.html`,
    reuseExistingServer: false,
    stdout: "ignore",
    stderr: "pipe",  // a server that cannot start says why
  },
});
