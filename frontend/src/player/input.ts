// Keyboard, controller and menu navigation. Every source records its own button
// bits in the Player's held map; a tick sends the OR of all of them.
import type { Player } from './player';

export const RIGHT = 1;
export const LEFT = 2;
export const UP = 4;
export const DOWN = 8;
export const BUTTON_A = 16;
export const BUTTON_B = 32;
export const SELECT = 64;
export const START = 128;

/** Physical key code to button bits. */
export const KEY_BUTTONS: Readonly<Record<string, number>> = Object.freeze({
  ArrowRight: RIGHT,
  ArrowLeft: LEFT,
  ArrowUp: UP,
  ArrowDown: DOWN,
  KeyZ: BUTTON_A,
  KeyX: BUTTON_B,
  Backspace: SELECT,
  Enter: START,
});

function keyBits(code: string): number | undefined {
  return Object.prototype.hasOwnProperty.call(KEY_BUTTONS, code) ? KEY_BUTTONS[code] : undefined;
}

export function handleKeyDown(player: Player, event: KeyboardEvent): void {
  const { loaded, busy, playing } = player.state;
  if (!loaded || busy) return;
  const command = event.metaKey || event.ctrlKey;
  if (command && event.code === 'KeyS') {
    event.preventDefault();
    if (!event.repeat) void player.save();
    return;
  }
  if (command && event.code === 'KeyL') {
    event.preventDefault();
    if (!event.repeat) void player.restore();
    return;
  }
  if (event.metaKey || event.ctrlKey || event.altKey) return;
  if (event.code === 'Escape') {
    event.preventDefault();
    if (!event.repeat) void player.togglePause();
    return;
  }
  if (event.code === 'KeyM') {
    event.preventDefault();
    if (!event.repeat) void player.toggleSound();
    return;
  }
  const bits = keyBits(event.code);
  if (bits !== undefined && playing) {
    event.preventDefault();
    player.press(event.code, bits);
  }
}

export function handleKeyUp(player: Player, event: KeyboardEvent): void {
  if (keyBits(event.code) === undefined) return;
  player.release(event.code);
  if (player.state.loaded) event.preventDefault();
}

// ---- controller ----

export interface PadButton {
  pressed: boolean;
  value: number;
}

export interface Pad {
  index: number;
  id: string;
  connected: boolean;
  mapping: string;
  buttons: readonly PadButton[];
  axes: readonly number[];
}

export interface PadFlags {
  menu: boolean;
  confirm: boolean;
  back: boolean;
}

export interface PadReading extends PadFlags {
  buttons: number;
}

const STICK = 0.35;

/** Button bits and menu flags of a standard-mapping pad. */
export function gamepadButtons(pad: Pad): PadReading {
  const pressed = (i: number) => {
    const button = pad.buttons?.[i];
    return !!button && (button.pressed || button.value > 0.5);
  };
  const axis = (i: number) => pad.axes?.[i] ?? 0;
  let bits = 0;
  if (pressed(15) || axis(0) > STICK) bits |= RIGHT;
  if (pressed(14) || axis(0) < -STICK) bits |= LEFT;
  if (pressed(12) || axis(1) < -STICK) bits |= UP;
  if (pressed(13) || axis(1) > STICK) bits |= DOWN;
  if (pressed(0)) bits |= BUTTON_A;
  if (pressed(1)) bits |= BUTTON_B;
  if (pressed(8)) bits |= SELECT;
  if (pressed(9)) bits |= START;
  if ((bits & (RIGHT | LEFT)) === (RIGHT | LEFT)) bits &= ~(RIGHT | LEFT);
  if ((bits & (UP | DOWN)) === (UP | DOWN)) bits &= ~(UP | DOWN);
  return { buttons: bits, menu: pressed(4), confirm: pressed(0), back: pressed(1) };
}

export interface PadSample extends PadReading {
  connected: boolean;
  disconnected: boolean;
}

/** Follows one pad across polls and turns its menu flags into rising edges. */
export class GamepadReader {
  key: string | null = null;
  previous: PadFlags = { menu: false, confirm: false, back: false };

  sample(pads: readonly (Pad | null | undefined)[]): PadSample {
    const candidates = pads.filter((pad): pad is Pad => !!pad && pad.connected && pad.mapping === 'standard');
    const keyOf = (pad: Pad) => `${pad.index}:${pad.id}`;
    const pad = candidates.find((candidate) => keyOf(candidate) === this.key) ?? candidates[0] ?? null;
    const key = pad ? keyOf(pad) : null;
    const changed = key !== this.key;
    const disconnected = this.key !== null && changed;
    const current = pad ? gamepadButtons(pad) : { buttons: 0, menu: false, confirm: false, back: false };
    const edge = (flag: keyof PadFlags) => !changed && current[flag] && !this.previous[flag];
    const result: PadSample = {
      connected: pad !== null,
      disconnected,
      buttons: current.buttons,
      menu: edge('menu'),
      confirm: edge('confirm'),
      back: edge('back'),
    };
    this.key = key;
    this.previous = { menu: current.menu, confirm: current.confirm, back: current.back };
    return result;
  }
}

export const REPEAT_FIRST_MS = 350;
export const REPEAT_NEXT_MS = 120;

