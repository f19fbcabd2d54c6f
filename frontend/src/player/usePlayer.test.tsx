import { act } from 'react';
import { createRoot, Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { FakeAudioContext, makeFrame } from '../test/fakes';

vi.mock('../platform/host', () => ({
  invoke: vi.fn(),
  listen: vi.fn(),
  dialog: { open: vi.fn(), save: vi.fn() },
  fs: { stat: vi.fn(), readFile: vi.fn(), writeFile: vi.fn() },
}));

import { invoke, listen } from '../platform/host';
import { App } from '../ui/App';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const invokeMock = vi.mocked(invoke);
const listenMock = vi.mocked(listen);
let calls: { name: string; args: unknown }[] = [];
let saveError: ((payload: unknown) => void) | null = null;
const unlisten = vi.fn();
let host: HTMLDivElement;
let root: Root;

beforeEach(() => {
  vi.useFakeTimers({
    toFake: ['setTimeout', 'clearTimeout', 'setInterval', 'clearInterval', 'performance'],
  });
  vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockReturnValue(null);
  vi.stubGlobal('AudioContext', FakeAudioContext);
  calls = [];
  invokeMock.mockImplementation(async (name: string, args?: unknown) => {
    calls.push({ name, args });
    if (name === 'recent_available') return true;
    if (name === 'load_recent') return '';
    // Slow answers keep the number of frames small while minutes of fake time pass.
    if (name === 'tick') return new Promise((resolve) => setTimeout(() => resolve(makeFrame(0)), 1000));
    return null;
  });
  listenMock.mockImplementation(async (event: string, handler: (payload: unknown) => void) => {
    if (event === 'save-error') saveError = handler;
    return unlisten;
  });
  host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
});

afterEach(() => {
  try {
    act(() => root.unmount());
  } catch {
    // Already unmounted by the test.
  }
  host.remove();
  vi.useRealTimers();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
  invokeMock.mockReset();
  listenMock.mockReset();
  unlisten.mockReset();
});

async function settle(ms = 0) {
  await act(async () => {
    await vi.advanceTimersByTimeAsync(ms);
  });
}

const autosaves = () => calls.filter((c) => c.name === 'save_game' && (c.args as { automatic: boolean }).automatic);
const playing = () => !!host.querySelector('.pause-layer.is-hidden');

async function startGame() {
  act(() => root.render(<App />));
  await settle();
  const primary = Array.from(host.querySelectorAll('button')).find((b) => b.textContent === 'Continue')!;
  expect(primary).toBeTruthy();
  await act(async () => primary.click());
  await settle(50);
  expect(playing()).toBe(true);
}

function setHidden(hidden: boolean) {
  Object.defineProperty(document, 'visibilityState', { value: hidden ? 'hidden' : 'visible', configurable: true });
  document.dispatchEvent(new Event('visibilitychange'));
}

describe('page wiring', () => {
  it('autosaves every 30 s while playing and not while paused', { timeout: 30000 }, async () => {
    await startGame();
    await settle(30000);
    expect(autosaves()).toHaveLength(1);
    await act(async () => window.dispatchEvent(new KeyboardEvent('keydown', { code: 'Escape', cancelable: true })));
    await settle(100);
    expect(playing()).toBe(false);
    await settle(60000);
    expect(autosaves()).toHaveLength(1);
    act(() => root.unmount());
  });

  it('hiding the page pauses, then autosaves', async () => {
    await startGame();
    await act(async () => setHidden(true));
    await settle(1100);
    expect(playing()).toBe(false);
    expect(autosaves()).toHaveLength(1);
    setHidden(false);
    act(() => root.unmount());
  });

  it('a save-error event pauses and shows the text', async () => {
    await startGame();
    await act(async () => saveError?.('Could not write'));
    await settle(50);
    expect(playing()).toBe(false);
    const status = host.querySelector('.pause-layer [role="status"]')!;
    expect(status.textContent).toBe('Could not write');
    act(() => root.unmount());
  });

  it('unmounting stops the loop, unsubscribes, unloads and stops listening to keys', async () => {
    await startGame();
    act(() => root.unmount());
    await settle(1100);
    expect(unlisten).toHaveBeenCalled();
    expect(calls.at(-1)?.name).toBe('unload_rom');
    const count = calls.length;
    window.dispatchEvent(new KeyboardEvent('keydown', { code: 'KeyS', ctrlKey: true, cancelable: true }));
    await settle(1000);
    expect(calls.length).toBe(count);
  });
});
