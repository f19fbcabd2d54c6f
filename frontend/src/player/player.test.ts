import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { FakeAudioContext, flush, makeFrame } from '../test/fakes';

vi.mock('../platform/host', () => ({
  invoke: vi.fn(),
  listen: vi.fn(async () => () => undefined),
  dialog: { open: vi.fn(), save: vi.fn() },
  fs: { stat: vi.fn(), readFile: vi.fn(), writeFile: vi.fn() },
}));

import { dialog, fs, invoke } from '../platform/host';
import { FRAME_MS } from './frame';
import { Player, PlayerState } from './player';

const invokeMock = vi.mocked(invoke);
type Handler = (args: unknown) => unknown;

/** Routes invoke(name, args) to per-command handlers; records every call. */
function route(handlers: Record<string, Handler>) {
  const calls: { name: string; args: unknown; at: number }[] = [];
  invokeMock.mockImplementation(async (name: string, args?: unknown) => {
    calls.push({ name, args, at: performance.now() });
    const handler = handlers[name];
    if (!handler) return null;
    return handler(args);
  });
  return calls;
}

function makePlayer() {
  const states: PlayerState[] = [];
  const canvas = document.createElement('canvas');
  const player = new Player(canvas, (state) => states.push(state));
  const render = vi.spyOn(player.display, 'render');
  const clear = vi.spyOn(player.display, 'clear');
  return { player, states, render, clear, canvas };
}

beforeEach(() => {
  vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockReturnValue(null);
  FakeAudioContext.instances = [];
  FakeAudioContext.failCreate = false;
  vi.stubGlobal('AudioContext', FakeAudioContext);
  localStorage.clear();
});

afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
  invokeMock.mockReset();
});

describe('frame loop pacing', () => {
  beforeEach(() => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'setInterval', 'clearInterval', 'performance', 'Date'] });
  });

  it('sends one tick per console frame, counted from the resume', async () => {
    const calls = route({ tick: () => makeFrame(0) });
    const { player } = makePlayer();
    player.update({ loaded: true });
    await player.resume();
    await vi.advanceTimersByTimeAsync(1000);
    const ticks = calls.filter((c) => c.name === 'tick');
    // 0, F, 2F, ... up to 1000 ms: 60 sends (59 x 16.74 = 987.8).
    expect(ticks.length).toBeGreaterThanOrEqual(59);
    expect(ticks.length).toBeLessThanOrEqual(61);
    ticks.forEach((tick, k) => expect(Math.abs(tick.at - ticks[0].at - k * FRAME_MS)).toBeLessThan(1.5));
  });

  it('keeps one tick in flight and waits for it however long it takes', async () => {
    const calls = route({ tick: () => new Promise(() => undefined) });
    const { player } = makePlayer();
    player.update({ loaded: true });
    await player.resume();
    await vi.advanceTimersByTimeAsync(500);
    expect(calls.filter((c) => c.name === 'tick')).toHaveLength(1);
  });

  it('sends slow ticks back to back and resets a deadline lagging over three frames', async () => {
    let slow = true;
    const calls = route({
      tick: () => (slow ? new Promise((resolve) => setTimeout(() => resolve(makeFrame(0)), 25)) : makeFrame(0)),
    });
    const { player } = makePlayer();
    player.update({ loaded: true });
    await player.resume();
    // Each slow answer leaves the deadline 25 - 16.74 ms further behind; it is
    // reset to the clock once more than three frames behind, so it never lags far.
    let worstLag = 0;
    for (let i = 0; i < 40; i++) {
      await vi.advanceTimersByTimeAsync(25);
      worstLag = Math.max(worstLag, performance.now() - player.deadline);
    }
    expect(worstLag).toBeGreaterThan(3 * FRAME_MS);
    expect(worstLag).toBeLessThan(3 * FRAME_MS + 26);
    const slowTicks = calls.filter((c) => c.name === 'tick');
    expect(slowTicks.length).toBeGreaterThanOrEqual(38);
    // Sent as soon as the previous one settled (the fake clock adds 1 ms per timer).
    slowTicks.slice(1).forEach((tick, k) => expect(tick.at - slowTicks[k].at).toBeLessThanOrEqual(26));
    // Now instant answers: only the little lag left since the last reset is made up.
    slow = false;
    const switchedAt = performance.now();
    await vi.advanceTimersByTimeAsync(30);
    // The pending slow answer settles within 25 ms; at most three frames of lag
    // are then made up, plus the regular pace. Unreset, ~20 frames would burst out.
    const burst = calls.filter((c) => c.name === 'tick' && c.at >= switchedAt);
    expect(burst.length).toBeGreaterThanOrEqual(1);
    expect(burst.length).toBeLessThanOrEqual(7);
  });

  it('sends the OR of every held source, 0 when nothing is held', async () => {
    const calls = route({ tick: () => makeFrame(0) });
    const { player } = makePlayer();
    player.update({ loaded: true });
    await player.resume();
    expect(calls.find((c) => c.name === 'tick')?.args).toEqual({ buttons: 0 });
    player.press('ArrowLeft', 2);
    player.press('ArrowRight', 1);
    player.press('pointer7', 16);
    player.press('controller', 16 | 128);
    await vi.advanceTimersByTimeAsync(FRAME_MS + 1);
    expect(calls.filter((c) => c.name === 'tick').at(-1)?.args).toEqual({ buttons: 1 | 2 | 16 | 128 });
    player.release('controller');
    await vi.advanceTimersByTimeAsync(FRAME_MS + 1);
    expect(calls.filter((c) => c.name === 'tick').at(-1)?.args).toEqual({ buttons: 1 | 2 | 16 });
  });
});

