import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { dialog, fs, invoke, sessionToken } from './host';

interface Sent {
  url: string;
  method: string;
  headers: Record<string, string>;
  body: unknown;
}

function stubFetch(answer: () => Response) {
  const sent: Sent[] = [];
  vi.stubGlobal(
    'fetch',
    vi.fn(async (url: string, init: RequestInit) => {
      sent.push({ url, method: init.method ?? 'GET', headers: init.headers as Record<string, string>, body: init.body });
      return answer();
    }),
  );
  return sent;
}

beforeEach(() => {
  sessionStorage.clear();
  history.replaceState({}, '', '/?token=abc123');
});

afterEach(() => {
  vi.unstubAllGlobals();
  delete window.__dorvexTestPlatform;
});

describe('token', () => {
  it('takes the token from the address and keeps it for a reload without it', () => {
    expect(sessionToken()).toBe('abc123');
    history.replaceState({}, '', '/');
    expect(sessionToken()).toBe('abc123');
    expect(sessionStorage.getItem('dorvex-token')).toBe('abc123');
  });
});

describe('invoke', () => {
  it('posts named arguments as JSON with the token, to the percent-encoded name', async () => {
    const sent = stubFetch(() => new Response('true', { headers: { 'Content-Type': 'application/json' } }));
    await expect(invoke('set_starting_lives', { lives: 3, applyCurrent: false })).resolves.toBe(true);
    await invoke('plugin:fs|stat', { path: '/a b' });
    expect(sent[0]).toMatchObject({
      url: '/ipc/set_starting_lives',
      method: 'POST',
      headers: { 'Content-Type': 'application/json', 'X-Dorvex-Token': 'abc123' },
      body: '{"lives":3,"applyCurrent":false}',
    });
    expect(sent[1].url).toBe('/ipc/plugin%3Afs%7Cstat');
  });

  it('sends bytes raw and reads raw answers as bytes', async () => {
    const frame = Uint8Array.from([1, 2, 3, 250]);
    const sent = stubFetch(
      () => new Response(frame, { headers: { 'Content-Type': 'application/octet-stream' } }),
    );
    const image = new Uint8Array([9, 8, 7]);
    const answer = await invoke('load_rom', image);
    expect(sent[0].headers['Content-Type']).toBe('application/octet-stream');
    expect(sent[0].body).toBe(image);
    expect(answer).toBeInstanceOf(Uint8Array);
    expect(Array.from(answer as Uint8Array)).toEqual([1, 2, 3, 250]);
  });

  it.each([
    ['empty string answers', new Response('""', { headers: { 'Content-Type': 'application/json' } }), ''],
    ['null answers', new Response('null', { headers: { 'Content-Type': 'application/json' } }), null],
  ])('%s', async (_label, response, value) => {
    stubFetch(() => response);
    await expect(invoke('load_recent')).resolves.toBe(value);
  });

  it.each([
    ['an error text', new Response('Open a ROM first.', { status: 500 }), 'Open a ROM first.'],
    ['a refusal without a body', new Response(null, { status: 403 }), 'Command save_game was refused (403).'],
  ])('rejects with %s as a plain string', async (_label, response, text) => {
    stubFetch(() => response);
    await expect(invoke('save_game', { automatic: false })).rejects.toBe(text);
  });
});

describe('pickers and files', () => {
  it('uses the installed test platform in the loopback host', async () => {
    const sent = stubFetch(() => new Response('null'));
    const open = vi.fn(async () => '/roms/x.gbc');
    const readFile = vi.fn(async () => Uint8Array.from([5]));
    window.__dorvexTestPlatform = {
      dialog: { open, save: vi.fn(async () => null) },
      fs: { stat: vi.fn(), readFile, writeFile: vi.fn() },
    };
    await expect(dialog.open({ title: 't' })).resolves.toBe('/roms/x.gbc');
    await expect(fs.readFile('/roms/x.gbc')).resolves.toEqual(Uint8Array.from([5]));
    expect(open).toHaveBeenCalledWith({ title: 't' });
    expect(sent).toHaveLength(0);
  });

  it('without a test platform asks the shell, writing bytes raw with the path in a header', async () => {
    const sent = stubFetch(() => new Response('null', { headers: { 'Content-Type': 'application/json' } }));
    await dialog.open({ title: 'Pick', filters: [{ name: 'Game Boy ROM', extensions: ['gbc'] }] });
    expect(JSON.parse(sent[0].body as string)).toEqual({
      options: {
        title: 'Pick',
        filters: [{ name: 'Game Boy ROM', extensions: ['gbc'] }],
        multiple: false,
        directory: false,
      },
    });
    const data = Uint8Array.from([1, 2]);
    await fs.writeFile('/tmp/ä b.dorvexsave', data);
    expect(sent[1].url).toBe('/ipc/plugin%3Afs%7Cwrite_file');
    expect(sent[1].body).toBe(data);
    expect(JSON.parse(decodeURIComponent(sent[1].headers['X-Dorvex-Args']))).toEqual({ path: '/tmp/ä b.dorvexsave' });
    expect(sent[1].headers['X-Dorvex-Args']).not.toMatch(/[^\x21-\x7e]/);
  });
});
