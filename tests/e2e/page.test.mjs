// The player page in Chromium against the stand-in host (mock-host.mjs): every
// flow a player goes through, with the commands the page sends checked on the
// host's side.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import path from 'node:path';
import { startMockHost, pictureColor, ROM_SIZE } from './mock-host.mjs';
import {
  DIST,
  CHROMIUM,
  FakeDisk,
  checkPicture,
  decodePng,
  installFakeGamepads,
  installFrameLoopProbe,
  openBrowser,
  setPad,
  setPageHidden,
  sleep,
  until,
} from './harness.mjs';

const FRAME_MS = (70224 / 4194304) * 1000;
const ready = existsSync(path.join(DIST, 'index.html')) && existsSync(CHROMIUM);
const skip = ready ? false : `needs ${CHROMIUM} and a built page in ${DIST} (npm run build in frontend/)`;

let browser;

before(async () => {
  if (!skip) browser = await openBrowser();
});

after(async () => {
  await browser?.close();
});

/**
 * A fresh host and page; each host has its own port, so its own local storage.
 * clock: the page runs on Playwright's clock (for its whole browser context);
 * probe: the frame-loop probe of installFrameLoopProbe is in the page.
 */
async function open({ recent = false, context = browser.context, gamepads = false, clock = false, probe = false } = {}) {
  const host = await startMockHost({ distDir: DIST });
  host.state.recent = recent;
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  const disk = new FakeDisk();
  await disk.install(page);
  if (gamepads) await installFakeGamepads(page);
  if (clock) await page.clock.install();
  if (probe) await installFrameLoopProbe(page);
  await page.goto(host.url);
  await page.locator('main').waitFor();
  return {
    host,
    page,
    disk,
    errors,
    async close() {
      await page.close();
      await host.close();
      assert.deepEqual(errors, [], 'the page raised no script errors');
    },
  };
}

const status = (page) => page.locator('[role="status"]');
const button = (page, name) => page.getByRole('button', { name, exact: true });

async function statusText(page) {
  await status(page).first().waitFor();
  return (await status(page).first().textContent()).trim();
}

/** Loads the host's cartridge through the picker and waits for frames. */
async function loadGame({ host, page, disk }) {
  disk.put('/roms/dorvex.gbc', host.cartridge);
  disk.answerOpen('/roms/dorvex.gbc');
  await button(page, 'Add a ROM').click();
  await until(() => host.ticks.length >= 3, { what: 'ticks after loading' });
}

async function isPlaying(page) {
  return page.evaluate(() => !!document.querySelector('.pause-layer.is-hidden'));
}

async function waitPaused(page) {
  await page.locator('.pause-layer:not(.is-hidden)').waitFor();
}

/**
 * Drives the frame loop through its probe while the page's clock is paused:
 * time moves only by run() and next(), and a tick's answer arrives only by
 * answer().
 */
function frameLoop(page) {
  const state = () =>
    page.evaluate(() => ({
      sent: window.__loop.sent.slice(),
      timers: window.__loop.timers.slice(),
      now: performance.now(),
      maxInFlight: window.__loop.maxInFlight,
    }));
  const sentAt = async (index) => {
    const seen = await until(
      async () => {
        const now = await state();
        return now.sent.length > index && now;
      },
      { what: `tick ${index} to go out` },
    );
    return seen.sent[index];
  };
  return {
    state,
    sentAt,
    /** Lets the page's clock run while the tick in flight waits for its answer. */
    run: (ms) => page.clock.runFor(ms),
    /** Hands the tick in flight its answer and waits until the page has timed the next one. */
    async answer() {
      const timers = (await state()).timers.length;
      await until(() => page.evaluate(() => window.__loop.release()), { what: 'a tick answer to hand over' });
      await until(async () => (await state()).timers.length > timers, { what: 'the page to time its next tick' });
    },
    /** Runs the clock to the timer the page asked for last; resolves with the next tick's send time. */
    async next() {
      const { sent, timers } = await state();
      await page.clock.runFor(timers.at(-1).delay);
      return sentAt(sent.length);
    },
  };
}