describe('frame loop outcomes', () => {
  it.each([
    ['a shell error text, shown unchanged', () => Promise.reject('Choose a ROM first.'), 'Choose a ROM first.'],
    ['an answer one byte short', () => makeFrame(0, 92167), 'Error: Incomplete game frame.'],
    ['too many samples', () => makeFrame(4097, 92168 + 4 * 4097), 'Error: Invalid game frame.'],
    ['a length that disagrees with N', () => makeFrame(10, 92212), 'Error: Invalid game frame.'],
    ['no bytes at all', () => null, 'Error: Incomplete game frame.'],
  ])('stops on %s', async (_label, answer, text) => {
    route({ tick: answer as Handler });
    const { player, render } = makePlayer();
    player.update({ loaded: true });
    await player.resume();
    player.press('KeyZ', 16);
    await flush(20);
    expect(player.state).toMatchObject({ playing: false, loaded: true, message: text, error: true });
    expect(player.held.size).toBe(0);
    expect(render).not.toHaveBeenCalled();
  });

  it('draws the picture as a view on the answer and accepts byte arrays', async () => {
    const frame = makeFrame(3);
    frame.fill(7, 8, 92168);
    route({ tick: () => Array.from(frame) });
    const { player, render } = makePlayer();
    player.update({ loaded: true });
    await player.resume();
    await flush(20);
    expect(render).toHaveBeenCalled();
    const picture = render.mock.calls[0][0];
    expect(picture.length).toBe(92160);
    expect(picture.every((b) => b === 7)).toBe(true);
    expect(player.state.playing).toBe(true);
    await player.pause();
  });

  it('drops an answer that arrives after a pause, even a malformed one', async () => {
    let answer: (value: unknown) => void = () => undefined;
    route({ tick: () => new Promise((resolve) => (answer = resolve)) });
    const { player, render } = makePlayer();
    player.update({ loaded: true });
    await player.resume();
    const paused = player.pause();
    answer(makeFrame(0, 5));
    await paused;
    expect(render).not.toHaveBeenCalled();
    expect(player.state).toMatchObject({ playing: false, message: '', error: false });
  });

  it('refuses to resume when not loaded, busy or already playing', async () => {
    const calls = route({ tick: () => new Promise(() => undefined) });
    const { player } = makePlayer();
    await player.resume();
    player.update({ loaded: true, busy: true });
    await player.resume();
    await player.togglePause();
    expect(calls.filter((c) => c.name === 'tick')).toHaveLength(0);
    player.update({ busy: false });
    await player.resume();
    const generation = player.generation;
    await player.resume();
    expect(player.generation).toBe(generation);
    expect(calls.filter((c) => c.name === 'tick')).toHaveLength(1);
  });
});

