// The smoke program in a phone-sized headless Chromium: every check passes in the page, two fingers
// arrive at once through touch events, frames are drawn (the screenshot is not blank), and after a
// reload the store still holds the first load's count: the save reached IndexedDB.
//   node --experimental-websocket scripts/web/smoke-check.mjs BUILD_FOLDER
import { resolve } from 'node:path';
import { Browser, Checks, DistinctColours, Serve } from './browser.mjs';

const folder = resolve(process.argv[2] || 'build/web-smoke');
const script = '0.3 finger 1 down 100 200; 0.4 finger 2 down 600 1000; 0.7 finger 1 up; 0.8 finger 2 up';
const server = await Serve(folder);
const page = `http://127.0.0.1:${server.address().port}/web-smoke.html?script=${encodeURIComponent(script)}`;
const browser = await Browser.Launch();
const checks = new Checks();
const Step = (name, work) => checks.Step(name, work);

try {
  let runs = 0;
  await browser.Navigate(page);
  await Step('every check passes in the page', async () => {
    await browser.WaitFor(/page: storage: ready/);
    await browser.WaitFor(/smoke: all checks passed/);
    runs = Number((await browser.WaitFor(/journal=\w+ runs=(\d+)/))[1]);
  });
  await Step('two fingers at once reach the program', () => browser.WaitFor(/\(2 on the screen\)/, 20));
  await Step('frames are drawn', async () => {
    await browser.WaitFor(/smoke: 30 frames drawn/, 20);
    const colours = DistinctColours(await browser.Screenshot(`${folder}/portrait.png`));
    if (colours < 8) throw new Error(`the screenshot has only ${colours} colours`);
  });
  await Step('the save survives a reload', async () => {
    await browser.Evaluate('new Promise((done) => { const wait = () => pocketDuels.storage.flushes > 0 ? done() : setTimeout(wait, 50); wait(); })');
    await browser.Reload();
    const again = Number((await browser.WaitFor(/journal=\w+ runs=(\d+)/))[1]);
    if (again !== runs + 1) throw new Error(`runs=${again} after the reload, expected ${runs + 1}`);
  });
} finally {
  await browser.close();
  server.close();
}
console.log(checks.failed ? 'web smoke: FAILED (screenshot: ' + folder + '/portrait.png)' : 'web smoke: passed');
process.exit(checks.failed ? 1 : 0);
