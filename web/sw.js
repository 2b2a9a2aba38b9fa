// Serves the game offline after its first load: the network first (a new build shows at once),
// the copy kept here when there is none.
'use strict';
const CACHE = 'skyacre';
const FILES = ['./', 'index.html', 'skyacre-page.js', 'skyacre.js', 'skyacre.worker.js',
               'skyacre.wasm', 'skyacre.data', 'manifest.webmanifest', 'icon.svg', 'icon-192.png',
               'icon-512.png'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(FILES); })
                    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET') return;
  event.respondWith(fetch(event.request).then(function (response) {
    if (response.ok) {
      const copy = response.clone();
      caches.open(CACHE).then(function (cache) { cache.put(event.request, copy); });
    }
    return response;
  }).catch(function () {
    return caches.match(event.request, { ignoreSearch: true });
  }));
});