describe('audio queue', () => {
  async function audioPlayer() {
    route({});
    const made = makePlayer();
    await made.player.ensureAudio();
    const audio = FakeAudioContext.instances[0];
    return { ...made, audio };
  }

  it('creates the context at 44.1 kHz with gain 0.65 only when first needed', async () => {
    const { player, audio } = await audioPlayer();
    expect(FakeAudioContext.instances).toHaveLength(1);
    expect(audio.options).toEqual({ sampleRate: 44100 });
    expect(audio.gainNode.gain.value).toBe(0.65);
    await player.ensureAudio();
    expect(FakeAudioContext.instances).toHaveLength(1);
  });

  it('converts left and right from each 4-byte sample frame', async () => {
    const { player, audio } = await audioPlayer();
    const frame = makeFrame(2);
    frame.set([0x00, 0x80, 0xff, 0x7f, 0x01, 0x00, 0xff, 0xff], 92168);
    player.queueAudio(frame, 2);
    const buffer = audio.sources[0].buffer!;
    expect(Array.from(buffer.channels[0])).toEqual([-1, 1 / 32768]);
    expect(Array.from(buffer.channels[1])).toEqual([Math.fround(32767 / 32768), Math.fround(-1 / 32768)]);
    expect(audio.sources[0].connectedTo).toBe(audio.gainNode);
  });

  it('queues frames back to back and restarts from now + 45 ms when dry, cleared or too far ahead', async () => {
    const { player, audio } = await audioPlayer();
    audio.currentTime = 10;
    const frame = makeFrame(441);
    player.queueAudio(frame, 441); // 10 ms each
    player.queueAudio(frame, 441);
    expect(audio.sources.map((s) => s.startedAt)).toEqual([10.045, 10.055]);
    // Queue ran dry.
    audio.currentTime = 11;
    player.queueAudio(frame, 441);
    expect(audio.sources[2].startedAt).toBeCloseTo(11.045, 9);
    // Running ahead by more than 0.25 s.
    for (let i = 0; i < 30; i++) player.queueAudio(frame, 441);
    const starts = audio.sources.map((s) => s.startedAt!);
    expect(Math.max(...starts)).toBeLessThanOrEqual(11 + 0.25 + 0.01 + 1e-9);
    expect(starts.filter((t) => Math.abs(t - 11.045) < 1e-9).length).toBe(2);
    // Cleared: every source stopped, next frame starts afresh.
    player.clearAudio();
    expect(audio.sources.every((s) => s.stopped)).toBe(true);
    expect(player.sources.size).toBe(0);
    audio.currentTime = 11.1;
    player.queueAudio(frame, 441);
    expect(audio.sources.at(-1)!.startedAt).toBeCloseTo(11.145, 9);
  });

  it.each([
    ['no samples', (p: Player) => p, 0],
    ['muted', (p: Player) => p.update({ muted: true }), 441],
    ['a suspended context', (p: Player) => ((p.audio as unknown as FakeAudioContext).state = 'suspended'), 441],
  ])('schedules nothing for %s', async (_label, arrange, samples) => {
    const { player, audio } = await audioPlayer();
    audio.currentTime = 3;
    player.queueAudio(makeFrame(441), 441);
    const before = player.audioTime;
    arrange(player);
    player.queueAudio(makeFrame(samples), samples);
    expect(audio.sources).toHaveLength(1);
    expect(player.audioTime).toBe(before);
  });

  it('mutes by silencing the gain and dropping what was queued', async () => {
    const { player, audio } = await audioPlayer();
    player.queueAudio(makeFrame(100), 100);
    await player.toggleSound();
    expect(player.state.muted).toBe(true);
    expect(audio.gainNode.gain.value).toBe(0);
    expect(audio.sources[0].stopped).toBe(true);
    await player.toggleSound();
    expect(audio.gainNode.gain.value).toBe(0.65);
  });

  it('says so, without an error mark, when audio cannot start', async () => {
    FakeAudioContext.failCreate = true;
    route({});
    const { player } = makePlayer();
    await player.ensureAudio();
    expect(player.state).toMatchObject({ message: 'Audio is unavailable. You can still play.', error: false });
  });
});

