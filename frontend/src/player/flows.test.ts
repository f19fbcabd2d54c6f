import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { FakeAudioContext, flush, makeFrame } from '../test/fakes';

vi.mock('../platform/host', () => ({
  invoke: vi.fn(),
  listen: vi.fn(async () => () => undefined),
  dialog: { open: vi.fn(), save: vi.fn() },
  fs: { stat: vi.fn(), readFile: vi.fn(), writeFile: vi.fn() },
}));

import { dialog, fs, invoke } from '../platform/host';
import { Player } from './player';

const invokeMock = vi.mocked(invoke);
const openMock = vi.mocked(dialog.open);
const saveMock = vi.mocked(dialog.save);
const statMock = vi.mocked(fs.stat);
const readMock = vi.mocked(fs.readFile);
const writeMock = vi.mocked(fs.writeFile);

type Handler = (args: unknown) => unknown;
let calls: { name: string; args: unknown }[] = [];

function route(handlers: Record<string, Handler>) {
  invokeMock.mockImplementation(async (name: string, args?: unknown) => {
    calls.push({ name, args });
    const handler = handlers[name];
    return handler ? handler(args) : null;
  });
}

const names = () => calls.map((c) => c.name).filter((n) => n !== 'tick' && n !== 'recent_available');
const file = (size: number) => ({ size, isFile: true, isDirectory: false, mtime: null });

function makePlayer() {
  const player = new Player(document.createElement('canvas'), () => undefined);
  return player;
}

async function playingPlayer(handlers: Record<string, Handler> = {}) {
  route({ tick: () => makeFrame(0), ...handlers });
  const player = makePlayer();
  player.update({ loaded: true, recent: true });
  await player.resume();
  return player;
}

beforeEach(() => {
  calls = [];
  vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockReturnValue(null);
  vi.stubGlobal('AudioContext', FakeAudioContext);
  localStorage.clear();
});

afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
  for (const mock of [invokeMock, openMock, saveMock, statMock, readMock, writeMock]) mock.mockReset();
});

describe('choosing a cartridge image', () => {
  it.each([1048575, 1048577])('refuses a %d-byte image before reading it', async (size) => {
    route({});
    openMock.mockResolvedValue('/roms/game.gbc');
    statMock.mockResolvedValue(file(size));
    const player = makePlayer();
    await player.choose();
    expect(readMock).not.toHaveBeenCalled();
    expect(names()).toEqual([]);
    expect(player.state).toMatchObject({
      busy: false,
      loaded: false,
      message: 'Error: Choose the 1 MiB Europe edition of Dorvex: Orlanthe.',
      error: true,
    });
  });

  it('loads, remembers the path and plays when the shell has nothing to report', async () => {
    route({ load_rom: () => '', tick: () => makeFrame(0) });
    localStorage.setItem('last-rom-location', '/home/me/old.gbc');
    openMock.mockResolvedValue('/home/me/game.gbc');
    statMock.mockResolvedValue(file(1048576));
    const image = new Uint8Array(1048576);
    readMock.mockResolvedValue(image);
    const player = makePlayer();
    player.update({ startingLives: 4 });
    await player.choose();
    expect(openMock).toHaveBeenCalledWith({
      title: 'Choose your Dorvex ROM',
      defaultPath: '/home/me/old.gbc',
      filters: [{ name: 'Game Boy ROM', extensions: ['gbc', 'gb'] }],
    });
    expect(names()).toEqual(['set_starting_lives', 'load_rom']);
    expect(calls.find((c) => c.name === 'set_starting_lives')?.args).toEqual({ lives: 4, applyCurrent: false });
    expect(calls.find((c) => c.name === 'load_rom')?.args).toBe(image);
    expect(localStorage.getItem('last-rom-location')).toBe('/home/me/game.gbc');
    expect(player.state).toMatchObject({ loaded: true, recent: true, busy: false, playing: true, message: '' });
    await player.pause();
  });

  it('shows a recovery note as an error and waits for Resume', async () => {
    const note = 'Recovered your progress from an earlier valid save. Damaged files were preserved.';
    route({ load_rom: () => note });
    openMock.mockResolvedValue('/roms/game.gbc');
    statMock.mockResolvedValue(file(1048576));
    readMock.mockResolvedValue(new Uint8Array(1048576));
    const player = makePlayer();
    await player.choose();
    expect(player.state).toMatchObject({ loaded: true, playing: false, message: note, error: true });
  });

  it('does not offer a stored path that is not absolute', async () => {
    route({});
    localStorage.setItem('last-rom-location', 'C:\\roms\\game.gbc');
    openMock.mockResolvedValue(null);
    const player = makePlayer();
    await player.choose();
    expect(openMock.mock.calls[0][0]).not.toHaveProperty('defaultPath');
    expect(player.state).toMatchObject({ busy: false, message: '', error: false, loaded: false });
  });

  it('shows the shell text unchanged when the image is refused, and plays on if it was playing', async () => {
    const player = await playingPlayer({
      load_rom: () => Promise.reject('This ROM does not match Dorvex: Orlanthe, Europe En/Fr/De.'),
    });
    openMock.mockResolvedValue('/roms/other.gbc');
    statMock.mockResolvedValue(file(1048576));
    readMock.mockResolvedValue(new Uint8Array(1048576));
    await player.choose();
    expect(player.state).toMatchObject({
      message: 'This ROM does not match Dorvex: Orlanthe, Europe En/Fr/De.',
      error: true,
      busy: false,
      playing: true,
    });
    await player.pause();
  });

  it('Play without a stored image picks one and starts the level, hiding the load answer', async () => {
    route({ load_rom: () => 'Some recovery note.', tick: () => makeFrame(0) });
    openMock.mockResolvedValue('/roms/game.gbc');
    statMock.mockResolvedValue(file(1048576));
    readMock.mockResolvedValue(new Uint8Array(1048576));
    const player = makePlayer();
    player.selectLevel(21);
    await player.startLevel();
    expect(names()).toEqual(['set_starting_lives', 'load_rom', 'start_level']);
    expect(calls.find((c) => c.name === 'start_level')?.args).toEqual({ scene: 21 });
    expect(player.state).toMatchObject({ loaded: true, playing: true, message: '', error: false });
    await player.pause();
  });

  it('keeps the screen when the level fails after a good load', async () => {
    route({ load_rom: () => '', start_level: () => Promise.reject('Could not start this level. Your previous progress is preserved.') });
    openMock.mockResolvedValue('/roms/game.gbc');
    statMock.mockResolvedValue(file(1048576));
    readMock.mockResolvedValue(new Uint8Array(1048576));
    const player = makePlayer();
    await player.choose(5);
    expect(player.state).toMatchObject({
      loaded: false,
      recent: true,
      busy: false,
      message: 'Could not start this level. Your previous progress is preserved.',
      error: true,
    });
    expect(localStorage.getItem('last-rom-location')).toBe('/roms/game.gbc');
  });
});

