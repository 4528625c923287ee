// Shared helpers of the browser tests and tools: the local server, Debian's chromium driven
// by playwright-core, the page's scene dump, and taps in design units.
import { spawn, execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const here = path.dirname(fileURLToPath(import.meta.url));
export const repo = path.resolve(here, '..', '..', '..');

// The browser on PATH (or $CHROMIUM); this test never downloads one.
export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      const found = execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
      if (found) return found;
    } catch {
      // not this one
    }
  }
  throw new Error('no chromium on PATH (set CHROMIUM)');
}

// Starts a server process and waits for the line that names its address; resolves to
// { url, stop }. The process is ended on every path: a time-out, a failed start, and stop().
function startUntilAddress(name, command, args, pattern, env) {
  const child = spawn(command, args, {
    // Unbuffered, or python's start line sits in its buffer while we wait for it.
    env: { ...process.env, PYTHONUNBUFFERED: '1', ...env },
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const stop = () => {
    if (child.exitCode === null && child.signalCode === null) child.kill('SIGTERM');
  };
  // A test that dies before calling stop() must not leave a server behind.
  process.once('exit', stop);
  return new Promise((resolve, reject) => {
    let out = '';
    const fail = (why) => {
      clearTimeout(timer);
      stop();
      reject(new Error(`${name} ${why}`));
    };
    const timer = setTimeout(() => fail('did not start within 10 s'), 10000);
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const m = out.match(pattern);
      if (m) {
        clearTimeout(timer);
        resolve({ url: m[1], stop });
      }
    });
    child.on('error', (err) => fail(`could not start: ${err.message}`));
    child.on('exit', (code, signal) => fail(`ended (${code ?? signal})`));
  });
}

// tessel-web-serve on a free port of 127.0.0.1; resolves to { url, stop }.
export function startServer(appDir) {
  if (!existsSync(path.join(appDir, 'tessel.html'))) {
    throw new Error(`no tessel.html in ${appDir}: build it with bash tools/web/build.sh`);
  }
  const serve = path.join(repo, 'tools', 'web', 'tessel-web-serve');
  return startUntilAddress('tessel-web-serve', 'python3', [serve, appDir, '--port', '0'],
    /(http:\/\/127\.0\.0\.1:\d+)\//, { TESSEL_WEB_SERVE_QUIET: '1' });
}

// A plain static server without the isolation headers, for the page's refusal.
export function startPlainServer(appDir) {
  return startUntilAddress('http.server', 'python3',
    ['-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', appDir],
    /port (\d+)/, {}).then(({ url, stop }) => ({ url: `http://127.0.0.1:${url}`, stop }));
}

export async function launchBrowser() {
  // No background traffic (the network is closed); WebGL on the CPU.
  const args = [
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-quic', '--no-first-run', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  ];
  return chromium.launch({ executablePath: findChromium(), headless: true, args });
}

// A relay on a free port of 127.0.0.1 in front of the server at target: counts the bytes the
// server sends towards the browser (in all, and by the path asked on each connection; one
// request at a time on a connection, as HTTP/1.1 sends them) and, given kbps, shapes them:
// every connection shares one downstream of that rate, and each direction waits half the
// latency. (Chrome's own throttling does not slow a service worker's fetches, and the app's
// downloads pass through its service worker.) Resolves to { url, bytes, byPath, requests,
// quiet(ms), close() }; quiet resolves once no byte has come for ms milliseconds.
export function countingRelay(target, { kbps = 0, latency = 0 } = {}) {
  const to = new URL(target);
  const relay = { bytes: 0, byPath: new Map(), requests: [], last: Date.now() };
  const rate = kbps > 0 ? (kbps * 1000) / 8 / 1000 : Infinity;  // bytes per millisecond
  let lineFree = 0;  // when the shared downstream has sent everything queued so far
  const later = (socket, chunk, at) => {
    const send = () => { if (!socket.destroyed) socket.write(chunk); };
    if (at <= Date.now()) send();
    else setTimeout(send, at - Date.now());
  };
  const server = net.createServer((client) => {
    const upstream = net.connect(Number(to.port), to.hostname);
    let upFree = 0;
    let asked = null;
    client.on('data', (chunk) => {
      const m = /^(GET|HEAD|POST) (\S+)/.exec(chunk.toString('latin1', 0, 200));
      if (m) {
        relay.requests.push(m[2]);
        asked = m[2].split('?')[0];
      }
      upFree = Math.max(Date.now() + latency / 2, upFree);
      later(upstream, chunk, upFree);
    });
    upstream.on('data', (chunk) => {
      relay.bytes += chunk.length;
      relay.last = Date.now();
      if (asked) relay.byPath.set(asked, (relay.byPath.get(asked) || 0) + chunk.length);
      const start = Math.max(Date.now() + latency / 2, lineFree);
      lineFree = start + chunk.length / rate;
      later(client, chunk, lineFree);
    });
    const end = () => { client.destroy(); upstream.destroy(); };
    client.on('error', end);
    upstream.on('error', end);
    client.on('close', end);
    upstream.on('close', () => setTimeout(end, Math.max(0, lineFree - Date.now()) + 10));
  });
  relay.quiet = async (ms) => {
    while (Date.now() - relay.last < ms || lineFree > Date.now()) {
      await new Promise((resolve) => setTimeout(resolve, 200));
    }
  };
  relay.reset = () => {
    relay.bytes = 0;
    relay.byPath.clear();
    relay.requests.length = 0;
  };
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => {
    relay.url = `http://127.0.0.1:${server.address().port}`;
    relay.close = () => server.close();
    resolve(relay);
  }));
}

