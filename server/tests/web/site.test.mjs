// krumbel-server's web pages in headless Chromium, against a real server on 127.0.0.1 with a
// fresh database seeded through the game's own requests. Screenshots of every page at a desktop
// and a phone size go to $KRUMBEL_SCREENSHOTS (default: a folder under the system's temp).
//
//   (cd server/tests/web && npm ci) && node --test server/tests/web/
//
// KRUMBEL_SERVER_BINARY names the server (default build/server/krumbel-server), CHROMIUM the
// browser (default: chromium on PATH).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, mkdirSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '../../..');
const serverBinary = process.env.KRUMBEL_SERVER_BINARY || join(root, 'build/server/krumbel-server');
const screenshots = process.env.KRUMBEL_SCREENSHOTS || join(tmpdir(), 'krumbel-site-screens');

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch {
      // not this one
    }
  }
  return null;
}

let chromium = null;
try {
  ({ chromium } = await import('playwright-core'));
} catch {
  // Without the package (npm ci in this folder) the tests skip.
}
const browserPath = findChromium();
const why = !chromium ? 'playwright-core is not installed (npm ci in server/tests/web)'
  : !browserPath ? 'no chromium on PATH'
  : !existsSync(serverBinary) ? `no server at ${serverBinary}` : null;

// Said once, so a run that skips shows why.
if (why) console.log(`# skipping the web pages' browser test: ${why}`);
let work, server, base, browser;
const uids = { ann: 'ann638712345678901234', bob: 'bob638712345678905678',
  evil: 'evil6387123456789012', amp: 'amp63871234567890123', bold: 'bold6387123456789012' };
// Names a player could choose, cut to the 20 characters the server keeps.
const hostile = { evil: '<script>x()</script>', amp: 'Tom & "Jerry\'s"', bold: '<b>bold</b>' };
const boards = [];

async function post(file, fields) {
  const answer = await fetch(base + file, {
    method: 'POST',
    headers: { 'Content-Type': 'application/x-www-form-urlencoded' },
    body: new URLSearchParams(fields).toString(),
  });
  assert.equal(answer.status, 200, `${file}: ${await answer.text()}`);
}

async function get(fileAndQuery) {
  const answer = await fetch(base + fileAndQuery);
  assert.equal(answer.status, 200, fileAndQuery);
  return answer.text();
}

// A board as the game saves, tests and publishes it.
async function publishBoard(uid, elements) {
  const id = (await get(`db_get_set_new_board_id.php?uid=${uid}`)).trim();
  await post('db_clear_board_elements.php', { board_id: id, uid });
  for (const [element, x, y] of elements) {
    await post('db_insert_user_board_elements.php',
      { board_id: id, element_id: element, element_pos_x: x, element_pos_y: y, uid });
  }
  await post('db_update_user_board_info.php', { board_id: id, diamonds_to_open: 1, uid });
  await get(`db_make_player_level_tested.php?bid=${id}&uid=${uid}`);
  await post('db_publish_user_level.php', { board_id: id, uid });
  return Number(id);
}

async function seed() {
  await post('db_insert_score.php', { uid: uids.ann, name: 'Ann', time: '30.25', level: 1 });
  await post('db_insert_score.php', { uid: uids.bob, name: 'Bob', time: '83.45', level: 1 });
  let time = 40;
  for (const key of ['evil', 'amp', 'bold']) {
    await post('db_insert_score.php', { uid: uids[key], name: hostile[key], time: time++, level: 1 });
  }
  await post('db_insert_score_time.php', { uid: uids.bob, name: 'Bob', score: 1520 });
  await post('db_insert_score_time.php', { uid: uids.evil, name: hostile.evil, score: 900 });
  await post('db_insert_player_stars.php', { uid: uids.ann, name: 'Ann', score: 17 });
  // A few boards: a walled room with the player, a gate, stones and diamonds.
  for (let b = 0; b < 6; ++b) {
    const elements = [];
    const w = 12 + b * 3, h = 6 + b;
    for (let x = 0; x < w; ++x) { elements.push([2, x, 0], [2, x, h - 1]); }
    for (let y = 1; y < h - 1; ++y) { elements.push([2, 0, y], [2, w - 1, y]); }
    elements.push([1, 1, 1], [9, w - 2, 1]);
    for (let x = 2; x < w - 2; x += 2) elements.push([x % 4 ? 4 : 5, x, h - 2], [3, x, 2]);
    boards.push(await publishBoard(uids.ann, elements));
  }
}

before(async () => {
  if (why) return;
  work = mkdtempSync(join(tmpdir(), 'krumbel-site-'));
  mkdirSync(screenshots, { recursive: true });
  server = spawn(serverBinary, ['--port', '0', '--no-limits', '--db', `sqlite:${join(work, 'site.db')}`],
    { stdio: ['ignore', 'pipe', 'ignore'] });
  base = await new Promise((ready, fail) => {
    let out = '';
    server.stdout.on('data', (chunk) => {
      out += chunk;
      const line = /listening on (\S+)/.exec(out);
      if (line) ready(line[1]);
    });
    server.on('exit', (code) => fail(new Error(`krumbel-server ended (${code})`)));
  });
  await seed();
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  browser = await chromium.launch({ executablePath: browserPath, headless: true, args });
});