async function openSection(page, title) {
  await page.locator('summary', { hasText: title }).click();
}

describe('page against the stand-in host', { skip }, () => {
  test('main menu with no stored image', async () => {
    const s = await open();
    try {
      assert.equal(await s.page.title(), 'Dorvex · Orlanthe');
      assert.equal(await button(s.page, 'Add a ROM').isEnabled(), true);
      assert.equal(await button(s.page, 'Restart run').count(), 0);
      assert.equal(await s.page.getByRole('button', { name: 'Add ROM and start level' }).count(), 1);
      assert.equal(await s.page.locator('#start-level option').count(), 16);
      assert.equal(await s.page.locator('canvas.game-screen').isVisible(), false);
      const icon = await s.page.locator('img').evaluate((img) => [img.complete, img.naturalWidth]);
      assert.deepEqual(icon, [true, 1024]);
      await s.page.evaluate(() => document.fonts.ready);
      assert.equal(await s.page.evaluate(() => document.fonts.check('12px Silkscreen')), true);
      assert.deepEqual(s.host.calls.map((c) => c.name), ['recent_available']);
    } finally {
      await s.close();
    }
  });

  test('image size check, wrong image, then the right one', async () => {
    const s = await open();
    try {
      for (const size of [ROM_SIZE - 1, ROM_SIZE + 1]) {
        s.disk.put('/roms/short.gbc', { size });
        s.disk.answerOpen('/roms/short.gbc');
        await button(s.page, 'Add a ROM').click();
        await until(async () => (await status(s.page).count()) > 0);
        assert.equal(await statusText(s.page), 'Error: Choose the 1 MiB Europe edition of Dorvex: Orlanthe.');
        assert.equal(s.disk.logOf('read').length, 0, 'a wrong-size image is not read');
      }
      assert.deepEqual(s.host.callsOf('load_rom'), []);

      const wrong = Buffer.alloc(ROM_SIZE, 0x5a);
      s.disk.put('/roms/other.gbc', wrong);
      s.disk.answerOpen('/roms/other.gbc');
      await button(s.page, 'Add a ROM').click();
      await until(async () => (await statusText(s.page)).startsWith('This ROM'));
      assert.equal(await statusText(s.page), 'This ROM does not match Dorvex: Orlanthe, Europe En/Fr/De.');
      assert.match(await status(s.page).getAttribute('class'), /is-error/);

      await loadGame(s);
      assert.deepEqual(
        s.host.calls.filter((c) => c.name !== 'tick' && c.name !== 'recent_available').map((c) => [c.name, c.args]),
        [
          ['set_starting_lives', { lives: 0, applyCurrent: false }],
          ['load_rom', { bytes: ROM_SIZE }],
          ['set_starting_lives', { lives: 0, applyCurrent: false }],
          ['load_rom', { bytes: ROM_SIZE }],
        ],
      );
      assert.equal(s.disk.logOf('open').at(-1)[1].title, 'Choose your Dorvex ROM');
      assert.equal(await s.page.locator('canvas.game-screen').isVisible(), true);
      assert.equal(await isPlaying(s.page), true);
      assert.equal(await s.page.evaluate(() => localStorage.getItem('last-rom-location')), '/roms/dorvex.gbc');
    } finally {
      await s.close();
    }
  });

  // The loop on a clock the test turns (page.clock): each tick's answer is held
  // until the test hands it over, and the clock moves only when the test says,
  // so every send time is known exactly. The rate on a real clock is a figure
  // of bench/frame_pacing.bench.mjs.
  test('frame loop: paced from the resume, one tick in flight, lag made up, then dropped past three frames', async () => {
    const b = await openBrowser();
    const s = await open({ context: b.context, clock: true, probe: true });
    try {
      await loadGame(s);
      await s.page.keyboard.press('Escape');
      await waitPaused(s.page);
      await s.page.clock.pauseAt((await s.page.evaluate(() => Date.now())) + 1000);
      await s.page.evaluate(() => window.__loop.start());
      await s.page.keyboard.press('Escape');
      const loop = frameLoop(s.page);
      const t0 = await loop.sentAt(0);
      const near = (at, want, what) => assert.ok(Math.abs(at - want) < 1e-6, `${what}: sent at ${at}, due at ${want}`);

      // Answers that take 5 ms: each tick is due a console frame after the
      // previous due time, counted from the resume, not from the answer.
      let k = 0;
      for (; k < 20; k++) {
        await loop.run(5);
        await loop.answer();
        near(await loop.next(), t0 + (k + 1) * FRAME_MS, `tick ${k + 1}`);
      }

      // An answer 40 ms late: nothing else goes out meanwhile; then the two
      // ticks that fell due go out at once, and the next one is on time again.
      await loop.run(40);
      assert.equal((await loop.state()).sent.length, k + 1, 'a second tick while one was in flight');
      await loop.answer();
      const late = (await loop.state()).now;
      assert.equal(await loop.next(), late, 'the first tick due');
      await loop.answer();
      assert.equal(await loop.next(), late, 'the second tick due');
      await loop.answer();
      near(await loop.next(), t0 + (k + 3) * FRAME_MS, 'back on time');
      k += 3;

      // An answer 100 ms late leaves the loop more than three frames behind:
      // one tick at once, and the pace starts again from there; the rest of
      // the lost time is not made up.
      await loop.run(100);
      await loop.answer();
      const restart = (await loop.state()).now;
      assert.equal(await loop.next(), restart, 'the tick after the long wait');
      for (let j = 1; j <= 3; j++) {
        await loop.answer();
        near(await loop.next(), restart + j * FRAME_MS, `tick ${j} after the restart`);
      }

      assert.equal((await loop.state()).maxInFlight, 1);
      assert.equal(s.host.state.maxInFlight, 1);
    } finally {
      await s.close();
      await b.close();
    }
  });

  test('every game key sends its button bit while held', async () => {
    const s = await open();
    try {
      await loadGame(s);
      assert.equal(await s.page.locator('.mobile-controls').isVisible(), false, 'no touch bar with a fine pointer');
      const keys = [
        ['ArrowRight', 1],
        ['ArrowLeft', 2],
        ['ArrowUp', 4],
        ['ArrowDown', 8],
        ['z', 16],
        ['x', 32],
        ['Backspace', 64],
        ['Enter', 128],
      ];
      for (const [key, bit] of keys) {
        await s.page.keyboard.down(key);
        const mark = s.host.ticks.length;
        await until(() => s.host.ticks.slice(mark).some((t) => t.buttons === bit), { what: `bit ${bit} for ${key}` });
        await s.page.keyboard.up(key);
        const released = s.host.ticks.length;
        await until(() => s.host.ticks.slice(released).some((t) => t.buttons === 0), { what: `release of ${key}` });
      }
      await s.page.keyboard.down('ArrowLeft');
      await s.page.keyboard.down('ArrowRight');
      const both = s.host.ticks.length;
      await until(() => s.host.ticks.slice(both).some((t) => t.buttons === 3), { what: 'left and right together' });
      await s.page.keyboard.up('ArrowLeft');
      await s.page.keyboard.up('ArrowRight');
    } finally {
      await s.close();
    }
  });

  test('pause menu and shortcuts', async () => {
    const s = await open();
    try {
      await loadGame(s);
      await s.page.keyboard.press('Escape');
      await waitPaused(s.page);
      const stopped = s.host.ticks.length;
      await sleep(200);
      assert.ok(s.host.ticks.length <= stopped + 1, 'no ticks while paused');
      await s.page.keyboard.press('Escape');
      await until(() => isPlaying(s.page));
      await until(() => s.host.ticks.length > stopped + 3);

      await s.page.keyboard.press('Control+s');
      await s.page.locator('.toast', { hasText: 'State saved.' }).waitFor();
      assert.deepEqual(s.host.callsOf('save_game').at(-1).args, { automatic: false });
      assert.equal(await isPlaying(s.page), true, 'a shortcut save keeps playing');

      s.host.state.restoreNote = 'Recovered the previous manual save.';
      await s.page.keyboard.press('Control+l');
      await s.page.locator('.toast', { hasText: 'Recovered the previous manual save.' }).waitFor();
      assert.equal(s.host.callsOf('restore_game').length, 1);
      await until(() => isPlaying(s.page));

      await s.page.keyboard.press('m');
      await s.page.keyboard.press('Escape');
      await waitPaused(s.page);
      await openSection(s.page, 'Picture & sound');
      await button(s.page, 'Sound off').waitFor();
      await button(s.page, 'Sound off').click();
      await button(s.page, 'Sound on').waitFor();
      await button(s.page, 'Resume').click();
      await until(() => isPlaying(s.page));
    } finally {
      await s.close();
    }
  });

  test('settings survive a reload', async () => {
    const s = await open();
    try {
      await loadGame(s);
      await s.page.keyboard.press('Escape');
      await waitPaused(s.page);
      await openSection(s.page, 'Picture & sound');
      await s.page.getByLabel('Display effect').selectOption('crt');
      await s.page.getByLabel('Pixel scaling').selectOption('fit');
      await openSection(s.page, 'Game options');
      await s.page.getByLabel('Lives', { exact: true }).selectOption('7');
      assert.equal(await statusText(s.page), 'Lives set to 7.');
      assert.deepEqual(s.host.callsOf('set_starting_lives').at(-1).args, { lives: 7, applyCurrent: true });

      await s.page.reload();
      await button(s.page, 'Continue').click();
      await until(() => isPlaying(s.page));
      assert.deepEqual(s.host.callsOf('set_starting_lives').at(-1).args, { lives: 7, applyCurrent: false });
      await s.page.keyboard.press('Escape');
      await waitPaused(s.page);
      await openSection(s.page, 'Picture & sound');
      await openSection(s.page, 'Game options');
      assert.equal(await s.page.getByLabel('Display effect').inputValue(), 'crt');
      assert.equal(await s.page.getByLabel('Pixel scaling').inputValue(), 'fit');
      assert.equal(await s.page.getByLabel('Lives', { exact: true }).inputValue(), '7');
      await button(s.page, 'Set lives to 7').waitFor();
      assert.ok(
        (await s.page.textContent('.pause-panel')).includes('The largest picture that fits, keeping the original proportions.'),
      );
    } finally {
      await s.close();
    }
  });

  test('save, load, export and import from the pause menu', async () => {
    const s = await open();
    try {
      await loadGame(s);
      await s.page.keyboard.press('Escape');
      await waitPaused(s.page);

      await button(s.page, 'Load state').click();
      await until(async () => (await statusText(s.page)).startsWith('No valid'));
      assert.match(await status(s.page).getAttribute('class'), /is-error/);

      await button(s.page, 'Save state').click();
      await until(async () => (await statusText(s.page)) === 'State saved.');
      await button(s.page, 'Load state').click();
      await until(async () => (await status(s.page).count()) === 0, { what: 'an empty status after loading' });
      assert.equal(await isPlaying(s.page), false, 'Load state from the menu stays paused');

      await openSection(s.page, 'Save files & ROM');
      s.disk.answerSave('/saves/mine.dorvexsave');
      await button(s.page, 'Export save').click();
      await until(async () => (await statusText(s.page)) === 'Save exported.');
      assert.deepEqual(s.disk.written.get('/saves/mine.dorvexsave'), s.host.exportBytes);
      assert.equal(s.disk.logOf('save').at(-1)[1].defaultPath, 'dorvex.dorvexsave');

      const save = Buffer.concat([Buffer.from('DVSTATE1'), Buffer.alloc(200, 3)]);
      s.disk.put('/saves/theirs.dorvexsave', save);
      s.disk.answerOpen('/saves/theirs.dorvexsave');
      await button(s.page, 'Import save').click();
      await until(async () => (await statusText(s.page)) === 'Save imported. Choose Resume to play.');
      assert.deepEqual(s.host.imported, save);

      s.disk.put('/saves/huge.dorvexsave', { size: ROM_SIZE + 1 });
      s.disk.answerOpen('/saves/huge.dorvexsave');
      await button(s.page, 'Import save').click();
      await until(async () => (await statusText(s.page)) === 'Error: This save file is too large.');
      assert.equal(s.host.callsOf('import_save').length, 1);
      assert.equal(await isPlaying(s.page), false);
    } finally {
      await s.close();
    }
  });

  test('main menu autosaves, then Continue reopens the game', async () => {
    const s = await open();
    try {
      await loadGame(s);
      await s.page.keyboard.press('Escape');
      await waitPaused(s.page);
      s.host.failNext('save_game', 'Could not write the save.');
      await button(s.page, 'Main menu').click();
      await until(async () => (await statusText(s.page)) === 'Could not write the save.');
      assert.equal(await s.page.locator('.pause-layer').count(), 1, 'still in the game');

      await button(s.page, 'Main menu').click();
      await button(s.page, 'Continue').waitFor();
      assert.deepEqual(s.host.callsOf('save_game').at(-1).args, { automatic: true });
      assert.equal(await button(s.page, 'Restart run').count(), 1);
      assert.equal(s.host.callsOf('unload_rom').length, 0);

      await button(s.page, 'Continue').click();
      await until(() => isPlaying(s.page));
      assert.equal(s.host.callsOf('load_recent').length, 1);
      const ticks = s.host.ticks.length;
      await until(() => s.host.ticks.length > ticks + 3);
    } finally {
      await s.close();
    }
  });

  test('a recovery note waits in the pause menu', async () => {
    const s = await open({ recent: true });
    try {
      const note = 'Recovered your progress from an earlier valid save. Damaged files were preserved.';
      s.host.state.loadNote = note;
      await button(s.page, 'Continue').click();
      await waitPaused(s.page);
      assert.equal(await statusText(s.page), note);
      assert.match(await status(s.page).getAttribute('class'), /is-error/);
      assert.equal(s.host.ticks.length, 0);
      await button(s.page, 'Resume').click();
      await until(() => s.host.ticks.length > 3);
    } finally {
      await s.close();
    }
  });

  test('save-error from the shell pauses the game and shows its text', async () => {
    const s = await open();
    try {
      await loadGame(s);
      await until(() => s.host.listenerCount() > 0, { what: 'the event stream' });
      s.host.emit('save-error', 'Could not write');
      await waitPaused(s.page);
      assert.equal(await statusText(s.page), 'Could not write');
      assert.match(await status(s.page).getAttribute('class'), /is-error/);
    } finally {
      await s.close();
    }
  });

  test('level select: Play without a stored image picks one and starts the level', async () => {
    const s = await open();
    try {
      s.host.state.loadNote = 'A note that a level start does not show.';
      await s.page.locator('#start-level').selectOption('21');
      s.disk.put('/roms/dorvex.gbc', s.host.cartridge);
      s.disk.answerOpen('/roms/dorvex.gbc');
      await s.page.getByRole('button', { name: 'Add ROM and start level' }).click();
      await until(() => s.host.ticks.length > 2);
      assert.equal(s.host.state.scene, 21);
      assert.equal(await status(s.page).count(), 0);
    } finally {
      await s.close();
    }
  });

  test('a controller plays, opens the menu, navigates it and resumes', async () => {
    const s = await open({ gamepads: true });
    try {
      await setPad(s.page, []);
      await loadGame(s);
      await setPad(s.page, [0, 15]);
      let mark = s.host.ticks.length;
      await until(() => s.host.ticks.slice(mark).some((t) => t.buttons === (16 | 1)), { what: 'A and right' });
      await setPad(s.page, [], [-0.9, 0, 0, 0]);
      mark = s.host.ticks.length;
      await until(() => s.host.ticks.slice(mark).some((t) => t.buttons === 2), { what: 'stick left' });

      await setPad(s.page, [4]);
      await waitPaused(s.page);
      await setPad(s.page, []);
      await sleep(50);
      await setPad(s.page, [13]);
      await until(() => s.page.evaluate(() => document.activeElement?.textContent === 'Resume'), { what: 'focus on Resume' });
      await setPad(s.page, []);
      await sleep(50);
      await setPad(s.page, [1]);
      await until(() => isPlaying(s.page));
      // B resumed the game; it reaches the game only once let go and pressed again.
      mark = s.host.ticks.length;
      await until(() => s.host.ticks.length > mark + 5);
      assert.ok(s.host.ticks.slice(mark).every((t) => t.buttons === 0));
      await setPad(s.page, []);
      await sleep(80);
      await setPad(s.page, [1]);
      mark = s.host.ticks.length;
      await until(() => s.host.ticks.slice(mark).some((t) => t.buttons === 32), { what: 'B after a new press' });

      await setPad(s.page, null);
      await waitPaused(s.page);
      assert.equal(await statusText(s.page), 'Controller disconnected. Reconnect it or use the on-screen controls.');
    } finally {
      await s.close();
    }
  });

  test('a controller walks the main menu and changes the level with left and right', async () => {
    const s = await open({ gamepads: true });
    try {
      const press = async (buttons) => {
        await setPad(s.page, buttons);
        await sleep(60);
        await setPad(s.page, []);
        await sleep(60);
      };
      await setPad(s.page, []);
      await sleep(60);
      const focused = () => s.page.evaluate(() => document.activeElement?.id || document.activeElement?.textContent);
      await press([13]);
      await until(async () => (await focused()) === 'Add a ROM', { what: 'focus on the first control' });
      await press([13]);
      await until(async () => (await focused()) === 'start-level', { what: 'focus on the level select' });
      await press([15]);
      await until(async () => (await s.page.locator('#start-level').inputValue()) === '5', { what: 'the next level' });
      await press([14]);
      await press([14]);
      await until(async () => (await s.page.locator('#start-level').inputValue()) === '0', { what: 'the first level' });
      await press([12]);
      await press([12]);
      await until(async () => (await focused()) === 'How to play+', { what: 'wrapping to the last control' });
    } finally {
      await s.close();
    }
  });

  test('losing focus pauses; hiding the page pauses and autosaves, even when paused', async () => {
    const s = await open();
    try {
      await loadGame(s);
      await s.page.keyboard.down('z');
      await s.page.evaluate(() => window.dispatchEvent(new Event('blur')));
      await waitPaused(s.page);
      await s.page.evaluate(() => window.dispatchEvent(new Event('focus')));
      await s.page.keyboard.up('z');

      await button(s.page, 'Resume').click();
      await until(() => isPlaying(s.page));
      const saves = s.host.callsOf('save_game').length;
      await setPageHidden(s.page, true);
      await until(() => s.host.callsOf('save_game').length === saves + 1, { what: 'the autosave on hide' });
      assert.deepEqual(s.host.callsOf('save_game').at(-1).args, { automatic: true });
      await setPageHidden(s.page, false);
      await waitPaused(s.page);
      await setPageHidden(s.page, true);
      await until(() => s.host.callsOf('save_game').length === saves + 2, { what: 'the autosave while paused' });
      await setPageHidden(s.page, false);
    } finally {
      await s.close();
    }
  });

  test('hiding the page from the main menu does not save', async () => {
    const s = await open();
    try {
      await setPageHidden(s.page, true);
      await sleep(200);
      await setPageHidden(s.page, false);
      assert.equal(s.host.callsOf('save_game').length, 0);
    } finally {
      await s.close();
    }
  });
});

