// The browser game in Debian's Chromium: the menus by mouse and by touch, both pedals held at
// once, a level won by the autopilot inside the page, a reload that keeps what it unlocked,
// replays that check out in the other build, and the frame rate (recorded, never asserted).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import * as game from './harness.js';

let server, browser;
const nativeRun = path.join(game.webDir, 'native-run.txt');
const figures = {};

const browserRun = path.join(game.webDir, 'browser-run.txt');
const gameEnv = { ...process.env, YOKUS_ASSET_DIR: path.join(game.nativeDir, 'assets'), SDL_AUDIODRIVER: 'dummy',
  SDL_VIDEODRIVER: 'offscreen' };

// The native game's printed lines; a failed check (status 1) is an answer too.
function native(args) {
  try {
    return execFileSync(path.join(game.nativeDir, 'yokus'), args, { env: gameEnv, encoding: 'utf8', stdio: 'pipe' });
  } catch (e) {
    if (e.status === 1) return e.stdout;
    throw e;
  }
}

// The same from the browser build as a Node.js program (yokus_node.js), reading the disk directly.
function node(args) {
  try {
    return execFileSync('node', [path.join(game.webDir, 'yokus_node.js'), ...args], { env: gameEnv, encoding: 'utf8', stdio: 'pipe' });
  } catch (e) {
    if (e.status === 1) return e.stdout;
    throw e;
  }
}

// A verify table without its last line, the wall time it took.
const table = (text) => text.split('\n').filter((l) => !/wall time/.test(l)).join('\n');

before(async () => {
  // A run recorded by the native build, for the browser to replay: a world-1 level, over bumps and jumps.
  native(['--headless', '--world', '1', '--level', '5', '--bot', '--record', nativeRun,
    '--data-dir', fs.mkdtempSync(path.join(game.webDir, 'native-data-'))]);
  server = await game.serve({ 'native-run.txt': nativeRun });
  browser = await game.launch();
});

after(async () => {
  await browser?.close();
  await server?.close();
  fs.writeFileSync(path.join(game.webDir, 'web-test-figures.json'), JSON.stringify(figures, null, 2) + '\n');
  console.log('figures:', JSON.stringify(figures));
});

test('the page loads with its manifest, and the menus lead to a level by mouse', async () => {
  const started = Date.now();
  const page = await game.open(browser, server.url);
  await game.waitForScene(page, 'ilkmenu');
  figures.coldStartSeconds = (Date.now() - started) / 1000;
  const manifest = await page.evaluate(() => fetch(document.querySelector('link[rel=manifest]').href).then((r) => r.json()));
  assert.equal(manifest.orientation, 'landscape');
  assert.equal((await page.evaluate(() => fetch('icon.png').then((r) => r.status))), 200);
  await game.shot(page, 'menu');
  await game.click(page, 'PlayButton');
  await game.waitForScene(page, 'DunyaSec');
  await game.shot(page, 'worlds');
  await game.click(page, 'Dunya1');
  await game.waitForButton(page, '0|1');
  await game.shot(page, 'levels');
  // A fresh save has only the first level open.
  assert.equal(await game.button(page, '0|2'), null);
  await game.click(page, '0|1');
  await game.waitForScene(page, 'Level0');
  await game.waitForButton(page, 'GasButton');
  await game.shot(page, 'level');
  await page.close();
});

