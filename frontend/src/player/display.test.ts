import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { Display, effectVisibility, fitRect, storedDisplayMode, storedScalingMode } from './display';

describe('fitRect', () => {
  it.each([
    [1280, 1000, 'integer', { x: 160, y: 68, width: 960, height: 864 }],
    [1280, 1000, 'fit', { x: 84, y: 0, width: 1111, height: 1000 }],
    [800, 600, 'integer', { x: 80, y: 12, width: 640, height: 576 }],
    [800, 600, 'fit', { x: 67, y: 0, width: 666, height: 600 }],
    [400, 400, 'integer', { x: 40, y: 56, width: 320, height: 288 }],
    [400, 400, 'fit', { x: 0, y: 20, width: 400, height: 360 }],
    [100, 90, 'integer', { x: 0, y: 0, width: 100, height: 90 }],
    [100, 90, 'fit', { x: 0, y: 0, width: 100, height: 90 }],
    [160, 144, 'integer', { x: 0, y: 0, width: 160, height: 144 }],
    [1, 1, 'fit', { x: 0, y: 0, width: 1, height: 1 }],
  ] as const)('%d x %d %s', (W, H, mode, rect) => {
    expect(fitRect(W, H, 160, 144, mode)).toEqual(rect);
  });

  it.each([
    [100, 0],
    [160, 0],
    [320, 0.5],
    [400, 0.75],
    [480, 1],
    [960, 1],
  ])('effects at %d px wide show at %d', (width, visibility) => {
    expect(effectVisibility(width)).toBe(visibility);
  });
});

describe('stored display settings', () => {
  afterEach(() => {
    vi.restoreAllMocks();
    localStorage.clear();
  });

  it.each([
    [null, 'integer'],
    ['fit', 'fit'],
    ['integer', 'integer'],
    ['Fit', 'integer'],
    ['fit ', 'integer'],
  ])('scaling %s reads as %s', (stored, expected) => {
    if (stored !== null) localStorage.setItem('display-scaling', stored);
    expect(storedScalingMode()).toBe(expected);
  });

  it.each([
    [null, 'original'],
    ['smooth', 'smooth'],
    ['lcd', 'lcd'],
    ['crt', 'crt'],
    ['CRT', 'original'],
    ['toString', 'original'],
  ])('display mode %s reads as %s', (stored, expected) => {
    if (stored !== null) localStorage.setItem('display-mode', stored);
    expect(storedDisplayMode()).toBe(expected);
  });

  it('falls back to the defaults when storage cannot be read', () => {
    vi.spyOn(Storage.prototype, 'getItem').mockImplementation(() => {
      throw new DOMException('denied', 'SecurityError');
    });
    expect(storedScalingMode()).toBe('integer');
    expect(storedDisplayMode()).toBe('original');
  });
});

/** Records the calls a display makes on a WebGL or 2D context. */
function recorder(extra: Record<string, unknown> = {}) {
  const calls: [string, unknown[]][] = [];
  let next = 1;
  const target: Record<string | symbol, unknown> = {
    VERTEX_SHADER: 0x8b31,
    FRAGMENT_SHADER: 0x8b30,
    COMPILE_STATUS: 0x8b81,
    LINK_STATUS: 0x8b82,
    NEAREST: 0x2600,
    LINEAR: 0x2601,
    TEXTURE_MIN_FILTER: 0x2801,
    TEXTURE_MAG_FILTER: 0x2800,
    getShaderParameter: () => true,
    getProgramParameter: () => true,
    isContextLost: () => false,
    getUniformLocation: (_p: unknown, name: string) => name,
    ...extra,
  };
  const proxy = new Proxy(target, {
    get(t, key) {
      if (key in t) {
        const value = t[key];
        if (typeof value !== 'function') return value;
        return (...args: unknown[]) => {
          calls.push([String(key), args]);
          return (value as (...a: unknown[]) => unknown)(...args);
        };
      }
      if (typeof key === 'string' && /^[A-Z_0-9]+$/.test(key)) return key;
      return (...args: unknown[]) => {
        calls.push([String(key), args]);
        return key.toString().startsWith('create') ? { id: next++ } : undefined;
      };
    },
    set(t, key, value) {
      calls.push([`set ${String(key)}`, [value]]);
      t[key] = value;
      return true;
    },
  });
  return { proxy, calls, of: (name: string) => calls.filter((c) => c[0] === name).map((c) => c[1]) };
}

