// The web build in headless Chromium, loaded from a real krumbel-server with a fresh database:
// level 1 played from its recorded solution to the gate, the player's place in its ranking, the
// progress found again in a new tab, the phone's touch controls and sizes, a pinch in the editor,
// and screenshots of the menu, a level and a panel at a phone's size held sideways (844x390) and
// at 1280x720.
//
//   node --test tests/web/     (after scripts/web.sh and a native build of krumbel-server)
//
// KRUMBEL_SERVER (build/server/krumbel-server), KRUMBEL_WEB_PLAY (build-web/play), CHROMIUM
// (chromium on PATH) and KRUMBEL_WEB_SHOTS (build-web/shots, where the screenshots and
// measurements.json go) override the defaults.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawn, execFileSync } from "node:child_process";
import { mkdtempSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const root = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const serverBinary = process.env.KRUMBEL_SERVER || join(root, "build/server/krumbel-server");
const playDir = process.env.KRUMBEL_WEB_PLAY || join(root, "build-web/play");
const shots = process.env.KRUMBEL_WEB_SHOTS || join(root, "build-web/shots");
const solution = readFileSync(join(root, "levels/classic/1.solution"), "utf8");
// The whole page, script, wasm and data, as sent compressed.
const kMostDownloadBytes = 8 * 1024 * 1024;
// Apple's and Google's smallest comfortable touch target.
const kSmallestTargetCssPx = 44;

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("which", [name], { encoding: "utf8" }).trim();
    } catch {}
  }
  throw new Error("no chromium on PATH (set CHROMIUM)");
}

let server, dataDir, baseUrl, browser;
const measured = {};

before(async () => {
  mkdirSync(shots, { recursive: true });
  dataDir = mkdtempSync(join(tmpdir(), "krumbel-web-test-"));
  server = spawn(serverBinary, ["--port", "0", "--db", `sqlite:${join(dataDir, "server.db")}`,
                                "--web", playDir], { stdio: ["ignore", "pipe", "pipe"] });
  let errors = "";
  server.stderr.on("data", (d) => (errors += d));
  baseUrl = await new Promise((ok, fail) => {
    let out = "";
    server.stdout.on("data", (d) => {
      out += d;
      const m = out.match(/listening on (\S+)/);
      if (m) ok(m[1]);
    });
    server.on("exit", (code) => fail(new Error(`krumbel-server stopped (${code}): ${errors}`)));
  });
  // The flags that keep Chromium off the network of a closed machine.
  browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", "--autoplay-policy=no-user-gesture-required"],
  });
});

after(async () => {
  writeFileSync(join(shots, "measurements.json"), JSON.stringify(measured, null, 2) + "\n");
  if (browser) await browser.close();
  if (server) server.kill("SIGTERM");
  if (dataDir) rmSync(dataDir, { recursive: true, force: true });
});

const call = (page, name, argument = "") =>
  page.evaluate(([n, a]) => window.krumbel.krumbelCall(n, a), [name, argument]);

async function openGame(page, query = "") {
  const downloads = [];
  page.on("response", async (response) => {
    const length = Number(response.headers()["content-length"] || 0);
    downloads.push({ url: response.url(), bytes: length,
                     encoding: response.headers()["content-encoding"] || "" });
  });
  page.on("pageerror", (e) => assert.fail(`page error: ${e.message}`));
  await page.goto(`${baseUrl}play/${query}`);
  await page.waitForFunction(() => window.krumbelFirstFrameMs !== undefined, null,
                             { timeout: 30000 });
  return { downloads, firstFrameMs: await page.evaluate(() => window.krumbelFirstFrameMs) };
}

// Every pressable control on screen, in CSS pixels of the page.
async function touchTargets(page) {
  const ratio = await page.evaluate(() => {
    const c = document.getElementById("canvas");
    return c.clientWidth / c.width;
  });
  return JSON.parse(await call(page, "touchTargets")).map((t) => ({
    name: t.name, x: t.x * ratio, y: t.y * ratio, w: t.w * ratio, h: t.h * ratio,
    touchW: t.touchW * ratio, touchH: t.touchH * ratio,
  }));
}

async function waitForState(page, predicate, timeout = 60000) {
  const until = Date.now() + timeout;
  for (;;) {
    const state = JSON.parse(await call(page, "state"));
    if (predicate(state)) return state;
    if (Date.now() > until) assert.fail(`state never reached: ${JSON.stringify(state).slice(0, 200)}`);
    await page.waitForTimeout(100);
  }
}

// The player's own row of a ranking beside a panel: "** <b>3. Name: 0:12.9</b> **".
const kOwnRankingRow = /\*\* <b>(\d+)\. [^<]*: \d+:\d\d\.\d<\/b> \*\*/;

