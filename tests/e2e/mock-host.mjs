// A stand-in for the player's loopback host: serves the built page and answers
// the page's commands with canned, deterministic frames, so the page's flows run
// in a real browser without the native program. Same wire format as the real
// host: POST /ipc/<name> with a token header, raw or JSON bodies and answers,
// error texts as 500 text/plain, events as Server-Sent Events from /events.
import { createServer } from 'node:http';
import { createHash, randomBytes } from 'node:crypto';
import { readFile } from 'node:fs/promises';
import path from 'node:path';

export const ROM_SIZE = 1048576;
export const FRAME_BYTES_PICTURE = 160 * 144 * 4;
export const SAMPLES_PER_FRAME = 738;

/** The cartridge image the mock accepts: 1 MiB of a fixed pattern. */
export function mockCartridge() {
  const rom = Buffer.alloc(ROM_SIZE);
  for (let i = 0; i < ROM_SIZE; i++) rom[i] = (i * 7 + (i >> 8)) & 0xff;
  rom.write('DORVEX TEST', 0x134, 'latin1');
  return rom;
}

/** The picture every mock frame shows: no pure black, neighbours always differ. */
export function pictureColor(x, y) {
  return [40 + ((x * 37 + y * 11) % 200), 40 + ((x * 5 + y * 3) % 200), (x + y) & 1 ? 230 : 60];
}

let template = null;

/** One tick answer; the picture and samples are the same every frame, the counter is not. */
export function mockFrame(counter, samples = SAMPLES_PER_FRAME) {
  if (!template || template.samples !== samples) template = { samples, bytes: drawFrame(samples) };
  const frame = Buffer.from(template.bytes);
  frame.writeUInt32LE(counter >>> 0, 4);
  return frame;
}

function drawFrame(samples) {
  const frame = Buffer.alloc(8 + FRAME_BYTES_PICTURE + 4 * samples);
  frame.writeUInt32LE(samples, 0);
  for (let y = 0; y < 144; y++) {
    for (let x = 0; x < 160; x++) {
      const [r, g, b] = pictureColor(x, y);
      const at = 8 + (y * 160 + x) * 4;
      frame[at] = r;
      frame[at + 1] = g;
      frame[at + 2] = b;
      frame[at + 3] = 255;
    }
  }
  for (let i = 0; i < samples; i++) {
    const value = (i >> 5) & 1 ? 2000 : -2000;
    frame.writeInt16LE(value, 8 + FRAME_BYTES_PICTURE + 4 * i);
    frame.writeInt16LE(value, 8 + FRAME_BYTES_PICTURE + 4 * i + 2);
  }
  return frame;
}

const CONTENT_TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.ttf': 'font/ttf',
  '.png': 'image/png',
};

function readBody(req) {
  return new Promise((resolve, reject) => {
    const parts = [];
    req.on('data', (chunk) => parts.push(chunk));
    req.on('end', () => resolve(Buffer.concat(parts)));
    req.on('error', reject);
  });
}