describe('reopening and levels', () => {
  it('Continue sends the lives first, then plays', async () => {
    route({ load_recent: () => '', tick: () => makeFrame(0) });
    const player = makePlayer();
    player.update({ recent: true, startingLives: 2 });
    await player.openRecent();
    expect(names()).toEqual(['set_starting_lives', 'load_recent']);
    expect(player.state).toMatchObject({ loaded: true, playing: true, busy: false });
    await player.pause();
  });

  it('Continue failing stays on the main menu with the text', async () => {
    route({ load_recent: () => Promise.reject('The last ROM is unavailable. Please choose it again.') });
    const player = makePlayer();
    player.update({ recent: true });
    await player.openRecent();
    expect(player.state).toMatchObject({
      loaded: false,
      busy: false,
      message: 'The last ROM is unavailable. Please choose it again.',
      error: true,
    });
  });

  it('Restart run starts the first level', async () => {
    route({ tick: () => makeFrame(0) });
    const player = makePlayer();
    player.update({ recent: true });
    player.selectLevel(30);
    await player.restartRun();
    expect(calls.find((c) => c.name === 'start_level')?.args).toEqual({ scene: 0 });
    expect(player.state).toMatchObject({ selectedLevel: 0, loaded: true, playing: true });
    await player.pause();
  });

  it('shows "Starting level…" while the level starts', async () => {
    let finish: () => void = () => undefined;
    route({ start_level: () => new Promise<null>((resolve) => (finish = () => resolve(null))) });
    const player = makePlayer();
    player.update({ recent: true });
    const started = player.startLevel();
    await flush();
    expect(player.state).toMatchObject({ busy: true, message: 'Starting level…' });
    finish();
    await started;
    expect(player.state.busy).toBe(false);
    await player.pause();
  });
});