// Level 1 from its recorded solution, by physics step, to the gate; then the completion panel.
async function playLevelOne(page, tag) {
  assert.equal(await call(page, "replay", "01_level_1\n" + solution), "");
  await page.waitForTimeout(2000);
  await page.screenshot({ path: join(shots, `level-${tag}.png`) });
  // The game's own work per frame while the level plays.
  await call(page, "frameTimes");
  await page.waitForTimeout(2000);
  const frames = JSON.parse(await call(page, "frameTimes"));
  const state = await waitForState(page, (s) => s.enteredGate);
  assert.equal(state.gameOver, false);
  // The unlock comes a second after the gate; the panel asks the server for the stars.
  await page.waitForFunction(() => window.krumbel.krumbelPrefs.pending === 0 &&
      window.krumbel.krumbelCall("prefInt", "classic_level_unclocked") === "2", null,
      { timeout: 10000 });
  // The panel shows the player's own row of the level's ranking once the server has answered.
  const ranked = await waitForState(page, (s) => s.texts.some((t) => kOwnRankingRow.test(t)));
  const place = Number(ranked.texts.find((t) => kOwnRankingRow.test(t)).match(kOwnRankingRow)[1]);
  await page.waitForTimeout(1000);
  await page.screenshot({ path: join(shots, `panel-${tag}.png`) });
  return { frames, place };
}

test("level 1 played to the gate shows the player's place and unlocks level 2, which a new tab finds again", async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  let page = await context.newPage();
  const { downloads, firstFrameMs } = await openGame(page);
  await page.screenshot({ path: join(shots, "menu-1280x720.png") });
  assert.equal(await call(page, "prefInt", "classic_level_unclocked"), "1");

  const game = downloads.filter((d) => /\/play\/(\?|$|index\.html|krumbel\.)/.test(d.url));
  const bytes = game.reduce((sum, d) => sum + d.bytes, 0);
  for (const name of ["krumbel.js", "krumbel.wasm", "krumbel.data"])
    assert.ok(game.some((d) => d.url.includes(name) && d.encoding === "gzip"), `${name} gzip`);
  assert.ok(bytes < kMostDownloadBytes, `download of ${bytes} bytes`);
  measured.downloadBytes = bytes;
  measured.firstMenuFrameMs = firstFrameMs;

  const played = await playLevelOne(page, "1280x720");
  measured.frameTimes1280x720 = played.frames;
  // The first to finish level 1 on a fresh server.
  assert.equal(played.place, 1);

  // The tab closed and the page opened again in a new one.
  await page.close();
  page = await context.newPage();
  await openGame(page);
  assert.equal(await call(page, "prefInt", "classic_level_unclocked"), "2");
  // The level panel shows it: the classic challenge's button opens it.
  const classic = (await touchTargets(page)).find((t) => t.name === "ClassicButton") ||
                  (await touchTargets(page))[0];
  await page.mouse.click(classic.x + classic.w / 2, classic.y + classic.h / 2);
  await page.waitForTimeout(800);
  await page.screenshot({ path: join(shots, "levels-after-reload-1280x720.png") });
  await context.close();
});

test("on a phone held sideways the first touch goes full screen, the touch controls appear and no target is under 44 px", async () => {
  const context = await browser.newContext({
    viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true,
  });
  const page = await context.newPage();
  await openGame(page);
  await page.screenshot({ path: join(shots, "menu-844x390.png") });
  const small = [];
  const check = async (where) => {
    for (const t of await touchTargets(page))
      if (Math.min(t.touchW, t.touchH) < kSmallestTargetCssPx - 0.5)
        small.push(`${where}: ${t.name} ${t.touchW}x${t.touchH}`);
  };
  await check("menu");

  assert.equal(await call(page, "replay", "01_level_1\n"), "");
  await page.waitForTimeout(500);
  const before = (await touchTargets(page)).map((t) => t.name);
  assert.ok(!before.includes("Up"), "no move buttons before a touch");
  assert.equal(await page.evaluate(() => !!document.fullscreenElement), false);
  await page.touchscreen.tap(422, 200);
  await page.waitForTimeout(300);
  // The first touch takes the page full screen.
  assert.equal(await page.evaluate(() => !!document.fullscreenElement), true);
  const after = (await touchTargets(page)).map((t) => t.name);
  assert.ok(after.includes("Up") && after.includes("Left"), `move buttons after a touch: ${after}`);
  await check("level");

  const { place } = await playLevelOne(page, "844x390");
  assert.ok(place >= 1, `place ${place}`);
  await check("completion panel");
  assert.deepEqual(small, []);

  // Held upright, the page asks to turn the phone.
  await page.setViewportSize({ width: 390, height: 844 });
  await page.waitForTimeout(300);
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById("turn")).display),
               "flex");
  await page.screenshot({ path: join(shots, "upright-390x844.png") });
  await context.close();
});

// Presses the shown control of that name with a finger.
async function tapTarget(page, name) {
  const target = (await touchTargets(page)).find((t) => t.name === name);
  assert.ok(target, `no ${name} on screen`);
  await page.touchscreen.tap(target.x + target.w / 2, target.y + target.h / 2);
}

