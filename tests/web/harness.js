// The browser tests' helpers: the built page served on 127.0.0.1, Debian's Chromium driven by
// puppeteer-core, and the questions the running game answers (src/web/browser_main.cpp).
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const webDir = process.env.YOKUS_WEB || path.resolve('../../build-web');
export const nativeDir = process.env.YOKUS_NATIVE || path.resolve('../../build');
export const pageDir = path.join(webDir, 'page');
export const shotDir = path.join(webDir, 'screenshots');
fs.mkdirSync(shotDir, { recursive: true });

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.data': 'application/octet-stream', '.txt': 'text/plain' };

// Serves the page folder, plus extra files by name (a replay made by the native build).
export function serve(extra = {}) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = extra[name] ?? path.join(pageDir, path.normalize(name));
    if (!file.startsWith(pageDir) && !(name in extra)) { res.writeHead(403).end(); return; }
    fs.readFile(file, (error, data) => {
      if (error) { res.writeHead(404).end(); return; }
      res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' }).end(data);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () =>
    resolve({ url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((r) => server.close(r)) })));
}

export async function launch() {
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required'];
  // Chromium refuses to start as root inside its sandbox; users are never root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args,
    userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), 'yokus-chromium-')),
  });
}

// Opens the game; `phone` gives a touch screen with two device pixels to a CSS pixel.
export async function open(browser, url, { phone = false } = {}) {
  const page = await browser.newPage();
  await page.setViewport(phone ? { width: 844, height: 390, deviceScaleFactor: 2, hasTouch: true, isMobile: true }
                               : { width: 1280, height: 720 });
  page.lines = [];
  page.on('console', (m) => page.lines.push(m.text()));
  page.on('pageerror', (e) => page.lines.push('page error: ' + e.message));
  await page.goto(url);
  return page;
}

export async function waitForLine(page, pattern, timeout = 120000) {
  const end = Date.now() + timeout;
  for (;;) {
    const line = page.lines.find((l) => pattern.test(l));
    if (line) return line;
    if (Date.now() > end) throw new Error(`no line matching ${pattern}; the page printed:\n${page.lines.join('\n')}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

export function scene(page) {
  return page.evaluate(() => (window.Module && Module.ccall && Module.calledRun ? Module.ccall('yokus_scene', 'string', [], []) : ''));
}

export async function waitForScene(page, name, timeout = 60000) {
  try {
    await page.waitForFunction((n) => window.Module && Module.calledRun && Module.ccall('yokus_scene', 'string', [], []) === n,
      { timeout, polling: 100 }, name);
  } catch (e) {
    throw new Error(`scene ${name} did not come (${e.message}); the page printed:\n${page.lines.join('\n')}`);
  }
}

// The shown button of that name, in the page's CSS pixels, or null while it is not shown.
export function button(page, name) {
  return page.evaluate((n) => {
    const answer = Module.ccall('yokus_button', 'string', ['string'], [n]);
    if (!answer) return null;
    const [x, y, w, h, pressed] = answer.split(' ').map(Number);
    const c = Module.canvas, r = c.getBoundingClientRect(), k = r.width / c.width;
    return { x: r.left + (x + w / 2) * k, y: r.top + (y + h / 2) * k, pressed: pressed === 1 };
  }, name);
}

export async function waitForButton(page, name, timeout = 30000) {
  await page.waitForFunction((n) => Module.ccall('yokus_button', 'string', ['string'], [n]) !== '',
    { timeout, polling: 100 }, name);
  // Buttons fade in; give the pointer one more frame to land on a settled one.
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  return button(page, name);
}

export async function click(page, name) {
  const b = await waitForButton(page, name);
  await page.mouse.click(b.x, b.y);
}

export async function tap(page, name) {
  const b = await waitForButton(page, name);
  await page.touchscreen.tap(b.x, b.y);
}

export async function shot(page, name) {
  const file = path.join(shotDir, name + '.png');
  await page.screenshot({ path: file });
  return file;
}