test('on a phone the menus answer touches, both pedals are held at once, and text is drawn at the pixel ratio', async () => {
  const page = await game.open(browser, server.url, { phone: true });
  await game.waitForScene(page, 'ilkmenu');
  const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height, innerWidth, innerHeight]);
  assert.deepEqual(size, [844 * 2, 390 * 2, 844, 390]);
  await game.shot(page, 'phone-menu');
  await game.tap(page, 'PlayButton');
  await game.waitForScene(page, 'DunyaSec');
  await game.tap(page, 'Dunya1');
  await game.tap(page, '0|1');
  await game.waitForScene(page, 'Level0');
  const gas = await game.waitForButton(page, 'GasButton');
  const brake = await game.waitForButton(page, 'BrakeButton');
  const cdp = await page.createCDPSession();
  const points = [{ x: gas.x, y: gas.y, id: 1 }, { x: brake.x, y: brake.y, id: 2 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points });
  await page.waitForFunction(() => ['GasButton', 'BrakeButton'].every((n) =>
    Module.ccall('yokus_button', 'string', ['string'], [n]).endsWith(' 1')), { timeout: 10000, polling: 50 });
  await game.shot(page, 'phone-both-pedals');
  // Lifting one thumb leaves the other pedal held.
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [points[1]] });
  await page.waitForFunction(() => Module.ccall('yokus_button', 'string', ['string'], ['BrakeButton']).endsWith(' 0'),
    { timeout: 10000, polling: 50 });
  assert.equal((await game.button(page, 'GasButton')).pressed, true);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  // The canvas follows the page when the phone is turned.
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  await page.waitForFunction(() => Module.canvas.width === 780 && Module.canvas.height === 1688, { timeout: 10000 });
  // The frame rate under SwiftShader, for the record.
  figures.framesPerSecond = await page.evaluate(() => new Promise((resolve) => {
    let frames = 0;
    const start = performance.now();
    const count = (now) => (now - start < 3000 ? (frames++, requestAnimationFrame(count)) : resolve(frames / ((now - start) / 1000)));
    requestAnimationFrame(count);
  }));
  await page.close();
});

test('the autopilot wins a level inside the page, and a reload keeps the level it unlocked', async () => {
  // A page opens no sockets: a score server named to it is left alone, and the log says so.
  const run = await game.open(browser, server.url + '?args=' +
    encodeURIComponent('--world 0 --level 1 --bot --leaderboard-url http://127.0.0.1:9'));
  await game.waitForLine(run, /^online boards are off in the browser build/);
  const line = await game.waitForLine(run, /^world 0 level 1: /);
  assert.match(line, /: won,/);
  // The unlock is written to IndexedDB once the run has ended.
  await run.waitForFunction(() => Module.savesFlushed > 0 && Module.FS.analyzePath('/saves/yokus.db').exists, { timeout: 30000 });
  const replay = await run.evaluate(() => Module.FS.readFile('/saves/replays/last-run.txt', { encoding: 'utf8' }));
  fs.writeFileSync(browserRun, replay);
  await run.close();

  const page = await game.open(browser, server.url);
  await game.waitForScene(page, 'ilkmenu');
  await game.click(page, 'PlayButton');
  await game.click(page, 'Dunya1');
  await game.click(page, '0|2');
  await game.waitForScene(page, 'Level0');
  await game.shot(page, 'level-2-after-reload');
  await page.close();
});

// Both builds step the same physics bit for bit (the same Box2D source and flags, the game's own
// trigonometry and random draws): a run recorded in one ends in the other exactly where it
// ended, to the last printed digit, and the autopilot's tables are the same.
test('a run recorded natively replays exactly in the page, and one recorded in the page natively', async () => {
  const page = await game.open(browser, server.url + '?replay=native-run.txt&args=--headless');
  const ending = await game.waitForLine(page, /^x=.* state=/);
  const verdict = await game.waitForLine(page, /the replay/);
  await page.close();
  assert.equal(verdict, 'the replay ends where the recorded run ended');
  assert.equal(ending, native(['--headless', '--replay', nativeRun]).split('\n')[0]);
  assert.match(ending, /state=won/);

  const back = native(['--headless', '--replay', browserRun]);
  assert.match(back, /the replay ends where the recorded run ended/);
  assert.equal(back.split('\n')[0], node(['--headless', '--replay', browserRun]).split('\n')[0]);
});

test('the autopilot drives worlds 0 to 2 the same in both builds', () => {
  for (const world of ['0', '1', '2']) {
    const ours = table(native(['verify', '--world', world]));
    assert.match(ours, /passed/);
    assert.equal(table(node(['verify', '--world', world])), ours, `world ${world}`);
  }
});