export interface GamepadEnvironment {
  pads(): readonly (Pad | null | undefined)[];
  hidden(): boolean;
  moveFocus(direction: number): void;
  controls(): HTMLElement[];
  activeElement(): Element | null;
}

type LoopPlayer = Pick<
  Player,
  'state' | 'setControllerConnected' | 'release' | 'press' | 'togglePause' | 'resume'
>;

/**
 * The controller loop's work for one animation frame, with its own memory of the
 * held direction, the repeat time and the buttons kept from the game.
 */
export class GamepadStepper {
  readonly reader = new GamepadReader();
  lastDirection = 0;
  nextRepeat = 0;
  masked = 0;
  focused: boolean;

  constructor(
    private readonly player: LoopPlayer,
    private readonly env: GamepadEnvironment,
    focused: boolean,
  ) {
    this.focused = focused;
  }

  step(t: number): void {
    const { player, env } = this;
    let pads: readonly (Pad | null | undefined)[] = [];
    try {
      pads = env.pads();
    } catch {
      pads = [];
    }
    const s = this.reader.sample(pads);
    if (s.disconnected) player.setControllerConnected(false);
    player.setControllerConnected(s.connected);
    player.release('controller');
    const state = player.state;
    if (env.hidden() || !this.focused || state.busy || s.disconnected) {
      this.lastDirection = 0;
    } else if (s.menu && state.loaded) {
      void player.togglePause();
      this.lastDirection = 0;
    } else if (state.playing) {
      this.masked &= s.buttons;
      player.press('controller', s.buttons & ~this.masked);
      this.lastDirection = 0;
    } else {
      const direction = [UP, DOWN, LEFT, RIGHT].find((bit) => (s.buttons & bit) !== 0) ?? 0;
      if (direction !== 0 && (direction !== this.lastDirection || t >= this.nextRepeat)) {
        env.moveFocus(direction);
        this.nextRepeat = t + (direction !== this.lastDirection ? REPEAT_FIRST_MS : REPEAT_NEXT_MS);
      }
      this.lastDirection = direction;
      if (s.back && state.loaded) {
        this.masked = s.buttons;
        void player.resume();
      } else if (s.confirm) {
        this.masked = s.buttons;
        const controls = env.controls();
        const active = env.activeElement();
        const target = controls.find((control) => control === active) ?? controls[0];
        if (target) {
          if (target instanceof HTMLSelectElement) target.focus();
          else target.click();
        }
      }
    }
  }
}

function readPads(): readonly (Pad | null)[] {
  if (typeof navigator.getGamepads !== 'function') return [];
  return Array.from(navigator.getGamepads() as unknown as ArrayLike<Pad | null>);
}

/** Polls the controller on every animation frame; returns the function that stops it. */
export function startGamepadLoop(player: Player): () => void {
  const stepper = new GamepadStepper(
    player,
    {
      pads: readPads,
      hidden: () => document.hidden,
      moveFocus,
      controls: focusableControls,
      activeElement: () => document.activeElement,
    },
    document.hasFocus(),
  );
  const onFocus = () => {
    stepper.focused = true;
  };
  const onBlur = () => {
    stepper.focused = false;
    player.release('controller');
    if (player.state.playing) void player.togglePause();
  };
  window.addEventListener('focus', onFocus);
  window.addEventListener('blur', onBlur);
  let handle = 0;
  const frame = (t: number) => {
    stepper.step(t);
    handle = requestAnimationFrame(frame);
  };
  handle = requestAnimationFrame(frame);
  return () => {
    cancelAnimationFrame(handle);
    player.release('controller');
    window.removeEventListener('focus', onFocus);
    window.removeEventListener('blur', onBlur);
  };
}

// ---- menu navigation ----

const CONTROL_SELECTOR = 'main button:not(:disabled), main select:not(:disabled), main summary';

/** The controls that menu navigation can reach, in document order. */
export function focusableControls(root: ParentNode = document): HTMLElement[] {
  return Array.from(root.querySelectorAll<HTMLElement>(CONTROL_SELECTOR)).filter((element) => {
    if (element.closest('[inert]')) return false;
    if (element.getClientRects().length === 0) return false;
    if (getComputedStyle(element).visibility === 'hidden') return false;
    for (let node = element.parentElement; node; node = node.parentElement) {
      if (node instanceof HTMLDetailsElement && !node.open) {
        const isOwnSummary = element.tagName === 'SUMMARY' && element.parentElement === node;
        if (!isOwnSummary) return false;
      }
    }
    return true;
  });
}

/** Moves the focus one step, or steps a focused select's option for Left and Right. */
export function moveFocus(direction: number): void {
  const controls = focusableControls();
  if (controls.length === 0) return;
  const active = document.activeElement;
  if (active instanceof HTMLSelectElement && (direction === RIGHT || direction === LEFT)) {
    const last = active.options.length - 1;
    const index = Math.min(last, Math.max(0, active.selectedIndex + (direction === RIGHT ? 1 : -1)));
    active.selectedIndex = index;
    active.dispatchEvent(new Event('change', { bubbles: true }));
    return;
  }
  const step = direction === UP || direction === LEFT ? -1 : 1;
  const position = controls.indexOf(active as HTMLElement);
  const count = controls.length;
  const target = position < 0 ? controls[0] : controls[(position + step + count) % count];
  target.focus();
  target.scrollIntoView?.({ block: 'nearest', inline: 'nearest' });
}