after(async () => {
  await browser?.close();
  server?.kill('SIGTERM');
  if (work) rmSync(work, { recursive: true, force: true });
});

// Opens a page at a size, waits until every picture is in (lazy ones after a scroll down the
// whole page), saves a screenshot and hands the page on.
async function open(path, name, viewport = { width: 1280, height: 800 }) {
  const context = await browser.newContext({ viewport });
  const page = await context.newPage();
  const scripts = [];
  page.on('dialog', (dialog) => { scripts.push(dialog.message()); dialog.dismiss(); });
  const answer = await page.goto(base + path);
  assert.equal(answer.status(), 200, path);
  await page.evaluate(async () => {
    for (let y = 0; y < document.body.scrollHeight; y += innerHeight / 2) {
      scrollTo(0, y);
      await new Promise((r) => setTimeout(r, 20));
    }
    scrollTo(0, 0);
    await Promise.all([...document.images].map((img) => img.decode().catch(() => {})));
  });
  const size = viewport.width > 600 ? 'desktop' : 'phone';
  await page.screenshot({ path: join(screenshots, `${name}-${size}.png`), fullPage: true });
  return { page, context, scripts };
}

async function brokenImages(page) {
  return page.evaluate(() => [...document.images]
    .filter((img) => !img.complete || img.naturalWidth === 0).map((img) => img.src));
}

test('the home page lists every classic level, the time challenge and the newest boards', { skip: why ?? false }, async () => {
  const { page, context } = await open('', 'home');
  const cards = page.locator('#levels + ul .card');
  assert.ok(await cards.count() >= 20, 'a card per classic level');
  assert.match(await cards.first().innerText(), /Level 1\s+Best 0:30\.2 Ann/);
  assert.match(await page.locator('section', { hasText: 'Time challenge' }).locator('tbody tr').first().innerText(),
    /1\s+Bob.*\s+1\u2009520/s);
  assert.equal(await page.locator('ul.cards').nth(1).locator('.card').count(), boards.length);
  assert.deepEqual(await brokenImages(page), []);
  await context.close();
});

test('a classic level shows its board and its times in order, names as typed', { skip: why ?? false }, async () => {
  const { page, context, scripts } = await open('levels/1', 'level');
  const rows = await page.locator('tbody tr').allInnerTexts();
  assert.equal(rows.length, 5);
  assert.match(rows[0], /^1\s+Ann/);
  assert.match(rows[0], /0:30\.2$/);
  assert.match(rows[4], /^5\s+Bob.*1:23\.4$/s);
  // A hostile name is text: no element made of it, no script run.
  const names = await page.locator('td.player').evaluateAll((cells) =>
    cells.map((cell) => cell.childNodes[0].textContent));
  for (const key of ['evil', 'amp', 'bold']) assert.ok(names.includes(hostile[key]), hostile[key]);
  assert.equal(await page.locator('td.player b, td.player script').count(), 0);
  assert.deepEqual(scripts, []);
  const picture = page.locator('figure.picture img');
  assert.ok(await picture.evaluate((img) => img.naturalWidth) > 100);
  await context.close();
});

test('the players\' levels list shows each board with its preview, and a board its page', { skip: why ?? false }, async () => {
  const { page, context } = await open('boards', 'boards');
  assert.equal(await page.locator('ul.cards .card').count(), boards.length);
  // Newest first.
  assert.match(await page.locator('ul.cards .card .title').first().innerText(),
    new RegExp(`Level ID ${boards[boards.length - 1]}`));
  assert.deepEqual(await brokenImages(page), []);
  await page.locator('.orders a', { hasText: 'Best rated' }).click();
  assert.match(page.url(), /order=rating/);
  await context.close();

  const board = await open(`boards/${boards[0]}`, 'board');
  assert.match(await board.page.locator('h1').innerText(), new RegExp(`Level ID ${boards[0]}`));
  // The first board is 12 x 6 cells at 32 pixels a cell.
  assert.deepEqual(await board.page.locator('figure.picture img').evaluate(
    (img) => [img.naturalWidth, img.naturalHeight]), [12 * 32, 6 * 32]);
  assert.match(await board.page.locator('.empty').innerText(), /No entries yet/);
  await board.context.close();
});

test('the best players and the time challenge read well on a phone', { skip: why ?? false }, async () => {
  for (const [path, name] of [['players', 'players'], ['time', 'time'], ['', 'home'], ['levels/1', 'level']]) {
    const { page, context } = await open(path, name, { width: 390, height: 844 });
    const overflow = await page.evaluate(() => document.documentElement.scrollWidth - innerWidth);
    assert.ok(overflow <= 0, `${name} is wider than the phone by ${overflow} px`);
    await context.close();
  }
  const { page, context } = await open('players', 'players');
  const [stars, scores] = await page.locator('table').all();
  assert.match(await stars.locator('tbody tr').first().innerText(), /1\s+Ann.*17/s);
  assert.match(await scores.locator('tbody tr').nth(1).innerText(), /2\s+<script>x\(\)<\/script>/);
  await context.close();
  await (await open('time', 'time')).context.close();
});
