// Test doubles shared by the unit tests: tick answers, a Web Audio stand-in and
// a controllable pad.
import { vi } from 'vitest';
import type { Pad } from '../player/input';

export function makeFrame(samples: number, length = 92168 + 4 * samples): Uint8Array {
  const bytes = new Uint8Array(length);
  if (length >= 4) new DataView(bytes.buffer).setUint32(0, samples, true);
  return bytes;
}

export class FakeBuffer {
  channels: Float32Array[];
  constructor(
    readonly numberOfChannels: number,
    readonly length: number,
    readonly sampleRate: number,
  ) {
    this.channels = Array.from({ length: numberOfChannels }, () => new Float32Array(length));
  }
  get duration() {
    return this.length / this.sampleRate;
  }
  getChannelData(c: number) {
    return this.channels[c];
  }
}

export class FakeSource {
  buffer: FakeBuffer | null = null;
  startedAt: number | null = null;
  stopped = false;
  connectedTo: unknown = null;
  onended: (() => void) | null = null;
  connect(node: unknown) {
    this.connectedTo = node;
  }
  start(at: number) {
    this.startedAt = at;
  }
  stop() {
    if (this.stopped) throw new Error('already stopped');
    this.stopped = true;
  }
}

export class FakeAudioContext {
  static instances: FakeAudioContext[] = [];
  static failCreate = false;
  state: 'running' | 'suspended' | 'closed' = 'suspended';
  currentTime = 0;
  sources: FakeSource[] = [];
  gainNode = { gain: { value: 1 }, connect: vi.fn() };
  destination = {};
  options: unknown;
  constructor(options: unknown) {
    if (FakeAudioContext.failCreate) throw new Error('no audio device');
    this.options = options;
    FakeAudioContext.instances.push(this);
  }
  createGain() {
    return this.gainNode;
  }
  async resume() {
    this.state = 'running';
  }
  async close() {
    this.state = 'closed';
  }
  createBuffer(channels: number, length: number, rate: number) {
    return new FakeBuffer(channels, length, rate);
  }
  createBufferSource() {
    const source = new FakeSource();
    this.sources.push(source);
    return source;
  }
}

export function pad(options: Partial<Pad> & { pressed?: number[]; values?: Record<number, number> } = {}): Pad {
  const buttons = Array.from({ length: 17 }, (_, i) => ({
    pressed: options.pressed?.includes(i) ?? false,
    value: options.values?.[i] ?? (options.pressed?.includes(i) ? 1 : 0),
  }));
  return {
    index: options.index ?? 0,
    id: options.id ?? 'Test pad',
    connected: options.connected ?? true,
    mapping: options.mapping ?? 'standard',
    buttons: options.buttons ?? buttons,
    axes: options.axes ?? [0, 0, 0, 0],
  };
}

/** Lets pending promise callbacks run. */
export async function flush(times = 10): Promise<void> {
  for (let i = 0; i < times; i++) await Promise.resolve();
}
