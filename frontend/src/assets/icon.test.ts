// @vitest-environment node
// The committed icon must be exactly what the icon script draws, so the picture
// can be changed only by changing the script.
import { readFileSync } from 'node:fs';
import { inflateSync } from 'node:zlib';
import { describe, expect, it } from 'vitest';
import { encodePng, iconPixels } from '../../scripts/make-icon.mjs';

const committed = readFileSync(new URL('./icon.png', import.meta.url));

describe('application icon', () => {
  it('is the output of the icon script', () => {
    expect(Buffer.compare(encodePng(iconPixels(), 1024, 1024), committed)).toBe(0);
  });

  it('is a 1024 x 1024 8-bit RGBA PNG with a transparent surround and an opaque cartridge', () => {
    expect(committed.subarray(12, 16).toString('latin1')).toBe('IHDR');
    expect(committed.readUInt32BE(16)).toBe(1024);
    expect(committed.readUInt32BE(20)).toBe(1024);
    expect([committed[24], committed[25]]).toEqual([8, 6]);
    // Decode the image data (filter "none" on every row) and look at a few places.
    let at = 8;
    const idat: Buffer[] = [];
    while (at < committed.length) {
      const length = committed.readUInt32BE(at);
      const type = committed.subarray(at + 4, at + 8).toString('latin1');
      if (type === 'IDAT') idat.push(committed.subarray(at + 8, at + 8 + length));
      at += 12 + length;
    }
    const raw = inflateSync(Buffer.concat(idat));
    expect(raw.length).toBe(1024 * (1024 * 4 + 1));
    const alpha = (x: number, y: number) => raw[y * (1024 * 4 + 1) + 1 + x * 4 + 3];
    expect([alpha(0, 0), alpha(1023, 0), alpha(0, 1023), alpha(1023, 1023)]).toEqual([0, 0, 0, 0]);
    expect(alpha(512, 512)).toBe(255);
  });
});
