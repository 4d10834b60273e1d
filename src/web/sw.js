// The page's service worker: it keeps the files of one build of the site, so that the page opens
// and runs with no network after its first visit. The build writes into it the name of its cache,
// made from what the files hold, and each file with the digest that the browser checks it by
// (worker.cmake); a new build is thus a new worker with a new cache, which replaces the old one when
// the browser finds it at a visit.
"use strict";

const Build = "@BUILD@";
const Files = ["@FILES@"];  // [name, integrity], the names relative to this worker
const Prefix = "zur-morvalo-";
const Cache = Prefix + Build;

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(Cache);
    await Promise.all(Files.map(async ([file, integrity]) => {
      // The copy that the visit has just loaded, where the browser's cache holds this build's;
      // else the server's. A file of another build fails its digest, and so the whole install.
      const cached = await fetch(file, { cache: "force-cache", integrity }).catch(() => null);
      const response = cached && cached.ok ? cached : await fetch(file, { cache: "reload", integrity });
      if (!response.ok) throw new Error(`${file}: ${response.status}`);
      await cache.put(file, response);
    }));
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith(Prefix) && name !== Cache) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  const scope = new URL("./", self.location);
  if (request.method !== "GET" || url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  // The folder's own address is its page; an address with a query names the same file.
  const file = url.pathname === scope.pathname ? new URL("index.html", scope).href : url.origin + url.pathname;
  event.respondWith((async () => {
    const kept = await (await caches.open(Cache)).match(file);
    return kept || fetch(request);
  })());
});
