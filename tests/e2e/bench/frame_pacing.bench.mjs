// Frame pacing of the page against the real player's loopback host: plays the
// project's test cartridge in Chromium for a while and prints how evenly the
// page asks for frames, how many it draws, what each costs the main thread and
// whether the scheduled sound runs without gaps. It measures; it checks nothing.
//
//   cd tests/e2e && npm run bench            (DORVEX_BENCH_SECONDS=10 by default;
//                                             DORVEX_BENCH_ARGS adds Chromium flags)
//
// The build is found like the player test finds it (DORVEX_BUILD_DIR or a
// build*/ folder with the player and the test cartridge). With
// DORVEX_BENCH_HOST=stand-in the page plays against the stand-in host of the
// page tests instead (mock-host.mjs, instant canned frames, no build needed):
// the rate at which the page alone asks for frames on a real clock.
import { existsSync, readFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { CHROMIUM, DIST, FakeDisk, REPO, findPlayerBuild, openBrowser, sleep, startPlayer, until } from '../harness.mjs';
import { startMockHost } from '../mock-host.mjs';

const FRAME_MS = (70224 / 4194304) * 1000;
const SECONDS = Number(process.env.DORVEX_BENCH_SECONDS ?? 10);



// Installed before the page's own scripts: timestamps of every tick request and
// answer, every picture drawn on a canvas (WebGL or 2D), every animation frame,
// every sound buffer scheduled, and the long tasks the browser reports. Nothing
// is recorded until window.__bench.on is set.
function instrument() {
  const bench = {
    on: false,
    ticks: [],
    answers: [],
    draws: [],
    rafs: [],
    sounds: [],
    longTasks: [],
  };
  window.__bench = bench;
  const now = () => performance.now();

  const originalFetch = window.fetch.bind(window);
  window.fetch = async (url, init) => {
    const isTick = typeof url === 'string' && url === '/ipc/tick';
    if (!isTick || !bench.on) return originalFetch(url, init);
    const sent = now();
    bench.ticks.push(sent);
    const response = await originalFetch(url, init);
    bench.answers.push([sent, now()]);
    return response;
  };

  const wrapDraw = (proto, name) => {
    if (!proto || !proto[name]) return;
    const original = proto[name];
    proto[name] = function (...args) {
      // Only pictures that reach the page's visible canvas count.
      if (bench.on && this.canvas && this.canvas.isConnected) bench.draws.push(now());
      return original.apply(this, args);
    };
  };
  wrapDraw(window.WebGLRenderingContext?.prototype, 'drawArrays');
  wrapDraw(window.WebGLRenderingContext?.prototype, 'drawElements');
  wrapDraw(window.CanvasRenderingContext2D?.prototype, 'drawImage');

  const originalRaf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) =>
    originalRaf((time) => {
      if (bench.on) bench.rafs.push(time);
      return callback(time);
    });

  const Source = window.AudioBufferSourceNode;
  if (Source) {
    const start = Source.prototype.start;
    Source.prototype.start = function (when = 0, ...rest) {
      if (bench.on) {
        bench.sounds.push({ when, duration: this.buffer ? this.buffer.duration : 0, now: this.context.currentTime });
      }
      return start.call(this, when, ...rest);
    };
  }

  try {
    new PerformanceObserver((list) => {
      if (!bench.on) return;
      for (const entry of list.getEntries()) bench.longTasks.push(entry.duration);
    }).observe({ type: 'longtask', buffered: false });
  } catch {
    // Long-task timing is not available in this browser.
  }
}

function percentile(sorted, p) {
  if (sorted.length === 0) return NaN;
  const at = Math.min(sorted.length - 1, Math.max(0, Math.ceil((p / 100) * sorted.length) - 1));
  return sorted[at];
}

function intervals(times) {
  const out = [];
  for (let i = 1; i < times.length; i++) out.push(times[i] - times[i - 1]);
  return out.sort((a, b) => a - b);
}

const ms = (value) => `${value.toFixed(2)} ms`;

// The host the page plays against: {url, cartridge, name, stop}, or a reason
// to skip.
async function startHost() {
  if (process.env.DORVEX_BENCH_HOST === 'stand-in') {
    if (!existsSync(path.join(DIST, 'index.html'))) return `needs a built page in ${DIST}`;
    const host = await startMockHost({ distDir: DIST });
    return { url: host.url, cartridge: host.cartridge, name: 'the stand-in host', stop: () => host.close() };
  }
  const build = findPlayerBuild();
  if (!build) return 'needs a build with the player and the test cartridge (set DORVEX_BUILD_DIR)';
  const player = await startPlayer(build);
  return {
    url: player.url,
    cartridge: readFileSync(build.cartridge),
    name: `player ${path.relative(REPO, build.player)}`,
    stop: () => player.stop(),
  };
}

