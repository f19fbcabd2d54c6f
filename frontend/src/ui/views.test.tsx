import { act } from 'react';
import { createRoot, Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { DEFAULT_STATE, PlayerState } from '../player/player';
import { MainMenu } from './MainMenu';
import { PauseMenu } from './PauseMenu';
import { PlayOverlay } from './PlayOverlay';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let host: HTMLDivElement;
let root: Root;

beforeEach(() => {
  host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
});

afterEach(() => {
  act(() => root.unmount());
  host.remove();
});

function show(element: React.ReactElement) {
  act(() => root.render(element));
  return host;
}

const state = (partial: Partial<PlayerState>) => ({ ...DEFAULT_STATE, ...partial });
const buttons = () => Array.from(host.querySelectorAll('button')).map((b) => b.textContent);

describe('main menu', () => {
  it.each<[Partial<PlayerState>, string, boolean, string]>([
    [{}, 'Add a ROM', false, 'Add ROM and start level'],
    [{ recent: true }, 'Continue', true, 'Start selected level'],
    [{ recent: true, busy: true }, 'Opening…', true, 'Start selected level'],
    [{ busy: true }, 'Opening…', false, 'Add ROM and start level'],
  ])('for %o shows %s', (partial, primary, restart, playLabel) => {
    show(<MainMenu state={state(partial)} game={null} />);
    expect(buttons()[0]).toBe(primary);
    expect(buttons().includes('Restart run')).toBe(restart);
    expect(host.querySelector('button[aria-label]')?.getAttribute('aria-label')).toBe(playLabel);
    expect((host.querySelector('#start-level') as HTMLSelectElement).disabled).toBe(!!partial.busy);
  });

  it('lists the sixteen levels and marks an error status with the error look', () => {
    show(<MainMenu state={state({ selectedLevel: 29, message: 'Nope.', error: true })} game={null} />);
    const select = host.querySelector('#start-level') as HTMLSelectElement;
    expect(select.options).toHaveLength(16);
    expect(select.options[0].textContent).toBe('01 · Museum');
    expect(select.value).toBe('29');
    const status = host.querySelector('[role="status"]')!;
    expect(status.textContent).toBe('Nope.');
    expect(status.classList.contains('is-error')).toBe(true);
  });
});

describe('pause menu', () => {
  it.each([
    [7, true],
    [0, false],
  ])('with %d starting lives the set-lives button shows: %s', (lives, present) => {
    show(<PauseMenu state={state({ loaded: true, startingLives: lives })} game={null} />);
    expect(buttons().includes(`Set lives to ${lives}`)).toBe(present);
    expect((host.querySelector('select[aria-label="Lives"]') as HTMLSelectElement).value).toBe(String(lives));
  });

  it('keeps sound and picture controls usable while busy, and says when effects are missing', () => {
    show(<PauseMenu state={state({ loaded: true, busy: true, muted: true, shadersSupported: false })} game={null} />);
    const enabled = Array.from(host.querySelectorAll('button:not(:disabled)')).map((b) => b.textContent);
    expect(enabled).toEqual(['Sound off']);
    expect((host.querySelector('select[aria-label="Display effect"]') as HTMLSelectElement).disabled).toBe(true);
    expect((host.querySelector('select[aria-label="Pixel scaling"]') as HTMLSelectElement).disabled).toBe(false);
    expect(host.textContent).toContain('Display effects are unavailable on this device.');
  });
});

describe('play overlay', () => {
  it('shows the message as a toast and hides the touch bar while a controller is used', () => {
    show(<PlayOverlay state={state({ playing: true, message: 'State saved.', controllerConnected: true })} game={null} />);
    expect(host.querySelector('.toast')?.textContent).toBe('State saved.');
    expect(host.querySelector('.mobile-controls')?.classList.contains('!hidden')).toBe(true);
    expect(Array.from(host.querySelectorAll('button')).map((b) => b.getAttribute('aria-label'))).toEqual([
      'Up', 'Left', 'Right', 'Down', 'Select', 'Start', 'Game menu', 'B', 'A',
    ]);
  });
});