describe('picture on screen', { skip }, () => {
  const cases = [
    ['WebGL, 800 x 600', { width: 800, height: 600 }, 1, false, { x: 80, y: 12, width: 640, height: 576 }],
    ['WebGL, 400 x 300 at ratio 2', { width: 400, height: 300 }, 2, false, { x: 80, y: 12, width: 640, height: 576 }],
    ['2D fallback, 700 x 500', { width: 700, height: 500 }, 1, true, { x: 110, y: 34, width: 480, height: 432 }],
  ];
  for (const [label, viewport, ratio, noWebgl, rect] of cases) {
    test(`${label}: the picture fills exactly its whole-pixel rectangle on black`, async () => {
      const b = await openBrowser({ viewport, deviceScaleFactor: ratio });
      const host = await startMockHost({ distDir: DIST });
      try {
        const page = b.context.pages()[0] ?? (await b.context.newPage());
        if (noWebgl) {
          await page.addInitScript(() => {
            const original = HTMLCanvasElement.prototype.getContext;
            HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
              return type === 'webgl' ? null : original.call(this, type, ...rest);
            };
          });
        }
        const disk = new FakeDisk();
        await disk.install(page);
        await page.goto(host.url);
        await loadGame({ host, page, disk });
        await page.waitForFunction(() => !document.querySelector('.screen-enter')?.getAnimations().length);
        const png = decodePng(await page.screenshot());
        assert.deepEqual([png.width, png.height], [viewport.width * ratio, viewport.height * ratio]);
        assert.deepEqual(checkPicture(png, rect, pictureColor), []);
        if (noWebgl) {
          await page.keyboard.press('Escape');
          await waitPaused(page);
          await openSection(page, 'Picture & sound');
          assert.equal(await page.getByLabel('Display effect').isDisabled(), true);
          assert.ok((await page.textContent('.pause-panel')).includes('Display effects are unavailable on this device.'));
        }
      } finally {
        await b.close();
        await host.close();
      }
    });
  }
});

