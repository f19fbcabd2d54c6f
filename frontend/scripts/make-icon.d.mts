export function iconPixels(): Buffer;
export function encodePng(rgba: Buffer, width: number, height: number): Buffer;
