// The browser build in headless Chromium, as a player on a phone meets it:
// the lobby comes up in its real colours and soon, an autoplay game under a
// seed ends with the same scores as the native headless build, the profile
// survives a reload, a finger presses Play and then the right tile, a
// custom burger is named through the page's text field, and the
// console stays free of errors throughout.
//
//   node web_test.mjs --url URL --native BUNSTACK [--seeds 42,7] [--figures FILE]
//
// Prints PASS or FAIL per check and exits 1 when any failed.

import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import {
  PHONE, colourDistance, launchBrowser, openPage, pageAt, picture, showLastFrame, sleep, watchConsole,
} from './browser.mjs';

const { values: args } = parseArgs({
  options: {
    url: { type: 'string' }, native: { type: 'string' }, seeds: { type: 'string' }, figures: { type: 'string' },
  },
});
// The autoplay games held to the native build's, one per seed; the first
// also gives the frame cost and the reload's profile.
const SEEDS = (args.seeds ?? '42,7').split(',').filter(Boolean).map(Number);
if (!args.url || !args.native || !SEEDS.length || !SEEDS.every((seed) => Number.isSafeInteger(seed) && seed >= 0)) {
  console.error('usage: node web_test.mjs --url URL --native BUNSTACK [--seeds 42,7] [--figures FILE]');
  process.exit(2);
}

const LOBBY_TIMEOUT_MS = 20000;
const GAME_TIMEOUT_MS = 120000;
// Places on the game's canvas (units, origin at the centre, y up).
const PLAY_BUTTON = [0, 20];
const MENU_BUTTON = [-240, -220];
const SETTINGS_ITEM = [-30, -314];
const PAGE_LINK_BUTTON = [0, -237];
const MATCH_TILE = { x: 0, y: 330 + 2, art: 8.5 };  // the tile showing the next layer
// The board: 100 units apart in its own units, scaled 1.65 on the canvas.
const BOARD = { x: -247.5, y: 58 + 3.3, spacing: 165, art: 4.75 * 1.65, columns: 4, tiles: 16 };
const COOKING_STACK = { x: 228, y: 330, side: 140 };
const SAVE_NOTICE = { x: 0, y: 430, sides: [600, 80] };
// My Burger: its lobby button, the ingredient tabs, the first tile of a tab,
// the tile's Add, Make!; then the end panel's Save, and the naming panel's.
const MY_BURGER_BUTTON = [0, -220];
const BUNS_TAB = [-287, 65];
const PATTIES_TAB = [-143, 65];
const FIRST_INGREDIENT = [-247, -82];
const ADD_INGREDIENT = [-131, -212];
const MAKE_BUTTON = [0, -482];
const REGISTER_BUTTON = [160, -479];
const NAME_SAVE_BUTTON = [0, 170];

// The phone at one device pixel a CSS pixel: the same page and taps, its
// pictures a ninth of the size.
const QUICK = { ...PHONE, deviceScaleFactor: 1 };

const figures = {};
const failures = [];
const errors = [];

function pass(name, detail = '') {
  console.log(`PASS  ${name}${detail ? ` (${detail})` : ''}`);
}
function fail(name, why) {
  console.log(`FAIL  ${name}: ${why}`);
  failures.push(name);
}
async function check(name, body) {
  try {
    const detail = await body();
    pass(name, detail);
  } catch (error) {
    fail(name, error.message);
  }
}
function url(query = '') {
  return `${args.url}${query ? `?${query}` : ''}`;
}
function expect(condition, why) {
  if (!condition) throw new Error(why);
}

