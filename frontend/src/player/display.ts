// Draws the console picture into the game canvas: WebGL with a small effect
// shader, or a plain 2D canvas when WebGL is unavailable.
import { SETTING_KEYS, readSetting } from './settings';

export const FRAME_WIDTH = 160;
export const FRAME_HEIGHT = 144;
export const PICTURE_BYTES = FRAME_WIDTH * FRAME_HEIGHT * 4;

export type DisplayMode = 'original' | 'smooth' | 'lcd' | 'crt';
export type ScalingMode = 'integer' | 'fit';

export const DISPLAY_MODES: readonly { key: DisplayMode; label: string }[] = [
  { key: 'original', label: 'Original pixels' },
  { key: 'smooth', label: 'Smooth' },
  { key: 'lcd', label: 'LCD grid' },
  { key: 'crt', label: 'CRT scanlines' },
];

export function isDisplayMode(value: unknown): value is DisplayMode {
  return DISPLAY_MODES.some((mode) => mode.key === value);
}

export function storedScalingMode(): ScalingMode {
  return readSetting(SETTING_KEYS.scaling) === 'fit' ? 'fit' : 'integer';
}

export function storedDisplayMode(): DisplayMode {
  const value = readSetting(SETTING_KEYS.displayMode);
  return isDisplayMode(value) ? value : 'original';
}

export interface Rect {
  x: number;
  y: number;
  width: number;
  height: number;
}

/** The picture rectangle inside a W x H backing store, centred. */
export function fitRect(W: number, H: number, fw: number, fh: number, scalingMode: ScalingMode): Rect {
  let s = Math.min(W / fw, H / fh);
  if (scalingMode === 'integer' && s >= 1) s = Math.floor(s);
  const width = Math.max(1, Math.floor(fw * s));
  const height = Math.max(1, Math.floor(fh * s));
  return { x: Math.floor((W - width) / 2), y: Math.floor((H - height) / 2), width, height };
}

/** How strongly the picture effects show for a picture this wide: 0 up to x1, 1 from x3. */
export function effectVisibility(pictureWidth: number): number {
  return Math.min(1, Math.max(0, (pictureWidth / FRAME_WIDTH - 1) / 2));
}

const VERTEX_SHADER = `
attribute vec2 position;
varying vec2 uv;
void main() {
  uv = vec2((position.x + 1.0) * 0.5, (1.0 - position.y) * 0.5);
  gl_Position = vec4(position.x, position.y, 0.0, 1.0);
}
`;

const FRAGMENT_SHADER = `
precision mediump float;
uniform sampler2D frame;
uniform int effect;
uniform float effectVisibility;
varying vec2 uv;
void main() {
  vec3 color = texture2D(frame, uv).rgb;
  vec3 original = color;
  vec2 pixel = fract(vec2(uv.x * 160.0, uv.y * 144.0));
  if (effect == 2) {
    float grid = 0.82 + 0.18 * step(0.16, pixel.x) * step(0.16, pixel.y);
    color = (0.94 * color + 0.06 * vec3(0.12, 0.15, 0.10)) * grid;
  } else if (effect == 3) {
    float scanline = 0.78 + 0.22 * sin(pixel.y * 3.14159265);
    vec2 edge = vec2(uv.x * (1.0 - uv.x), uv.y * (1.0 - uv.y));
    float vignette = 0.8 + 0.2 * pow(16.0 * edge.x * edge.y, 0.25);
    color = color * scanline * vignette;
  }
  gl_FragColor = vec4(original * (1.0 - effectVisibility) + color * effectVisibility, 1.0);
}
`;

