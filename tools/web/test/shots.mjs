// Pictures and numbers of the browser build at a phone's size (390 x 844 CSS pixels, 3x):
// the menu, a game with the AI thinking and the result panel, in each language given;
// the time from navigation to the first menu frame; the frame costs with a full board.
// usage: node shots.mjs OUT_DIR [APP_DIR] [LANG...]   (languages default to zh en)
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import {
  repo, startServer, launchBrowser, openPhonePage, waitFor, findNode, tapNode, tapDesign,
  cellCentre,
} from './page.mjs';

const out = path.resolve(process.argv[2] || '/tmp/tessel-web-shots');
const appDir = path.resolve(process.argv[3] || path.join(repo, 'build-web', 'app'));
const langs = process.argv.length > 4 ? process.argv.slice(4) : ['zh', 'en'];
mkdirSync(out, { recursive: true });

const named = (name) => (d) => findNode(d.scene, (n) => n.name === name);
const board = (d) => findNode(d.scene, (n) => n.type === 'GameBoard');
const grid = (d) => findNode(d.scene, (n) => n.frame === 'game_grid.png');
const ofType = (type) => (d) => findNode(d.scene, (n) => n.type === type);

// A full board without five in a row: black where floor((x + 2y) / 2) is even (85 cells),
// white elsewhere (84), placed alternately, black first.
function fullBoardMoves() {
  const black = [];
  const white = [];
  for (let y = 0; y < 13; y++) {
    for (let x = 0; x < 13; x++) (Math.floor((x + 2 * y) / 2) % 2 === 0 ? black : white).push([x, y]);
  }
  const moves = [];
  for (let i = 0; i < black.length; i++) {
    moves.push(black[i]);
    if (i < white.length) moves.push(white[i]);
  }
  return moves;
}

async function tapCell(page, doc, x, y) {
  const c = cellCentre(grid(doc), x, y);
  await tapDesign(page, doc, c.x, c.y);
}

// Frame costs over ms: as the game draws by itself, and with every frame redrawn in full.
async function frameCost(page, ms) {
  const natural = await frameWindow(page, ms, false);
  const forced = await frameWindow(page, ms, true);
  return { natural, forced };
}

async function frameWindow(page, ms, force) {
  await page.evaluate((f) => { Module.tesselForceRedraw(f); Module.tesselFrameStats(true); }, force);
  const t0 = await page.evaluate(() => performance.now());
  await page.waitForTimeout(ms);
  const s = await page.evaluate(() => { const r = Module.tesselFrameStats(false); Module.tesselForceRedraw(false); return r; });
  const t1 = await page.evaluate(() => performance.now());
  return { ...s, fps: (s.frames * 1000) / (t1 - t0) };
}

async function menu(page, url, lang, report) {
  const t0 = Date.now();
  await page.goto(`${url}/tessel.html?lang=${lang}`);
  // The splash may come first; the menu counts from its first frame in the dump.
  const doc = await waitFor(page, 'the menu', (d) => (named('menu double')(d) ? d : null), 60000);
  const toMenu = Date.now() - t0;
  const nav = await page.evaluate(() => {
    const e = performance.getEntriesByType('navigation')[0];
    const res = {};
    for (const r of performance.getEntriesByType('resource')) {
      const name = r.name.split('/').pop();
      if (/^tessel\./.test(name)) res[name] = Math.round(r.responseEnd);
    }
    return {
      domContentLoaded: e ? Math.round(e.domContentLoadedEventEnd) : null,
      fetched: res,
      runtimeReady: Math.round(Module.tesselRuntimeMs || 0),
      now: Math.round(performance.now()),
    };
  });
  report.push({ lang, what: 'navigation to menu in the dump (ms)', value: toMenu, nav });
  await page.waitForTimeout(800);
  return doc;
}