// The native headless build's report for one autoplay game under a seed.
function nativeReport(seed) {
  const dir = mkdtempSync(join(tmpdir(), 'bunstack-native-'));
  try {
    execFileSync(args.native, ['--headless', '--seed', String(seed), '--autoplay', '--autoplay-games', '1',
      '--data-dir', join(dir, 'data'), '--report', join(dir, 'report.json')], { stdio: 'ignore' });
    return JSON.parse(readFileSync(join(dir, 'report.json'), 'utf8'));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// The report a page prints when its run ends, and the one it sets on window.
async function pageReport(page, query) {
  const lines = watchConsole(page, 'bunstack-report ');
  await page.goto(url(query));
  await page.waitForFunction(() => window.bunstackReport, { timeout: GAME_TIMEOUT_MS, polling: 200 });
  const onWindow = await page.evaluate(() => window.bunstackReport);
  expect(lines.length === 1, `expected one bunstack-report line, saw ${lines.length}`);
  expect(!lines[0].includes('\n'), 'the report line spans several lines');
  const printed = JSON.parse(lines[0]);
  expect(JSON.stringify(printed) === JSON.stringify(onWindow), 'the printed report differs from window.bunstackReport');
  return printed;
}

async function waitForLobby(page) {
  await page.waitForFunction(() => window.bunstackFirstLobbyMs, { timeout: LOBBY_TIMEOUT_MS, polling: 50 });
  return page.evaluate(() => window.bunstackFirstLobbyMs);
}

// When the game drew its first frame (the loading screen), after navigation.
async function firstFrameMs(page) {
  return page.evaluate(() => window.bunstackFirstFrameMs);
}

// The picture of a tile: its 16 x 16 art pixels, sampled at their centres,
// but for the columns the hint's hand may cover (it comes from the upper
// right, its fingertip left of the tile's middle).
const CLEAR_OF_THE_HAND = 7;
// How close a board tile's picture comes to the next layer's when it is that layer.
const LIKE_THE_NEXT_LAYER = 40;
async function tilePicture(shot, tile) {
  const grid = await shot.grid(tile.x, tile.y, tile.art * 16, 16);
  return grid.filter((colour, k) => k % 16 < CLEAR_OF_THE_HAND);
}

// The board once it has settled and shows the next layer: two pictures a
// moment apart show the same tiles (the hint's hand, once it comes, moves
// over two of them at most) and the same next layer, and a tile looks like
// it (the burger's number stands over the next layer at first, as still as
// the board). A picture takes up to a second, so a few are all a round's
// timer allows. The last picture comes with the tiles; the caller disposes
// of it.
async function settledBoard(page, attempts = 12) {
  let tiles = null;
  let wanted = null;
  let shot = null;
  let distances = [];
  for (let attempt = 0; attempt < attempts; ++attempt) {
    await sleep(250);
    shot?.dispose();
    shot = await picture(page);
    const now = await Promise.all(Array.from({ length: BOARD.tiles }, (_, k) => tilePicture(shot, boardTile(k))));
    const next = await tilePicture(shot, MATCH_TILE);
    const moved = tiles ? now.filter((tile, k) => colourDistance(tile, tiles[k]) >= 2).length : BOARD.tiles;
    const nextMoved = !wanted || colourDistance(next, wanted) >= 2;
    tiles = now;
    wanted = next;
    distances = tiles.map((tile) => colourDistance(tile, wanted));
    if (moved <= 2 && !nextMoved && Math.min(...distances) < LIKE_THE_NEXT_LAYER) break;
  }
  return { shot, distances };
}

function boardTile(k) {
  const column = k % BOARD.columns;
  const row = Math.floor(k / BOARD.columns);
  return { x: BOARD.x + BOARD.spacing * column, y: BOARD.y - BOARD.spacing * row, art: BOARD.art };
}

const browser = await launchBrowser();
try {
  await check('the lobby appears in its colours', async () => {
    const context = await browser.createBrowserContext();
    const page = await openPage(context, errors);
    await page.goto(url());
    const shownMs = await waitForLobby(page);
    figures.first_lobby_frame_ms = shownMs;
    const drawnMs = await firstFrameMs(page);
    expect(drawnMs > 0 && drawnMs <= shownMs, `the first frame came at ${drawnMs} ms, the lobby at ${shownMs} ms`);
    figures.first_frame_ms = drawnMs;
    await sleep(300);
    const shot = await picture(page);
    const ink = await shot.pixel(PHONE.width / 2, 4);  // the bar above the letterboxed canvas
    const cream = await shot.pixel(PHONE.width / 2, pageAt(PHONE, 0, -375).y);  // under the buttons
    const play = pageAt(PHONE, PLAY_BUTTON[0] + 120, PLAY_BUTTON[1]);
    const button = await shot.pixel(play.x, play.y);
    shot.dispose();
    const near = (c, [r, g, b], tolerance) =>
      Math.abs(c[0] - r) <= tolerance && Math.abs(c[1] - g) <= tolerance && Math.abs(c[2] - b) <= tolerance;
    expect(near(ink, [0x2b, 0x1a, 0x12], 6), `the bars are not the palette's ink: ${ink}`);
    expect(near(cream, [0xff, 0xf1, 0xd6], 12), `the lobby is not cream: ${cream}`);
    expect(button[0] > 200 && button[1] > 90 && button[1] < 180 && button[2] < 110,
      `the Play button is not orange: ${button}`);
    const head = await page.evaluate(async () => ({
      title: document.title,
      theme: document.querySelector('meta[name="theme-color"]')?.content,
      icons: await Promise.all([...document.querySelectorAll('link[rel~="icon"], link[rel="apple-touch-icon"]')]
        .map(async (link) => (await fetch(link.href)).headers.get('content-type'))),
      manifest: (await (await fetch(document.querySelector('link[rel="manifest"]').href)).json()).icons.length,
    }));
    expect(head.title === 'Bunstack', `the page's title is ${head.title}`);
    expect(head.theme === '#2B1A12', `the page's theme colour is ${head.theme}`);
    expect(head.icons.length >= 3 && head.icons.every((type) => type === 'image/png'), `icons: ${head.icons}`);
    expect(head.manifest >= 2, 'the manifest names no icons');
    await context.close();
    return `shown ${shownMs.toFixed(0)} ms after navigation, the first frame ${drawnMs.toFixed(0)} ms`;
  });

  await check('the lobby comes soon, page after page', async () => {
    // Each a first visit: a profile of its own, nothing cached but what the
    // browser keeps of the module across its tabs.
    const times = [];
    const drawn = [];
    for (let load = 0; load < 3; ++load) {
      const context = await browser.createBrowserContext();
      const page = await openPage(context, errors);
      await page.goto(url());
      times.push(await waitForLobby(page));
      drawn.push(await firstFrameMs(page));
      await context.close();
    }
    figures.first_lobby_frame_ms_again = times;
    figures.first_frame_ms_again = drawn;
    const sorted = [...times].sort((a, b) => a - b);
    return `${times.map((t) => t.toFixed(0)).join(', ')} ms; median ${sorted[1].toFixed(0)} ms`;
  });

  await check('the browser\'s language picks the first run\'s', async () => {
    const chosen = [];
    for (const [locale, language] of [['ko-KR', 'Korean'], ['ja', 'Japanese'], ['fr-FR', 'English']]) {
      const context = await browser.createBrowserContext();
      const page = await openPage(context, errors);
      // What a browser set to that language tells a page.
      await page.evaluateOnNewDocument((tag) => {
        Object.defineProperty(navigator, 'languages', { get: () => [tag, 'en'] });
        Object.defineProperty(navigator, 'language', { get: () => tag });
      }, locale);
      await page.goto(url());
      await waitForLobby(page);
      const saved = await page.evaluate(() => localStorage.getItem('bunstack.prefs/LanguageSaved'));
      await context.close();
      expect(saved === `s${language}`, `a browser in ${locale} starts in ${saved}, not ${language}`);
      chosen.push(`${locale}: ${language}`);
    }
    return chosen.join(', ');
  });

  for (const seed of SEEDS) {
    await check(`an autoplay game under seed ${seed} scores as the native headless build`, async () => {
      // A profile of its own, as the native run has a data folder of its own.
      const context = await browser.createBrowserContext();
      const web = await pageReport(await openPage(context, errors),
        `seed=${seed}&autoplay=1&autoplay-games=1&headless=1&report=1`);
      await context.close();
      const native = nativeReport(seed);
      for (const member of ['games', 'scores', 'best_score', 'coins', 'frames']) {
        expect(JSON.stringify(web[member]) === JSON.stringify(native[member]),
          `${member}: browser ${JSON.stringify(web[member])}, native ${JSON.stringify(native[member])}`);
      }
      figures[`seed_${seed}`] = { scores: web.scores, coins: web.coins, frames: web.frames };
      return `scores ${JSON.stringify(web.scores)}, ${web.coins} coins, ${web.frames} frames`;
    });
  }

  await check('a reload keeps the coins, the best score and the game-services records', async () => {
    const context = await browser.createBrowserContext();
    const page = await openPage(context, errors);
    // Two games: a score reaches the game services a moment after its game is over.
    const played = await pageReport(page, `seed=${SEEDS[0]}&autoplay=1&autoplay-games=2&headless=1&report=1`);
    expect(played.best_score > 0 && played.coins > 0, `the game earned nothing: ${JSON.stringify(played)}`);
    const reloaded = await pageReport(page, 'frames=30&report=1');
    const boards = await page.evaluate(() => Object.keys(localStorage)
      .filter((key) => key.startsWith('bunstack.gameservices/leaderboard/') && key.endsWith('/best'))
      .map((key) => localStorage.getItem(key)));
    await context.close();
    expect(reloaded.best_score === played.best_score, `best score ${reloaded.best_score}, was ${played.best_score}`);
    expect(reloaded.coins === played.coins, `coins ${reloaded.coins}, were ${played.coins}`);
    expect(boards.includes(`s${played.best_score}`),
      `no leaderboard in the page's storage holds the best score ${played.best_score}: ${JSON.stringify(boards)}`);
    return `best ${reloaded.best_score}, ${reloaded.coins} coins, leaderboard records ${JSON.stringify(boards)}`;
  });

  // The same seeded frames with the storage working and refused: only the
  // refused one shows the save notice, and both play on to their last frame.
  // The last frame comes after the sign-in greeting, which shares the
  // notice's place, has gone and while the save notice still shows.
  const refusals = {
    'full': () => {
      Storage.prototype.setItem = function refuse() { throw new DOMException('quota', 'QuotaExceededError'); };
    },
    'denied to the page': () => {
      Object.defineProperty(window, 'localStorage', {
        get() { throw new DOMException('denied', 'SecurityError'); },
      });
    },
  };
  const seededFrames = `seed=1&headless=1&frames=270&report=1`;
  const noticeArea = async (page) => {
    await showLastFrame(page);
    const shot = await picture(page);
    const grid = await shot.grid(SAVE_NOTICE.x, SAVE_NOTICE.y, SAVE_NOTICE.sides, 24);
    shot.dispose();
    return grid;
  };
  let working = null;
  for (const [how, refuse] of Object.entries(refusals)) {
    await check(`a storage that is ${how}: the player is told and plays on`, async () => {
      if (!working) {
        const context = await browser.createBrowserContext();
        const page = await openPage(context, errors);
        await pageReport(page, seededFrames);
        working = await noticeArea(page);
        await context.close();
      }
      const context = await browser.createBrowserContext();
      const page = await openPage(context, errors);
      await page.evaluateOnNewDocument(refuse);
      const report = await pageReport(page, seededFrames);
      const refused = await noticeArea(page);
      await context.close();
      expect(report.frames === 270, `the game stopped at frame ${report.frames}`);
      const differ = refused.filter((c, k) => colourDistance([c], [working[k]]) > 15).length;
      expect(differ > refused.length / 2, `no save notice where it belongs (${differ} of ${refused.length} samples differ)`);
      return `${differ} of ${refused.length} samples show the notice`;
    });
  }

  await check('a finger presses Play, then the right tile, and the layer appears', async () => {
    const context = await browser.createBrowserContext();
    const page = await openPage(context, errors);
    const audio = await page.createCDPSession();
    const contexts = [];
    audio.on('WebAudio.contextCreated', ({ context }) => contexts.push(context));
    audio.on('WebAudio.contextChanged', ({ context }) => contexts.push(context));
    await audio.send('WebAudio.enable');
    await page.goto(url());
    await waitForLobby(page);
    expect(!contexts.some((c) => c.contextType === 'realtime'), 'sound started before the player touched the page');
    const play = pageAt(PHONE, ...PLAY_BUTTON);
    await page.touchscreen.tap(play.x, play.y);

    const { shot, distances } = await settledBoard(page);
    const before = await shot.grid(COOKING_STACK.x, COOKING_STACK.y, COOKING_STACK.side, 40);
    shot.dispose();
    const best = distances.indexOf(Math.min(...distances));
    const second = Math.min(...distances.filter((d, k) => k !== best && d > distances[best] + 1));
    expect(distances[best] < LIKE_THE_NEXT_LAYER,
      `no board tile looks like the next layer (closest ${distances[best].toFixed(1)})`);
    const target = boardTile(best);
    const at = pageAt(PHONE, target.x, target.y);
    await page.touchscreen.tap(at.x, at.y);

    let changed = 0;
    for (let attempt = 0; attempt < 10 && changed < 40; ++attempt) {
      await sleep(200);
      const after = await picture(page);
      const grid = await after.grid(COOKING_STACK.x, COOKING_STACK.y, COOKING_STACK.side, 40);
      after.dispose();
      changed = grid.filter((c, k) => colourDistance([c], [before[k]]) > 30).length;
    }
    await context.close();
    expect(changed >= 40, `the cooking stack did not change (${changed} of 1600 samples)`);
    expect(contexts.some((c) => c.contextType === 'realtime' && c.contextState === 'running'),
      `no sound after the first tap: ${JSON.stringify(contexts.map((c) => [c.contextType, c.contextState]))}`);
    return `tile ${best} (${distances[best].toFixed(1)} from the next layer, the next other ${second.toFixed(1)}), `
      + `${changed} of 1600 samples of the stack changed, sound running since the first tap`;
  });

  await check('the naming panel takes typed text and an input method\'s through the page\'s text field', async () => {
    const context = await browser.createBrowserContext();
    const page = await openPage(context, errors, QUICK);
    // A best score that opens My Burger, from a quick built-in player.
    const unlocked = await pageReport(page, 'seed=42&autoplay=1&autoplay-games=1&autoplay-skill=1&headless=1&report=1');
    expect(unlocked.best_score >= 20, `the built-in player's best ${unlocked.best_score} does not open My Burger`);
    await page.goto(url());
    await waitForLobby(page);
    const tap = async ([x, y], wait) => {
      const at = pageAt(PHONE, x, y);
      await page.touchscreen.tap(at.x, at.y);
      await sleep(wait);
    };
    await tap(MY_BURGER_BUTTON, 1200);
    for (const tab of [BUNS_TAB, PATTIES_TAB, BUNS_TAB]) {
      await tap(tab, 400);
      await tap(FIRST_INGREDIENT, 600);
      await tap(ADD_INGREDIENT, 600);
    }
    await tap(MAKE_BUTTON, 1500);
    // The three layers, each the board's tile that looks like the next one.
    // Pictures at one device pixel a CSS pixel come quickly enough for the
    // round's timer on a slow machine, and still hold each art pixel whole.
    for (let layer = 0, attempt = 0; layer < 3 && attempt < 12; ++attempt) {
      const shot = await picture(page, QUICK);
      const wanted = await tilePicture(shot, MATCH_TILE);
      const distances = [];
      for (let k = 0; k < BOARD.tiles; ++k) distances.push(colourDistance(await tilePicture(shot, boardTile(k)), wanted));
      shot.dispose();
      const best = distances.indexOf(Math.min(...distances));
      if (distances[best] >= LIKE_THE_NEXT_LAYER) continue;
      const target = boardTile(best);
      await tap([target.x, target.y], 300);
      ++layer;
    }
    // The end panel comes once the burger has been shown; its Save opens
    // the naming panel, which gives the page's text field the focus.
    const focused = () => page.evaluate(() => document.activeElement?.id === 'bunstack-text');
    for (let attempt = 0; attempt < 30 && !(await focused()); ++attempt) await tap(REGISTER_BUTTON, 1000);
    expect(await focused(), 'the naming panel never gave the page\'s text field the focus');
    await page.keyboard.type('Big ');
    const ime = await page.createCDPSession();
    await ime.send('Input.imeSetComposition', { text: 'ㅂ', selectionStart: 1, selectionEnd: 1 });
    await ime.send('Input.imeSetComposition', { text: '버', selectionStart: 1, selectionEnd: 1 });
    await ime.send('Input.insertText', { text: '버거' });
    await page.keyboard.sendCharacter('バーガー');
    await page.keyboard.press('Backspace');
    await sleep(300);
    await tap(NAME_SAVE_BUTTON, 1000);
    const stored = await page.evaluate(() => Object.keys(localStorage)
      .filter((key) => key.startsWith('bunstack.prefs/'))
      .map((key) => localStorage.getItem(key)));
    await context.close();
    const wanted = 'Big 버거バーガ';
    // A profile item is a type letter before its value; a JSON value may
    // escape the name's characters, which parsing undoes.
    const holds = stored.some((item) => {
      if (item.includes(wanted)) return true;
      try {
        return JSON.stringify(JSON.parse(item.slice(1))).includes(wanted);
      } catch {
        return false;
      }
    });
    expect(holds, `no profile item holds the burger's name "${wanted}"`);
    return `"${wanted}" typed, composed and saved in the profile`;
  });

  await check('a link opens in a new tab', async () => {
    const context = await browser.createBrowserContext();
    const page = await openPage(context, errors);
    await page.goto(url());
    await waitForLobby(page);
    const opened = new Promise((resolve) => {
      context.on('targetcreated', (target) => resolve(target.url()));
    });
    // Menu, Settings, Our Page: the page link of the deployment settings.
    for (const [x, y, wait] of [[...MENU_BUTTON, 1200], [...SETTINGS_ITEM, 1200], [...PAGE_LINK_BUTTON, 0]]) {
      const at = pageAt(PHONE, x, y);
      await page.touchscreen.tap(at.x, at.y);
      await sleep(wait);
    }
    const link = await Promise.race([opened, sleep(5000).then(() => null)]);
    const tabs = (await context.pages()).length;
    await context.close();
    expect(link && link.startsWith('https://'), `no new tab with the page link (${link})`);
    expect(tabs === 2, `${tabs} tabs`);
    return link;
  });

  await check('the game rests while its tab is hidden', async () => {
    const context = await browser.createBrowserContext();
    const page = await openPage(context, errors);
    const done = pageReport(page, 'max-game-seconds=4&report=1');
    await waitForLobby(page);
    const other = await context.newPage();
    await other.bringToFront();
    await sleep(2500);
    const hidden = await page.evaluate(() => document.visibilityState);
    await page.bringToFront();
    const report = await done;
    await context.close();
    expect(hidden === 'hidden', `the tab behind another reads ${hidden}`);
    const rested = report.wall_seconds - report.game_seconds;
    expect(rested > 2, `game time ran on while hidden: ${report.game_seconds} s of game in ${report.wall_seconds} s`);
    return `${report.game_seconds} s of game in ${report.wall_seconds} s`;
  });

  await check('frame cost of a real-time autoplay run', async () => {
    const context = await browser.createBrowserContext();
    const report = await pageReport(await openPage(context, errors),
      `seed=${SEEDS[0]}&autoplay=1&max-game-seconds=20&report=1`);
    await context.close();
    figures.frame_cost = {
      update_us_p50: report.update_us_p50, update_us_p99: report.update_us_p99,
      render_us_p50: report.render_us_p50, render_us_p99: report.render_us_p99,
      frames_per_second: report.frames_per_second,
    };
    return `update p50 ${report.update_us_p50} us, p99 ${report.update_us_p99} us; render p50 `
      + `${report.render_us_p50} us, p99 ${report.render_us_p99} us; ${report.frames_per_second} fps`;
  });
} finally {
  await browser.close();
}

if (errors.length) {
  fail('the console shows no error', errors.slice(0, 5).join(' | '));
} else {
  pass('the console shows no error');
}
if (args.figures) writeFileSync(args.figures, `${JSON.stringify(figures, null, 2)}\n`);
process.exit(failures.length ? 1 : 0);
