// The browser build on a phone's screen, driven by touch in Debian's Chromium: the splash and the
// menu, a farm created by taps with its name typed, mud tiles bought and one painted, a reload
// that finds it all as it was, pages closed in the middle of a purchase, a start offline and the
// menu's Exit. Every wait is on the game's own state (a node shown, a text, the saves kept in
// IndexedDB); the timeouts only stop a hang. Screenshots go to $SKYACRE_WEB_SHOTS (default build/web-test).
//   node tests/web/farm.test.mjs build/web
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const pageDir = resolve(process.argv[2] ?? join(root, 'build/web'));
const shots = resolve(process.env.SKYACRE_WEB_SHOTS ?? join(root, 'build/web-test'));
const hang = 120_000;
mkdirSync(shots, { recursive: true });

let passed = 0;
let failed = 0;
function check(ok, what) {
  if (ok) {
    passed++;
    console.log(`ok - ${what}`);
  } else {
    failed++;
    console.log(`not ok - ${what}`);
  }
  return ok;
}

function serve() {
  return new Promise((ok, fail) => {
    const server = spawn('python3', [join(root, 'scripts/web-serve'), '--port', '0', pageDir],
                         { stdio: ['ignore', 'pipe', 'inherit'] });
    server.stdout.on('data', (chunk) => {
      const m = /http:\/\/[\d.]+:\d+\//.exec(String(chunk));
      if (m) ok({ server, url: m[0] });
    });
    server.on('exit', (code) => fail(new Error(`web-serve ended (${code})`)));
  });
}

// The game's side of the page: nodes by name or path, as the scenario scripts name them.
class Game {
  constructor(page) {
    this.page = page;
    this.logs = [];
    page.on('console', (m) => this.logs.push(m.text()));
    page.on('pageerror', (e) => this.logs.push(`pageerror: ${e.message}`));
  }

  async open(url) {
    await this.page.goto(url);
    await this.page.waitForFunction(() => window.Module && Module.firstFrameMs !== null,
                                    null, { timeout: hang });
    return this.page.evaluate(() => Module.firstFrameMs);
  }

  // Resolves with the node once it shows (and, when given, shows that text or has the focus).
  async node(path, want) {
    const expect = typeof want === 'string' ? { text: want } : want ?? {};
    try {
      const handle = await this.page.waitForFunction(([path, expect]) => {
        Module.ccall('skyacre_probe', null, ['number', 'string'], [Module.skyacreApp, path]);
        const p = Module.probed;
        return p && Object.entries(expect).every(([k, v]) => p[k] === v) ? p : null;
      }, [path, expect], { timeout: hang, polling: 'raf' });
      return handle.jsonValue();
    } catch (e) {
      throw new Error(`no node ${path} ${JSON.stringify(expect)}: ${e.message}`);
    }
  }

  async gone(path) {
    await this.page.waitForFunction((path) => {
      Module.ccall('skyacre_probe', null, ['number', 'string'], [Module.skyacreApp, path]);
      return Module.probed === null;
    }, path, { timeout: hang, polling: 'raf' });
  }

  // A finger on the canvas at a point of the 640 x 1424 frame.
  async tapAt(x, y) {
    const box = await this.page.locator('#canvas').boundingBox();
    await this.page.touchscreen.tap(box.x + (x * box.width) / 640, box.y + (y * box.height) / 1424);
  }

  async tap(path) {
    const r = await this.node(path);
    await this.tapAt(r.x + r.w / 2, r.y + r.h / 2);
  }

  async frames(n) {
    await this.page.evaluate((n) => new Promise((done) => {
      const step = () => (n-- <= 0 ? done() : requestAnimationFrame(step));
      step();
    }), n);
  }

  // Every change the game made lasting is in IndexedDB.
  async kept() {
    await this.page.waitForFunction(() => Module.savesKept === Module.savesRequested, null,
                                    { timeout: hang });
  }

  async save() {
    return JSON.parse(await this.page.evaluate(() => {
      Module.ccall('skyacre_dump_save', 'number', [], []);
      return Module.dumped;
    }));
  }

  async tiles() {
    return this.page.evaluate(() => JSON.parse(
      FS.analyzePath('/data/shared_tile_inventory.json').exists
        ? FS.readFile('/data/shared_tile_inventory.json', { encoding: 'utf8' }) : '[]'));
  }

  shot(name) {
    return this.page.screenshot({ path: join(shots, `${name}.png`) });
  }
}

const mudOf = (tiles) => tiles.filter((t) => t.name === 'Mud Tiles')
  .reduce((n, t) => n + t.quantity, 0);
const blocksOf = (save) => Object.values(save.block_tiles ?? {}).reduce((n, v) => n + v.length, 0);

