import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { pad } from '../test/fakes';
import {
  DOWN,
  GamepadReader,
  GamepadStepper,
  KEY_BUTTONS,
  LEFT,
  RIGHT,
  UP,
  focusableControls,
  gamepadButtons,
  handleKeyDown,
  handleKeyUp,
  moveFocus,
} from './input';
import type { Player, PlayerState } from './player';
import { DEFAULT_STATE } from './player';

describe('gamepadButtons', () => {
  it.each([
    ['nothing', {}, 0],
    ['d-pad right', { pressed: [15] }, RIGHT],
    ['d-pad left, up, down', { pressed: [14, 12] }, LEFT | UP],
    ['A, B, Select, Start', { pressed: [0, 1, 8, 9] }, 16 | 32 | 64 | 128],
    ['stick at exactly 0.35 is centred', { axes: [0.35, -0.35] }, 0],
    ['stick at 0.36 is a direction', { axes: [0.36, -0.36] }, RIGHT | UP],
    ['stick down-left', { axes: [-0.9, 0.9] }, LEFT | DOWN],
    ['trigger-like value 0.6 without the pressed flag', { values: { 0: 0.6 } }, 16],
    ['value 0.5 exactly is not pressed', { values: { 0: 0.5 } }, 0],
    ['stick right while d-pad left cancels both', { pressed: [14], axes: [0.9, 0] }, 0],
    ['up and down together cancel', { pressed: [12, 13, 0] }, 16],
    ['missing buttons and axes', { buttons: [], axes: [] }, 0],
  ])('%s', (_label, options, bits) => {
    expect(gamepadButtons(pad(options)).buttons).toBe(bits);
  });

  it('reports the menu, confirm and back flags', () => {
    expect(gamepadButtons(pad({ pressed: [4] }))).toMatchObject({ menu: true, confirm: false, back: false });
    expect(gamepadButtons(pad({ pressed: [0, 1] }))).toMatchObject({ menu: false, confirm: true, back: true });
  });
});

describe('GamepadReader', () => {
  it('turns held flags into rising edges', () => {
    const reader = new GamepadReader();
    const samples = [[], [0], [0], [], [0]].map((pressed) => reader.sample([pad({ pressed })]));
    // The first poll of a newly found pad gives no edges.
    expect(samples.map((s) => s.confirm)).toEqual([false, true, false, false, true]);
    expect(samples.every((s) => s.connected && !s.disconnected)).toBe(true);
  });

  it('ignores pads without the standard mapping and disconnected entries', () => {
    const reader = new GamepadReader();
    const s = reader.sample([null, pad({ mapping: '' }), pad({ index: 2, connected: false })]);
    expect(s).toMatchObject({ connected: false, disconnected: false, buttons: 0 });
  });

  it('follows the pad in use, switches when it goes, and counts edges from the next poll', () => {
    const reader = new GamepadReader();
    const first = pad({ index: 0, id: 'one' });
    const second = pad({ index: 1, id: 'two', pressed: [1] });
    reader.sample([first]);
    // A second pad connected while the first stays is ignored.
    expect(reader.sample([first, second])).toMatchObject({ buttons: 0, disconnected: false });
    const switched = reader.sample([null, second]);
    expect(switched).toMatchObject({ connected: true, disconnected: true, buttons: 32, back: false });
    expect(reader.sample([null, pad({ index: 1, id: 'two', pressed: [] })]).back).toBe(false);
    expect(reader.sample([null, second])).toMatchObject({ back: true, disconnected: false });
    expect(reader.sample([])).toMatchObject({ connected: false, disconnected: true });
    expect(reader.sample([])).toMatchObject({ connected: false, disconnected: false });
  });
});

interface LoopFake {
  state: PlayerState;
  held: Map<string, number>;
  setControllerConnected: ReturnType<typeof vi.fn>;
  release: (s: string) => void;
  press: (s: string, b: number) => void;
  togglePause: ReturnType<typeof vi.fn>;
  resume: ReturnType<typeof vi.fn>;
}

function loopFake(state: Partial<PlayerState>): LoopFake {
  const fake: LoopFake = {
    state: { ...DEFAULT_STATE, ...state },
    held: new Map(),
    setControllerConnected: vi.fn(),
    release: (source) => fake.held.delete(source),
    press: (source, bits) => {
      if (fake.state.playing) fake.held.set(source, bits);
    },
    togglePause: vi.fn(async () => undefined),
    resume: vi.fn(async () => {
      fake.state = { ...fake.state, playing: true };
    }),
  };
  return fake;
}

function stepperWith(player: LoopFake, pads: () => ReturnType<typeof pad>[], controls: HTMLElement[] = []) {
  const moves: number[] = [];
  const stepper = new GamepadStepper(
    player as unknown as Player,
    {
      pads,
      hidden: () => false,
      moveFocus: (direction) => moves.push(direction),
      controls: () => controls,
      activeElement: () => document.activeElement,
    },
    true,
  );
  return { stepper, moves };
}