describe('Display drawing', () => {
  let box = { width: 400, height: 300 };

  beforeEach(() => {
    box = { width: 400, height: 300 };
    vi.spyOn(HTMLCanvasElement.prototype, 'getBoundingClientRect').mockImplementation(
      () => ({ ...box, x: 0, y: 0, top: 0, left: 0, right: box.width, bottom: box.height }) as DOMRect,
    );
    vi.stubGlobal('devicePixelRatio', 2);
  });

  afterEach(() => {
    vi.unstubAllGlobals();
    vi.restoreAllMocks();
  });

  function withGl(extra: Record<string, unknown> = {}) {
    const gl = recorder(extra);
    vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockImplementation(((type: string) =>
      type === 'webgl' ? gl.proxy : null) as never);
    const canvas = document.createElement('canvas');
    return { gl, canvas, display: new Display(canvas) };
  }

  it('sizes the backing store in device pixels and sets the viewport from the bottom', () => {
    const { gl, canvas, display } = withGl();
    display.draw();
    expect([canvas.width, canvas.height]).toEqual([800, 600]);
    expect(gl.of('viewport').at(-1)).toEqual([80, 12, 640, 576]);
    // 800 x 601: the picture sits at y = 12 from the top, 13 rows above the bottom.
    box = { width: 400, height: 300.5 };
    display.draw();
    expect([canvas.width, canvas.height]).toEqual([800, 601]);
    expect(gl.of('viewport').at(-1)).toEqual([80, 13, 640, 576]);
    expect(gl.of('uniform1f').at(-1)).toEqual(['effectVisibility', 1]);
  });

  it('asks for WebGL without alpha, depth or antialiasing', () => {
    const spy = vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockReturnValue(null);
    new Display(document.createElement('canvas'));
    expect(spy.mock.calls[0]).toEqual(['webgl', { alpha: false, antialias: false, depth: false }]);
    expect(spy.mock.calls[1]).toEqual(['2d', { alpha: false }]);
  });

  it.each([
    ['original', 0, 'NEAREST'],
    ['smooth', 1, 'LINEAR'],
    ['lcd', 2, 'NEAREST'],
    ['crt', 3, 'NEAREST'],
  ] as const)('mode %s draws effect %d with %s filtering', (mode, effect, filter) => {
    const { gl, display } = withGl();
    display.setMode(mode);
    const filters = gl.of('texParameteri').slice(-2);
    expect(filters.map((args) => args[2])).toEqual([0x2600 + (filter === 'LINEAR' ? 1 : 0), 0x2600 + (filter === 'LINEAR' ? 1 : 0)]);
    expect(gl.of('uniform1i').at(-1)).toEqual(['effect', effect]);
  });

  it('uploads a copy of each picture in place and blanks it on clear', () => {
    const { gl, display } = withGl();
    const picture = new Uint8Array(92160).fill(200);
    display.render(picture);
    picture.fill(1);
    const upload = gl.of('texSubImage2D').at(-1)!;
    expect(upload.slice(0, 8)).toEqual(['TEXTURE_2D', 0, 0, 0, 160, 144, 'RGBA', 'UNSIGNED_BYTE']);
    expect((upload[8] as Uint8Array).every((b) => b === 200)).toBe(true);
    display.clear();
    expect((gl.of('texSubImage2D').at(-1)![8] as Uint8Array).every((b) => b === 0)).toBe(true);
    expect(gl.of('texImage2D')).toHaveLength(1); // allocated once, at start
  });

  it.each([
    [new Uint8Array(92159), 160, 144],
    [new Uint8Array(92160), 144, 160],
    [new Uint8Array(92160 * 4), 320, 288],
  ])('refuses a picture of the wrong size', (rgba, width, height) => {
    const { display } = withGl();
    expect(() => display.render(rgba, width, height)).toThrow(new Error('Invalid display frame dimensions.'));
  });

  it('neither draws nor resizes a canvas that is not displayed', () => {
    const { gl, canvas, display } = withGl();
    box = { width: 0, height: 0 };
    const before = gl.calls.length;
    display.draw();
    expect(gl.calls.length).toBe(before);
    expect([canvas.width, canvas.height]).toEqual([300, 150]);
  });

  it('reports a shader that does not compile with its log', () => {
    vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockImplementation(((type: string) =>
      type === 'webgl'
        ? recorder({ getShaderParameter: () => false, getShaderInfoLog: () => 'ERROR: 0:3: bad' }).proxy
        : null) as never);
    expect(() => new Display(document.createElement('canvas'))).toThrow(new Error('Display shader failed: ERROR: 0:3: bad'));
  });

  it('reports a program that does not link', () => {
    vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockImplementation(((type: string) =>
      type === 'webgl' ? recorder({ getProgramParameter: () => false }).proxy : null) as never);
    expect(() => new Display(document.createElement('canvas'))).toThrow(new Error('Display shader could not link.'));
  });

  it('without WebGL draws the picture into the fitted rectangle on black, smoothing only for smooth', () => {
    const ctx = recorder({ createImageData: (w: number, h: number) => ({ data: new Uint8ClampedArray(w * h * 4) }) });
    const sourceCtx = recorder({ createImageData: (w: number, h: number) => ({ data: new Uint8ClampedArray(w * h * 4) }) });
    let first = true;
    vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockImplementation(((type: string) => {
      if (type !== '2d') return null;
      if (first) {
        first = false;
        return ctx.proxy;
      }
      return sourceCtx.proxy;
    }) as never);
    box = { width: 640, height: 500 }; // 1280 x 1000 at ratio 2
    const display = new Display(document.createElement('canvas'));
    expect(display.supported).toBe(false);
    display.render(new Uint8Array(92160).fill(9));
    expect(ctx.of('fillRect').at(-1)).toEqual([0, 0, 1280, 1000]);
    expect(ctx.of('drawImage').at(-1)!.slice(1)).toEqual([160, 68, 960, 864]);
    expect(ctx.of('set imageSmoothingEnabled').at(-1)).toEqual([false]);
    const image = sourceCtx.of('putImageData').at(-1)![0] as { data: Uint8ClampedArray };
    expect(image.data.every((b) => b === 9)).toBe(true);
    display.setMode('smooth');
    expect(ctx.of('set imageSmoothingEnabled').at(-1)).toEqual([true]);
  });

  it('stops drawing once disposed', () => {
    const { gl, display } = withGl();
    display.dispose();
    const before = gl.calls.length;
    display.render(new Uint8Array(92160));
    expect(gl.calls.length).toBe(before);
  });
});
