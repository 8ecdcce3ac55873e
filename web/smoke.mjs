// The web build in a real browser: headless Chromium, driven over its DevTools pipe (no
// packages needed). Loads the page as a phone, waits for the opening scene, taps through it with
// touches (the first starts the sound), and checks that the saved game survives a reload and a
// tab closed right after a spend, that a second tab does not play the same save, and the page's
// shape on a desktop.
//   node web/smoke.mjs BUILD_DIR OUT_DIR      (CHROMIUM=/path/to/chromium to choose the browser)
// Screenshots of each step go to OUT_DIR; SMOKE_TRACE=1 logs each press. Exit status 0: passed.
import { spawn, execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve } from './serve.mjs';

const [buildDir = 'build-web', outDir = 'build-web/smoke'] = process.argv.slice(2);
mkdirSync(outDir, { recursive: true });

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try { return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim(); } catch { /* next */ }
  }
  throw new Error('no Chromium on PATH: install it (scripts/setup web) or set CHROMIUM');
}

// The DevTools protocol over --remote-debugging-pipe: JSON messages ended by a zero byte,
// written to the browser's fd 3 and read from its fd 4.
class Browser {
  constructor() {
    this.profile = mkdtempSync(join(tmpdir(), 'pinnet-smoke-'));
    const flags = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--mute-audio', '--remote-debugging-pipe', `--user-data-dir=${this.profile}`];
    // Chromium refuses to start as root with its sandbox on.
    if (process.getuid?.() === 0) flags.push('--no-sandbox');
    this.process = spawn(findChromium(), [...flags, 'about:blank'], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    this.log = '';
    this.process.stderr.on('data', (d) => { this.log += d; });
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = [];
    let pending = '';
    this.process.stdio[4].on('data', (chunk) => {
      pending += chunk.toString();
      let end;
      while ((end = pending.indexOf('\0')) >= 0) {
        const message = JSON.parse(pending.slice(0, end));
        pending = pending.slice(end + 1);
        if (message.id && this.waiting.has(message.id)) {
          const { ok, fail, method } = this.waiting.get(message.id);
          this.waiting.delete(message.id);
          if (message.error) fail(new Error(`${method}: ${message.error.message}`));
          else ok(message.result);
        } else {
          for (const listen of this.listeners) listen(message);
        }
      }
    });
  }
  send(method, params = {}, sessionId) {
    const id = this.nextId++;
    this.process.stdio[3].write(JSON.stringify({ id, method, params, sessionId }) + '\0');
    return new Promise((ok, fail) => this.waiting.set(id, { ok, fail, method }));
  }
  async close() {
    const exited = new Promise((ok) => { if (this.process.exitCode !== null) ok(); else this.process.once('exit', ok); });
    this.send('Browser.close').catch(() => {});
    await Promise.race([exited, sleep(5000)]);
    this.process.kill();
    await exited;
    rmSync(this.profile, { recursive: true, force: true });
  }
}

const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));

