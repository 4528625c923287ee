// The browser build end to end, in Debian's headless chromium: the page loads and shows the
// menu; two players place three stones with real touches, and the scene dump and a
// screenshot both show them on their cells; the game is left by the browser's back gesture,
// stored, and offered again after a reload.
// usage: node web-test.mjs [APP_DIR]   (default build-web/app); prints "N passed, N failed".
import path from 'node:path';
import {
  repo, startServer, startPlainServer, launchBrowser, openPhonePage, waitFor, waitSettled, findNode, findAll, tapNode,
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

async function run() {
  const server = await startServer(appDir);
  const browser = await launchBrowser();
  const { context, page, log } = await openPhonePage(browser);
  try {
    const started = Date.now();
    await page.goto(`${server.url}/tessel.html?lang=en`);
    let doc = await waitFor(page, 'the menu', (d) => (menuButton(d) ? d : null), 60000);
    check('the menu shows', true, '');
    console.log(`     (menu after ${Date.now() - started} ms)`);
    check('the page is cross-origin isolated', await page.evaluate(() => self.crossOriginIsolated));
    // The sounds come in a second download after the first screen; the menu's music starts
    // once they are there, and no sound was reported missing meanwhile.
    const late = await page.waitForFunction(() => ['arrived', 'failed'].includes(Module.tesselLateState),
      null, { timeout: 30000 }).then(() => page.evaluate(() => Module.tesselLateState), () => 'timed out');
    const playing = late === 'arrived' && await page.evaluate(() => Module._tessel_web_music_playing());
    check('the sounds arrive after the menu and its music plays', playing === 1, `sounds ${late}, music ${playing}`);
    const missed = log.filter((l) => /cannot (load|play)/.test(l));
    check('no sound was reported missing while they came', missed.length === 0, missed.join(' | '));

    // The canvas follows the viewport, turned to landscape and back; the game keeps its
    // portrait area, centred, and taps still land where they are aimed (below).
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

    // A setting: the sound switch, tapped off (kept across the reload below).
    const sound = (d) => findNode(d.scene, (n) => n.name === 'menu sound');
    const soundBefore = sound(doc).selectedIndex;
    await tapNode(page, doc, sound(doc));
    doc = await waitFor(page, 'the sound switch', (d) => (sound(d) && sound(d).selectedIndex !== soundBefore ? d : null), 5000);

    // Two players: the game screen opens on an empty board.
    doc = await waitSettled(page, 'the menu', menuButton);
    await tapNode(page, doc, menuButton(doc));
    doc = await placeStones(page);
    const b = board(doc);
    const record = MOVES.map(([x, y]) => `${x}|${y}`).join('#');
    check('the dump holds the three stones on their cells', b.record === record,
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

    // After a reload the stored game is offered again, and continuing replays it.
    await page.reload();
    doc = await waitFor(page, 'the menu after the reload', (d) => (menuButton(d) ? d : null), 60000);
    doc = await waitSettled(page, 'the menu after the reload', menuButton);
    check('the sound setting survives the reload', sound(doc).selectedIndex !== soundBefore,
      `selectedIndex ${sound(doc).selectedIndex}`);
    await tapNode(page, doc, menuButton(doc));
    await waitFor(page, 'the offer to continue',
      (d) => (findNode(d.scene, (n) => n.type === 'ConfirmPanel') ? d : null), 10000);
    const continueButton = (d) => {
      const p = findNode(d.scene, (n) => n.type === 'ConfirmPanel');
      const items = p ? findAll(p, (n) => n.type && /MenuItem/.test(n.type)) : [];
      return items.find((item) => findNode(item, (n) => n.text === 'Continue')) || items[0] || null;
    };
    doc = await waitSettled(page, 'the offer to continue', continueButton);
    const panel = findNode(doc.scene, (n) => n.type === 'ConfirmPanel');
    check('the stored game is offered again after a reload', !!panel);
    const texts = findAll(panel, (n) => typeof n.text === 'string').map((n) => n.text);
    const cont = continueButton(doc);
    if (cont) {
      await tapNode(page, doc, cont);
      doc = await waitFor(page, 'the continued game',
        (d) => (board(d) && board(d).moves === MOVES.length ? d : null), 15000).catch(() => null);
      check('continuing replays the stored stones', doc && board(doc).record === record,
        doc ? `record "${board(doc).record}"` : `panel texts ${JSON.stringify(texts)}`);
    } else {
      check('the offer has a continue button', false, JSON.stringify(texts));
    }
    const errors = log.filter((l) => /pageerror|Aborted|exception/i.test(l));
    check('the page logged no errors', errors.length === 0, errors.join(' | '));

    // Served without cross-origin isolation, the page says so instead of hanging.
    const plain = await startPlainServer(appDir);
    try {
      await page.goto(`${plain.url}/tessel.html`);
      const text = await page.waitForFunction(() => {
        const s = document.getElementById('status');
        return s && /cross-origin isolated/.test(s.textContent) ? s.textContent : null;
      }, null, { timeout: 10000 }).then((h) => h.jsonValue(), () => null);
      const started = await page.evaluate(() => !!(window.Module && window.Module.calledRun));
      check('without isolation the page says so and does not start', !!text && !started, text || 'no message');
    } finally {
      plain.stop();
    }
  } catch (err) {
    check('the browser run', false, err.message);
    console.log(log.slice(-30).join('\n'));
  } finally {
    await context.close();
    await browser.close();
    server.stop();
  }
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

run();
