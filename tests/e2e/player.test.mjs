// The page served by the real player's loopback host, with the project's test
// cartridge. Skips when the player or the cartridge has not been built.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  CHROMIUM, FakeDisk, REPO, decodePng, findPlayerBuild, instrumentCommands, openBrowser, sleep, startPlayer, until,
} from './harness.mjs';

const FRAME_MS = (70224 / 4194304) * 1000;

/** The real host does real work (digests, save files): allow it time on a busy machine. */
const waitFor = (fn, options = {}) => until(fn, { timeout: 20000, ...options });


const build = findPlayerBuild();
const skip = !existsSync(CHROMIUM)
  ? `needs ${CHROMIUM}`
  : build
    ? false
    : 'needs a build with src/platform/dorvex-player and the test cartridge in tools/testcart/ (set DORVEX_BUILD_DIR)';


const button = (page, name) => page.getByRole('button', { name, exact: true });
const status = (page) => page.locator('[role="status"]').first();
const statusText = async (page) => ((await status(page).count()) ? (await status(page).textContent()).trim() : '');
const ipc = (page) => page.evaluate(() => window.__ipc);
const isPlaying = (page) => page.evaluate(() => !!document.querySelector('.pause-layer.is-hidden'));

describe('page against the player loopback host', { skip }, () => {
  let browser;
  let player;
  let page;
  const disk = new FakeDisk();

  before(async () => {
    player = await startPlayer(build);
    browser = await openBrowser();
    page = browser.context.pages()[0] ?? (await browser.context.newPage());
    await disk.install(page);
    await instrumentCommands(page);
    await page.goto(player.url);
  });

  after(async () => {
    await browser?.close();
    await player?.stop();
  });

  test('fresh data folder: the main menu offers to add a ROM', async () => {
    await button(page, 'Add a ROM').waitFor();
    assert.equal(await button(page, 'Restart run').count(), 0);
  });

  test('refuses a wrong-size file and a wrong image, then plays the test cartridge', async () => {
    disk.put('/roms/short.gbc', { size: 1048575 });
    disk.answerOpen('/roms/short.gbc');
    await button(page, 'Add a ROM').click();
    await waitFor(async () => (await statusText(page)) !== '');
    assert.equal(await statusText(page), 'Error: Choose the 1 MiB Europe edition of Dorvex: Orlanthe.');

    disk.put('/roms/other.gbc', Buffer.alloc(1048576, 0xa5));
    disk.answerOpen('/roms/other.gbc');
    await button(page, 'Add a ROM').click();
    await waitFor(async () => (await statusText(page)).startsWith('This ROM'));
    assert.equal(await statusText(page), 'This ROM does not match Dorvex: Orlanthe, Europe En/Fr/De.');

    disk.put('/roms/testcart.gbc', readFileSync(build.cartridge));
    disk.answerOpen('/roms/testcart.gbc');
    await button(page, 'Add a ROM').click();
    await waitFor(() => isPlaying(page), { what: 'the game to run' });
    await waitFor(async () => (await ipc(page)).log.filter((e) => e.name === 'tick').length > 10, { what: 'ticks' });
  });

  test('the picture sits in its whole-pixel rectangle and the d-pad moves the sprite', async () => {
    // 800 x 600: x4, 640 x 576 at (80, 12), black around it.
    const shot = async () => decodePng(await page.screenshot());
    const redCentre = (png) => {
      let sx = 0;
      let sy = 0;
      let n = 0;
      for (let y = 12; y < 12 + 576; y++) {
        for (let x = 80; x < 80 + 640; x++) {
          const at = (y * png.width + x) * 4;
          if (png.data[at] > 200 && png.data[at + 1] < 60 && png.data[at + 2] < 60) {
            sx += x;
            sy += y;
            n += 1;
          }
        }
      }
      assert.ok(n > 0, 'the sprite is on screen');
      return [sx / n, sy / n];
    };
    const before = await shot();
    const pixel = (png, x, y) => Array.from(png.data.subarray((y * png.width + x) * 4, (y * png.width + x) * 4 + 3));
    for (const [x, y] of [[79, 300], [720, 300], [400, 11], [400, 588], [0, 0], [799, 599]]) {
      assert.deepEqual(pixel(before, x, y), [0, 0, 0], `(${x}, ${y}) is black`);
    }
    for (const [x, y] of [[80, 12], [719, 587], [80, 587], [719, 12]]) {
      assert.notDeepEqual(pixel(before, x, y), [0, 0, 0], `(${x}, ${y}) is picture`);
    }
    const [x0, y0] = redCentre(before);
    await page.keyboard.down('ArrowRight');
    await sleep(400);
    await page.keyboard.up('ArrowRight');
    await sleep(100);
    const [x1, y1] = redCentre(await shot());
    assert.ok(x1 >= x0 + 4 * 5, `the sprite moved right (${x0} -> ${x1})`);
    assert.ok(Math.abs(y1 - y0) < 1, 'and not up or down');
  });

  test('paces ticks at the console rate with one in flight', async (t) => {
    const count = async () => (await ipc(page)).log.filter((e) => e.name === 'tick').length;
    const first = await count();
    const started = performance.now();
    await sleep(2000);
    const elapsed = performance.now() - started;
    const ticks = (await count()) - first;
    const due = elapsed / FRAME_MS;
    assert.ok(ticks <= due + 2, `${ticks} ticks in ${elapsed.toFixed(0)} ms`);
    const load = os.loadavg()[0] / os.cpus().length;
    if (load < 0.75) assert.ok(ticks >= due * 0.85, `${ticks} ticks in ${elapsed.toFixed(0)} ms`);
    else t.diagnostic(`machine busy (load ${load.toFixed(2)} per core): ${ticks} ticks`);
    assert.equal((await ipc(page)).maxInFlight, 1);
  });

  test('saves, loads, exports and imports', async () => {
    await page.keyboard.press('Escape');
    await page.locator('.pause-layer:not(.is-hidden)').waitFor();
    await button(page, 'Save state').click();
    await waitFor(async () => (await statusText(page)) === 'State saved.');
    await button(page, 'Load state').click();
    await waitFor(async () => (await ipc(page)).log.some((e) => e.name === 'restore_game'));
    await waitFor(async () => (await statusText(page)) !== 'State saved.');
    assert.equal(await statusText(page), '');

    await page.locator('summary', { hasText: 'Save files & ROM' }).click();
    disk.answerSave('/saves/export.dorvexsave');
    await button(page, 'Export save').click();
    await waitFor(async () => (await statusText(page)) === 'Save exported.');
    const exported = disk.written.get('/saves/export.dorvexsave');
    assert.equal(exported.subarray(0, 8).toString('latin1'), 'DVSTATE1');

    disk.put('/saves/export.dorvexsave', exported);
    disk.answerOpen('/saves/export.dorvexsave');
    await button(page, 'Import save').click();
    await waitFor(async () => (await statusText(page)) === 'Save imported. Choose Resume to play.');
  });

  test('main menu, reload, Continue', async () => {
    await button(page, 'Main menu').click();
    await button(page, 'Continue').waitFor();
    await page.reload();
    await button(page, 'Continue').click();
    await waitFor(() => isPlaying(page), { what: 'the game to run again' });
  });
});
