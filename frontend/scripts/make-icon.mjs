// Draws the application icon: a pixel-art game cartridge with a picture label,
// on a transparent surround. 1024 x 1024, 8-bit RGBA PNG, written with zlib only.
// Usage: node scripts/make-icon.mjs [output path]
import { deflateSync } from 'node:zlib';
import { writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import path from 'node:path';

const SIZE = 1024;
const CELL = 32; // one art pixel is 32 x 32 image pixels: a 32 x 32 grid

// Palette: '.' is transparent.
const COLORS = {
  '.': [0, 0, 0, 0],
  K: [0x20, 0x39, 0x23, 255], // outline ink
  S: [0x84, 0x97, 0x5f, 255], // shell body
  H: [0xa6, 0xbc, 0x7a, 255], // shell highlight
  D: [0x40, 0x53, 0x38, 255], // shell shadow, grip ridges
  L: [0xcf, 0xdd, 0xa6, 255], // label paper
  B: [0x2b, 0x4a, 0x7a, 255], // label sky
  Y: [0xf2, 0xc1, 0x4e, 255], // label sun
  G: [0x3e, 0x7a, 0x3a, 255], // label hills
  R: [0xb8, 0x3a, 0x2e, 255], // label stripe
  C: [0xd9, 0xb0, 0x3c, 255], // contacts
};

// 32 x 32 art grid. The cartridge has a notched top-right corner, grip ridges,
// a picture label (sun over hills), and gold contacts along the bottom edge.
const ART = [
  '................................',
  '................................',
  '....KKKKKKKKKKKKKKKKKKKKKK......',
  '....KHHHHHHHHHHHHHHHHHHHHSK.....',
  '....KHSSSSSSSSSSSSSSSSSSSSSK....',
  '....KHSDDDDDDDDDDDDDDDDDDSSSK...',
  '....KHSSSSSSSSSSSSSSSSSSSSSSK...',
  '....KHSDDDDDDDDDDDDDDDDDDDSSK...',
  '....KHSSSSSSSSSSSSSSSSSSSSSSK...',
  '....KHSKKKKKKKKKKKKKKKKKKKSSK...',
  '....KHSKLLLLLLLLLLLLLLLLLKSSK...',
  '....KHSKLBBBBBBBBBBBBBBBLKSSK...',
  '....KHSKLBBBBBBBBBBYYYBBLKSSK...',
  '....KHSKLBBBBBBBBBYYYYYBLKSSK...',
  '....KHSKLBBBBBBBBBYYYYYBLKSSK...',
  '....KHSKLBBBBBBBBBBYYYBBLKSSK...',
  '....KHSKLBBBBGBBBBBBBBBBLKSSK...',
  '....KHSKLBBBGGGBBBBBGBBBLKSSK...',
  '....KHSKLBBGGGGGBBBGGGBBLKSSK...',
  '....KHSKLBGGGGGGGBGGGGGBLKSSK...',
  '....KHSKLGGGGGGGGGGGGGGGLKSSK...',
  '....KHSKLRRRRRRRRRRRRRRRLKSSK...',
  '....KHSKLLLLLLLLLLLLLLLLLKSSK...',
  '....KHSKKKKKKKKKKKKKKKKKKKSSK...',
  '....KHSSSSSSSSSSSSSSSSSSSSSSK...',
  '....KHSSSSSSSSSSSSSSSSSSSSSSK...',
  '....KHSSSSSSSSSSSSSSSSSSSSSSK...',
  '....KSDDDDDDDDDDDDDDDDDDDDDDK...',
  '.....KDCDCDCDCDCDCDCDCDCDCDK....',
  '......KKKKKKKKKKKKKKKKKKKKK.....',
  '................................',
  '................................',
];

export function iconPixels() {
  if (ART.length !== SIZE / CELL) throw new Error('icon art has the wrong height');
  const rgba = Buffer.alloc(SIZE * SIZE * 4);
  for (let y = 0; y < SIZE; y++) {
    const row = ART[Math.floor(y / CELL)];
    if (row.length !== SIZE / CELL) throw new Error(`icon art row ${Math.floor(y / CELL)} has the wrong width`);
    for (let x = 0; x < SIZE; x++) {
      const color = COLORS[row[Math.floor(x / CELL)]];
      if (!color) throw new Error(`unknown icon colour ${row[Math.floor(x / CELL)]}`);
      rgba.set(color, (y * SIZE + x) * 4);
    }
  }
  return rgba;
}

const CRC_TABLE = new Uint32Array(256).map((_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}

export function encodePng(rgba, width, height) {
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(width, 0);
  ihdr.writeUInt32BE(height, 4);
  ihdr[8] = 8; // bit depth
  ihdr[9] = 6; // RGBA
  const raw = Buffer.alloc((width * 4 + 1) * height);
  for (let y = 0; y < height; y++) {
    raw[y * (width * 4 + 1)] = 0; // filter: none
    rgba.copy(raw, y * (width * 4 + 1) + 1, y * width * 4, (y + 1) * width * 4);
  }
  const srgb = Buffer.from([0]); // perceptual rendering intent
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', ihdr),
    chunk('sRGB', srgb),
    chunk('IDAT', deflateSync(raw, { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  const here = path.dirname(fileURLToPath(import.meta.url));
  const out = process.argv[2] ?? path.join(here, '..', 'src', 'assets', 'icon.png');
  writeFileSync(out, encodePng(iconPixels(), SIZE, SIZE));
  console.log(`wrote ${out}`);
}