const { server, url } = await serve();
const profile = mkdtempSync(join(tmpdir(), 'skyacre-web-'));
const browser = await chromium.launchPersistentContext(profile, {
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'],
  viewport: { width: 412, height: 915 },
  deviceScaleFactor: 2,
  isMobile: true,
  hasTouch: true,
});
let game;
try {
  game = new Game(browser.pages()[0] ?? await browser.newPage());
  const firstFrame = await game.open(url);
  console.log(`# first frame ${Math.round(firstFrame)} ms after the page's start`);
  await game.shot('1-splash');
  await game.node('StartButton');
  await game.shot('2-menu');

  // A farm by taps, its name typed.
  await game.tap('StartButton');
  await game.node('CoinLabel', '8500.00');
  await game.tap('NewFarmButton');
  await game.tap('FarmNameEntry');
  await game.node('FarmNameEntry', { focused: true });
  // The game focuses the page's field on the frame after its entry takes the focus; a phone's
  // keyboard shows only then.
  await game.page.waitForFunction(() => document.activeElement?.id === 'keys', null,
                                  { timeout: hang, polling: 'raf' });
  // As a phone's keyboard types: text into the page's field, no key events.
  await game.page.keyboard.insertText('Sunny Acres');
  await game.node('FarmNameEntry', 'Sunny Acres');
  await game.tap('NatureFieldButton');
  await game.tap('CreateButton');
  await game.node('TileMapLevel');
  await game.gone('LoadingPanel');
  await game.shot('3-farm');

  // Three mud tiles bought, one painted at cell (5, 17).
  await game.tap('FloatingButton');
  await game.tap('ShopButton');
  for (const coins of ['8010.00', '8005.00', '8000.00']) {
    await game.tap('MudTilesCard/BuyButton');
    await game.node('ShopCoinLabel', coins);
  }
  await game.tap('ShopLayer/CloseButton');
  await game.tap('InventoryButton');
  await game.tap('TilesInventoryGrid/Slot0');
  await game.node('TilesInventoryGrid/Slot0/QuantityLabel', '3');
  await game.tap('TilesInventoryGrid/UseButton');
  await game.node('CancleFunctionContainer');
  await game.tapAt(176, 560);
  await game.shot('4-farm-painted');
  await game.tap('CancleFunctionContainer');
  await game.node('TilesInventoryGrid/Slot0/QuantityLabel', '2');
  await game.kept();
  let save = await game.save();
  check(save.coinscurrency === 8000 && blocksOf(save) === 1, 'the purchase and the tile are saved');

  // A reload: the same farm, coins and tile.
  await game.page.reload();
  await game.page.waitForFunction(() => window.Module && Module.firstFrameMs !== null, null,
                                  { timeout: hang });
  await game.tap('StartButton');
  await game.node('EnterButton');
  await game.shot('5-farm-list');
  const listed = await game.node('CoinLabel');
  check(listed.text === '8000.00', `the coins are as they were (${listed.text})`);
  await game.tap('EnterButton');
  await game.node('TileMapLevel');
  await game.gone('LoadingPanel');
  await game.frames(2);
  await game.shot('6-after-reload');
  save = await game.save();
  check(save.farms?.[0]?.farm_name === 'Sunny Acres' || JSON.stringify(save.farms).includes('Sunny Acres'),
        'the farm is there after the reload');
  check(save.coinscurrency === 8000, `the coins are kept (${save.coinscurrency})`);
  check(blocksOf(save) === 1, `the painted tile is kept (${blocksOf(save)})`);
  check(mudOf(await game.tiles()) === 2, 'two mud tiles are left in the inventory');

  // Pages closed while a purchase is on its way to IndexedDB: each finds it whole or absent.
  for (const after of [0, 1, 3]) {
    await game.tap('FloatingButton');
    await game.tap('ShopButton');
    const before = { coins: (await game.save()).coinscurrency, mud: mudOf(await game.tiles()) };
    await game.tap('MudTilesCard/BuyButton');
    await game.frames(after);
    await game.page.close({ runBeforeUnload: false });
    game = new Game(await browser.newPage());
    await game.open(url);
    save = await game.save();
    const mud = mudOf(await game.tiles());
    const whole = save.coinscurrency === before.coins - 5 && mud === before.mud + 1;
    const absent = save.coinscurrency === before.coins && mud === before.mud;
    check(whole || absent, `closed ${after} frames into a purchase: ${whole ? 'whole' : absent
      ? 'absent' : `torn (${save.coinscurrency} coins, ${mud} mud)`}`);
    await game.tap('StartButton');
    await game.tap('EnterButton');
    await game.node('TileMapLevel');
    await game.gone('LoadingPanel');
  }
  await game.shot('7-after-closed-purchases');

  // Offline, the service worker serves the page it keeps, and the farm is still there.
  await game.page.evaluate(() => navigator.serviceWorker.ready);
  await game.page.waitForFunction(async () => (await caches.open('skyacre').then((c) => c.keys()))
    .length >= 10, null, { timeout: hang });
  await browser.setOffline(true);
  await game.page.reload();
  await game.page.waitForFunction(() => window.Module && Module.firstFrameMs !== null, null,
                                  { timeout: hang });
  await game.tap('StartButton');
  const offline = await game.node('EnterButton');
  check(offline !== null, 'offline, the page starts from the service worker and lists the farm');
  await game.shot('8-offline-farm-list');
  await browser.setOffline(false);

  // The menu's Exit stops the game with a word on the page, and a tap starts it again.
  await game.tap('BackToMenuButton');
  await game.tap('ExitButton');
  await game.page.waitForFunction(() => Module.stopped, null, { timeout: hang });
  const said = await game.page.locator('#status').innerText();
  check(said.includes('Tap to play again'), `the page says the game has stopped (${said})`);
  await game.shot('9-exit');
  await game.page.touchscreen.tap(200, 450);
  await game.page.waitForFunction(() => window.Module && Module.firstFrameMs !== null, null,
                                  { timeout: hang });
  check(await game.node('StartButton') !== null, 'a tap after the Exit starts the game again');
} catch (e) {
  check(false, `the run ended early: ${e.message}`);
  console.log(game.logs.slice(-30).join("\n"));
  for (const p of browser.pages()) {
    await p.screenshot({ path: join(shots, 'failure.png') }).catch(() => {});
  }
} finally {
  await browser.close();
  server.kill();
  rmSync(profile, { recursive: true, force: true });
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