export async function startMockHost({ distDir, tickDelayMs = 0 } = {}) {
  const token = randomBytes(32).toString('hex');
  const cartridge = mockCartridge();
  const digest = createHash('sha256').update(cartridge).digest('hex');
  const exportBytes = Buffer.concat([Buffer.from('DVSTATE1'), randomBytes(140)]);
  const sse = new Set();
  const failures = new Map();
  const host = {
    token,
    calls: [],
    ticks: [],
    state: {
      recent: false,
      loaded: false,
      lives: 0,
      manualSave: false,
      loadNote: '',
      restoreNote: '',
      tickDelayMs,
      inFlight: 0,
      maxInFlight: 0,
      frameCounter: 0,
    },
    exportBytes,
    imported: null,
    /** The next call of this command fails with this text. */
    failNext(name, text) {
      failures.set(name, text);
    },
    emit(event, payload) {
      const message = `event: ${event}\ndata: ${JSON.stringify(payload)}\n\n`;
      for (const res of sse) res.write(message);
    },
    listenerCount: () => sse.size,
    callsOf(name) {
      return host.calls.filter((call) => call.name === name);
    },
    url: '',
    origin: '',
    close: null,
  };

  const commands = {
    recent_available: () => host.state.recent,
    set_starting_lives: ({ lives, applyCurrent }) => {
      if (!Number.isInteger(lives) || typeof applyCurrent !== 'boolean') throw 'invalid args';
      if (lives > 9) throw 'Choose game default (0) or 1–9 starting lives.';
      host.state.lives = lives;
      return null;
    },
    load_rom: (bytes) => {
      if (!Buffer.isBuffer(bytes)) throw 'Expected file bytes.';
      if (bytes.length !== ROM_SIZE) throw 'Choose the 1 MiB Europe ROM (English/French/German).';
      if (createHash('sha256').update(bytes).digest('hex') !== digest)
        throw 'This ROM does not match Dorvex: Orlanthe, Europe En/Fr/De.';
      host.state.loaded = true;
      host.state.recent = true;
      return host.state.loadNote;
    },
    load_recent: () => {
      if (!host.state.recent) throw 'The last ROM is unavailable. Please choose it again.';
      host.state.loaded = true;
      return host.state.loadNote;
    },
    unload_rom: () => {
      host.state.loaded = false;
      return null;
    },
    start_level: ({ scene }) => {
      if (!host.state.recent) throw 'Choose your ROM first.';
      host.state.loaded = true;
      host.state.scene = scene;
      return null;
    },
    save_game: ({ automatic }) => {
      if (!host.state.loaded) throw 'Open a ROM first.';
      if (!automatic) host.state.manualSave = true;
      return null;
    },
    restore_game: () => {
      if (!host.state.loaded) throw 'Open a ROM first.';
      if (!host.state.manualSave) throw 'No valid manual save is available. Current progress is unchanged.';
      return host.state.restoreNote;
    },
    export_save: () => {
      if (!host.state.loaded) throw 'Open a ROM first.';
      return exportBytes;
    },
    import_save: (bytes) => {
      if (!Buffer.isBuffer(bytes)) throw 'Expected file bytes.';
      if (!host.state.loaded) throw 'Open a ROM first.';
      host.imported = bytes;
      host.state.manualSave = true;
      return null;
    },
    tick: async ({ buttons }) => {
      if (!Number.isInteger(buttons) || buttons < 0 || buttons > 255) throw 'invalid args';
      if (!host.state.loaded) throw 'Choose a ROM first.';
      host.state.inFlight += 1;
      host.state.maxInFlight = Math.max(host.state.maxInFlight, host.state.inFlight);
      try {
        if (host.state.tickDelayMs > 0) await new Promise((r) => setTimeout(r, host.state.tickDelayMs));
        host.ticks.push({ at: performance.now(), buttons });
        host.state.frameCounter += 1;
        return mockFrame(host.state.frameCounter);
      } finally {
        host.state.inFlight -= 1;
      }
    },
  };

  const server = createServer(async (req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    try {
      if (url.pathname.startsWith('/ipc/') || url.pathname === '/events') {
        const given = req.headers['x-dorvex-token'] ?? (url.pathname === '/events' ? url.searchParams.get('token') : null);
        if (given !== token || (req.headers.origin && req.headers.origin !== host.origin)) {
          res.writeHead(403).end();
          return;
        }
      }
      if (url.pathname === '/events' && req.method === 'GET') {
        res.writeHead(200, { 'Content-Type': 'text/event-stream', 'Cache-Control': 'no-store' });
        res.write(': open\n\n');
        sse.add(res);
        req.on('close', () => sse.delete(res));
        return;
      }
      if (url.pathname.startsWith('/ipc/') && req.method === 'POST') {
        const name = decodeURIComponent(url.pathname.slice(5));
        const body = await readBody(req);
        const type = req.headers['content-type'] ?? '';
        const args = type.startsWith('application/octet-stream') ? body : body.length ? JSON.parse(body) : {};
        host.calls.push({ name, args: Buffer.isBuffer(args) ? { bytes: args.length } : args, at: performance.now() });
        const reply = (status, contentType, data) => res.writeHead(status, { 'Content-Type': contentType }).end(data);
        if (failures.has(name)) {
          const text = failures.get(name);
          failures.delete(name);
          reply(500, 'text/plain; charset=utf-8', text);
          return;
        }
        const handler = commands[name];
        if (!handler) {
          reply(500, 'text/plain; charset=utf-8', `Command ${name} not found`);
          return;
        }
        try {
          const result = await handler(args);
          if (Buffer.isBuffer(result)) reply(200, 'application/octet-stream', result);
          else reply(200, 'application/json', JSON.stringify(result ?? null));
        } catch (text) {
          reply(500, 'text/plain; charset=utf-8', String(text));
        }
        return;
      }
      if (req.method === 'GET') {
        const file = url.pathname === '/' ? '/index.html' : url.pathname;
        const resolved = path.resolve(distDir, `.${file}`);
        if (!resolved.startsWith(path.resolve(distDir) + path.sep)) {
          res.writeHead(404).end();
          return;
        }
        const data = await readFile(resolved).catch(() => null);
        if (!data) {
          res.writeHead(404).end();
          return;
        }
        res.writeHead(200, { 'Content-Type': CONTENT_TYPES[path.extname(resolved)] ?? 'application/octet-stream' });
        res.end(data);
        return;
      }
      res.writeHead(404).end();
    } catch (err) {
      res.writeHead(500, { 'Content-Type': 'text/plain; charset=utf-8' }).end(String(err));
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  host.origin = `http://127.0.0.1:${port}`;
  host.url = `${host.origin}/?token=${token}`;
  host.cartridge = cartridge;
  host.close = () =>
    new Promise((resolve) => {
      for (const res of sse) res.end();
      server.closeAllConnections?.();
      server.close(() => resolve());
    });
  return host;
}