// Two fingers put down around a point and moved apart (or together) to `spread` times their
// distance, in a few moves as a hand makes them.
async function pinch(page, cdp, x, y, from, spread) {
  const points = (d) => [{ x: x - d, y, id: 1 }, { x: x + d, y, id: 2 }];
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: points(from) });
  for (let i = 1; i <= 5; ++i) {
    await page.waitForTimeout(50);
    await cdp.send("Input.dispatchTouchEvent",
                   { type: "touchMove", touchPoints: points(from * (1 + (spread - 1) * i / 5)) });
  }
  await page.waitForTimeout(50);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await page.waitForTimeout(300);
}

test("in the editor on a phone two fingers zoom the view and draw nothing", async () => {
  const context = await browser.newContext({
    viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true,
  });
  const page = await context.newPage();
  await openGame(page);
  assert.equal(await call(page, "replay", "01_generator\n"), "");
  // A first visit shows the tutorial; closed, the my levels panel makes a new board.
  for (const name of ["CloseButton", "CreateNewLevelButton"]) {
    await page.waitForTimeout(800);
    await tapTarget(page, name);
  }
  // The palette shows once the board is open; with bricks picked, a pinch must lay none.
  const until = Date.now() + 30000;
  while (!(await touchTargets(page)).some((t) => t.name === "Tool2")) {
    if (Date.now() > until) assert.fail("the editor's palette never showed");
    await page.waitForTimeout(200);
  }
  await tapTarget(page, "Tool2");
  const before = JSON.parse(await call(page, "state"));
  const cdp = await context.newCDPSession(page);
  // The editor opens zoomed in as far as it goes: fingers moved together zoom out first.
  await pinch(page, cdp, 300, 180, 120, 1 / 3);
  const together = JSON.parse(await call(page, "state"));
  assert.ok(together.camera.size > before.camera.size * 1.6,
            `moved together: ${before.camera.size} to ${together.camera.size}`);
  assert.equal(together.elements.length, before.elements.length);
  await pinch(page, cdp, 300, 180, 40, 2);
  const spread = JSON.parse(await call(page, "state"));
  assert.ok(spread.camera.size < together.camera.size * 0.7,
            `spread apart: ${together.camera.size} to ${spread.camera.size}`);
  assert.equal(spread.elements.length, before.elements.length);
  await page.screenshot({ path: join(shots, "editor-after-pinch-844x390.png") });
  await context.close();
});

test("without the server, level 1 and the time challenge still play, progress is kept and the panel says so", async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  await openGame(page);
  await context.setOffline(true);
  assert.equal(await call(page, "replay", "01_level_1\n" + solution), "");
  await waitForState(page, (s) => s.enteredGate);
  await page.waitForFunction(() => window.krumbel.krumbelPrefs.pending === 0 &&
      window.krumbel.krumbelCall("prefInt", "classic_level_unclocked") === "2", null,
      { timeout: 10000 });
  await page.waitForTimeout(1500);
  await page.screenshot({ path: join(shots, "panel-offline-1280x720.png") });
  // One star without the server's answer, kept on the device.
  assert.equal(await call(page, "prefInt", "stars_for_level_1"), "1");
  // The time challenge makes its board and plays too.
  assert.equal(await call(page, "replay", "01_time\n"), "");
  await page.waitForTimeout(1500);
  const state = JSON.parse(await call(page, "state"));
  assert.ok(state.elements.some((e) => e.tag === "Player") && !state.gameOver);
  await page.screenshot({ path: join(shots, "time-offline-1280x720.png") });
  await context.close();
});

test("two tabs share the progress and neither makes the other's worse", async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const first = await context.newPage();
  await openGame(first);
  const second = await context.newPage();
  await openGame(second);
  await playLevelOne(second, "second-tab");
  const best = await call(second, "prefInt", "best_classic_time_1");
  assert.ok(Number(best) > 0 && Number(best) < 100, `best time ${best}`);

  // The first tab read its preferences before the second played: to it a slower time looks
  // better than none, but the stored best time stays.
  // A tab out of sight gets no animation frames, so it commits nothing until it is shown.
  await first.bringToFront();
  assert.equal(await call(first, "prefInt", "best_classic_time_1"), "0");
  assert.equal(await call(first, "setBestClassicTime", "1 100"), "");
  // Its commit finds the better time stored and takes it back (at once or a frame later).
  await first.waitForFunction((b) => window.krumbel.krumbelCall("prefInt", "best_classic_time_1") === b,
                              best, { timeout: 10000 });
  await first.reload();
  await first.waitForFunction(() => window.krumbelFirstFrameMs !== undefined);
  assert.equal(await call(first, "prefInt", "best_classic_time_1"), best);
  assert.equal(await call(first, "prefInt", "classic_level_unclocked"), "2");
  await context.close();
});
