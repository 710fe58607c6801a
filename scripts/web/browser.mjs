// Drives Debian's Chromium, headless, over its DevTools protocol, for the web build's checks: serves
// a folder on a loopback port, opens a page in a phone-sized portrait view with touch, waits for
// lines in the page's log, reloads, and takes screenshots. Needs node's WebSocket
// (node --experimental-websocket on node 20). Everything it starts ends with close().
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { inflateSync } from 'node:zlib';

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.png': 'image/png', '.json': 'application/json',
                '.webmanifest': 'application/manifest+json' };

// A static server for one folder, on 127.0.0.1 only. Paths outside the folder are refused.
export function Serve(folder) {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    const file = join(folder, path.endsWith('/') ? path + 'index.html' : path);
    if (!file.startsWith(folder)) return response.writeHead(403).end();
    try {
      const body = readFileSync(file);
      response.writeHead(200, { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
                                'Content-Length': body.length, 'Cache-Control': 'no-store' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

export class Browser {
  static async Launch({ width = 390, height = 844, scale = 2 } = {}) {
    const profile = mkdtempSync(join(tmpdir(), 'pd-web-profile-'));
    const args = ['--headless', '--no-sandbox', '--disable-gpu', '--use-angle=swiftshader',
                  '--enable-unsafe-swiftshader', '--no-first-run', '--no-default-browser-check',
                  '--autoplay-policy=no-user-gesture-required', '--remote-debugging-port=0',
                  `--user-data-dir=${profile}`, 'about:blank'];
    // In a process group of its own: Debian's `chromium` is a wrapper script, and close() must end
    // the browser it started too.
    const chromium = spawn(process.env.PD_CHROMIUM || 'chromium', args, { stdio: ['ignore', 'ignore', 'pipe'],
                                                                           detached: true });
    const endpoint = await new Promise((resolve, reject) => {
      let seen = '';
      chromium.stderr.on('data', (chunk) => {
        seen += chunk;
        const found = /DevTools listening on (ws:\S+)/.exec(seen);
        if (found) resolve(found[1]);
      });
      chromium.on('exit', (code) => reject(new Error('chromium ended (' + code + ') before it listened:\n' + seen)));
    });
    const browser = new Browser(chromium, profile, new WebSocket(endpoint));
    await new Promise((resolve) => browser.socket.addEventListener('open', resolve, { once: true }));
    await browser.OpenTab(width, height, scale);
    return browser;
  }

  constructor(chromium, profile, socket) {
    this.chromium = chromium;
    this.profile = profile;
    this.socket = socket;
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = [];
    socket.addEventListener('message', (event) => this.Receive(JSON.parse(event.data)));
  }

  Receive(message) {
    if (message.id && this.waiting.has(message.id)) {
      const { resolve, reject } = this.waiting.get(message.id);
      this.waiting.delete(message.id);
      if (message.error) reject(new Error(JSON.stringify(message.error)));
      else resolve(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  Send(method, params = {}, sessionId = this.session) {
    const id = this.nextId++;
    this.socket.send(JSON.stringify({ id, method, params, ...(sessionId ? { sessionId } : {}) }));
    return new Promise((resolve, reject) => this.waiting.set(id, { resolve, reject }));
  }

  async OpenTab(width, height, scale) {
    const { targetId } = await this.Send('Target.createTarget', { url: 'about:blank' }, null);
    const { sessionId } = await this.Send('Target.attachToTarget', { targetId, flatten: true }, null);
    this.session = sessionId;
    await this.Send('Page.enable');
    await this.Send('Runtime.enable');
    await this.Send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: scale, mobile: true,
                                                             screenOrientation: { type: 'portraitPrimary', angle: 0 } });
    await this.Send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    this.listeners.push((message) => {
      if (message.method === 'Runtime.exceptionThrown') {
        console.log('page exception: ' + message.params.exceptionDetails.text + ' ' +
                    (message.params.exceptionDetails.exception?.description || ''));
      }
    });
  }

  async Navigate(url) {
    const loaded = this.Next('Page.loadEventFired');
    await this.Send('Page.navigate', { url });
    await loaded;
  }

  async Reload() {
    const loaded = this.Next('Page.loadEventFired');
    await this.Send('Page.reload', { ignoreCache: true });
    await loaded;
  }

  Next(method) {
    return new Promise((resolve) => {
      const listener = (message) => {
        if (message.method !== method) return;
        this.listeners.splice(this.listeners.indexOf(listener), 1);
        resolve(message.params);
      };
      this.listeners.push(listener);
    });
  }

  async Evaluate(expression) {
    const { result, exceptionDetails } = await this.Send('Runtime.evaluate', { expression, returnByValue: true,
                                                                              awaitPromise: true });
    if (exceptionDetails) throw new Error(expression + ': ' + exceptionDetails.text);
    return result.value;
  }

  Log() {
    return this.Evaluate('window.pocketDuels ? window.pocketDuels.log.join("\\n") : ""');
  }

  // Waits for a line of the page's log to match; returns the match. Fails after `seconds`.
  async WaitFor(pattern, seconds = 60) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const log = await this.Log();
      const found = pattern.exec(log);
      if (found) return found;
      if (Date.now() > end) throw new Error(`no ${pattern} in the page's log after ${seconds} s; the log:\n${log}`);
      await new Promise((resolve) => setTimeout(resolve, 200));
    }
  }

  async Screenshot(file) {
    const { data } = await this.Send('Page.captureScreenshot', { format: 'png' });
    const png = Buffer.from(data, 'base64');
    writeFileSync(file, png);
    return png;
  }

  async close() {
    try {
      await this.Send('Browser.close', {}, null);
    } catch {
      // already gone
    }
    const exited = new Promise((resolve) => (this.chromium.exitCode !== null ? resolve() : this.chromium.on('exit', resolve)));
    await Promise.race([exited, new Promise((resolve) => setTimeout(resolve, 5000))]);
    try {
      process.kill(-this.chromium.pid, 'SIGKILL');  // whatever of the group is still there
    } catch {
      // the whole group is gone
    }
    rmSync(this.profile, { recursive: true, force: true });
  }
}

// The number of distinct colours in an 8-bit RGB or RGBA PNG (as Chromium writes them), counted
// up to `enough`. A blank or single-colour page gives 1.
// Named steps of a check: each one's outcome is printed, and a failure does not stop the rest.
export class Checks {
  failed = false;

  async Step(name, work) {
    try {
      await work();
      console.log('ok: ' + name);
    } catch (error) {
      this.failed = true;
      console.log('FAILED: ' + name + ': ' + error.message);
    }
  }
}

export function DistinctColours(png, enough = 16) {
  const width = png.readUInt32BE(16);
  const height = png.readUInt32BE(20);
  const [depth, type, interlace] = [png[24], png[25], png[28]];
  const channels = { 2: 3, 6: 4 }[type];
  if (depth !== 8 || !channels || interlace) throw new Error('unexpected PNG layout');
  const parts = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    if (png.toString('latin1', at + 4, at + 8) === 'IDAT') parts.push(png.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(parts));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) Unfilter(raw, rows, y, stride, channels);
  const colours = new Set();
  for (let i = 0; i < rows.length && colours.size < enough; i += channels * 7) {
    colours.add(rows.readUIntBE(i, 3));
  }
  return colours.size;
}

function Unfilter(raw, rows, y, stride, bpp) {
  const filter = raw[y * (stride + 1)];
  const source = y * (stride + 1) + 1;
  const row = y * stride;
  for (let x = 0; x < stride; ++x) {
    const a = x >= bpp ? rows[row + x - bpp] : 0;
    const b = y > 0 ? rows[row - stride + x] : 0;
    const c = x >= bpp && y > 0 ? rows[row - stride + x - bpp] : 0;
    const p = a + b - c;
    const paeth = Math.abs(p - a) <= Math.abs(p - b) && Math.abs(p - a) <= Math.abs(p - c) ? a
      : Math.abs(p - b) <= Math.abs(p - c) ? b : c;
    const predictor = [0, a, b, (a + b) >> 1, paeth][filter];
    rows[row + x] = (raw[source + x] + predictor) & 0xff;
  }
}
