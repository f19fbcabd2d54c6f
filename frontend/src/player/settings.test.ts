import { afterEach, describe, expect, it, vi } from 'vitest';
import { controlHints, readSetting, storedStartingLives, writeSetting } from './settings';

describe('control hints', () => {
  it.each([
    ['MacIntel', '⌘S / ⌘L'],
    ['iPhone', '⌘S / ⌘L'],
    ['iPad', '⌘S / ⌘L'],
    ['Linux x86_64', 'Ctrl+S / Ctrl+L'],
    ['Win32', 'Ctrl+S / Ctrl+L'],
    ['', 'Ctrl+S / Ctrl+L'],
  ])('on %s save and load read %s', (platformName, keys) => {
    expect(controlHints(platformName).find((hint) => hint.action === 'Save / Load')?.keys).toBe(keys);
  });
});

describe('storage', () => {
  afterEach(() => {
    vi.restoreAllMocks();
    localStorage.clear();
  });

  it('treats a storage that refuses reads and writes as empty', () => {
    vi.spyOn(Storage.prototype, 'getItem').mockImplementation(() => {
      throw new Error('denied');
    });
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new Error('quota');
    });
    expect(() => writeSetting('starting-lives', '4')).not.toThrow();
    expect(readSetting('starting-lives')).toBeNull();
    expect(storedStartingLives()).toBe(0);
  });
});
