// Settings kept in local storage under plain keys, and the fixed lists the menus offer.

export const SETTING_KEYS = {
  scaling: 'display-scaling',
  displayMode: 'display-mode',
  startingLives: 'starting-lives',
  lastRomLocation: 'last-rom-location',
} as const;

/** Reads a stored text; null when absent or when storage cannot be read. */
export function readSetting(key: string): string | null {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

/** Stores a text; a storage that refuses the write is ignored. */
export function writeSetting(key: string, value: string): void {
  try {
    localStorage.setItem(key, value);
  } catch {
    // Settings are a convenience; the page works without them.
  }
}

/** The stored starting lives when they convert to an integer 0..9 (absent reads as 0), else null. */
export function storedStartingLives(): number | null {
  const lives = Number(readSetting(SETTING_KEYS.startingLives) ?? 0);
  return Number.isInteger(lives) && lives >= 0 && lives <= 9 ? lives : null;
}

export interface Level {
  id: number;
  label: string;
}

export const LEVELS: readonly Level[] = [
  { id: 0, label: '01 · Museum' },
  { id: 5, label: '02 · Warehouse' },
  { id: 6, label: '03 · Mansion' },
  { id: 10, label: '04 · Grounds' },
  { id: 11, label: '05 · Car chase' },
  { id: 12, label: '06 · Port' },
  { id: 14, label: '07 · Ship' },
  { id: 17, label: '08 · Town' },
  { id: 20, label: '09 · Rescue' },
  { id: 21, label: '10 · Condor' },
  { id: 22, label: '11 · Snow' },
  { id: 23, label: '12 · River' },
  { id: 24, label: '13 · Waterfall' },
  { id: 25, label: '14 · Caves' },
  { id: 29, label: '15 · Eclipse puzzle' },
  { id: 30, label: '16 · Temple' },
];

export function isLevel(id: number): boolean {
  return LEVELS.some((level) => level.id === id);
}

export interface ControlHint {
  action: string;
  keys: string;
}

/** "⌘" on Apple platforms, "Ctrl+" elsewhere. */
export function shortcutPrefix(platformName: string): string {
  return /Mac|iPhone|iPad/.test(platformName) ? '⌘' : 'Ctrl+';
}

export function controlHints(platformName: string): ControlHint[] {
  const prefix = shortcutPrefix(platformName);
  return [
    { action: 'Move', keys: '↑ ← ↓ →' },
    { action: 'A / B', keys: 'Z / X' },
    { action: 'Start / Select', keys: 'Enter / ⌫' },
    { action: 'Save / Load', keys: `${prefix}S / ${prefix}L` },
    { action: 'Menu', keys: 'Esc' },
    { action: 'Mute', keys: 'M' },
  ];
}

export const CONTROL_HINTS: ControlHint[] = controlHints(
  typeof navigator === 'undefined' ? '' : navigator.platform ?? '',
);

export const STARTING_LIVES_OPTIONS: readonly { value: number; label: string }[] = [
  { value: 0, label: 'Game default' },
  ...[1, 2, 3, 4, 5, 6, 7, 8, 9].map((n) => ({ value: n, label: String(n) })),
];

export const SCALING_OPTIONS = [
  { value: 'integer', label: 'Whole pixels' },
  { value: 'fit', label: 'Fit screen' },
] as const;