// A phone-sized page: 390 x 844 CSS pixels, touch.
// More options of the browser context (serviceWorkers: 'block', ...) pass through.
export async function openPhonePage(browser, { scale = 1, locale = 'en-US', ...more } = {}) {
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: scale, hasTouch: true,
    isMobile: true, locale, ...more,
  });
  const page = await context.newPage();
  const log = [];
  page.on('console', (msg) => log.push(msg.text()));
  page.on('pageerror', (err) => log.push('pageerror: ' + err.message));
  return { context, page, log };
}

// The scene dump once the game runs, else null.
// (null too while the page navigates: a reload of its own destroys the context asked.)
export async function dump(page) {
  return page.evaluate(() => {
    const m = window.Module;
    if (!m || !m.calledRun || !m.tesselDump) return null;
    return m.tesselDump();
  }).catch((err) => {
    if (/context was destroyed|navigat/i.test(err.message)) return null;
    throw err;
  });
}

export function findNode(node, pred) {
  if (!node) return null;
  if (pred(node)) return node;
  for (const child of node.children || []) {
    const found = findNode(child, pred);
    if (found) return found;
  }
  return null;
}

export function findAll(node, pred, out = []) {
  if (!node) return out;
  if (pred(node)) out.push(node);
  for (const child of node.children || []) findAll(child, pred, out);
  return out;
}

// Polls the dump until check(dump) answers something truthy; that answer.
export async function waitFor(page, what, check, timeoutMs = 30000) {
  const end = Date.now() + timeoutMs;
  let last = null;
  for (;;) {
    last = await dump(page);
    const got = last ? check(last) : null;
    if (got) return got;
    if (Date.now() > end) {
      throw new Error(`timed out waiting for ${what}`);
    }
    await page.waitForTimeout(50);
  }
}

// Polls until find(dump) gives a node whose box stays put between two dumps 150 ms apart
// (panels open with an animation: a tap during it may miss); the last dump.
export async function waitSettled(page, what, find, timeoutMs = 15000) {
  const end = Date.now() + timeoutMs;
  let before = null;
  for (;;) {
    const d = await dump(page);
    const node = d ? find(d) : null;
    if (node && before && JSON.stringify(node.box) === before) return d;
    before = node ? JSON.stringify(node.box) : null;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what} to settle`);
    await page.waitForTimeout(150);
  }
}

// A point in design units of the visible area (origin bottom-left) in CSS pixels.
export function toCss(doc, x, y, viewport) {
  const [vw, vh] = doc.visibleSize;
  return { x: (x * viewport.width) / vw, y: viewport.height - (y * viewport.height) / vh };
}

export function boxCentre(node) {
  const [x, y, w, h] = node.box;
  return { x: x + w / 2, y: y + h / 2 };
}

// A real touch on the canvas at a design-unit point.
export async function tapDesign(page, doc, x, y) {
  const p = toCss(doc, x, y, page.viewportSize());
  await page.touchscreen.tap(p.x, p.y);
}

export async function tapNode(page, doc, node) {
  const c = boxCentre(node);
  await tapDesign(page, doc, c.x, c.y);
}

// The board picture's cell centre in design units: the cells sit on a 0.068 pitch inside
// a 0.025 margin of the picture, rows counted from its top.
export function cellCentre(grid, cx, cy) {
  const [x, y, w, h] = grid.box;
  return { x: x + (0.025 + (cx + 1) * 0.068) * w, y: y + (0.975 - (cy + 1) * 0.068) * h };
}

// RGBA of CSS-pixel points in a PNG screenshot, decoded by the page's own image decoder.
export async function pixels(page, png, points) {
  const b64 = png.toString('base64');
  return page.evaluate(async ({ b64, points }) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const sx = img.width / window.innerWidth;
    return points.map((p) => Array.from(g.getImageData(Math.round(p.x * sx), Math.round(p.y * sx), 1, 1).data));
  }, { b64, points });
}
