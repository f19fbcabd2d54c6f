import { describe, expect, it } from 'vitest';
import { makeFrame } from '../test/fakes';
import { FRAME_MS, answerBytes, checkFrame, failureText, framePicture } from './frame';

describe('tick answer checks', () => {
  it.each([
    ['92,167 bytes', makeFrame(0, 92167), 'Incomplete game frame.'],
    ['nothing', new Uint8Array(0), 'Incomplete game frame.'],
    ['N = 4,097 at its exact length', makeFrame(4097), 'Invalid game frame.'],
    ['N = 4,097 at the largest valid length', makeFrame(4097, 108552), 'Invalid game frame.'],
    ['N = 10 with 92,204 bytes', makeFrame(10, 92204), 'Invalid game frame.'],
    ['N = 10 with 92,212 bytes', makeFrame(10, 92212), 'Invalid game frame.'],
    ['N = 0 with trailing bytes', makeFrame(0, 92172), 'Invalid game frame.'],
    ['N = 2^32 - 1', makeFrame(0xffffffff, 92168), 'Invalid game frame.'],
  ])('refuses %s', (_label, bytes, message) => {
    expect(() => checkFrame(bytes)).toThrow(new Error(message));
  });

  it.each([
    ['N = 0 at exactly 92,168 bytes', makeFrame(0), 0],
    ['N = 4,096 at 108,552 bytes', makeFrame(4096), 4096],
    ['N = 10 at 92,208 bytes', makeFrame(10), 10],
  ])('accepts %s', (_label, bytes, samples) => {
    expect(checkFrame(bytes)).toBe(samples);
  });

  it('reads N little-endian and honours a view that starts inside a larger buffer', () => {
    const backing = new Uint8Array(92168 + 4 * 258 + 16);
    const view = backing.subarray(16);
    view.set([0x02, 0x01, 0x00, 0x00]); // 258
    expect(checkFrame(view)).toBe(258);
    const picture = framePicture(view);
    expect(picture.length).toBe(92160);
    expect(picture.buffer).toBe(backing.buffer);
    expect(picture.byteOffset).toBe(16 + 8);
  });

  it('takes byte arrays and raw buffers as answers', () => {
    expect(answerBytes([1, 2, 255])).toEqual(Uint8Array.from([1, 2, 255]));
    expect(answerBytes(new Uint8Array([9]).buffer)).toEqual(Uint8Array.from([9]));
    expect(answerBytes(null).length).toBe(0);
  });

  it('uses the exact console frame period', () => {
    expect(FRAME_MS).toBe(16.742706298828125);
  });
});

describe('failure texts', () => {
  it.each([
    ['Choose a ROM first.', 'Choose a ROM first.'],
    ['Game state unavailable', 'Game state unavailable'],
    [new Error('Invalid game frame.'), 'Error: Invalid game frame.'],
    [new TypeError('Failed to fetch'), 'Error: Failed to fetch'],
  ])('%s is shown as %s', (failure, text) => {
    expect(failureText(failure)).toBe(text);
  });
});
