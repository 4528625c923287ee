// The browser build end to end, in Debian's headless chromium: the page loads with a
// loading bar that fills to 100 % and shows the menu; a second visit starts from the service
// worker's cache, and so does a reload with no network, where two players place three stones
// with real touches (the scene dump and a screenshot both show them on their cells); the
// game is left by the browser's back gesture, stored, and offered again after a reload; a
// reload without leaving keeps its latest position; a second tab does not erase it; a
// finished game's history line survives an immediate reload; the page runs from a server
// without isolation headers after one reload of its own; the manifest names real icons; a
// first visit in each script's language fetches only its face, and in all stays within 4 MB.
// usage: node web-test.mjs [APP_DIR]   (default build-web/app); prints "N passed, N failed".
import { readFileSync } from 'node:fs';
import path from 'node:path';
import {
  repo, startServer, startPlainServer, countingRelay, launchBrowser, openPhonePage, waitFor, waitSettled, findNode, findAll, tapNode,
  tapDesign, cellCentre, toCss, pixels,
} from './page.mjs';

const appDir = path.resolve(process.argv[2] || path.join(repo, 'build-web', 'app'));
let passed = 0;
let failed = 0;
function check(what, ok, detail = '') {
  if (ok) {
    passed++;
    console.log(`ok   ${what}`);
  } else {
    failed++;
    console.log(`FAIL ${what}${detail ? ': ' + detail : ''}`);
  }
  return ok;
}

const menuButton = (doc) => findNode(doc.scene, (n) => n.name === 'menu double');
const board = (doc) => findNode(doc.scene, (n) => n.type === 'GameBoard');
const grid = (doc) => findNode(doc.scene, (n) => n.frame === 'game_grid.png');

// The moves the test plays, as cells (column, row from the top) and the side that plays.
const MOVES = [[6, 6], [7, 6], [6, 7]];
const EMPTY_CELL = [2, 10];

async function placeStones(page) {
  let doc = await waitFor(page, 'a board ready for the first move',
    (d) => (board(d) && board(d).state === 2 && !board(d).aiTurn && grid(d) ? d : null), 30000);
  doc = await waitSettled(page, 'the board', grid);
  for (let i = 0; i < MOVES.length; i++) {
    const [cx, cy] = MOVES[i];
    const c = cellCentre(grid(doc), cx, cy);
    await tapDesign(page, doc, c.x, c.y);
    doc = await waitFor(page, `stone ${i + 1}`, (d) => (board(d) && board(d).moves === i + 1 ? d : null), 10000);
  }
  return doc;
}

// The stored-game offer on the menu: its continue button, or the other one (a new game).
async function answerOffer(page, keep) {
  const offer = (d) => {
    const p = findNode(d.scene, (n) => n.type === 'ConfirmPanel');
    const items = p ? findAll(p, (n) => n.type && /MenuItem/.test(n.type)) : [];
    const cont = items.find((item) => findNode(item, (n) => n.text === 'Continue'));
    return keep ? cont || null : items.find((item) => item !== cont) || null;
  };
  const doc = await waitSettled(page, 'the offer to continue', offer);
  await tapNode(page, doc, offer(doc));
}

// Opens the two-player game from the menu, answering an offer to continue when one comes.
async function openDouble(page, keep) {
  let doc = await waitSettled(page, 'the menu', menuButton);
  await tapNode(page, doc, menuButton(doc));
  doc = await waitFor(page, 'the board or the offer', (d) => (
    (board(d) && board(d).state === 2) || findNode(d.scene, (n) => n.type === 'ConfirmPanel') ? d : null), 10000);
  if (findNode(doc.scene, (n) => n.type === 'ConfirmPanel')) await answerOffer(page, keep);
}

async function tapCells(page, cells, from) {
  let doc = await waitSettled(page, 'the board', grid);
  for (let i = 0; i < cells.length; i++) {
    const c = cellCentre(grid(doc), cells[i][0], cells[i][1]);
    await tapDesign(page, doc, c.x, c.y);
    const want = from + i + 1;
    doc = await waitFor(page, `stone ${want}`, (d) => (board(d) && board(d).moves === want ? d : null), 10000);
  }
  return doc;
}

const messageKind = (page) => page.evaluate(() => {
  const m = document.getElementById('message');
  return m && !m.hidden ? m.dataset.kind : null;
});
const waitMessage = (page, kind, timeout = 15000) => page.waitForFunction((k) => {
  const m = document.getElementById('message');
  return m && !m.hidden && m.dataset.kind === k;
}, kind, { timeout }).then(() => true, () => false);
const started = (page) => page.evaluate(() => !!(window.Module && window.Module.calledRun));