async function run() {
  const server = await startServer(appDir);
  const browser = await launchBrowser();
  const report = [];
  try {
    for (const lang of langs) {
      const { context, page, log } = await openPhonePage(browser, { scale: 3 });
      let doc = await menu(page, server.url, lang, report);
      await page.screenshot({ path: path.join(out, `menu-${lang}.png`) });
      report.push({ lang, what: 'menu frame cost', value: await frameCost(page, 2000) });

      // One player against the senior level: the settings panel starts the game.
      await tapNode(page, doc, named('menu single')(doc));
      await waitFor(page, 'the settings panel', (d) => (ofType('SettingPanel')(d) ? d : null), 10000);
      await page.waitForTimeout(1000);  // the panel's opening animation
      doc = await waitFor(page, 'the settings panel', (d) => (ofType('SettingPanel')(d) ? d : null), 10000);
      const settings = ofType('SettingPanel')(doc);
      const row = findNode(settings, (n) => n.name === 'setting_difficulty');
      const radios = [];
      const walk = (n, into) => { if (n.type === 'RadioButton') into.push(n); (n.children || []).forEach((c) => walk(c, into)); };
      if (row) walk(row, radios);
      if (radios[2]) await tapNode(page, doc, radios[2]);
      // The panel's buttons: close, then the OK button with its label.
      const buttons = [];
      const walkItems = (n) => { if (n.type === 'SpriteMenuItem') buttons.push(n); (n.children || []).forEach(walkItems); };
      walkItems(settings);
      const ok = buttons.find((b) => findNode(b, (n) => n.type === 'Label'));
      await page.waitForTimeout(300);
      await tapNode(page, doc, ok);
      doc = await waitFor(page, 'the board', (d) => (board(d) && board(d).state === 2 && !board(d).aiTurn && grid(d) ? d : null), 20000);
      await tapCell(page, doc, 6, 6);
      doc = await waitFor(page, 'the AI thinking', (d) => (board(d) && board(d).aiTurn ? d : null), 10000);
      await page.waitForTimeout(600);
      await page.screenshot({ path: path.join(out, `ai-thinking-${lang}.png`) });
      report.push({ lang, what: 'frame cost while the AI thinks', value: await frameCost(page, 1000) });
      await waitFor(page, 'the AI move', (d) => (board(d) && board(d).moves === 2 ? d : null), 30000);

      // Two players fill the board: the frame costs with all 169 stones, then the result.
      await page.goto(`${server.url}/tessel.html?lang=${lang}`);
      doc = await waitFor(page, 'the menu', (d) => (named('menu double')(d) ? d : null), 60000);
      await tapNode(page, doc, named('menu double')(doc));
      doc = await waitFor(page, 'a fresh board', (d) => {
        const b = board(d);
        if (b && b.state === 2 && b.moves === 0 && grid(d)) return d;
        return null;
      }, 20000).catch(async () => {
        // A stored game is offered: start a new one.
        const d = await waitFor(page, 'the offer', (x) => (ofType('ConfirmPanel')(x) ? x : null), 5000);
        const items = [];
        const walk = (n) => { if (/MenuItem/.test(n.type || '')) items.push(n); (n.children || []).forEach(walk); };
        walk(ofType('ConfirmPanel')(d));
        await tapNode(page, d, items[items.length - 1]);
        return waitFor(page, 'a fresh board', (x) => (board(x) && board(x).moves === 0 && grid(x) ? x : null), 20000);
      });
      const moves = fullBoardMoves();
      for (let i = 0; i < moves.length - 1; i++) {
        await tapCell(page, doc, moves[i][0], moves[i][1]);
        doc = await waitFor(page, `stone ${i + 1}`, (d) => (board(d) && board(d).moves === i + 1 ? d : null), 10000);
      }
      report.push({ lang, what: 'frame cost with 168 stones', value: await frameCost(page, 3000) });
      await tapCell(page, doc, moves[moves.length - 1][0], moves[moves.length - 1][1]);
      await waitFor(page, 'the result panel', (d) => (ofType('GameOverPanel')(d) ? d : null), 15000);
      await page.waitForTimeout(1500);
      await page.screenshot({ path: path.join(out, `result-${lang}.png`) });
      report.push({ lang, what: 'frame cost with a full board and the result panel', value: await frameCost(page, 3000) });
      const errors = log.filter((l) => /pageerror|Aborted/.test(l));
      if (errors.length) report.push({ lang, what: 'page errors', value: errors });
      await context.close();
    }
  } finally {
    await browser.close();
    server.stop();
  }
  console.log(JSON.stringify(report, null, 1));
}

run().catch((err) => {
  console.error(err);
  process.exit(1);
});
