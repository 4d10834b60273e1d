// A static server of the site's folder on 127.0.0.1, as any web server would serve it, for the
// page's tests, their browser driver and the figures. Run as a program, it serves on a port.
// Usage: node serve.js SITE-FOLDER PORT
"use strict";
const http = require("http");
const fs = require("fs");
const path = require("path");

const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
                ".wasm": "application/wasm", ".png": "image/png", ".ico": "image/x-icon",
                ".webmanifest": "application/manifest+json" };

// Starts serving; resolves to the server once it listens (port 0: any free port).
function serve(folder, port = 0) {
  const site = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const file = path.join(site, decodeURIComponent(new URL(request.url, "http://x").pathname));
    // Nothing outside the site's folder, and no folder listings.
    if (!file.startsWith(site + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(port, "127.0.0.1", () => resolve(server)));
}

module.exports = { serve };

if (require.main === module) serve(process.argv[2], Number(process.argv[3]));