export class Display {
  readonly canvas: HTMLCanvasElement;
  gl: WebGLRenderingContext | null = null;
  context2d: CanvasRenderingContext2D | null = null;
  program: WebGLProgram | null = null;
  buffer: WebGLBuffer | null = null;
  texture: WebGLTexture | null = null;
  mode: DisplayMode = 'original';
  scaling: ScalingMode = storedScalingMode();
  sourceCanvas: HTMLCanvasElement = document.createElement('canvas');
  frameWidth = FRAME_WIDTH;
  frameHeight = FRAME_HEIGHT;
  textureWidth = FRAME_WIDTH;
  textureHeight = FRAME_HEIGHT;
  lastFrame = new Uint8Array(PICTURE_BYTES);
  observer: ResizeObserver | null = null;
  disposed = false;

  private readonly onLost = (event: Event) => event.preventDefault();
  private readonly onRestored = () => {
    if (this.disposed) return;
    this.initialize();
    this.draw();
  };
  private readonly onResize = () => this.draw();

  constructor(canvas: HTMLCanvasElement) {
    this.canvas = canvas;
    let gl: WebGLRenderingContext | null = null;
    try {
      gl = canvas.getContext('webgl', { alpha: false, antialias: false, depth: false });
    } catch {
      gl = null;
    }
    this.gl = gl;
    if (gl) {
      this.initialize();
    } else {
      try {
        this.context2d = canvas.getContext('2d', { alpha: false });
      } catch {
        this.context2d = null;
      }
    }
    canvas.addEventListener('webglcontextlost', this.onLost);
    canvas.addEventListener('webglcontextrestored', this.onRestored);
    if (typeof ResizeObserver !== 'undefined') {
      this.observer = new ResizeObserver(() => this.draw());
      this.observer.observe(canvas);
    }
    window.addEventListener('resize', this.onResize);
  }

  get supported(): boolean {
    return this.gl !== null;
  }

