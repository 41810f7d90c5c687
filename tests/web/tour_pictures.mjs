// The browser's pictures for the screenshot tour: the lobby, a game just
// begun and the showcase of a finished burger, in the three languages, at a
// phone's size, as headless Chromium shows the page.
//
//   node tour_pictures.mjs --url URL --out DIR
//
// Writes DIR/<screen>_<Language>.png with the names of the native tour's
// pictures of the same screens (lobby, play_early, showcase_playing).

import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { PHONE, launchBrowser, openPage, pageAt, showLastFrame, sleep } from './browser.mjs';

const { values: args } = parseArgs({ options: { url: { type: 'string' }, out: { type: 'string' } } });
if (!args.url || !args.out) {
  console.error('usage: node tour_pictures.mjs --url URL --out DIR');
  process.exit(2);
}
mkdirSync(args.out, { recursive: true });

const LANGUAGES = ['English', 'Korean', 'Japanese'];
// Under seed 42 the built-in player's first burger is on the plate at 10 s.
const SHOWCASE = 'seed=42&autoplay=1&headless=1&frames=600&report=1';

const errors = [];
const browser = await launchBrowser();
let taken = 0;
try {
  for (const language of LANGUAGES) {
    const shoot = async (page, screen) => {
      writeFileSync(join(args.out, `${screen}_${language}.png`), await page.screenshot());
      ++taken;
    };
    const context = await browser.createBrowserContext();
    const page = await openPage(context, errors);
    await page.goto(`${args.url}?lang=${language}`);
    await page.waitForFunction(() => window.bunstackFirstLobbyMs, { timeout: 20000 });
    await sleep(600);
    await shoot(page, 'lobby');
    const play = pageAt(PHONE, 0, 20);
    await page.touchscreen.tap(play.x, play.y);
    await sleep(3000);
    await shoot(page, 'play_early');

    await page.goto(`${args.url}?${SHOWCASE}&lang=${language}`);
    await page.waitForFunction(() => window.bunstackReport, { timeout: 60000 });
    await showLastFrame(page);
    await shoot(page, 'showcase_playing');
    await context.close();
  }
} finally {
  await browser.close();
}
for (const error of errors) console.error(error);
console.log(`${taken} browser pictures in ${args.out}`);
process.exit(errors.length || taken !== LANGUAGES.length * 3 ? 1 : 0);
