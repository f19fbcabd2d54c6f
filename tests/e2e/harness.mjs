// Browser and page set-up shared by the end-to-end suites: Debian's Chromium
// driven by playwright-core, a fresh profile per browser, and a stand-in for the
// native file pickers and file access installed into the page.
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { PNG } from 'pngjs';

export const HERE = path.dirname(fileURLToPath(import.meta.url));
export const REPO = path.resolve(HERE, '..', '..');
export const DIST = path.join(REPO, 'frontend', 'dist');
export const CHROMIUM = process.env.DORVEX_CHROMIUM ?? '/usr/bin/chromium';

const FLAGS = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--autoplay-policy=no-user-gesture-required',
];

/**
 * Opens Chromium on a fresh profile. Options: viewport, deviceScaleFactor,
 * hasTouch, isMobile, reducedMotion, extraArgs.
 */
export async function openBrowser(options = {}) {
  const profile = mkdtempSync(path.join(tmpdir(), 'dorvex-e2e-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM,
    headless: true,
    args: [...FLAGS, ...(options.extraArgs ?? [])],
    viewport: options.viewport ?? { width: 800, height: 600 },
    deviceScaleFactor: options.deviceScaleFactor ?? 1,
    hasTouch: options.hasTouch ?? false,
    isMobile: options.isMobile ?? false,
    reducedMotion: options.reducedMotion ?? 'no-preference',
  });
  return {
    context,
    async close() {
      await context.close().catch(() => undefined);
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

/**
 * Files and picker answers that the page sees through its test platform.
 * files: path -> Buffer, or {size} for a file whose bytes are never read.
 */
export class FakeDisk {
  constructor() {
    this.files = new Map();
    this.openAnswers = [];
    this.saveAnswers = [];
    this.log = [];
    this.written = new Map();
  }
  put(file, content) {
    this.files.set(file, content);
  }
  answerOpen(answer) {
    this.openAnswers.push(answer);
  }
  answerSave(answer) {
    this.saveAnswers.push(answer);
  }
  logOf(kind) {
    return this.log.filter((entry) => entry[0] === kind);
  }
  async install(page) {
    await page.exposeFunction('__testDisk', async (kind, arg, data) => {
      this.log.push([kind, arg]);
      if (kind === 'open') return this.openAnswers.length ? this.openAnswers.shift() : null;
      if (kind === 'save') return this.saveAnswers.length ? this.saveAnswers.shift() : null;
      const file = this.files.get(arg);
      if (kind === 'write') {
        this.written.set(arg, Buffer.from(data, 'base64'));
        return null;
      }
      if (!file) throw new Error(`No such file: ${arg}`);
      if (kind === 'stat') return Buffer.isBuffer(file) ? file.length : file.size;
      if (kind === 'read') {
        if (!Buffer.isBuffer(file)) throw new Error(`unreadable test file ${arg}`);
        return file.toString('base64');
      }
      throw new Error(`unknown disk call ${kind}`);
    });
    await page.addInitScript(() => {
      const toBase64 = (bytes) => {
        let text = '';
        for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
        return btoa(text);
      };
      const fromBase64 = (b64) => Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
      const call = (...args) => window.__testDisk(...args);
      window.__dorvexTestPlatform = {
        dialog: {
          open: (options) => call('open', options),
          save: (options) => call('save', options),
        },
        fs: {
          stat: async (file) => ({ size: await call('stat', file), isFile: true, isDirectory: false, mtime: null }),
          readFile: async (file) => fromBase64(await call('read', file)),
          writeFile: async (file, data) => {
            await call('write', file, toBase64(data));
          },
        },
      };
    });
  }
}

/** Decodes a PNG screenshot into {width, height, data (RGBA)}. */
export function decodePng(buffer) {
  const png = PNG.sync.read(buffer);
  return { width: png.width, height: png.height, data: png.data };
}

export function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

/** Polls fn until it returns a truthy value or the time runs out. */
export async function until(fn, { timeout = 10000, interval = 20, what = 'condition' } = {}) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await fn();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(interval);
  }
}

/** Counts the page's command requests from inside the page (works against any host). */
export async function instrumentCommands(page) {
  await page.addInitScript(() => {
    const original = window.fetch.bind(window);
    const ipc = { log: [], inFlight: 0, maxInFlight: 0 };
    window.__ipc = ipc;
    window.fetch = async (url, init) => {
      const name = typeof url === 'string' && url.startsWith('/ipc/') ? decodeURIComponent(url.slice(5)) : null;
      if (!name) return original(url, init);
      ipc.log.push({ name, at: performance.now(), body: typeof init?.body === 'string' ? init.body : null });
      if (name === 'tick') {
        ipc.inFlight += 1;
        ipc.maxInFlight = Math.max(ipc.maxInFlight, ipc.inFlight);
      }
      try {
        const response = await original(url, init);
        if (name !== 'tick') return response;
        const bytes = await response.arrayBuffer();
        return new Response(bytes, { status: response.status, headers: response.headers });
      } finally {
        if (name === 'tick') ipc.inFlight -= 1;
      }
    };
  });
}

/**
 * Watches the page's frame loop from inside the page, for a test that turns
 * the page's clock itself (page.clock). Once window.__loop.start() has run:
 * every tick request is logged with its send time on the page's clock and its
 * answer is held until window.__loop.release(); every timer the page asks for
 * is logged with its delay. Call start() after the clock is installed, so that
 * the timers watched are the clock's.
 */
export async function installFrameLoopProbe(page) {
  await page.addInitScript(() => {
    const original = window.fetch.bind(window);
    const loop = { on: false, sent: [], timers: [], held: [], inFlight: 0, maxInFlight: 0 };
    window.__loop = loop;
    loop.start = () => {
      const setTimer = window.setTimeout;
      window.setTimeout = (callback, delay, ...rest) => {
        loop.timers.push({ delay: Number(delay) || 0, at: performance.now() });
        return setTimer(callback, delay, ...rest);
      };
      loop.on = true;
    };
    // Hands the oldest held answer to the page; false when none is held.
    loop.release = () => {
      const next = loop.held.shift();
      if (next) next();
      return !!next;
    };
    window.fetch = async (url, init) => {
      if (!loop.on || url !== '/ipc/tick') return original(url, init);
      loop.sent.push(performance.now());
      loop.inFlight += 1;
      loop.maxInFlight = Math.max(loop.maxInFlight, loop.inFlight);
      try {
        const response = await original(url, init);
        await new Promise((resolve) => loop.held.push(resolve));
        return response;
      } finally {
        loop.inFlight -= 1;
      }
    };
  });
}

/** Installs a controllable standard-mapping pad list behind navigator.getGamepads. */
export async function installFakeGamepads(page) {
  await page.addInitScript(() => {
    window.__pads = [];
    navigator.getGamepads = () => window.__pads;
  });
}

/** Sets the fake pad in slot 0: pressed button numbers and axes, or null for none. */
export async function setPad(page, pressed, axes = [0, 0, 0, 0]) {
  await page.evaluate(
    ({ pressed, axes }) => {
      if (pressed === null) {
        window.__pads = [];
        return;
      }
      window.__pads = [
        {
          index: 0,
          id: 'Test controller (STANDARD GAMEPAD)',
          connected: true,
          mapping: 'standard',
          buttons: Array.from({ length: 17 }, (_, i) => ({ pressed: pressed.includes(i), value: pressed.includes(i) ? 1 : 0 })),
          axes,
        },
      ];
    },
    { pressed, axes },
  );
}

/** Makes the page believe it was hidden (or shown again) and tells it so. */
export async function setPageHidden(page, hidden) {
  await page.evaluate((hidden) => {
    Object.defineProperty(document, 'visibilityState', { value: hidden ? 'hidden' : 'visible', configurable: true });
    Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

/** Which part of the picture each screen pixel must show, for an integer-scaled picture. */
export function checkPicture(png, rect, colorAt) {
  const problems = [];
  for (let y = 0; y < png.height && problems.length < 5; y++) {
    for (let x = 0; x < png.width && problems.length < 5; x++) {
      const at = (y * png.width + x) * 4;
      const got = [png.data[at], png.data[at + 1], png.data[at + 2]];
      const inside = x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
      const want = inside
        ? colorAt(Math.floor(((x - rect.x) * 160) / rect.width), Math.floor(((y - rect.y) * 144) / rect.height))
        : [0, 0, 0];
      if (got[0] !== want[0] || got[1] !== want[1] || got[2] !== want[2]) {
        problems.push(`(${x}, ${y}) shows ${got} instead of ${want}`);
      }
    }
  }
  return problems;
}

/** The build folder holding both the player and the test cartridge: DORVEX_BUILD_DIR, or a build*\/ folder. */
export function findPlayerBuild() {
  const candidates = process.env.DORVEX_BUILD_DIR
    ? [process.env.DORVEX_BUILD_DIR]
    : readdirSync(REPO)
        .filter((name) => name === 'build' || name.startsWith('build-'))
        .map((name) => path.join(REPO, name));
  for (const dir of candidates) {
    const player = path.join(dir, 'src', 'platform', 'dorvex-player');
    const cartridge = ['testcart.gbc', 'dorvex-testcart.gbc']
      .map((name) => path.join(dir, 'tools', 'testcart', name))
      .find((file) => existsSync(file));
    if (existsSync(player) && cartridge) return { dir, player, cartridge };
  }
  return null;
}

/** Starts the player's loopback host on a fresh data folder; resolves once it printed its address. */
export async function startPlayer(build) {
  const data = mkdtempSync(path.join(tmpdir(), 'dorvex-data-'));
  const child = spawn(build.player, ['--loopback-host'], {
    env: { ...process.env, XDG_DATA_HOME: data },
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  let stderr = '';
  child.stderr.on('data', (chunk) => (stderr += chunk));
  const url = await new Promise((resolve, reject) => {
    let out = '';
    const timer = setTimeout(() => reject(new Error(`no DORVEX_LOOPBACK_URL line; stderr: ${stderr}`)), 20000);
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const match = /^DORVEX_LOOPBACK_URL (\S+)$/m.exec(out);
      if (match) {
        clearTimeout(timer);
        resolve(match[1]);
      }
    });
    child.on('exit', (code) => {
      clearTimeout(timer);
      reject(new Error(`player exited with ${code}; stderr: ${stderr}`));
    });
  });
  return {
    url,
    async stop() {
      if (child.exitCode === null) {
        child.kill('SIGTERM');
        await Promise.race([new Promise((resolve) => child.once('exit', resolve)), sleep(5000)]);
        if (child.exitCode === null) child.kill('SIGKILL');
      }
      rmSync(data, { recursive: true, force: true });
    },
  };
}
