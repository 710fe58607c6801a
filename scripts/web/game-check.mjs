// The game in a phone-sized headless Chromium, played by touch: a two-player sheep duel with two
// fingers at once (held while the page is hidden) and a one-player duel, each to its winner; after
// a reload the lobby shows the coins the duel left; a page without storage shows the "cannot save"
// notice. Saves the lobby and a duel as screenshots (checked not to be blank).
//   node --experimental-websocket scripts/web/game-check.mjs BUILD_FOLDER [SCREENSHOT_FOLDER]
import { resolve } from 'node:path';
import { Browser, Checks, DistinctColours, Serve } from './browser.mjs';

const folder = resolve(process.argv[2] || 'build/web');
const shots = resolve(process.argv[3] || folder);

// Canvas pixels, origin bottom left: the shell's buttons and the sheep duel's two TAP! controls.
const PLAY = '360 445';
const TWO_PLAYERS = '360 320';
const FIGHT = '360 640';
const FIRST_TAP = '360 200';
const SECOND_TAP = '360 1080';

function Tap(time, point, finger = 0) {
  return [`${time.toFixed(3)} finger ${finger} down ${point}`, `${(time + 0.05).toFixed(3)} finger ${finger} up`];
}

// `rate` taps a second from `from` for `seconds`, by one finger.
function Taps(from, seconds, rate, point, finger) {
  const lines = [];
  for (let t = from; t < from + seconds; t += 1 / rate) lines.push(...Tap(t, point, finger));
  return lines;
}

const twoPlayerDuel = [...Tap(0.3, TWO_PLAYERS), ...Tap(1.0, FIGHT),
                       ...Taps(4.8, 8, 8, FIRST_TAP, 1), ...Taps(4.83, 8, 4, SECOND_TAP, 2)].join(';');
const onePlayerDuel = [...Tap(0.3, PLAY), ...Taps(4.2, 8, 8, FIRST_TAP, 1)].join(';');

const server = await Serve(folder);
const base = `http://127.0.0.1:${server.address().port}/index.html`;
const sheepDuel = `${base}?test&args=${encodeURIComponent('--scene SheepDuel --trace-ui')}`;
const browser = await Browser.Launch();
const checks = new Checks();
const Step = (name, work) => checks.Step(name, work);

async function Shot(name) {
  const file = `${shots}/${name}`;
  const colours = DistinctColours(await browser.Screenshot(file));
  if (colours < 8) throw new Error(`${file} has only ${colours} colours`);
}

// The menu is up once its music starts; touches before that would land on the loading screen.
async function OpenMenu(url) {
  await browser.Navigate(url);
  await browser.WaitFor(/page: storage: (ready|.+)/);
  await browser.WaitFor(/\[sound\] LoopSource: music_loop/);
}

// The browser keeps drawing a page it thinks is shown, so hiding is told to the page directly.
function SetHidden(hidden) {
  return browser.Evaluate(`Object.defineProperty(document, 'hidden', { value: ${hidden}, configurable: true });
                           document.dispatchEvent(new Event('visibilitychange')); true`);
}

// The duel's clock is shown every frame.
async function ClockTicks() {
  return ((await browser.Log()).match(/\[ui\] SheepTimerLabel:/g) || []).length;
}

const Wait = (seconds) => new Promise((done) => setTimeout(done, seconds * 1000));

function Play(script) {
  return browser.Evaluate(`pocketDuels.play(${JSON.stringify(script)}).then(() => true)`);
}

// Every committed change is copied to IndexedDB by itself; the test only waits for the copy.
async function Saved(seconds = 10) {
  const saved = await browser.Evaluate(`new Promise((done) => {
    const end = performance.now() + ${seconds * 1000};
    const wait = () => {
      if (pocketDuels.storage.flushes > 0 && !pocketDuels.storage.pending) done(true);
      else if (performance.now() > end) done(false);
      else setTimeout(wait, 50);
    };
    wait();
  })`);
  if (!saved) throw new Error(`nothing was copied to the browser's storage within ${seconds} s`);
}

try {
  let coins = null;
  await Step('two players, two fingers at once, play a duel to its winner', async () => {
    await OpenMenu(sheepDuel);
    const playing = Play(twoPlayerDuel);
    await browser.WaitFor(/\[ui\] CountdownStep: GO!/, 20);
    await Wait(2.5);
    await Shot('web-duel.png');
    await SetHidden(true);
    const hiddenAt = await ClockTicks();
    await Wait(1);
    const hiddenTicks = (await ClockTicks()) - hiddenAt;
    await SetHidden(false);
    await Wait(0.5);
    if (hiddenTicks > 1) throw new Error(`the duel ran on while the page was hidden (${hiddenTicks} frames)`);
    if ((await ClockTicks()) === hiddenAt) throw new Error('the duel did not resume once the page was shown');
    const winner = (await browser.WaitFor(/\[ui\] WinnerLabel: (.+)/, 30))[1];
    await playing;
    if (!/First Player Won/.test(winner)) throw new Error(`the faster finger lost: "${winner}"`);
  });
  await Step('one player plays a duel by touch, and its coins are saved', async () => {
    await OpenMenu(sheepDuel);
    await Play(onePlayerDuel);
    await browser.WaitFor(/\[ui\] WinnerLabel: (.+)/, 30);
    await browser.WaitFor(/\[ui\] CoinsPaidLabel: (.+)/, 10);
    const balances = [...(await browser.Log()).matchAll(/\[ui\] CoinBalanceLabel: (\d+)/g)];
    if (!balances.length) throw new Error('no coin balance shown during the duel');
    coins = balances.at(-1)[1];
    await Saved();
  });
  await Step('after a reload the lobby shows the same coins', async () => {
    if (coins === null) throw new Error('no duel was played');
    await browser.Navigate(`${base}?test&args=--trace-ui`);
    const shown = (await browser.WaitFor(/\[ui\] LobbyCoinBalanceLabel: (\d+)/))[1];
    if (shown !== coins) throw new Error(`the lobby shows ${shown} coins, the duel ended with ${coins}`);
    await Wait(1.5);  // the lobby's entrance settles
    await Shot('web-lobby.png');
  });
  await Step('without storage the game says it cannot save', async () => {
    await browser.Navigate(`${base}?test&storage=off&args=--trace-ui`);
    await browser.WaitFor(/keeping preferences in memory, they will not be saved/);
  });
} finally {
  await browser.close();
  server.close();
}
console.log(checks.failed ? `web game check: FAILED (screenshots in ${shots})` : 'web game check: passed');
process.exit(checks.failed ? 1 : 0);
