// Tessel's service worker: keeps the app in the browser's cache so that later visits start
// from it (also with no network), fetches a new build in the background for the next start,
// and gives every answer it serves the cross-origin isolation headers the game's threads
// need, so the page also runs from a static host that cannot send them.
//
// Two caches: FILES holds every versioned file (NAME?v=HASH: a URL names one content for
// good, so builds live side by side), SHELL the page, its manifest and files.json of the
// build that starts next. A new build goes into FILES first and into SHELL last, so a start
// never sees half of it.
'use strict';

const FILES = 'tessel-files';
const SHELL = 'tessel-shell';
const ISOLATION = {
  'Cross-Origin-Opener-Policy': 'same-origin',
  'Cross-Origin-Embedder-Policy': 'require-corp',
  'Cross-Origin-Resource-Policy': 'same-origin',
};
const SHELL_FILES = ['tessel.html', 'manifest.webmanifest'];
const scope = new URL(self.registration.scope);

self.addEventListener('install', (event) => {
  // Nothing to wait for: the page's own requests fill the cache as they pass.
  event.waitUntil(self.skipWaiting());
});

self.addEventListener('activate', (event) => {
  // The page that registered us is controlled at once (its game files then pass through).
  event.waitUntil(self.clients.claim());
});

self.addEventListener('message', (event) => {
  // The page is up: cache whatever of its build did not pass by (icons, later files).
  // It names the files of its language it uses (onDemand in files.json), so they are kept too.
  if (event.data && event.data.tessel === 'complete') {
    const used = Array.isArray(event.data.used) ? event.data.used : [];
    event.waitUntil(update(false, used));
  }
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== scope.origin ||
      !url.pathname.startsWith(scope.pathname) || request.headers.has('range')) {
    return;
  }
  const name = url.pathname.slice(scope.pathname.length) || 'tessel.html';
  if (url.searchParams.has('v')) {
    event.respondWith(versioned(request));
  } else if (request.mode === 'navigate' || SHELL_FILES.includes(name)) {
    const answer = shell(request, name);
    event.respondWith(answer.then((a) => a.response));
    // Each start from the cache looks for a newer build, used on the next start. (A first
    // start fetches its files itself; the page asks for the rest once it is up.)
    if (request.mode === 'navigate') {
      event.waitUntil(answer.then((a) => (a.cached ? update(true) : null)));
    }
  }
});

function isolated(response) {
  if (!response || response.type === 'opaque' || response.type === 'opaqueredirect') {
    return response;
  }
  const headers = new Headers(response.headers);
  for (const [k, v] of Object.entries(ISOLATION)) headers.set(k, v);
  // The body is already decoded; the wire's encoding and length no longer apply.
  headers.delete('Content-Encoding');
  headers.delete('Content-Length');
  return new Response(response.body, {
    status: response.status, statusText: response.statusText, headers,
  });
}

async function versioned(request) {
  const cache = await caches.open(FILES);
  const hit = await cache.match(request);
  if (hit) return isolated(hit);
  const response = await fetch(request);
  if (response.ok) {
    // The page reads one copy as it streams in; the cache takes the other.
    const copy = response.clone();
    cache.put(request, copy).catch(() => {});
  }
  return isolated(response);
}

function shellKey(name) {
  return new URL(name, scope).href;
}

async function shell(request, name) {
  const key = request.mode === 'navigate' ? shellKey('tessel.html') : shellKey(name);
  const cache = await caches.open(SHELL);
  const hit = await cache.match(key);
  if (hit) return { response: isolated(hit), cached: true };
  try {
    return { response: isolated(await fetch(request)), cached: false };
  } catch (err) {
    return {
      response: new Response('Tessel is offline and not stored on this device yet.', {
        status: 503, headers: { 'Content-Type': 'text/plain; charset=utf-8' },
      }),
      cached: false,
    };
  }
}

let running = null;

// Brings the caches to the newest build: every file of its files.json into FILES (from the
// network only what is missing), then its page, manifest and list into SHELL. With fresh
// false it completes the build that SHELL already starts (or the one on the server).
function update(fresh, used = []) {
  if (!running) {
    running = doUpdate(fresh, used).catch(() => {}).finally(() => { running = null; });
  }
  return running;
}

async function doUpdate(fresh, used) {
  const shellCache = await caches.open(SHELL);
  const filesCache = await caches.open(FILES);
  const storedList = await shellCache.match(shellKey('files.json'));
  const current = storedList ? await storedList.json() : null;
  let list = current;
  if (fresh || !list) {
    const response = await fetch(shellKey('files.json'), { cache: 'no-cache' });
    if (!response.ok) return;
    list = await response.json();
  }
  if (!list || !list.files) return;
  const same = current && current.version === list.version;
  for (const [name, file] of Object.entries(list.files)) {
    if (!file.versioned) continue;
    const key = `${shellKey(name)}?v=${file.hash}`;
    if (await filesCache.match(key)) continue;
    // A file of one language (its font face, its title) only when this device has used
    // that language: the page fetches it when it needs it, and the cache keeps it from then.
    if (file.onDemand && !used.includes(name) &&
        !(await filesCache.match(shellKey(name), { ignoreSearch: true }))) continue;
    const response = await fetch(key);
    if (!response.ok) return;  // the next start tries again
    await filesCache.put(key, response);
  }
  if (!same || !(await shellCache.match(shellKey('tessel.html')))) {
    // The page and manifest of exactly this list (checked by size: a page of a newer build
    // would name files this list does not hold; the next update catches up).
    for (const name of SHELL_FILES) {
      if (!list.files[name]) continue;
      const response = await fetch(shellKey(name), { cache: 'no-cache' });
      if (!response.ok) return;
      const copy = response.clone();
      const body = await response.arrayBuffer();
      if (list.files[name].size !== body.byteLength) return;
      await shellCache.put(shellKey(name), copy);
    }
  }
  await shellCache.put(shellKey('files.json'), new Response(JSON.stringify(list), {
    headers: { 'Content-Type': 'application/json' },
  }));
  // Files of neither this build nor the one that started the running pages are dropped.
  const keep = new Set();
  for (const l of [list, current]) {
    if (!l) continue;
    for (const [name, file] of Object.entries(l.files)) keep.add(`${shellKey(name)}?v=${file.hash}`);
  }
  for (const request of await filesCache.keys()) {
    if (!keep.has(request.url)) await filesCache.delete(request);
  }
}
