// The Player: owns the display, the audio graph and the held input, runs the
// frame loop, and carries every user operation. The views only render its state.
import { dialog, fs, invoke } from '../platform/host';
import {
  Display,
  DisplayMode,
  ScalingMode,
  storedDisplayMode,
  storedScalingMode,
} from './display';
import { FRAME_MS, SAMPLES_OFFSET, answerBytes, checkFrame, failureText, framePicture } from './frame';
import { SETTING_KEYS, isLevel, readSetting, storedStartingLives, writeSetting } from './settings';

export interface PlayerState {
  loaded: boolean;
  recent: boolean;
  playing: boolean;
  busy: boolean;
  muted: boolean;
  controllerConnected: boolean;
  startingLives: number;
  selectedLevel: number;
  displayMode: DisplayMode;
  scalingMode: ScalingMode;
  shadersSupported: boolean;
  message: string;
  error: boolean;
}

export const DEFAULT_STATE: PlayerState = Object.freeze({
  loaded: false,
  recent: false,
  playing: false,
  busy: false,
  muted: false,
  controllerConnected: false,
  startingLives: 0,
  selectedLevel: 0,
  displayMode: 'original',
  scalingMode: 'integer',
  shadersSupported: true,
  message: '',
  error: false,
});

export const SAMPLE_RATE = 44100;
export const GAIN = 0.65;
export const START_MARGIN_S = 0.045;
export const MAX_LEAD_S = 0.25;
export const ROM_SIZE = 1048576;
export const MAX_SAVE_SIZE = 1048576;

export const MESSAGES = {
  audioUnavailable: 'Audio is unavailable. You can still play.',
  controllerLost: 'Controller disconnected. Reconnect it or use the on-screen controls.',
  startingLevel: 'Starting level…',
  stateSaved: 'State saved.',
  saveImported: 'Save imported. Choose Resume to play.',
  saveExported: 'Save exported.',
  livesDefault: 'Game default applies to the next new game.',
  romSize: 'Choose the 1 MiB Europe edition of Dorvex: Orlanthe.',
  saveTooLarge: 'This save file is too large.',
} as const;

const ROM_FILTERS = [{ name: 'Game Boy ROM', extensions: ['gbc', 'gb'] }];
const SAVE_FILTERS = [{ name: 'Dorvex save', extensions: ['dorvexsave'] }];

function textAnswer(answer: unknown): string {
  return typeof answer === 'string' ? answer : '';
}

export class Player {
  readonly canvas: HTMLCanvasElement;
  private readonly changed: (state: PlayerState) => void;
  state: PlayerState = DEFAULT_STATE;
  held = new Map<string, number>();
  generation = 0;
  inFlight: Promise<void> | null = null;
  deadline = 0;
  audio: AudioContext | null = null;
  gain: GainNode | null = null;
  audioTime = 0;
  sources = new Set<AudioBufferSourceNode>();
  display: Display;
  private timer: ReturnType<typeof setTimeout> | null = null;

  constructor(canvas: HTMLCanvasElement, changed: (state: PlayerState) => void) {
    this.canvas = canvas;
    this.changed = changed;
    this.display = new Display(canvas);
    const supported = this.display.supported;
    this.update({ shadersSupported: supported });
    const mode = supported ? storedDisplayMode() : 'original';
    this.display.setMode(mode);
    this.update({ displayMode: mode, scalingMode: storedScalingMode() });
    const lives = storedStartingLives();
    if (lives !== null) this.update({ startingLives: lives });
    invoke('recent_available').then(
      (answer) => this.update({ recent: answer === true }),
      () => undefined,
    );
  }

  update(partial: Partial<PlayerState>): void {
    this.state = { ...this.state, ...partial };
    this.changed(this.state);
  }

  message(text: string, isError = false): void {
    this.update({ message: text, error: isError });
  }

  // ---- frame loop ----

