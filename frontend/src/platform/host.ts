// The page's one door to the desktop shell. The same calls work in the desktop
// window (page served from dorvex://localhost) and in the loopback test host
// (page served from http://127.0.0.1:<port>/?token=...).
//
// Commands: POST /ipc/<percent-encoded name>, with a JSON object body or a raw
// byte body. Answers: JSON (application/json), raw bytes
// (application/octet-stream), or an error text (any non-2xx status; the body is
// the text, and the call rejects with it as a plain string).
//
// Framework commands and their arguments:
//   plugin:dialog|open   {options: {title?, filters?, defaultPath?, multiple: false, directory: false}} -> path | null
//   plugin:dialog|save   {options: {title?, filters?, defaultPath?}} -> path | null
//   plugin:fs|stat       {path} -> {size, isFile, isDirectory, mtime}
//   plugin:fs|read_file  {path} -> raw bytes
//   plugin:fs|write_file raw bytes; header X-Dorvex-Args: percent-encoded {"path": ...}
//   plugin:event|listen  {event} -> listener id   (window only)
//   plugin:event|unlisten {event, id}              (window only)
//
// Events: the window evaluates window.__dorvexEmit(name, payload) in the page;
// the loopback host streams them as Server-Sent Events from /events?token=....

export interface DialogFilter {
  name: string;
  extensions: string[];
}

export interface DialogOptions {
  title?: string;
  filters?: DialogFilter[];
  defaultPath?: string;
}

export interface FileInfo {
  size: number;
  isFile: boolean;
  isDirectory: boolean;
  mtime: number | null;
}

export interface DialogApi {
  open(options: DialogOptions): Promise<string | null>;
  save(options: DialogOptions): Promise<string | null>;
}

export interface FsApi {
  stat(path: string): Promise<FileInfo>;
  readFile(path: string): Promise<Uint8Array>;
  writeFile(path: string, data: Uint8Array): Promise<void>;
}

export interface TestPlatform {
  dialog: DialogApi;
  fs: FsApi;
}

type Handler = (payload: unknown) => void;

declare global {
  interface Window {
    __dorvexEmit?: (name: string, payload: unknown) => void;
    __dorvexTestPlatform?: TestPlatform;
  }
}

export const TOKEN_KEY = 'dorvex-token';

/** True inside the desktop window, false in the loopback host. */
export function inWindow(): boolean {
  return location.protocol === 'dorvex:';
}

/** The loopback token: from ?token= (remembered for reloads), else the remembered one. */
export function sessionToken(): string | null {
  let token: string | null = null;
  try {
    token = new URLSearchParams(location.search).get('token');
  } catch {
    token = null;
  }
  try {
    if (token) sessionStorage.setItem(TOKEN_KEY, token);
    else token = sessionStorage.getItem(TOKEN_KEY);
  } catch {
    // Storage unavailable: the token from the address still works for this load.
  }
  return token;
}

function headersFor(extra: Record<string, string>): Record<string, string> {
  const headers: Record<string, string> = { ...extra };
  if (!inWindow()) {
    const token = sessionToken();
    if (token) headers['X-Dorvex-Token'] = token;
  }
  return headers;
}

async function send(name: string, body: BodyInit | undefined, headers: Record<string, string>): Promise<unknown> {
  let response: Response;
  try {
    response = await fetch(`/ipc/${encodeURIComponent(name)}`, {
      method: 'POST',
      headers: headersFor(headers),
      body,
      cache: 'no-store',
    });
  } catch (err) {
    throw err instanceof Error ? err.message : String(err);
  }
  if (!response.ok) {
    const text = await response.text().catch(() => '');
    throw text || `Command ${name} was refused (${response.status}).`;
  }
  const type = response.headers.get('Content-Type') ?? '';
  if (type.startsWith('application/octet-stream')) {
    return new Uint8Array(await response.arrayBuffer());
  }
  const text = await response.text();
  return text === '' ? null : JSON.parse(text);
}

/** Invokes a shell command with named arguments or a raw byte body. */
export function invoke(name: string, args?: Record<string, unknown> | Uint8Array): Promise<unknown> {
  if (args instanceof Uint8Array) {
    return send(name, args as unknown as BodyInit, { 'Content-Type': 'application/octet-stream' });
  }
  return send(name, JSON.stringify(args ?? {}), { 'Content-Type': 'application/json' });
}