describe('construction and settings', () => {
  it.each([
    ['7', 7],
    ['0', 0],
    ['12', 0],
    ['2.5', 0],
    ['abc', 0],
  ])('reads stored starting lives %s as %d', (stored, expected) => {
    route({ recent_available: () => true });
    localStorage.setItem('starting-lives', stored);
    const { player } = makePlayer();
    expect(player.state.startingLives).toBe(expected);
  });

  it('keeps the original picture without WebGL whatever mode is stored', () => {
    route({});
    localStorage.setItem('display-mode', 'lcd');
    localStorage.setItem('display-scaling', 'fit');
    const { player } = makePlayer();
    expect(player.state).toMatchObject({ shadersSupported: false, displayMode: 'original', scalingMode: 'fit' });
  });

  it('mirrors recent_available, and ignores its failure', async () => {
    route({ recent_available: () => true });
    const { player } = makePlayer();
    await flush();
    expect(player.state.recent).toBe(true);
    route({ recent_available: () => Promise.reject('Game state unavailable') });
    const other = makePlayer().player;
    await flush();
    expect(other.state).toMatchObject({ recent: false, message: '' });
  });

  it('stores lives only once the shell accepted them', async () => {
    const calls = route({ set_starting_lives: () => null });
    const { player } = makePlayer();
    await player.setStartingLives(3);
    expect(calls.at(-1)).toMatchObject({ name: 'set_starting_lives', args: { lives: 3, applyCurrent: true } });
    expect(player.state).toMatchObject({ startingLives: 3, message: 'Lives set to 3.', error: false });
    expect(localStorage.getItem('starting-lives')).toBe('3');
    await player.setStartingLives(0);
    expect(player.state.message).toBe('Game default applies to the next new game.');
    route({ set_starting_lives: () => Promise.reject('Game state unavailable') });
    await player.setStartingLives(5);
    expect(player.state).toMatchObject({ startingLives: 0, message: 'Game state unavailable', error: true });
    expect(localStorage.getItem('starting-lives')).toBe('0');
  });

  it('selects only listed levels and only when idle', () => {
    route({});
    const { player } = makePlayer();
    player.selectLevel(7);
    expect(player.state.selectedLevel).toBe(0);
    player.selectLevel(29);
    expect(player.state.selectedLevel).toBe(29);
    player.update({ busy: true });
    player.selectLevel(30);
    expect(player.state.selectedLevel).toBe(29);
  });

  it('stores scaling and display mode as they change', () => {
    route({});
    const { player } = makePlayer();
    player.setScalingMode('fit');
    player.setDisplayMode('crt');
    expect(localStorage.getItem('display-scaling')).toBe('fit');
    expect(localStorage.getItem('display-mode')).toBe('crt');
    expect(player.display.scaling).toBe('fit');
    expect(player.display.mode).toBe('crt');
  });

  it('pauses with a notice when the controller goes away mid-game', async () => {
    route({ tick: () => new Promise(() => undefined) });
    const { player } = makePlayer();
    player.setControllerConnected(true);
    player.update({ loaded: true });
    await player.resume();
    player.setControllerConnected(false);
    expect(player.state).toMatchObject({
      playing: false,
      controllerConnected: false,
      message: 'Controller disconnected. Reconnect it or use the on-screen controls.',
      error: false,
    });
  });
});
