// Drives the system's Chromium headless over the DevTools protocol (no
// browser is downloaded), and reads the game's page as a player's eyes and
// fingers would: pictures of the screen, taps at places of the game's canvas.

import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

// A phone: 390 x 844 CSS pixels at three device pixels each, with touch.
export const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// The game's canvas: 720 x 1280 units, origin at the centre, y up.
const CANVAS_W = 720;
const CANVAS_H = 1280;

// Chromium from BUNSTACK_CHROMIUM, else the first of the usual names on PATH.
export function findChromium() {
  if (process.env.BUNSTACK_CHROMIUM) return process.env.BUNSTACK_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no Chromium found: install Debian\'s chromium or set BUNSTACK_CHROMIUM');
}

// A browser with a profile of its own that goes with it. WebGL runs on
// SwiftShader, the CPU's GPU; nothing talks to the network but the page.
export async function launchBrowser() {
  const profile = mkdtempSync(join(tmpdir(), 'bunstack-chromium-'));
  const args = [
    '--enable-unsafe-swiftshader',
    '--disable-quic',
    '--no-first-run',
    '--no-default-browser-check',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-features=Translate,MediaRouter',
    '--autoplay-policy=user-gesture-required',
    // Links the game opens get their tab, but no host but the page's answers.
    '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
    `--user-data-dir=${profile}`,
  ];
  // Chromium's sandbox needs a user namespace a root process cannot make.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args, pipe: true });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// A page at phone size that keeps every console error and page error it sees.
export async function openPage(browser, errors, viewport = PHONE) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console.error: ${message.text()}`);
  });
  page.on('pageerror', (error) => errors.push(`page error: ${error.message}`));
  page.on('requestfailed', (request) => errors.push(`request failed: ${request.url()}`));
  return page;
}

// Where a point of the game's canvas lies on the page (CSS pixels): the
// canvas fills the page and the game's picture is letterboxed in it.
export function pageAt(viewport, x, y) {
  const scale = Math.min(viewport.width / CANVAS_W, viewport.height / CANVAS_H);
  const left = (viewport.width - CANVAS_W * scale) / 2;
  const top = (viewport.height - CANVAS_H * scale) / 2;
  return { x: left + (x + CANVAS_W / 2) * scale, y: top + (CANVAS_H / 2 - y) * scale, scale };
}

// The lines the page prints that start with `prefix`, as they come.
export function watchConsole(page, prefix) {
  const lines = [];
  page.on('console', (message) => {
    const text = message.text();
    if (text.startsWith(prefix)) lines.push(text.slice(prefix.length));
  });
  return lines;
}

// The run's last frame as the game drew it: without the page's notice that
// the run has ended and the dimming that comes with it.
export async function showLastFrame(page) {
  await page.evaluate(() => {
    document.getElementById('notice').hidden = true;
    document.body.classList.remove('stopped');
  });
}

// A picture of the page with what a test asks of it: the colour at a point
// and the colours of a grid over a square of the game's canvas.
export async function picture(page, viewport = PHONE) {
  const png = await page.screenshot({ encoding: 'base64' });
  const ratio = viewport.deviceScaleFactor;
  // The page's browser decodes its own picture; only numbers come back.
  const reader = await page.evaluateHandle(async (data) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    return context.getImageData(0, 0, image.width, image.height);
  }, png);
  const pixel = async (x, y) =>
    reader.evaluate((img, px, py) => {
      const i = (Math.floor(py) * img.width + Math.floor(px)) * 4;
      return [img.data[i], img.data[i + 1], img.data[i + 2]];
    }, x * ratio, y * ratio);
  // n x n colours sampled at the centres of the cells of a rectangle of the
  // game's canvas (centre and sides in canvas units; a number: a square).
  const grid = async (cx, cy, sides, n) => {
    const [w, h] = Array.isArray(sides) ? sides : [sides, sides];
    const points = [];
    for (let j = 0; j < n; ++j) {
      for (let i = 0; i < n; ++i) {
        const p = pageAt(viewport, cx - w / 2 + (i + 0.5) * (w / n), cy + h / 2 - (j + 0.5) * (h / n));
        points.push([p.x * ratio, p.y * ratio]);
      }
    }
    return reader.evaluate((img, list) => list.map(([px, py]) => {
      const i = (Math.floor(py) * img.width + Math.floor(px)) * 4;
      return [img.data[i], img.data[i + 1], img.data[i + 2]];
    }), points);
  };
  return { png: Buffer.from(png, 'base64'), pixel, grid, dispose: () => reader.dispose() };
}

// How far apart two lists of colours are, on average per colour.
export function colourDistance(a, b) {
  let sum = 0;
  for (let k = 0; k < a.length; ++k) {
    sum += Math.abs(a[k][0] - b[k][0]) + Math.abs(a[k][1] - b[k][1]) + Math.abs(a[k][2] - b[k][2]);
  }
  return sum / a.length;
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
