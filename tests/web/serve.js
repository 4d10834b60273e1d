// A static server of the site's folder on 127.0.0.1, as any web server would serve it, for
// scripts/web, the page's tests, their browser driver and the figures. Run as a program, it serves
// on a port until Ctrl+C.
// Usage: node serve.js SITE-FOLDER PORT
"use strict";
const http = require("http");
const fs = require("fs");
const path = require("path");

const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
                ".wasm": "application/wasm", ".png": "image/png", ".ico": "image/x-icon",
                ".webmanifest": "application/manifest+json" };

// The file that the request's path names in the site's folder, a folder by its index.html; null
// for anything else.
function fileOf(site, url) {
  let name;
  try {
    name = decodeURIComponent(new URL(url, "http://x").pathname);
  } catch (e) {
    return null;  // no path that any file could have
  }
  let file = path.join(site, name);
  // Nothing outside the site's folder, and no folder listings.
  if (file !== site + path.sep && !file.startsWith(site + path.sep)) return null;
  if (fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, "index.html");
  return fs.existsSync(file) && fs.statSync(file).isFile() ? file : null;
}

// Starts serving, each response with the headers given besides its type; resolves to the server
// once it listens (port 0: any free port), rejects when it cannot listen on that port.
function serve(folder, port = 0, headers = {}) {
  const site = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const file = fileOf(site, request.url);
    if (!file) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { ...headers, "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => resolve(server));
  });
}

module.exports = { serve };

if (require.main === module) {
  const [folder, port] = process.argv.slice(2);
  const fail = (text) => {
    process.stderr.write(`serve.js: ${text}\n`);
    process.exit(1);
  };
  if (!folder || !/^\d+$/.test(port || "") || Number(port) < 1 || Number(port) > 65535)
    fail("usage: node serve.js SITE-FOLDER PORT (a port from 1 to 65535)");
  if (!fs.existsSync(path.join(folder, "index.html"))) fail(`no index.html in ${folder}`);
  serve(folder, Number(port)).then(
    () => console.log(`Serving ${folder} at http://127.0.0.1:${port}/index.html (Ctrl+C ends the server)`),
    (failure) => fail(failure.code === "EADDRINUSE" ? `port ${port} on 127.0.0.1 is in use; choose another one`
                      : failure.code === "EACCES" ? `port ${port} needs privileges; choose one above 1023`
                      : failure.message));
}