describe('picture effects', { skip }, () => {
  test('at x4 the LCD grid darkens the top and left band of every console pixel and tints toward green', async () => {
    const b = await openBrowser({ viewport: { width: 800, height: 600 } });
    const host = await startMockHost({ distDir: DIST });
    try {
      const page = b.context.pages()[0] ?? (await b.context.newPage());
      const disk = new FakeDisk();
      await disk.install(page);
      await page.goto(host.url);
      await page.evaluate(() => localStorage.setItem('display-mode', 'lcd'));
      await page.reload();
      await loadGame({ host, page, disk });
      await page.waitForFunction(() => !document.querySelector('.screen-enter')?.getAnimations().length);
      const png = decodePng(await page.screenshot());
      const at = (x, y) => Array.from(png.data.subarray((y * png.width + x) * 4, (y * png.width + x) * 4 + 3));
      const tint = [0.12, 0.15, 0.1].map((c) => c * 255);
      for (const [cx, cy] of [[0, 0], [10, 20], [80, 72], [159, 143]]) {
        const source = pictureColor(cx, cy);
        const inner = at(80 + 4 * cx + 2, 12 + 4 * cy + 2);
        const edge = at(80 + 4 * cx, 12 + 4 * cy);
        for (let c = 0; c < 3; c++) {
          const lit = 0.94 * source[c] + 0.06 * tint[c];
          assert.ok(Math.abs(inner[c] - lit) <= 3, `inner ${inner} for ${source} at (${cx}, ${cy})`);
          assert.ok(Math.abs(edge[c] - lit * 0.82) <= 3, `edge ${edge} for ${source} at (${cx}, ${cy})`);
        }
      }
    } finally {
      await b.close();
      await host.close();
    }
  });
});