  async resume(): Promise<void> {
    const { loaded, busy, playing } = this.state;
    if (!loaded || busy || playing) return;
    await this.ensureAudio();
    this.deadline = performance.now();
    this.generation += 1;
    this.update({ playing: true });
    this.canvas.focus();
    this.schedule(this.generation);
  }

  schedule(g: number): void {
    if (!this.state.playing || g !== this.generation) return;
    const trip = this.frame(g);
    this.inFlight = trip;
    void trip.then(() => {
      if (this.inFlight === trip) this.inFlight = null;
      if (!this.state.playing || g !== this.generation) return;
      this.deadline += FRAME_MS;
      const now = performance.now();
      if (this.deadline < now - 3 * FRAME_MS) this.deadline = now;
      this.timer = setTimeout(() => {
        this.timer = null;
        this.schedule(g);
      }, Math.max(0, this.deadline - now));
    });
  }

  async frame(g: number): Promise<void> {
    if (!this.state.playing || g !== this.generation) return;
    const buttons = this.buttons();
    try {
      const answer = await invoke('tick', { buttons });
      if (!this.state.playing || g !== this.generation) return;
      const bytes = answerBytes(answer);
      const samples = checkFrame(bytes);
      this.display.render(framePicture(bytes));
      this.queueAudio(bytes, samples);
    } catch (err) {
      // A failure that belongs to an ended loop is dropped with its answer.
      if (g !== this.generation) return;
      this.generation += 1;
      this.clearInput();
      this.clearAudio();
      this.update({ playing: false, message: failureText(err), error: true });
    }
  }

  async pause(): Promise<void> {
    this.generation += 1;
    if (this.timer !== null) {
      clearTimeout(this.timer);
      this.timer = null;
    }
    this.clearInput();
    this.clearAudio();
    if (this.state.playing) this.update({ playing: false });
    if (this.inFlight) await this.inFlight;
  }

  async togglePause(): Promise<void> {
    if (this.state.busy) return;
    if (this.state.playing) await this.pause();
    else await this.resume();
  }

  async dispose(): Promise<void> {
    await this.pause();
    this.display.dispose();
    if (this.audio) {
      try {
        await this.audio.close();
      } catch {
        // Already closed.
      }
    }
    try {
      await invoke('unload_rom');
    } catch {
      // The page is going away; there is nobody left to tell.
    }
  }

  // ---- audio ----

  async ensureAudio(): Promise<void> {
    try {
      if (!this.audio) {
        const Context =
          window.AudioContext ?? (window as unknown as { webkitAudioContext?: typeof AudioContext }).webkitAudioContext;
        const audio = new Context({ sampleRate: SAMPLE_RATE });
        const gain = audio.createGain();
        gain.gain.value = this.state.muted ? 0 : GAIN;
        gain.connect(audio.destination);
        this.audio = audio;
        this.gain = gain;
      }
      await this.audio.resume();
    } catch {
      this.message(MESSAGES.audioUnavailable);
    }
  }

  queueAudio(bytes: Uint8Array, samples: number): void {
    const audio = this.audio;
    const gain = this.gain;
    if (!audio || audio.state !== 'running' || !gain || samples === 0 || this.state.muted) return;
    const buffer = audio.createBuffer(2, samples, SAMPLE_RATE);
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    for (let channel = 0; channel < 2; channel++) {
      const data = buffer.getChannelData(channel);
      for (let i = 0; i < samples; i++) {
        data[i] = view.getInt16(SAMPLES_OFFSET + 4 * i + 2 * channel, true) / 32768;
      }
    }
    const now = audio.currentTime;
    if (this.audioTime < now || this.audioTime > now + MAX_LEAD_S) this.audioTime = now + START_MARGIN_S;
    const source = audio.createBufferSource();
    source.buffer = buffer;
    source.connect(gain);
    this.sources.add(source);
    source.onended = () => {
      this.sources.delete(source);
    };
    source.start(this.audioTime);
    this.audioTime += buffer.duration;
  }