describe('saves', () => {
  it('a manual save says so for 2 s unless another message replaced it', async () => {
    vi.useFakeTimers();
    const player = await playingPlayer();
    await player.save();
    expect(calls.find((c) => c.name === 'save_game')?.args).toEqual({ automatic: false });
    expect(player.state).toMatchObject({ message: 'State saved.', playing: true });
    await vi.advanceTimersByTimeAsync(2000);
    expect(player.state.message).toBe('');
    await player.save();
    player.message('Lives set to 3.');
    await vi.advanceTimersByTimeAsync(2000);
    expect(player.state.message).toBe('Lives set to 3.');
    await player.pause();
  });

  it('a failed save pauses and shows the text', async () => {
    const player = await playingPlayer({ save_game: () => Promise.reject('Could not write the save.') });
    await player.save(true);
    expect(player.state).toMatchObject({ playing: false, message: 'Could not write the save.', error: true });
  });

  it('does nothing without a game or while busy', async () => {
    route({});
    const player = makePlayer();
    await player.save();
    await player.restore();
    await player.transferSave(true);
    player.update({ loaded: true, busy: true });
    await player.save();
    await player.restore();
    await player.mainMenu();
    await player.choose();
    expect(names()).toEqual([]);
    expect(openMock).not.toHaveBeenCalled();
  });

  it('restore from the shortcut plays on; a note is plain, a failure an error', async () => {
    const player = await playingPlayer({ restore_game: () => 'Recovered the previous manual save.' });
    await player.restore();
    expect(player.state).toMatchObject({
      playing: true,
      busy: false,
      message: 'Recovered the previous manual save.',
      error: false,
    });
    await player.pause();
    route({ restore_game: () => Promise.reject('No valid manual save is available. Current progress is unchanged.') });
    await player.restore();
    expect(player.state).toMatchObject({
      playing: false,
      message: 'No valid manual save is available. Current progress is unchanged.',
      error: true,
    });
  });

  it.each([
    [1048576, 'Save imported. Choose Resume to play.', false, ['import_save']],
    [1048577, 'Error: This save file is too large.', true, []],
  ])('import of %d bytes', async (size, message, error, commands) => {
    const player = await playingPlayer();
    calls = [];
    openMock.mockResolvedValue('/saves/a.dorvexsave');
    statMock.mockResolvedValue(file(size));
    readMock.mockResolvedValue(new Uint8Array(size));
    await player.transferSave(true);
    expect(openMock).toHaveBeenCalledWith({ filters: [{ name: 'Dorvex save', extensions: ['dorvexsave'] }] });
    expect(names()).toEqual(commands);
    expect(readMock).toHaveBeenCalledTimes(commands.length);
    expect(player.state).toMatchObject({ message, error, busy: false, playing: false });
  });

  it('export writes the shell bytes to the picked path', async () => {
    const container = Uint8Array.from([0x44, 0x56, 0x53, 0x54, 1, 2, 3]);
    const player = await playingPlayer({ export_save: () => container });
    saveMock.mockResolvedValue('/saves/mine.dorvexsave');
    await player.transferSave(false);
    expect(saveMock).toHaveBeenCalledWith({
      defaultPath: 'dorvex.dorvexsave',
      filters: [{ name: 'Dorvex save', extensions: ['dorvexsave'] }],
    });
    expect(writeMock).toHaveBeenCalledWith('/saves/mine.dorvexsave', container);
    expect(player.state).toMatchObject({ message: 'Save exported.', busy: false, playing: false });
  });

  it('a cancelled export leaves things quiet and not busy', async () => {
    const player = await playingPlayer();
    saveMock.mockResolvedValue(null);
    await player.transferSave(false);
    expect(names()).not.toContain('export_save');
    expect(player.state).toMatchObject({ message: '', busy: false });
  });

  it('main menu autosaves, and stays paused with the text when that fails', async () => {
    const player = await playingPlayer({ save_game: () => Promise.reject('Save directory missing') });
    await player.mainMenu();
    expect(calls.find((c) => c.name === 'save_game')?.args).toEqual({ automatic: true });
    expect(player.state).toMatchObject({ loaded: true, playing: false, busy: false, message: 'Save directory missing', error: true });
    route({ save_game: () => null });
    await player.mainMenu();
    expect(player.state).toMatchObject({ loaded: false, recent: true, busy: false, message: '', error: false });
    expect(names()).not.toContain('unload_rom');
  });

  it('reportError pauses and marks the text as an error, even while busy', async () => {
    const player = await playingPlayer();
    player.update({ busy: true });
    player.reportError('Could not write');
    await flush();
    expect(player.state).toMatchObject({ playing: false, message: 'Could not write', error: true });
  });
});

describe('tear-down', () => {
  it('stops the loop, closes audio and unloads', async () => {
    const player = await playingPlayer({ tick: () => makeFrame(0) });
    const audio = player.audio as unknown as FakeAudioContext;
    await player.dispose();
    expect(player.state.playing).toBe(false);
    expect(audio.state).toBe('closed');
    expect(names().at(-1)).toBe('unload_rom');
  });
});