// The history file as IndexedDB holds it (not the page's copy in memory).
const storedHistory = (page) => page.evaluate(() => new Promise((resolve) => {
  const open = indexedDB.open('/data');
  open.onerror = () => resolve('');
  open.onsuccess = () => {
    const db = open.result;
    const get = db.transaction(['FILE_DATA']).objectStore('FILE_DATA').get('/data/history.txt');
    get.onsuccess = () => {
      db.close();
      resolve(get.result && get.result.contents ? new TextDecoder().decode(get.result.contents) : '');
    };
    get.onerror = () => resolve('');
  };
}));

// Width and height of a PNG from its header.
function pngSize(bytes) {
  const sig = bytes.subarray(0, 8).toString('hex') === '89504e470d0a1a0a';
  return sig ? [bytes.readUInt32BE(16), bytes.readUInt32BE(20)] : null;
}

async function run() {
  const files = JSON.parse(readFileSync(path.join(appDir, 'files.json'), 'utf8')).files;
  const startFiles = ['tessel.js', 'tessel.worker.js', 'tessel.wasm', 'tessel.data'];
  const startBytes = startFiles.reduce((sum, n) => sum + (files[n] ? files[n].size : 0), 0);
  const server = await startServer(appDir);
  const browser = await launchBrowser();
  let { context, page, log } = await openPhonePage(browser);
  // The loading bar's every value, from the first the page shows.
  await context.addInitScript(() => {
    window.tesselBar = [];
    document.addEventListener('DOMContentLoaded', () => {
      const bar = document.getElementById('bar');
      const note = () => window.tesselBar.push([+bar.dataset.received, +bar.dataset.total]);
      note();
      new MutationObserver(note).observe(bar, { attributes: true, attributeFilter: ['data-received'] });
    });
  });
  try {
    const t0 = Date.now();
    await page.goto(`${server.url}/tessel.html?lang=en`);
    let doc = await waitFor(page, 'the menu', (d) => (menuButton(d) ? d : null), 60000);
    check('the menu shows', true, '');
    console.log(`     (menu after ${Date.now() - t0} ms)`);
    check('the page is cross-origin isolated', await page.evaluate(() => self.crossOriginIsolated));
    const bar = await page.evaluate(() => window.tesselBar);
    const last = bar[bar.length - 1] || [0, 0];
    const rising = bar.every((v, i) => i === 0 || v[0] >= bar[i - 1][0]);
    check('the loading bar counts the start files\' bytes from 0 to 100 %', bar.length > 2 && bar[0][0] === 0 &&
      last[0] === startBytes && last[1] === startBytes && rising && bar.some((v) => v[0] > 0 && v[0] < v[1]),
      `${bar.length} values, first ${JSON.stringify(bar[0])}, last ${JSON.stringify(last)}, expected ${startBytes}`);
    check('the loading screen leaves once the menu shows', await page.waitForFunction(
      () => document.getElementById('loading').classList.contains('gone'), null, { timeout: 5000 })
      .then(() => true, () => false));
    // The sounds come in a second download after the first screen; the menu's music starts
    // once they are there, and no sound was reported missing meanwhile.
    const late = await page.waitForFunction(() => ['arrived', 'failed'].includes(Module.tesselLateState),
      null, { timeout: 30000 }).then(() => page.evaluate(() => Module.tesselLateState), () => 'timed out');
    const playing = late === 'arrived' && await page.evaluate(() => Module._tessel_web_music_playing());
    check('the sounds arrive after the menu and its music plays', playing === 1, `sounds ${late}, music ${playing}`);
    const missed = log.filter((l) => /cannot (load|play)/.test(l));
    check('no sound was reported missing while they came', missed.length === 0, missed.join(' | '));

    // The canvas follows the viewport, turned to landscape and back (the layout on its side
    // and the taps there: rotationMidGame).
    const canvasSize = () => page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    await page.setViewportSize({ width: 844, height: 390 });
    await page.waitForTimeout(500);
    const wide = await canvasSize();
    await page.setViewportSize({ width: 390, height: 844 });
    await page.waitForTimeout(500);
    const tall = await canvasSize();
    check('the canvas follows the viewport', wide[0] === 844 && wide[1] === 390 && tall[0] === 390 &&
      tall[1] === 844, `landscape ${wide}, portrait ${tall}`);
    doc = await waitFor(page, 'the menu', (d) => (menuButton(d) ? d : null));

    // A setting: the sound switch, tapped off (kept across the reloads below).
    const sound = (d) => findNode(d.scene, (n) => n.name === 'menu sound');
    const soundBefore = sound(doc).selectedIndex;
    await tapNode(page, doc, sound(doc));
    doc = await waitFor(page, 'the sound switch', (d) => (sound(d) && sound(d).selectedIndex !== soundBefore ? d : null), 5000);
    await page.waitForFunction(() => Module.tesselAllSaved(), null, { timeout: 10000 });

    // The second visit: the page and every start file come from the service worker's cache.
    const answered = [];
    const onResponse = (r) => answered.push({ url: r.url(), sw: r.fromServiceWorker() });
    page.on('response', onResponse);
    await page.reload();
    await waitFor(page, 'the menu on the second visit', (d) => (menuButton(d) ? d : null), 60000);
    page.off('response', onResponse);
    const name = (u) => new URL(u).pathname.split('/').pop();
    const wanted = ['tessel.html', ...startFiles.filter((n) => files[n])];
    const fromNet = wanted.filter((n) => !answered.some((a) => name(a.url) === n && a.sw));
    check('the second visit starts from the cache', fromNet.length === 0,
      `not from the service worker: ${fromNet.join(', ')}; seen ${answered.map((a) => name(a.url) + (a.sw ? '(sw)' : '')).join(' ')}`);

    // No network at all: the page still starts, and two players place their stones.
    await context.setOffline(true);
    await page.reload();
    await waitFor(page, 'the menu offline', (d) => (menuButton(d) ? d : null), 60000);
    check('offline, the page starts from the cache', true);
    await openDouble(page, false);
    doc = await placeStones(page);
    const b = board(doc);
    const record = MOVES.map(([x, y]) => `${x}|${y}`).join('#');
    check('offline, the dump holds the three stones on their cells', b.record === record,
      `record "${b.record}", expected "${record}"`);

    // The screenshot: black, white, black on the cells, the board's own colour elsewhere.
    await page.waitForTimeout(300);
    const shot = await page.screenshot();
    const viewport = page.viewportSize();
    const g = grid(doc);
    const points = [...MOVES, EMPTY_CELL].map(([x, y]) => {
      const c = cellCentre(g, x, y);
      return toCss(doc, c.x, c.y, viewport);
    });
    const px = await pixels(page, shot, points);
    const light = (p) => (p[0] + p[1] + p[2]) / 3;
    const [s1, s2, s3, empty] = px.map(light);
    console.log(`     (brightness at the cells: ${px.map(light).map(Math.round).join(', ')})`);
    check('the screenshot shows black stones dark and the white stone light',
      s1 < 90 && s3 < 90 && s2 > 170, `brightness ${px.map(light).map(Math.round).join(', ')}`);
    check('the screenshot shows an empty cell as board', empty > 90 && empty < 250 &&
      Math.abs(empty - s1) > 40 && Math.abs(empty - s2) > 20,
      `empty ${Math.round(empty)}`);

    // The browser's back gesture leaves the game; the game is stored before "saved".
    await page.goBack();
    doc = await waitFor(page, 'the menu again', (d) => (menuButton(d) ? d : null), 15000);
    const saved = await page.waitForFunction(() => Module.tesselStorage.requested > 0 && Module.tesselAllSaved(),
      null, { timeout: 10000 }).then(() => true, () => false);
    check('leaving the game stores it in the persistent storage', saved);
    await context.setOffline(false);

    // After a reload the stored game is offered again, and continuing replays it.
    await page.reload();
    doc = await waitFor(page, 'the menu after the reload', (d) => (menuButton(d) ? d : null), 60000);
    doc = await waitSettled(page, 'the menu after the reload', menuButton);
    check('the sound setting survives the reload', sound(doc).selectedIndex !== soundBefore,
      `selectedIndex ${sound(doc).selectedIndex}`);
    await openDouble(page, true);
    doc = await waitFor(page, 'the continued game',
      (d) => (board(d) && board(d).moves === MOVES.length ? d : null), 15000).catch(() => null);
    check('continuing replays the stored stones', doc && board(doc).record === record,
      doc ? `record "${board(doc).record}"` : 'no continued game');

    // One more stone, then a reload without leaving the game: the latest position returns.
    const later = [...MOVES, [7, 7]];
    await tapCells(page, [[7, 7]], MOVES.length);
    await page.reload();
    await waitFor(page, 'the menu after a reload in the game', (d) => (menuButton(d) ? d : null), 60000);
    await openDouble(page, true);
    const laterRecord = later.map(([x, y]) => `${x}|${y}`).join('#');
    doc = await waitFor(page, 'the game after a reload in it',
      (d) => (board(d) && board(d).moves > 0 ? d : null), 15000).catch(() => null);
    check('a reload without leaving keeps the game and its latest position',
      doc && board(doc).record === laterRecord, doc ? `record "${board(doc).record}"` : 'no game offered');

    // A second tab: it says the game is open elsewhere and writes nothing; taking over
    // finds the first tab's game, and the first tab stops.
    const second = await context.newPage();
    second.on('pageerror', (err) => log.push('pageerror (tab 2): ' + err.message));
    await second.goto(`${server.url}/tessel.html?lang=en`);
    const told = await waitMessage(second, 'elsewhere');
    check('a second tab says the game is open elsewhere and does not start', told && !(await started(second)),
      `message ${await messageKind(second)}`);
    await second.click('#buttons button');
    await waitFor(second, 'the menu in the second tab', (d) => (menuButton(d) ? d : null), 60000);
    check('the first tab stops once the second takes over', await waitMessage(page, 'lost', 5000) &&
      (await page.evaluate(() => Module.tesselWriter)) === false, `message ${await messageKind(page)}`);
    await openDouble(second, true);
    doc = await waitFor(second, 'the first tab\'s game in the second tab',
      (d) => (board(d) && board(d).moves > 0 ? d : null), 15000).catch(() => null);
    check('a second tab does not erase the first tab\'s game', doc && board(doc).record === laterRecord,
      doc ? `record "${board(doc).record}"` : 'no game offered');
    await page.close();
    page = second;

    // A finished game, then a reload at once: its history line is in the storage.
    await page.goBack();
    await waitFor(page, 'the menu before the five', (d) => (menuButton(d) ? d : null), 15000);
    await openDouble(page, false);
    const five = [[0, 0], [0, 2], [1, 0], [1, 2], [2, 0], [2, 2], [3, 0], [3, 2], [4, 0]];
    await waitFor(page, 'an empty board', (d) => (board(d) && board(d).state === 2 && board(d).moves === 0 ? d : null), 15000);
    await tapCells(page, five, 0);
    await waitFor(page, 'five in a row', (d) => (board(d) && board(d).state >= 3 ? d : null), 10000);
    // During the five's 3.5 s show nothing else writes: the line goes out by itself.
    await page.waitForFunction(() => Module.tesselAllSaved(), null, { timeout: 3000 }).catch(() => {});
    const fiveLine = / type=double .*moves=9 a13 a11 b13 b11 c13 c11 d13 d11 e13 /;
    const inStorage = await storedHistory(page);
    check('a finished game\'s history line reaches the storage when the game ends', fiveLine.test(inStorage),
      JSON.stringify(inStorage.slice(-200)));
    await page.reload();
    await waitFor(page, 'the menu after the five', (d) => (menuButton(d) ? d : null), 60000);
    const history = await page.evaluate(() => {
      try {
        return new TextDecoder().decode(Module.FS.readFile('/data/history.txt'));
      } catch (e) {
        return '';
      }
    });
    check('a finished game\'s history line survives an immediate reload',
      fiveLine.test(history), JSON.stringify(history.slice(-200)));

    const errors = log.filter((l) => /pageerror|Aborted|exception/i.test(l));
    check('the page logged no errors', errors.length === 0, errors.join(' | '));

    await rotationMidGame(browser, server);
    await firstVisits(browser, server);

    // The manifest parses and names icons that exist at their stated sizes.
    const manifestText = await (await fetch(`${server.url}/manifest.webmanifest`)).text();
    let manifest = null;
    try {
      manifest = JSON.parse(manifestText);
    } catch (e) {
      // reported below
    }
    const icons = manifest && Array.isArray(manifest.icons) ? manifest.icons : [];
    const iconFaults = [];
    for (const icon of icons) {
      const r = await fetch(new URL(icon.src, `${server.url}/`));
      const size = r.ok ? pngSize(Buffer.from(await r.arrayBuffer())) : null;
      if (!size || `${size[0]}x${size[1]}` !== icon.sizes) iconFaults.push(`${icon.src}: ${r.status} ${size}`);
    }
    const sizes = icons.map((i) => i.sizes);
    check('the manifest parses and names existing icons (192, 512 and a maskable one)',
      manifest && manifest.name && manifest.short_name && manifest.display === 'standalone' &&
      manifest.orientation === 'portrait' && sizes.includes('192x192') && sizes.includes('512x512') &&
      icons.some((i) => /maskable/.test(i.purpose || '')) && iconFaults.length === 0,
      manifest ? iconFaults.join('; ') : manifestText.slice(0, 200));
  } catch (err) {
    check('the browser run', false, err.message);
    console.log(log.slice(-30).join('\n'));
  } finally {
    await context.close();
  }

  // A static server that sends no isolation headers: the first visit installs the service
  // worker and loads the page once more through it, then the game runs.
  const plain = await startPlainServer(appDir);
  try {
    ({ context, page, log } = await openPhonePage(browser));
    let loads = 0;
    page.on('load', () => loads++);
    await page.goto(`${plain.url}/tessel.html?lang=en`);
    await waitFor(page, 'the menu from a plain server', (d) => (menuButton(d) ? d : null), 60000);
    check('from a server without isolation headers the page runs after one reload of its own',
      (await page.evaluate(() => self.crossOriginIsolated)) && loads === 2, `loads ${loads}`);
    await openDouble(page, false);
    await tapCells(page, MOVES.slice(0, 2), 0);
    check('there, two players place stones', true);
    await context.close();

    // With no service worker allowed there is no way to isolate the page: it says, in
    // plain words, how to open it, and does not start.
    ({ context, page, log } = await openPhonePage(browser, { serviceWorkers: 'block' }));
    await page.goto(`${plain.url}/tessel.html`);
    const told = await waitMessage(page, 'isolation', 10000);
    const text = await page.evaluate(() => document.getElementById('message').textContent);
    check('without isolation or a service worker the page says how to open it and does not start',
      told && !(await started(page)) && /own web address/.test(text), text);
  } catch (err) {
    check('the plain server run', false, err.message);
    console.log(log.slice(-30).join('\n'));
  } finally {
    await context.close();
    await browser.close();
    plain.stop();
    server.stop();
  }
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

// A first visit in each script's language, each in a context of its own (empty caches),
// through a relay that counts the bytes on the wire: the page fetches the font face of its
// language and no other, and the game starts with it in place; in English everything a first
// visit downloads (the sounds and what the service worker keeps after the menu included)
// stays within 4 MB.
const FIRST_VISIT_BUDGET = 4000000;
const LANGUAGE_FACES = [
  ['en', null], ['zh', 'fonts/font_fzcyt.ttf'], ['ja', 'fonts/web_ja.ttf'],
  ['ko', 'fonts/web_ko.ttf'], ['ar', 'fonts/web_arabic.ttf'],
];
async function firstVisits(browser, server) {
  const relay = await countingRelay(server.url);
  try {
    for (const [lang, face] of LANGUAGE_FACES) {
      const { context, page, log } = await openPhonePage(browser);
      try {
        relay.reset();
        await page.goto(`${relay.url}/tessel.html?lang=${lang}`);
        await waitSettled(page, `the menu in ${lang}`, menuButton, 60000);
        const fetched = [...relay.byPath.keys()].filter((p) => /^\/fonts\//.test(p)).map((p) => p.slice(1));
        const present = await page.evaluate((faces) => faces.filter((f) => Module.FS.analyzePath(`/tessel/${f}`).exists),
          LANGUAGE_FACES.map((l) => l[1]).filter(Boolean));
        const want = face ? [face] : [];
        const fontFaults = log.filter((l) => /fonts: |pageerror|Aborted/.test(l));
        check(`in ${lang} the menu shows with its own face fetched and no other`,
          JSON.stringify(fetched) === JSON.stringify(want) && JSON.stringify(present) === JSON.stringify(want) &&
          fontFaults.length === 0,
          `fetched ${fetched.join(', ') || 'none'}, in place ${present.join(', ') || 'none'}; ${fontFaults.join(' | ')}`);
        if (lang === 'en') {
          await page.waitForFunction(() => ['arrived', 'failed'].includes(Module.tesselLateState), null, { timeout: 30000 });
          await relay.quiet(3000);
          const biggest = [...relay.byPath].sort((a, b) => b[1] - a[1]).slice(0, 6)
            .map(([p, n]) => `${p} ${n}`).join(', ');
          console.log(`     (first visit: ${relay.bytes} bytes; ${biggest})`);
          check('a first visit downloads at most 4 MB in all', relay.bytes <= FIRST_VISIT_BUDGET,
            `${relay.bytes} bytes: ${biggest}`);
        }
      } catch (err) {
        check(`the first visit in ${lang}`, false, err.message);
        console.log(log.slice(-30).join('\n'));
      } finally {
        await context.close();
      }
    }
  } finally {
    relay.close();
  }
}

// A phone turned on its side and back in the middle of a game with the resign dialog open, on
// a 3x screen: each turn lays the screen out again at once, for the new shape, and keeps the
// game and the dialog; on its side a tap lands on the cell aimed at, in the landscape design
// units of the dump taken after the turn.
async function rotationMidGame(browser, server) {
  const { context, page, log } = await openPhonePage(browser, { scale: 3 });
  const portrait = { width: 390, height: 844 };
  const landscape = { width: 844, height: 390 };
  const wide = (d) => d.visibleSize[0] > d.visibleSize[1];
  const dialog = (d) => findNode(d.scene, (n) => n.type === 'ConfirmPanel');
  try {
    await page.goto(`${server.url}/tessel.html?lang=en`);
    let doc = await waitSettled(page, 'the menu', menuButton, 60000);
    await tapNode(page, doc, menuButton(doc));
    // A context of its own: its storage is empty, so the game starts on a fresh board.
    doc = await placeStones(page);
    const record = board(doc).record;
    const resign = (d) => findNode(d.scene, (n) => n.name === 'lose button');
    doc = await waitSettled(page, 'the game screen', resign);
    await tapNode(page, doc, resign(doc));
    await waitSettled(page, 'the resign dialog', dialog);

    const turns = [];
    for (const viewport of [landscape, portrait, landscape]) {
      await page.setViewportSize(viewport);
      const wanted = viewport.width > viewport.height;
      // At once: within a few frames, without waiting for anything else to happen.
      doc = await waitFor(page, `the layout at ${viewport.width} x ${viewport.height}`,
        (d) => (wide(d) === wanted ? d : null), 2000).catch(() => null);
      const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
      turns.push({ viewport, doc, canvas });
    }
    for (const { viewport, doc: d, canvas } of turns) {
      const at = `${viewport.width} x ${viewport.height}`;
      // On its side the players stand beside the board, upright above it.
      const g = d && grid(d) && grid(d).box;
      const p = d && findNode(d.scene, (n) => n.name === 'black panel');
      const placed = g && p && (viewport.width > viewport.height ? p.box[0] >= g[0] + g[2] : p.box[1] >= g[1] + g[3]);
      check(`turned to ${at} mid-game, the screen is laid out again for that shape`,
        placed && canvas[0] === viewport.width * 3 && canvas[1] === viewport.height * 3,
        d ? `canvas ${canvas}, board ${g}, black panel ${p && p.box}` : 'the dump kept the old shape');
      if (!d) continue;
      check(`turned to ${at}, the game and the resign dialog are kept`,
        board(d) && board(d).record === record && !!dialog(d),
        `record "${board(d) && board(d).record}", dialog ${!!dialog(d)}`);
    }
    // The pitch of the cells on the phone's side, in CSS pixels: big enough for a finger.
    doc = turns[2].doc;
    if (doc) {
      const pitch = (0.068 * grid(doc).box[2] * landscape.width) / doc.visibleSize[0];
      check('on its side a cell is at least 20 CSS px wide', pitch >= 20, `${pitch.toFixed(1)} px`);
    }

    // The back gesture closes the dialog; a tap on an empty cell places the next stone there.
    await page.goBack();
    doc = await waitFor(page, 'the dialog closed', (d) => (!dialog(d) && wide(d) ? d : null), 10000);
    doc = await waitSettled(page, 'the board', grid);
    const [cx, cy] = EMPTY_CELL;
    const c = cellCentre(grid(doc), cx, cy);
    await tapDesign(page, doc, c.x, c.y);
    doc = await waitFor(page, 'the stone placed on its side',
      (d) => (board(d) && board(d).moves === MOVES.length + 1 ? d : null), 10000).catch(() => null);
    const expected = `${record}#${cx}|${cy}`;
    check('on its side a tap places the stone on the cell aimed at', doc && board(doc).record === expected,
      doc ? `record "${board(doc).record}", expected "${expected}"` : 'no stone placed');
    const errors = log.filter((l) => /pageerror|Aborted|exception/i.test(l));
    check('the turned page logged no errors', errors.length === 0, errors.join(' | '));
  } catch (err) {
    check('the rotation mid-game', false, err.message);
    console.log(log.slice(-30).join('\n'));
  } finally {
    await context.close();
  }
}

run();