  clearAudio(): void {
    for (const source of this.sources) {
      try {
        source.stop();
      } catch {
        // Already ended.
      }
    }
    this.sources.clear();
    this.audioTime = 0;
  }

  async toggleSound(): Promise<void> {
    this.update({ muted: !this.state.muted });
    this.clearAudio();
    await this.ensureAudio();
    if (this.gain) this.gain.gain.value = this.state.muted ? 0 : GAIN;
  }

  // ---- input ----

  press(source: string, bits: number): void {
    if (!this.state.playing) return;
    this.held.set(source, bits);
  }

  release(source: string): void {
    this.held.delete(source);
  }

  clearInput(): void {
    this.held.clear();
  }

  /** The button byte a tick sends now. */
  buttons(): number {
    let buttons = 0;
    for (const bits of this.held.values()) buttons |= bits;
    return buttons;
  }

  setControllerConnected(connected: boolean): void {
    if (this.state.controllerConnected === connected) return;
    this.update({ controllerConnected: connected });
    if (!connected && this.state.playing) {
      void this.pause();
      this.message(MESSAGES.controllerLost);
    }
  }

  // ---- settings ----

  async setStartingLives(lives: number): Promise<void> {
    try {
      await invoke('set_starting_lives', { lives, applyCurrent: true });
    } catch (err) {
      this.message(failureText(err), true);
      return;
    }
    this.update({ startingLives: lives });
    writeSetting(SETTING_KEYS.startingLives, String(lives));
    this.message(lives === 0 ? MESSAGES.livesDefault : `Lives set to ${lives}.`);
  }

  setScalingMode(mode: ScalingMode): void {
    this.display.setScaling(mode);
    this.update({ scalingMode: mode });
    writeSetting(SETTING_KEYS.scaling, mode);
  }

  setDisplayMode(mode: DisplayMode): void {
    this.display.setMode(mode);
    this.update({ displayMode: mode });
    writeSetting(SETTING_KEYS.displayMode, mode);
  }

  selectLevel(id: number): void {
    if (this.state.busy || !isLevel(id)) return;
    this.update({ selectedLevel: id });
  }

  // ---- game flows ----

  lastLocation(): string | null {
    return readSetting(SETTING_KEYS.lastRomLocation);
  }

  async choose(level?: number): Promise<void> {
    if (this.state.busy) return;
    const wasPlaying = this.state.playing;
    await this.pause();
    this.update({ busy: true, message: '', error: false });
    await this.ensureAudio();
    let path: string | null;
    try {
      const last = this.lastLocation();
      path = await dialog.open({
        title: 'Choose your Dorvex ROM',
        ...(last !== null && last.startsWith('/') ? { defaultPath: last } : {}),
        filters: ROM_FILTERS,
      });
    } catch (err) {
      this.update({ busy: false, message: failureText(err), error: true });
      if (wasPlaying) await this.resume();
      return;
    }
    if (!path) {
      this.update({ busy: false });
      if (wasPlaying) await this.resume();
      return;
    }
    const withLevel = level !== undefined;
    let note = '';
    try {
      const info = await fs.stat(path);
      if (info.size !== ROM_SIZE) throw new Error(MESSAGES.romSize);
      const bytes = await fs.readFile(path);
      await invoke('set_starting_lives', { lives: this.state.startingLives, applyCurrent: false });
      note = textAnswer(await invoke('load_rom', bytes));
      this.update({ recent: true });
      writeSetting(SETTING_KEYS.lastRomLocation, path);
      if (withLevel) {
        this.message(MESSAGES.startingLevel);
        await invoke('start_level', { scene: level });
      }
      this.display.clear();
      this.update({
        loaded: true,
        recent: true,
        busy: false,
        message: withLevel ? '' : note,
        error: !withLevel && note !== '',
      });
    } catch (err) {
      this.update({ busy: false, message: failureText(err), error: true });
      if (wasPlaying) await this.resume();
      return;
    }
    if (withLevel || note === '') await this.resume();
  }