// ---- events ----

const windowHandlers = new Map<string, Set<Handler>>();

function windowEmit(name: string, payload: unknown): void {
  // The shell passes the payload as a JSON literal; a JSON text in a string is accepted too.
  let value = payload;
  if (typeof payload === 'string') {
    try {
      value = JSON.parse(payload);
    } catch {
      value = payload;
    }
  }
  for (const handler of [...(windowHandlers.get(name) ?? [])]) {
    try {
      handler(value);
    } catch (err) {
      console.error(err);
    }
  }
}

let eventSource: EventSource | null = null;
const streamHandlers = new Map<string, Set<(event: Event) => void>>();

function ensureEventSource(): EventSource | null {
  if (eventSource) return eventSource;
  if (typeof EventSource === 'undefined') return null;
  const token = sessionToken() ?? '';
  eventSource = new EventSource(`/events?token=${encodeURIComponent(token)}`);
  return eventSource;
}

/** Subscribes to a shell event; resolves to a function that ends the subscription. */
export async function listen(event: string, handler: Handler): Promise<() => void> {
  if (inWindow()) {
    window.__dorvexEmit = windowEmit;
    let set = windowHandlers.get(event);
    if (!set) windowHandlers.set(event, (set = new Set()));
    set.add(handler);
    let id: unknown = null;
    try {
      id = await invoke('plugin:event|listen', { event });
    } catch {
      // Delivery through __dorvexEmit works without the registration.
    }
    return () => {
      set.delete(handler);
      invoke('plugin:event|unlisten', { event, id }).catch(() => undefined);
    };
  }
  const source = ensureEventSource();
  if (!source) return () => undefined;
  const wrapped = (e: Event) => {
    const data = (e as MessageEvent).data;
    let value: unknown = data;
    try {
      value = JSON.parse(data);
    } catch {
      value = data;
    }
    handler(value);
  };
  let set = streamHandlers.get(event);
  if (!set) streamHandlers.set(event, (set = new Set()));
  set.add(wrapped);
  source.addEventListener(event, wrapped);
  return () => {
    source.removeEventListener(event, wrapped);
    set.delete(wrapped);
    if ([...streamHandlers.values()].every((s) => s.size === 0) && eventSource === source) {
      source.close();
      eventSource = null;
    }
  };
}

// ---- pickers and files ----

function testPlatform(): TestPlatform | null {
  if (inWindow()) return null;
  return window.__dorvexTestPlatform ?? null;
}

export const dialog: DialogApi = {
  async open(options) {
    const stub = testPlatform();
    if (stub) return stub.dialog.open(options);
    const answer = await invoke('plugin:dialog|open', {
      options: { ...options, multiple: false, directory: false },
    });
    return typeof answer === 'string' ? answer : null;
  },
  async save(options) {
    const stub = testPlatform();
    if (stub) return stub.dialog.save(options);
    const answer = await invoke('plugin:dialog|save', { options });
    return typeof answer === 'string' ? answer : null;
  },
};

function toBytes(value: unknown): Uint8Array {
  if (value instanceof Uint8Array) return value;
  if (value instanceof ArrayBuffer) return new Uint8Array(value);
  if (Array.isArray(value)) return Uint8Array.from(value as number[]);
  throw 'The file could not be read.';
}

export const fs: FsApi = {
  async stat(path) {
    const stub = testPlatform();
    if (stub) return stub.fs.stat(path);
    return (await invoke('plugin:fs|stat', { path })) as FileInfo;
  },
  async readFile(path) {
    const stub = testPlatform();
    if (stub) return toBytes(await stub.fs.readFile(path));
    return toBytes(await invoke('plugin:fs|read_file', { path }));
  },
  async writeFile(path, data) {
    const stub = testPlatform();
    if (stub) return stub.fs.writeFile(path, data);
    await send('plugin:fs|write_file', data as unknown as BodyInit, {
      'Content-Type': 'application/octet-stream',
      'X-Dorvex-Args': encodeURIComponent(JSON.stringify({ path })),
    });
  },
};
