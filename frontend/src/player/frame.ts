// The tick answer: u32 sample count N, u32 frame counter, 160 x 144 RGBA picture,
// then N stereo frames of two little-endian i16 (left, right).
import { PICTURE_BYTES } from './display';

export const PICTURE_OFFSET = 8;
export const SAMPLES_OFFSET = PICTURE_OFFSET + PICTURE_BYTES; // 92,168
export const MAX_SAMPLE_FRAMES = 4096;
export const MAX_FRAME_BYTES = SAMPLES_OFFSET + 4 * MAX_SAMPLE_FRAMES; // 108,552

/** One video frame of the console in milliseconds: 70,224 cycles at 4,194,304 Hz. */
export const FRAME_MS = (70224 / 4194304) * 1000;

/** The answer as bytes; an array of byte values is converted. */
export function answerBytes(answer: unknown): Uint8Array {
  if (answer instanceof Uint8Array) return answer;
  if (answer instanceof ArrayBuffer) return new Uint8Array(answer);
  if (Array.isArray(answer)) return Uint8Array.from(answer as number[]);
  return new Uint8Array(0);
}

/** Checks the answer's length against its sample count; returns N. */
export function checkFrame(bytes: Uint8Array): number {
  if (bytes.length < SAMPLES_OFFSET) throw new Error('Incomplete game frame.');
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const samples = view.getUint32(0, true);
  if (samples > MAX_SAMPLE_FRAMES || bytes.length !== SAMPLES_OFFSET + 4 * samples) {
    throw new Error('Invalid game frame.');
  }
  return samples;
}

/** The picture part of a checked answer, as a view without copying. */
export function framePicture(bytes: Uint8Array): Uint8Array {
  return bytes.subarray(PICTURE_OFFSET, SAMPLES_OFFSET);
}

/**
 * Text of a failure as the page shows it: the shell's error text exactly as it
 * arrived, or "Error: " and the message for a failure raised by the page itself.
 */
export function failureText(err: unknown): string {
  if (typeof err === 'string') return err;
  if (err instanceof Error) return `Error: ${err.message}`;
  return `Error: ${String(err)}`;
}