async function main() {
  if (!existsSync(CHROMIUM)) {
    console.log(`frame pacing: skipped, needs ${CHROMIUM}`);
    return;
  }
  const player = await startHost();
  if (typeof player === 'string') {
    console.log(`frame pacing: skipped, ${player}`);
    return;
  }
  // Extra Chromium flags, e.g. DORVEX_BENCH_ARGS=--disable-webgl to measure the 2D canvas path.
  const browser = await openBrowser({ extraArgs: (process.env.DORVEX_BENCH_ARGS ?? '').split(/\s+/).filter(Boolean) });
  try {
    const page = browser.context.pages()[0] ?? (await browser.context.newPage());
    const disk = new FakeDisk();
    await disk.install(page);
    await page.addInitScript(instrument);
    await page.goto(player.url);

    disk.put('/roms/testcart.gbc', player.cartridge);
    disk.answerOpen('/roms/testcart.gbc');
    await page.getByRole('button', { name: 'Add a ROM', exact: true }).click();
    await until(() => page.evaluate(() => !!document.querySelector('.pause-layer.is-hidden')), {
      timeout: 30000,
      what: 'the game to run',
    });
    // Let start-up work (first frames, audio start) settle before measuring.
    await sleep(1000);

    const cdp = await browser.context.newCDPSession(page);
    await cdp.send('Performance.enable');
    const metrics = async () =>
      Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));

    const before = await metrics();
    const startedAt = await page.evaluate(() => {
      window.__bench.on = true;
      return performance.now();
    });
    await sleep(SECONDS * 1000);
    const result = await page.evaluate(() => {
      window.__bench.on = false;
      return { ...window.__bench, endedAt: performance.now() };
    });
    const after = await metrics();
    const playing = await page.evaluate(() => !!document.querySelector('.pause-layer.is-hidden'));
    // Asking a canvas for the kind of context it already has returns that one.
    const drawing = await page.evaluate(() => {
      const canvas = document.querySelector('canvas');
      return canvas && canvas.getContext('webgl') ? 'WebGL' : '2D canvas';
    });

    const elapsed = result.endedAt - startedAt;
    const due = elapsed / FRAME_MS;
    const tickGaps = intervals(result.ticks);
    const trips = result.answers.map(([sent, got]) => got - sent).sort((a, b) => a - b);
    const rafGaps = intervals(result.rafs);
    // From a tick's answer to the first picture drawn after it: the page's own
    // handling of a frame (reading the body, checking it, drawing, queueing sound).
    const handling = [];
    for (let i = 0, d = 0; i < result.answers.length; i++) {
      const got = result.answers[i][1];
      while (d < result.draws.length && result.draws[d] < got) d++;
      if (d < result.draws.length) handling.push(result.draws[d] - got);
    }
    handling.sort((a, b) => a - b);
    const frames = result.answers.length;

    // Main-thread time from Chromium's own counters over the measured span.
    const taskMs = ((after.TaskDuration ?? 0) - (before.TaskDuration ?? 0)) * 1000;
    const scriptMs = ((after.ScriptDuration ?? 0) - (before.ScriptDuration ?? 0)) * 1000;
    const layoutMs =
      ((after.LayoutDuration ?? 0) - (before.LayoutDuration ?? 0) + (after.RecalcStyleDuration ?? 0) -
        (before.RecalcStyleDuration ?? 0)) *
      1000;

    // Sound: each buffer should start where the previous one ended.
    const sounds = result.sounds;
    const gaps = [];
    let restarts = 0;
    for (let i = 1; i < sounds.length; i++) {
      const expected = sounds[i - 1].when + sounds[i - 1].duration;
      const jump = sounds[i].when - expected;
      if (Math.abs(jump) > 1e-6) {
        gaps.push(jump * 1000);
        restarts += 1;
      }
    }
    const soundSeconds = sounds.reduce((sum, s) => sum + s.duration, 0);

    const lines = [
      `frame pacing over ${(elapsed / 1000).toFixed(2)} s (${player.name}, load ${os
        .loadavg()[0]
        .toFixed(2)} on ${os.cpus().length} cores)${playing ? '' : ' -- the game stopped playing during the run'}`,
      `  tick requests: ${result.ticks.length} (${(result.ticks.length / due * 100).toFixed(1)}% of the ${due.toFixed(
        1,
      )} due at ${ms(FRAME_MS)})`,
      `  interval between tick requests: median ${ms(percentile(tickGaps, 50))}, p99 ${ms(
        percentile(tickGaps, 99),
      )}, max ${ms(tickGaps.at(-1) ?? NaN)} (target ${ms(FRAME_MS)}); ${
        tickGaps.filter((gap) => gap > 2 * FRAME_MS).length
      } longer than two frames`,
      `  tick round trip: median ${ms(percentile(trips, 50))}, p99 ${ms(percentile(trips, 99))}`,
      `  frames drawn (${drawing}): ${result.draws.length} of ${frames} answered (${(
        (result.draws.length / Math.max(1, frames)) *
        100
      ).toFixed(1)}%), ${((result.draws.length / due) * 100).toFixed(1)}% of the console's frames`,
      `  animation frames: ${result.rafs.length}, interval median ${ms(percentile(rafGaps, 50))}, p99 ${ms(
        percentile(rafGaps, 99),
      )}`,
      `  answer to picture drawn: median ${ms(percentile(handling, 50))}, p99 ${ms(percentile(handling, 99))}`,
      `  main thread per frame: ${ms(taskMs / Math.max(1, frames))} in tasks, ${ms(
        scriptMs / Math.max(1, frames),
      )} in script, ${ms(layoutMs / Math.max(1, frames))} in style and layout; busy ${(
        (taskMs / elapsed) *
        100
      ).toFixed(1)}% of the time`,
      `  long tasks (> 50 ms): ${result.longTasks.length}${
        result.longTasks.length ? `, longest ${ms(Math.max(...result.longTasks))}` : ''
      }`,
      sounds.length === 0
        ? '  sound: no buffers scheduled (audio unavailable or muted in this browser)'
        : `  sound: ${sounds.length} buffers, ${soundSeconds.toFixed(2)} s scheduled; ${restarts} discontinuities${
            gaps.length ? ` (largest ${ms(Math.max(...gaps.map(Math.abs)))})` : ''
          }`,
    ];
    console.log(lines.join('\n'));
  } finally {
    await browser.close();
    await player.stop();
  }
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