  async openRecent(): Promise<void> {
    if (this.state.busy) return;
    await this.pause();
    this.update({ busy: true, message: '', error: false });
    await this.ensureAudio();
    let note: string;
    try {
      await invoke('set_starting_lives', { lives: this.state.startingLives, applyCurrent: false });
      note = textAnswer(await invoke('load_recent'));
      this.display.clear();
      this.update({ loaded: true, busy: false, message: note, error: note !== '' });
    } catch (err) {
      this.update({ busy: false, message: failureText(err), error: true });
      return;
    }
    if (note === '') await this.resume();
  }

  async startLevel(): Promise<void> {
    if (this.state.busy) return;
    if (!this.state.recent) {
      await this.choose(this.state.selectedLevel);
      return;
    }
    await this.pause();
    this.update({ busy: true, message: MESSAGES.startingLevel, error: false });
    await this.ensureAudio();
    try {
      await invoke('set_starting_lives', { lives: this.state.startingLives, applyCurrent: false });
      await invoke('start_level', { scene: this.state.selectedLevel });
      this.display.clear();
      this.update({ loaded: true, busy: false, message: '', error: false });
    } catch (err) {
      this.update({ busy: false, message: failureText(err), error: true });
      return;
    }
    await this.resume();
  }

  async restartRun(): Promise<void> {
    if (this.state.busy) return;
    this.selectLevel(0);
    await this.startLevel();
  }

  async mainMenu(): Promise<void> {
    if (this.state.busy) return;
    await this.pause();
    this.update({ busy: true });
    try {
      await invoke('save_game', { automatic: true });
      this.update({ loaded: false, recent: true, message: '', error: false });
    } catch (err) {
      this.message(failureText(err), true);
    } finally {
      this.update({ busy: false });
    }
  }

  async save(automatic = false): Promise<void> {
    if (!this.state.loaded || this.state.busy) return;
    try {
      await invoke('save_game', { automatic });
    } catch (err) {
      this.reportError(failureText(err));
      return;
    }
    if (!automatic) {
      this.message(MESSAGES.stateSaved);
      setTimeout(() => {
        if (this.state.message === MESSAGES.stateSaved) this.message('');
      }, 2000);
    }
  }

  async restore(): Promise<void> {
    if (!this.state.loaded || this.state.busy) return;
    const wasPlaying = this.state.playing;
    await this.pause();
    this.update({ busy: true });
    let note: string;
    try {
      note = textAnswer(await invoke('restore_game'));
    } catch (err) {
      this.update({ busy: false, message: failureText(err), error: true });
      return;
    }
    this.clearAudio();
    this.update({ busy: false, message: note, error: false });
    if (wasPlaying) await this.resume();
  }

  async transferSave(isImport: boolean): Promise<void> {
    if (!this.state.loaded || this.state.busy) return;
    await this.pause();
    this.update({ busy: true, message: '', error: false });
    try {
      if (isImport) {
        const path = await dialog.open({ filters: SAVE_FILTERS });
        if (!path) return;
        const info = await fs.stat(path);
        if (info.size > MAX_SAVE_SIZE) throw new Error(MESSAGES.saveTooLarge);
        const bytes = await fs.readFile(path);
        await invoke('import_save', bytes);
        this.message(MESSAGES.saveImported);
      } else {
        const path = await dialog.save({ defaultPath: 'dorvex.dorvexsave', filters: SAVE_FILTERS });
        if (!path) return;
        const bytes = answerBytes(await invoke('export_save'));
        await fs.writeFile(path, bytes);
        this.message(MESSAGES.saveExported);
      }
    } catch (err) {
      this.message(failureText(err), true);
    } finally {
      this.update({ busy: false });
    }
  }

  reportError(text: string): void {
    void this.pause();
    this.message(text, true);
  }
}
