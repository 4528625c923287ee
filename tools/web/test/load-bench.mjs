// How the browser game loads for a phone on a slow line: the bytes that cross the network
// and the time from navigation to the menu, on a first visit, a second visit and a reload
// with no network (which must show the menu and play a game). A measurement, not a test.
// The line is a relay in front of the server that counts the bytes on the wire and shapes
// them (page.mjs countingRelay: Chrome's own throttling, Network.emulateNetworkConditions, is
// accepted by a service worker's target in Chromium 156 but does not slow its fetches, and
// the app's downloads pass through its service worker). A visit's bytes are counted until
// the line has been quiet for 5 s after the menu. Offline is the browser context set offline.
// usage: node load-bench.mjs [APP_DIR] [--kbps 1600] [--latency 150] [--lang en]
import path from 'node:path';
import {
  repo, startServer, countingRelay, launchBrowser, openPhonePage, waitFor, findNode, tapDesign, cellCentre,
} from './page.mjs';

const argv = process.argv.slice(2);
const text = (name, fallback) => {
  const i = argv.indexOf(name);
  return i >= 0 ? argv[i + 1] : fallback;
};
const option = (name, fallback) => Number(text(name, fallback));
const positional = argv.filter((a, i) => !a.startsWith('--') && !(i > 0 && argv[i - 1].startsWith('--')));
const appDir = path.resolve(positional[0] || path.join(repo, 'build-web', 'app'));
const kbps = option('--kbps', 1600);
const latency = option('--latency', 150);
const lang = text('--lang', 'en');

const menuButton = (d) => findNode(d.scene, (n) => n.name === 'menu double');
const board = (d) => findNode(d.scene, (n) => n.type === 'GameBoard');
const grid = (d) => findNode(d.scene, (n) => n.frame === 'game_grid.png');

async function visit(context, url, relay, what) {
  const page = await context.newPage();
  relay.reset();
  const t0 = Date.now();
  await page.goto(url, { timeout: 300000 }).catch(() => {});
  await waitFor(page, `the menu (${what})`, (d) => (menuButton(d) ? d : null), 300000);
  const ms = Date.now() - t0;
  const marks = await page.evaluate(() => [Module.tesselDownloadedMs, Module.tesselRuntimeMs, performance.now()]);
  console.log(`              (${what}: files in hand ${Math.round(marks[0])} ms, runtime up ` +
    `${Math.round(marks[1])} ms, menu seen ${Math.round(marks[2])} ms after navigation)`);
  // What a visit still fetches after the menu (the sounds, what the service worker keeps,
  // a background update): counted until the line has been quiet for 5 s.
  await page.waitForTimeout(1000);
  await relay.quiet(5000);
  return { page, ms, bytes: relay.bytes, byPath: new Map(relay.byPath), requests: [...relay.requests] };
}

async function playFive(page) {
  let doc = await waitFor(page, 'the menu', (d) => (menuButton(d) ? d : null));
  const b = menuButton(doc);
  const [x, y, w, h] = b.box;
  await tapDesign(page, doc, x + w / 2, y + h / 2);
  doc = await waitFor(page, 'the board or an offer', (d) => (
    (board(d) && board(d).state === 2 && grid(d)) || findNode(d.scene, (n) => n.type === 'ConfirmPanel') ? d : null), 15000);
  const moves = [[0, 0], [0, 2], [1, 0], [1, 2], [2, 0], [2, 2], [3, 0], [3, 2], [4, 0]];
  await page.waitForTimeout(600);
  for (let i = 0; i < moves.length; i++) {
    doc = await waitFor(page, 'the board', (d) => (grid(d) && board(d) ? d : null));
    const c = cellCentre(grid(doc), moves[i][0], moves[i][1]);
    await tapDesign(page, doc, c.x, c.y);
    await waitFor(page, `stone ${i + 1}`, (d) => (board(d) && board(d).moves === i + 1 ? d : null), 10000);
  }
  doc = await waitFor(page, 'the end of the game', (d) => (board(d) && board(d).state >= 3 ? d : null), 10000);
  return board(doc).state >= 3;
}

async function main() {
  const server = await startServer(appDir);
  const relay = await countingRelay(server.url, { kbps, latency });
  const browser = await launchBrowser();
  const { context, page: blank } = await openPhonePage(browser);
  await blank.close();
  const url = `${relay.url}/tessel.html?lang=${encodeURIComponent(lang)}`;
  const kb = (n) => `${(n / 1024).toFixed(1)} KB`;
  try {
    console.log(`line: ${kbps} kbit/s down, ${latency} ms latency; language ${lang}; app ${appDir}`);
    const first = await visit(context, url, relay, 'first visit');
    console.log(`first visit:  ${kb(first.bytes)} transferred, menu after ${(first.ms / 1000).toFixed(1)} s`);
    for (const [p, n] of [...first.byPath].sort((x, y) => y[1] - x[1])) {
      console.log(`              ${kb(n).padStart(10)}  ${p}`);
    }
    await first.page.close();
    const second = await visit(context, url, relay, 'second visit');
    console.log(`second visit: ${kb(second.bytes)} transferred, menu after ${(second.ms / 1000).toFixed(2)} s`);
    console.log(`              (asked: ${second.requests.join(' ') || 'nothing'})`);
    await second.page.close();
    await context.setOffline(true);
    const offline = await visit(context, url, relay, 'offline');
    const played = await playFive(offline.page);
    console.log(`offline:      ${kb(offline.bytes)} transferred, menu after ${(offline.ms / 1000).toFixed(2)} s, ` +
      `a game played to five in a row: ${played ? 'yes' : 'no'}`);
    console.log(`              (asked: ${offline.requests.join(' ') || 'nothing'})`);
  } finally {
    await context.close();
    await browser.close();
    relay.close();
    server.stop();
  }
}

main().catch((err) => {
  console.error(`load-bench: ${err.message}`);
  process.exit(1);
});