describe('display context loss', { skip }, () => {
  test('after the WebGL context comes back the paused picture is drawn again', async () => {
    const b = await openBrowser({ viewport: { width: 800, height: 600 } });
    const host = await startMockHost({ distDir: DIST });
    try {
      const page = b.context.pages()[0] ?? (await b.context.newPage());
      await page.addInitScript(() => {
        const original = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
          const context = original.call(this, type, ...rest);
          if (type === 'webgl' && context && !window.__lose) window.__lose = context.getExtension('WEBGL_lose_context');
          return context;
        };
      });
      const disk = new FakeDisk();
      await disk.install(page);
      await page.goto(host.url);
      await loadGame({ host, page, disk });
      await page.keyboard.press('Escape');
      await waitPaused(page);
      await page.evaluate(() => window.__lose.loseContext());
      await page.waitForFunction(() => document.querySelector('canvas').getContext('webgl').isContextLost());
      await page.evaluate(() => window.__lose.restoreContext());
      await page.waitForFunction(() => !document.querySelector('canvas').getContext('webgl').isContextLost());
      await sleep(200);
      // Hide the pause menu's layer to see the canvas alone.
      await page.addStyleTag({ content: '.pause-layer { display: none !important; }' });
      const png = decodePng(await page.screenshot());
      assert.deepEqual(checkPicture(png, { x: 80, y: 12, width: 640, height: 576 }, pictureColor), []);
    } finally {
      await b.close();
      await host.close();
    }
  });
});

