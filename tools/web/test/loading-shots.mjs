// Pictures of the page as a phone shows it (390 x 844 CSS pixels, 3x): the loading screen
// half-way through its download (the line throttled so it can be caught there), and the app
// as installed from the manifest (display-mode standalone: no browser bars), on its menu;
// a second tab's message that the game is open elsewhere; the message of a page that cannot
// be isolated.
// usage: node loading-shots.mjs OUT_DIR [APP_DIR] [LANG...]   (languages default to en zh)
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import {
  repo, startServer, startPlainServer, launchBrowser, openPhonePage, waitFor, findNode,
} from './page.mjs';

const out = path.resolve(process.argv[2] || '/tmp/tessel-web-shots');
const appDir = path.resolve(process.argv[3] || path.join(repo, 'build-web', 'app'));
const langs = process.argv.length > 4 ? process.argv.slice(4) : ['en', 'zh'];
mkdirSync(out, { recursive: true });

const menuButton = (d) => findNode(d.scene, (n) => n.name === 'menu double');

async function main() {
  const server = await startServer(appDir);
  const browser = await launchBrowser();
  try {
    for (const lang of langs) {
      // No service worker, so the page's own downloads are what the throttle slows.
      const { context, page } = await openPhonePage(browser, { scale: 3, serviceWorkers: 'block' });
      const cdp = await context.newCDPSession(page);
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', {
        offline: false, latency: 150, downloadThroughput: (40e6 / 8), uploadThroughput: 1e6 / 8,
      });
      await page.goto(`${server.url}/tessel.html?lang=${lang}`);
      await page.waitForFunction(() => {
        const bar = document.getElementById('bar');
        return bar && +bar.dataset.total > 0 && +bar.dataset.received / +bar.dataset.total >= 0.45;
      }, null, { timeout: 120000, polling: 50 });
      const file = path.join(out, `loading-${lang}.png`);
      const label = await page.evaluate(() => document.getElementById('status').textContent);
      await page.screenshot({ path: file });
      console.log(`${file}: "${label}"`);
      await cdp.send('Network.emulateNetworkConditions', {
        offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1,
      });
      await waitFor(page, 'the menu', (d) => (menuButton(d) ? d : null), 120000);
      // Installed: the manifest's display mode, the whole screen for the game.
      await cdp.send('Emulation.setEmulatedMedia', { features: [{ name: 'display-mode', value: 'standalone' }] })
        .catch((err) => console.log(`(no display-mode emulation: ${err.message})`));
      await page.waitForTimeout(800);
      const app = path.join(out, `installed-${lang}.png`);
      await page.screenshot({ path: app });
      console.log(`${app}: standalone ${await page.evaluate(() => matchMedia('(display-mode: standalone)').matches)}`);
      // A second tab of the same browser: the game is open elsewhere.
      const second = await context.newPage();
      await second.goto(`${server.url}/tessel.html?lang=${lang}`);
      await second.waitForFunction(() => document.getElementById('message').dataset.kind === 'elsewhere',
        null, { timeout: 30000 });
      const tab = path.join(out, `second-tab-${lang}.png`);
      await second.screenshot({ path: tab });
      console.log(`${tab}`);
      await context.close();
      // A host without the isolation headers, and no service worker to add them.
      const plain = await startPlainServer(appDir);
      const blocked = await openPhonePage(browser, { scale: 3, serviceWorkers: 'block' });
      await blocked.page.goto(`${plain.url}/tessel.html?lang=${lang}`);
      await blocked.page.waitForFunction(() => document.getElementById('message').dataset.kind === 'isolation',
        null, { timeout: 30000 });
      const refused = path.join(out, `not-isolated-${lang}.png`);
      await blocked.page.screenshot({ path: refused });
      console.log(refused);
      await blocked.context.close();
      plain.stop();
    }
  } finally {
    await browser.close();
    server.stop();
  }
}

main().catch((err) => {
  console.error(`loading-shots: ${err.message}`);
  process.exit(1);
});