describe('controller loop', () => {
  it('repeats a held direction after 350 ms, then every 120 ms, and restarts on a new direction', () => {
    const player = loopFake({});
    let current = pad({ pressed: [13] });
    const { stepper, moves } = stepperWith(player, () => [current]);
    const at: number[] = [];
    for (let t = 0; t <= 1010; t += 16) {
      const before = moves.length;
      if (t === 528) current = pad({ pressed: [12] });
      stepper.step(t);
      if (moves.length > before) at.push(t);
    }
    // Down at once, at the first frame >= 350 ms, then >= 120 ms after each move;
    // up at once at 528, then again from 878 and 998.
    expect(at).toEqual([0, 352, 480, 528, 880, 1008]);
    expect(moves).toEqual([DOWN, DOWN, DOWN, UP, UP, UP]);
  });

  it('presses the controller bits only while playing, keeping a menu button from the game until let go', () => {
    const player = loopFake({ loaded: true, playing: false });
    let current = pad({ pressed: [] });
    const { stepper } = stepperWith(player, () => [current]);
    stepper.step(0);
    current = pad({ pressed: [1] }); // B in the pause menu resumes
    stepper.step(16);
    expect(player.resume).toHaveBeenCalledTimes(1);
    expect(player.state.playing).toBe(true);
    stepper.step(32);
    expect(player.held.get('controller') ?? 0).toBe(0);
    current = pad({ pressed: [] });
    stepper.step(48);
    current = pad({ pressed: [1, 15] });
    stepper.step(64);
    expect(player.held.get('controller')).toBe(32 | RIGHT);
  });

  it('the menu button toggles the pause only with a game loaded', () => {
    const menuPressed = pad({ pressed: [4] });
    for (const loaded of [false, true]) {
      const player = loopFake({ loaded });
      let current = pad();
      const { stepper } = stepperWith(player, () => [current]);
      stepper.step(0);
      current = menuPressed;
      stepper.step(16);
      expect(player.togglePause).toHaveBeenCalledTimes(loaded ? 1 : 0);
    }
  });

  it('confirm clicks a focused button, only focuses a select, and falls back to the first control', () => {
    document.body.innerHTML = '<main><button id="a">A</button><select id="s"><option>1</option></select></main>';
    const button = document.getElementById('a') as HTMLButtonElement;
    const select = document.getElementById('s') as HTMLSelectElement;
    const clicked = vi.fn();
    button.addEventListener('click', clicked);
    const player = loopFake({});
    let current = pad();
    const { stepper } = stepperWith(player, () => [current], [button, select]);
    const press = (t: number) => {
      current = pad();
      stepper.step(t);
      current = pad({ pressed: [0] });
      stepper.step(t + 16);
    };
    select.focus();
    press(0);
    expect(clicked).not.toHaveBeenCalled();
    expect(document.activeElement).toBe(select);
    (document.activeElement as HTMLElement).blur();
    press(100);
    expect(clicked).toHaveBeenCalledTimes(1);
  });

  it('does nothing while busy, and releases the controller bits every frame', () => {
    const player = loopFake({ loaded: true, playing: true, busy: true });
    const { stepper, moves } = stepperWith(player, () => [pad({ pressed: [0, 4, 13] })]);
    player.held.set('controller', 16);
    stepper.step(0);
    stepper.step(16);
    expect(player.held.has('controller')).toBe(false);
    expect(player.togglePause).not.toHaveBeenCalled();
    expect(moves).toEqual([]);
  });
});