  initialize(): void {
    const gl = this.gl;
    if (!gl) return;
    const compile = (type: number, source: string): WebGLShader => {
      const shader = gl.createShader(type);
      if (!shader) throw new Error('Display shader failed: ');
      gl.shaderSource(shader, source);
      gl.compileShader(shader);
      if (!gl.getShaderParameter(shader, gl.COMPILE_STATUS)) {
        const log = gl.getShaderInfoLog(shader) ?? '';
        gl.deleteShader(shader);
        throw new Error(`Display shader failed: ${log}`);
      }
      return shader;
    };
    const vertex = compile(gl.VERTEX_SHADER, VERTEX_SHADER);
    let fragment: WebGLShader;
    try {
      fragment = compile(gl.FRAGMENT_SHADER, FRAGMENT_SHADER);
    } catch (err) {
      gl.deleteShader(vertex);
      throw err;
    }
    const program = gl.createProgram();
    if (!program) throw new Error('Display shader could not link.');
    gl.attachShader(program, vertex);
    gl.attachShader(program, fragment);
    gl.linkProgram(program);
    gl.deleteShader(vertex);
    gl.deleteShader(fragment);
    if (!gl.getProgramParameter(program, gl.LINK_STATUS)) {
      gl.deleteProgram(program);
      throw new Error('Display shader could not link.');
    }
    this.program = program;
    gl.useProgram(program);

    this.buffer = gl.createBuffer();
    gl.bindBuffer(gl.ARRAY_BUFFER, this.buffer);
    gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 1, -1, -1, 1, 1, 1]), gl.STATIC_DRAW);
    const position = gl.getAttribLocation(program, 'position');
    gl.enableVertexAttribArray(position);
    gl.vertexAttribPointer(position, 2, gl.FLOAT, false, 0, 0);

    this.texture = gl.createTexture();
    gl.bindTexture(gl.TEXTURE_2D, this.texture);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
    gl.texImage2D(
      gl.TEXTURE_2D, 0, gl.RGBA, this.frameWidth, this.frameHeight, 0, gl.RGBA, gl.UNSIGNED_BYTE, this.lastFrame,
    );
    this.textureWidth = this.frameWidth;
    this.textureHeight = this.frameHeight;
    gl.uniform1i(gl.getUniformLocation(program, 'frame'), 0);
  }

  render(rgba: Uint8Array, width = FRAME_WIDTH, height = FRAME_HEIGHT): void {
    if (width !== FRAME_WIDTH || height !== FRAME_HEIGHT || rgba.length !== width * height * 4) {
      throw new Error('Invalid display frame dimensions.');
    }
    this.frameWidth = width;
    this.frameHeight = height;
    this.lastFrame.set(rgba);
    this.draw();
  }

  clear(): void {
    this.lastFrame.fill(0);
    this.draw();
  }

  setMode(mode: DisplayMode): void {
    this.mode = mode;
    this.draw();
  }

  setScaling(mode: ScalingMode): void {
    this.scaling = mode;
    this.draw();
  }

  draw(): void {
    if (this.disposed) return;
    const box = this.canvas.getBoundingClientRect();
    if (box.width === 0 || box.height === 0) return;
    const ratio = window.devicePixelRatio || 1;
    const W = Math.max(1, Math.round(box.width * ratio));
    const H = Math.max(1, Math.round(box.height * ratio));
    const rect = fitRect(W, H, this.frameWidth, this.frameHeight, this.scaling);
    if (this.canvas.width !== W || this.canvas.height !== H) {
      this.canvas.width = W;
      this.canvas.height = H;
    }
    const gl = this.gl;
    if (!gl) {
      const context = this.context2d;
      if (!context) return;
      const source = this.sourceCanvas;
      source.width = this.frameWidth;
      source.height = this.frameHeight;
      const sourceContext = source.getContext('2d');
      if (sourceContext) {
        const image = sourceContext.createImageData(this.frameWidth, this.frameHeight);
        image.data.set(this.lastFrame);
        sourceContext.putImageData(image, 0, 0);
      }
      context.fillStyle = '#000';
      context.fillRect(0, 0, W, H);
      context.imageSmoothingEnabled = this.mode === 'smooth';
      context.drawImage(source, rect.x, rect.y, rect.width, rect.height);
      return;
    }
    if (gl.isContextLost() || !this.program) return;
    gl.clearColor(0, 0, 0, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
    gl.viewport(rect.x, H - rect.y - rect.height, rect.width, rect.height);
    gl.useProgram(this.program);
    gl.bindTexture(gl.TEXTURE_2D, this.texture);
    const filter = this.mode === 'smooth' ? gl.LINEAR : gl.NEAREST;
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, filter);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, filter);
    if (this.textureWidth !== this.frameWidth || this.textureHeight !== this.frameHeight) {
      gl.texImage2D(
        gl.TEXTURE_2D, 0, gl.RGBA, this.frameWidth, this.frameHeight, 0, gl.RGBA, gl.UNSIGNED_BYTE, this.lastFrame,
      );
      this.textureWidth = this.frameWidth;
      this.textureHeight = this.frameHeight;
    } else {
      gl.texSubImage2D(
        gl.TEXTURE_2D, 0, 0, 0, this.frameWidth, this.frameHeight, gl.RGBA, gl.UNSIGNED_BYTE, this.lastFrame,
      );
    }
    const effect = DISPLAY_MODES.findIndex((mode) => mode.key === this.mode);
    gl.uniform1i(gl.getUniformLocation(this.program, 'effect'), Math.max(0, effect));
    gl.uniform1f(gl.getUniformLocation(this.program, 'effectVisibility'), effectVisibility(rect.width));
    gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
  }

  dispose(): void {
    this.disposed = true;
    this.observer?.disconnect();
    this.observer = null;
    window.removeEventListener('resize', this.onResize);
    this.canvas.removeEventListener('webglcontextlost', this.onLost);
    this.canvas.removeEventListener('webglcontextrestored', this.onRestored);
    const gl = this.gl;
    if (gl) {
      gl.deleteTexture(this.texture);
      gl.deleteBuffer(this.buffer);
      gl.deleteProgram(this.program);
      this.texture = null;
      this.buffer = null;
      this.program = null;
    }
  }
}