describe('touch controls', { skip }, () => {
  test('two fingers hold A and B together; the bar hides while a controller is used', async () => {
    const b = await openBrowser({ hasTouch: true, isMobile: true, viewport: { width: 640, height: 640 } });
    const host = await startMockHost({ distDir: DIST });
    try {
      const page = b.context.pages()[0] ?? (await b.context.newPage());
      await installFakeGamepads(page);
      const disk = new FakeDisk();
      await disk.install(page);
      await page.goto(host.url);
      assert.equal(await page.evaluate(() => matchMedia('(pointer: coarse)').matches), true);
      await loadGame({ host, page, disk });
      const bar = page.locator('.mobile-controls');
      await bar.waitFor();
      const center = async (label) => {
        const box = await page.getByRole('button', { name: label, exact: true }).boundingBox();
        return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
      };
      const a = await center('A');
      const bButton = await center('B');
      const cdp = await b.context.newCDPSession(page);
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ ...a, id: 1 }] });
      await cdp.send('Input.dispatchTouchEvent', {
        type: 'touchStart',
        touchPoints: [
          { ...a, id: 1 },
          { ...bButton, id: 2 },
        ],
      });
      let mark = host.ticks.length;
      await until(() => host.ticks.slice(mark).some((t) => t.buttons === (16 | 32)), { what: 'A and B together' });
      // Sliding off a button keeps holding it.
      await cdp.send('Input.dispatchTouchEvent', {
        type: 'touchMove',
        touchPoints: [
          { x: a.x, y: a.y - 120, id: 1 },
          { ...bButton, id: 2 },
        ],
      });
      mark = host.ticks.length;
      await until(() => host.ticks.length > mark + 3);
      assert.ok(host.ticks.slice(mark).every((t) => t.buttons === (16 | 32)));
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      mark = host.ticks.length;
      await until(() => host.ticks.slice(mark).some((t) => t.buttons === 0), { what: 'release' });

      await setPad(page, []);
      await until(async () => !(await bar.isVisible()), { what: 'the bar to hide' });
      await setPad(page, null);
      await waitPaused(page);
      await button(page, 'Resume').click();
      await bar.waitFor();
    } finally {
      await b.close();
      await host.close();
    }
  });
});