// One tab with the game, seen as a phone of the given size in page units and pixel density.
class Tab {
  static async open(browser, url, width, height, scale) {
    const { targetId } = await browser.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await browser.send('Target.attachToTarget', { targetId, flatten: true });
    const tab = new Tab(browser, targetId, sessionId);
    tab.errors = [];
    tab.console = [];
    browser.listeners.push((m) => {
      if (m.sessionId !== sessionId) return;
      if (m.method === 'Runtime.consoleAPICalled') tab.console.push(m.params.args.map((a) => a.value ?? a.description).join(' '));
      if (m.method === 'Runtime.exceptionThrown') tab.errors.push(m.params.exceptionDetails.exception?.description || m.params.exceptionDetails.text);
      if (m.method === 'Runtime.consoleAPICalled' && m.params.type === 'error') tab.errors.push(m.params.args.map((a) => a.value).join(' '));
    });
    await tab.send('Runtime.enable');
    await tab.send('Page.enable');
    await tab.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: scale, mobile: true });
    await tab.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
    await tab.send('Page.navigate', { url });
    return tab;
  }
  constructor(browser, targetId, sessionId) { Object.assign(this, { browser, targetId, sessionId }); }
  send(method, params) { return this.browser.send(method, params, this.sessionId); }
  async eval(expression) {
    const r = await this.send('Runtime.evaluate', { expression, returnByValue: true });
    if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.exception?.description || r.exceptionDetails.text}`);
    return r.result.value;
  }
  async reload() {
    await this.send('Page.reload', { ignoreCache: false });
  }
  // Each page is marked once seen started, so a reload waits for the new page, not the old one.
  async started(seconds = 90) {
    await this.until(`!window.pinnetSeen && typeof Module === 'object' && Module.calledRun === true && (window.pinnetSeen = true)`,
      seconds, 'the game to start');
  }
  // Where a player would press `path`, in page units, or why it cannot be pressed.
  pressPoint(path) {
    return this.eval(`(() => {
      const answer = Module.UTF8ToString(Module._pinnet_press_point(Module.allocateUTF8OnStack(${JSON.stringify(path)})));
      const m = answer.match(/^(-?[\\d.]+) (-?[\\d.]+)$/);
      if (!m) return answer;
      const c = Module.canvas, r = c.getBoundingClientRect();
      return { x: r.left + Number(m[1]) * r.width / c.width, y: r.top + Number(m[2]) * r.height / c.height };
    })()`);
  }
  text(path) {
    return this.eval(`Module.UTF8ToString(Module._pinnet_text(Module.allocateUTF8OnStack(${JSON.stringify(path)})))`);
  }
  async until(expression, seconds, what) {
    const end = Date.now() + seconds * 1000;
    let last;
    while (Date.now() < end) {
      try { if ((last = await this.eval(expression))) return last; } catch (e) { last = e.message; }
      await sleep(100);
    }
    throw new Error(`waited ${seconds} s for ${what}; last answer: ${JSON.stringify(last)}; page errors: ${this.errors.join(' | ')}`);
  }
  async reachable(path, seconds = 30) {
    const end = Date.now() + seconds * 1000;
    let why;
    while (Date.now() < end) {
      const at = await this.pressPoint(path);
      if (typeof at === 'object') return at;
      why = at;
      await sleep(100);
    }
    throw new Error(`waited ${seconds} s for ${path} to be pressable: ${why}; page errors: ${this.errors.join(' | ')}`);
  }
  async tap(path, seconds) {
    trace('tap', path);
    const at = await this.reachable(path, seconds);
    const point = [{ x: at.x, y: at.y, id: 1 }];
    await this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point });
    await sleep(60);
    await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }
  // Carries `from` onto `to` with one finger, a frame or so per step, as a player drags an item.
  async drag(from, to, seconds = 20) {
    trace('drag', from, to);
    const a = await this.reachable(from, seconds);
    const b = await this.reachable(to, seconds);
    await this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: a.x, y: a.y, id: 1 }] });
    for (let i = 1; i <= 8; ++i) {
      await sleep(30);
      const x = a.x + (b.x - a.x) * i / 8, y = a.y + (b.y - a.y) * i / 8;
      await this.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x, y, id: 1 }] });
    }
    await sleep(30);
    await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }
  // Taps `path` and waits until the tap has taken it away (a button that leaves with its tap).
  async tapAway(path, seconds = 30) {
    await this.tap(path, seconds);
    await this.until(`typeof Module === 'object' && !/^-?[\\d.]+ -?[\\d.]+$/.test(Module.UTF8ToString(Module._pinnet_press_point(Module.allocateUTF8OnStack(${JSON.stringify(path)}))))`,
      10, `the tap on ${path} to be answered`);
  }
  async saved() {
    await this.until(`!Module.pinnetSaving()`, 10, 'the saved game to reach IndexedDB');
  }
  async screenshot(name) {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    writeFileSync(join(outDir, name), Buffer.from(data, 'base64'));
  }
  async close() { await this.browser.send('Target.closeTarget', { targetId: this.targetId }); }
}

const cutsceneNext = 'UICutscene/context/buttonNext';
const guideHandle = 'UIGuide/context/cutout/buttonObject/buttonHandle';
const homeBattle = 'UIHome/context/mainLayout/buttonBattle';
const coins = 'UIHome/context/mainLayout/buttonCoin/pill/textCoin';
const homeStars = 'UIHome/context/mainLayout/starCounter/pill/textStar';
const homeTasks = 'UIHome/context/mainLayout/buttonTask';
const noThanks = 'UIResult/context/groupReward/groupRewardButton/buttonNoThanks';
const resultHome = 'UIResult/context/groupNavigation/groupNavigationButton/buttonHome';
const firstCard = 'UIPopupTask/context/panel/layoutMain/cards/taskBoard_1/button';

const steps = [];
let current;  // the tab a step works in, for what it showed when the step failed
const trace = process.env.SMOKE_TRACE ? (...a) => console.log('  ·', ...a) : () => {};
async function step(what, run) {
  const start = Date.now();
  try {
    await run();
    steps.push(`ok ${what} (${((Date.now() - start) / 1000).toFixed(1)} s)`);
    console.log(steps.at(-1));
  } catch (e) {
    console.log(`FAILED ${what}: ${e.message}`);
    if (current) {
      console.log('the page\'s last lines:\n  ' + current.console.slice(-15).join('\n  '));
      await current.screenshot('failed.png').catch(() => {});
    }
    throw e;
  }
}

const server = await serve(buildDir);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = new Browser();
let failed = false;
try {
  // A phone of 1080 x 2340 pixels: a fresh game's opening scene, tapped through.
  let tab;
  await step('a fresh page loads and shows the opening scene', async () => {
    current = tab = await Tab.open(browser, url, 360, 780, 3);
    await tab.started();
    await tab.reachable(cutsceneNext, 60);
    await sleep(800);
    await tab.screenshot('cutscene_1080x2340.png');
  });
  await step('the first tap starts the sound, ends the opening scene, and home shows the first step of the guide', async () => {
    const audio = 'Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state';
    if ((await tab.eval(audio)) !== 'suspended') throw new Error(`the sound is ${await tab.eval(audio)} before any gesture, not suspended`);
    await tab.tapAway(cutsceneNext);
    await tab.until(`(${audio}) === 'running'`, 5, 'the first tap to start the sound');
    await tab.reachable(guideHandle, 20);
    const coinText = await tab.text(coins);
    if (coinText !== '0') throw new Error(`a fresh game shows ${JSON.stringify(coinText)} coins, not "0"`);
    await sleep(1500);
    await tab.screenshot('home_first_1080x2340.png');
  });
  await step('the guide\'s tap is saved and survives a reload', async () => {
    // The guide's window zooms in on the battle button first.
    await sleep(1000);
    await tab.tapAway(guideHandle);
    await tab.saved();
    await tab.reload();
    await tab.started();
    await tab.reachable(homeBattle, 60);
    const cutscene = await tab.pressPoint(cutsceneNext);
    if (typeof cutscene === 'object') throw new Error('the opening scene came again after a reload');
    await sleep(1500);
    await tab.screenshot('home_1080x2340.png');
  });
  await step('a second tab does not start a second game on the same save', async () => {
    const second = current = await Tab.open(browser, url, 360, 780, 2);
    await second.until(`/another tab/.test(document.getElementById('status').textContent)`, 30, 'the second tab to say the game is open elsewhere');
    if (await second.eval('Module.calledRun === true')) throw new Error('the second tab started the game');
    await second.close();
    current = tab;
  });
  await step('a tab closed right after a spend keeps it', async () => {
    await tab.close();
    // A fresh profile's tab plays the guided first battle for its stars, pays the first task card
    // with one of them and is closed at once.
    const fresh = new Browser();
    try {
      let t = current = await Tab.open(fresh, url, 360, 640, 2);
      await t.started();
      await t.reachable(cutsceneNext, 60);
      await sleep(800);
      await t.screenshot('cutscene_720x1280.png');
      await t.tapAway(cutsceneNext, 60);
      await t.tapAway(guideHandle, 20);
      await t.tapAway(guideHandle, 20);  // the match screen's play button
      for (const item of ['buttonHair_3', 'buttonDress_4', 'buttonShoes_2', 'buttonEyes_3', 'buttonLip_3']) {
        await t.drag(item, 'dropArea');
        await t.tapAway(guideHandle, 20);
      }
      await t.tapAway(guideHandle, 20);  // submit
      await t.tapAway(noThanks, 90);     // the versus screen and the runway play first
      await t.tapAway(resultHome, 30);
      const stars = await t.until(`Module.UTF8ToString(Module._pinnet_text(Module.allocateUTF8OnStack(${JSON.stringify(homeStars)})))`,
        20, 'home to show the stars the battle paid');
      if (stars !== '2') throw new Error(`home shows ${stars} stars after the first battle, not 2`);
      await t.tap(homeTasks, 20);
      await sleep(800);  // the pop-up opens
      // Closed as soon as the game has taken the tap, long before its decoration screen is up.
      await t.tapAway(firstCard, 20);
      await t.close();
      t = current = await Tab.open(fresh, url, 360, 640, 2);
      await t.started();
      // Home, under the daily reward a later session opens with.
      const left = await t.until(`Module.UTF8ToString(Module._pinnet_text(Module.allocateUTF8OnStack(${JSON.stringify(homeStars)})))`,
        20, 'home to show the stars');
      if (left !== '1') throw new Error(`after the tab closed on a paid card home shows ${left} stars, not 1: the spend was lost`);
      if (typeof (await t.pressPoint(cutsceneNext)) === 'object') throw new Error('the opening scene came again: the saved game was lost');
      await sleep(1500);
      await t.screenshot('home_after_spend_720x1280.png');
      await t.close();
    } finally {
      await fresh.close();
    }
  });
  await step('a desktop window shows the game upright in the middle, at 720 x 1280 pixels', async () => {
    const t = current = await Tab.open(browser, url, 1280, 1280, 1);
    await t.started();
    await t.reachable(homeBattle, 60);
    const size = await t.eval(`[Module.canvas.width, Module.canvas.height, Module.canvas.getBoundingClientRect().left]`);
    if (size[0] !== 720 || size[1] !== 1280 || size[2] !== 280) throw new Error(`the canvas is ${size[0]} x ${size[1]} at ${size[2]}, not 720 x 1280 at 280`);
    await sleep(1500);
    await t.screenshot('home_desktop_1280x1280.png');
    await t.close();
  });
} catch {
  failed = true;
} finally {
  await browser.close();
  server.close();
}
const passed = steps.length;
console.log(`${passed} passed, ${failed ? 1 : 0} failed`);
process.exit(failed ? 1 : 0);