describe('keyboard', () => {
  function keyPlayer(state: Partial<PlayerState>) {
    const player = {
      state: { ...DEFAULT_STATE, ...state },
      save: vi.fn(),
      restore: vi.fn(),
      togglePause: vi.fn(),
      toggleSound: vi.fn(),
      press: vi.fn(),
      release: vi.fn(),
    };
    return player;
  }
  const key = (code: string, init: KeyboardEventInit = {}) =>
    new KeyboardEvent('keydown', { code, cancelable: true, ...init });

  it.each(Object.entries(KEY_BUTTONS))('%s presses bits %d while playing', (code, bits) => {
    const player = keyPlayer({ loaded: true, playing: true });
    const event = key(code);
    handleKeyDown(player as unknown as Player, event);
    expect(player.press).toHaveBeenCalledWith(code, bits);
    expect(event.defaultPrevented).toBe(true);
  });

  it.each([
    ['Ctrl+S saves', key('KeyS', { ctrlKey: true }), 'save', true],
    ['Cmd+S saves', key('KeyS', { metaKey: true }), 'save', true],
    ['Ctrl+L restores', key('KeyL', { ctrlKey: true }), 'restore', true],
    ['Escape toggles the pause', key('Escape'), 'togglePause', true],
    ['Shift+Escape toggles the pause', key('Escape', { shiftKey: true }), 'togglePause', true],
    ['M toggles the sound', key('KeyM'), 'toggleSound', true],
    ['Alt+M does nothing', key('KeyM', { altKey: true }), null, false],
    ['a repeated Ctrl+S is only swallowed', key('KeyS', { ctrlKey: true, repeat: true }), null, true],
    ['a repeated Escape is only swallowed', key('Escape', { repeat: true }), null, true],
  ] as const)('%s', (_label, event, action, prevented) => {
    const player = keyPlayer({ loaded: true, playing: true });
    handleKeyDown(player as unknown as Player, event);
    for (const name of ['save', 'restore', 'togglePause', 'toggleSound'] as const) {
      expect(player[name]).toHaveBeenCalledTimes(name === action ? 1 : 0);
    }
    expect(event.defaultPrevented).toBe(prevented);
  });

  it.each([
    ['in the main menu', { loaded: false }],
    ['while busy', { loaded: true, busy: true, playing: true }],
  ])('ignores shortcuts and keeps browser defaults %s', (_label, state) => {
    const player = keyPlayer(state);
    for (const event of [key('KeyS', { metaKey: true }), key('Escape'), key('KeyZ')]) {
      handleKeyDown(player as unknown as Player, event);
      expect(event.defaultPrevented).toBe(false);
    }
    expect(player.save).not.toHaveBeenCalled();
    expect(player.togglePause).not.toHaveBeenCalled();
    expect(player.press).not.toHaveBeenCalled();
  });

  it('leaves game keys alone in the pause menu but always releases on key up', () => {
    const player = keyPlayer({ loaded: true, playing: false });
    const down = key('Enter');
    handleKeyDown(player as unknown as Player, down);
    expect(down.defaultPrevented).toBe(false);
    expect(player.press).not.toHaveBeenCalled();
    const up = new KeyboardEvent('keyup', { code: 'Enter', cancelable: true });
    handleKeyUp(player as unknown as Player, up);
    expect(player.release).toHaveBeenCalledWith('Enter');
    expect(up.defaultPrevented).toBe(true);
    const other = new KeyboardEvent('keyup', { code: 'KeyQ', cancelable: true });
    handleKeyUp(player as unknown as Player, other);
    expect(player.release).toHaveBeenCalledTimes(1);
  });
});

describe('menu navigation', () => {
  beforeEach(() => {
    // The test document has no layout; elements under display:none have no box.
    vi.spyOn(Element.prototype, 'getClientRects').mockImplementation(function (this: Element) {
      for (let node: Element | null = this; node; node = node.parentElement) {
        if ((node as HTMLElement).style?.display === 'none') return [] as unknown as DOMRectList;
      }
      return [{}] as unknown as DOMRectList;
    });
    document.body.innerHTML = `
      <button id="outside">outside</button>
      <main>
        <button id="first">first</button>
        <button id="disabled" disabled>disabled</button>
        <select id="level"><option value="0">0</option><option value="5">5</option><option value="6">6</option></select>
        <details id="closed"><summary id="closed-summary">closed</summary><button id="inside">inside</button></details>
        <details open><summary id="open-summary">open</summary><button id="open-inside">open inside</button></details>
        <div inert><button id="inert">inert</button></div>
        <button id="gone" style="display:none">gone</button>
        <button id="invisible" style="visibility:hidden">invisible</button>
        <button id="last">last</button>
      </main>`;
  });

  afterEach(() => {
    vi.restoreAllMocks();
    document.body.innerHTML = '';
  });

  const ids = () => focusableControls().map((el) => el.id);
  const focus = (id: string) => (document.getElementById(id) as HTMLElement).focus();
  const active = () => (document.activeElement as HTMLElement).id;

  it('reaches only enabled, visible controls inside main, in document order', () => {
    expect(ids()).toEqual(['first', 'level', 'closed-summary', 'open-summary', 'open-inside', 'last']);
  });

  it('wraps at both ends and starts at the first control from outside', () => {
    focus('last');
    moveFocus(DOWN);
    expect(active()).toBe('first');
    moveFocus(UP);
    expect(active()).toBe('last');
    focus('outside');
    moveFocus(UP);
    expect(active()).toBe('first');
    moveFocus(RIGHT);
    expect(active()).toBe('level');
  });

  it('steps a focused select and sends change, also at the last option', () => {
    const select = document.getElementById('level') as HTMLSelectElement;
    const changes: string[] = [];
    document.body.addEventListener('change', (event) => changes.push((event.target as HTMLSelectElement).value));
    select.focus();
    moveFocus(RIGHT);
    moveFocus(RIGHT);
    moveFocus(RIGHT);
    moveFocus(LEFT);
    expect(changes).toEqual(['5', '6', '6', '5']);
    expect(active()).toBe('level');
    moveFocus(DOWN);
    expect(active()).toBe('closed-summary');
  });
});
