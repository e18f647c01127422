// The page in Debian's headless Chromium, as index.html from a loopback
// server and as skincolor.html straight from disk: colors typed into the
// fields and a picker moved, the preview's pixels against the generated
// bitmaps, the downloaded zip against the native program's bytes, and a bad
// template's message. Any console error, page error or request that leaves
// the page's own files fails it.
//
//   SKIN_WEB_BUILD=build/web SKIN_NATIVE_CLI=.../skincolor-cli node --test page_test.js
"use strict";
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const test = require("node:test");
const { unzipSync } = require("fflate");
const { nativeCli, sampleTemplate, withField, temporaryFolder, nativeSkin, assertSameFiles, expectedPixels,
        serveFolder, launchChromium } = require("./support.js");

const build = path.resolve(process.env.SKIN_WEB_BUILD);
const cli = nativeCli();

// Opens `url` and collects what must not happen.
async function openPage(browser, url, ownPrefix) {
  const page = await browser.newPage();
  const faults = [];
  page.on("console", (message) => {
    if (message.type() === "error") faults.push("console error: " + message.text());
  });
  page.on("pageerror", (error) => faults.push("page error: " + error.message));
  page.on("requestfailed", (request) => faults.push("request failed: " + request.url()));
  page.on("request", (request) => {
    const address = request.url();
    if (!address.startsWith(ownPrefix) && !/^(data|blob):/.test(address))
      faults.push("request outside the page: " + address);
  });
  await page.goto(url);
  await page.waitForSelector("html[data-state=ready]");
  return { page, faults };
}

async function typeInto(page, selector, text) {
  await page.click(selector, { clickCount: 3 });
  await page.keyboard.press("Backspace");
  await page.type(selector, text);
}

// What the fields hold, as the native program's arguments.
async function fieldColors(page) {
  return page.evaluate(() => {
    const channels = (name) => ["red", "green", "blue"].map((c) => Number(document.getElementById(name + "-" + c).value));
    return { fore: channels("fore"), back: channels("back"), title: document.getElementById("title").value,
             forePicker: document.getElementById("fore-picker").value,
             foreHex: document.getElementById("fore-hex").value };
  });
}

async function settle(page) {
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}

// The canvas's RGBA bytes, carried out of the page as base64.
async function canvasPixels(page, id) {
  const shown = await page.evaluate((canvasId) => {
    const canvas = document.getElementById(canvasId);
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let text = "";
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    return { width: canvas.width, height: canvas.height, pixels: btoa(text) };
  }, id);
  return { ...shown, pixels: Buffer.from(shown.pixels, "base64") };
}

async function assertPreviewShows(page, files, title) {
  for (const zoom of [1, 3, 2]) {
    await page.click("input[name=zoom][value='" + zoom + "']");
    await settle(page);
    for (const [canvas, name] of [["message-window", "message-window-" + title + ".bmp"],
                                  ["icon-bar", "icons-" + title + ".bmp"]]) {
      const shown = await canvasPixels(page, canvas);
      const expected = expectedPixels(files[name], zoom);
      assert.equal(shown.width, expected.width, canvas + " at " + zoom + "x");
      assert.equal(shown.height, expected.height, canvas + " at " + zoom + "x");
      assert.ok(shown.pixels.equals(Buffer.from(expected.pixels)), canvas + " at " + zoom + "x: pixels differ");
    }
  }
}

// Clicks Download and returns the zip's entries.
async function downloadZip(page, title) {
  const folder = temporaryFolder("skincolor-download-");
  try {
    const session = await page.createCDPSession();
    await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder });
    await page.click("#download");
    const zip = path.join(folder, title + ".zip");
    for (let i = 0; i < 100 && !fs.existsSync(zip); ++i) await new Promise((done) => setTimeout(done, 50));
    return unzipSync(new Uint8Array(fs.readFileSync(zip)));
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

function skinFolderOf(files, title) {
  return {
    ["Imagez/message-window-" + title + ".bmp"]: files["message-window-" + title + ".bmp"],
    ["Imagez/icons-" + title + ".bmp"]: files["icons-" + title + ".bmp"],
    ["Color/" + title + ".xml"]: files[title + ".xml"],
    [title + ".bat"]: files[title + ".bat"],
  };
}

// Every field and button has a label and a place in the tab order (a group
// of radio buttons is one stop, moved through with the arrow keys).
async function assertReachableByKeyboard(page) {
  const controls = await page.$$eval("input, button", (all) => all.map((c) => ({
    stop: c.type === "radio" ? c.name : c.id,
    labelled: c.labels.length > 0 && c.labels[0].textContent.trim() !== "" || c.tagName === "BUTTON" && c.textContent.trim() !== "",
  })));
  assert.deepEqual(controls.filter((c) => !c.labelled), []);
  const stops = new Set(controls.map((c) => c.stop));
  const reached = new Set();
  for (let i = 0; i < 3 * stops.size && reached.size < stops.size; ++i) {
    await page.keyboard.press("Tab");
    reached.add(await page.evaluate(() => {
      const c = document.activeElement;
      return c.type === "radio" ? c.name : c.id;
    }));
  }
  assert.deepEqual([...stops].filter((s) => !reached.has(s)), []);
}

// The JS interface in the browser: all five outputs, byte for byte.
async function assertGenerateInPage(page) {
  const skin = { title: "Ocean", fore: [40, 110, 220], back: [240, 170, 30] };
  const result = await page.evaluate(async (s) => {
    const skincolor = await createSkincolor();
    const { files, problems } = skincolor.generate(null, null, s.fore, s.back, s.title);
    const base64 = {};
    for (const name of Object.keys(files)) base64[name] = btoa(String.fromCharCode.apply(null, files[name]));
    return { files: base64, problems };
  }, skin);
  assert.deepEqual(result.problems, []);
  const files = {};
  for (const [name, text] of Object.entries(result.files)) files[name] = Buffer.from(text, "base64");
  assertSameFiles(files, nativeSkin(cli, skin).files, "generate in the page");
}

async function exercisePage(t, browser, url, ownPrefix) {
  const { page, faults } = await openPage(browser, url, ownPrefix);
  await assertGenerateInPage(page);
  await assertReachableByKeyboard(page);

  // Typed: fore as channels, back as #RRGGBB; the other fields follow.
  await typeInto(page, "#fore-red", "178");
  await typeInto(page, "#fore-green", "34");
  await typeInto(page, "#fore-blue", "34");
  await typeInto(page, "#back-hex", "#484850");
  await typeInto(page, "#title", "Ember");
  await settle(page);
  let fields = await fieldColors(page);
  assert.deepEqual([fields.fore, fields.back, fields.title], [[178, 34, 34], [72, 72, 80], "Ember"]);
  assert.equal(fields.forePicker, "#b22222");
  assert.equal(fields.foreHex, "#B22222");
  let expected = nativeSkin(cli, fields);
  await assertPreviewShows(page, expected.files, "Ember");

  // A picker dragged: one input event a frame, as the browser sends them.
  await page.evaluate(async () => {
    const picker = document.getElementById("back-picker");
    for (let step = 0; step < 60; ++step) {
      const level = (4 * step).toString(16).padStart(2, "0");
      picker.value = "#" + level + "a0" + (255 - 4 * step).toString(16).padStart(2, "0");
      picker.dispatchEvent(new Event("input", { bubbles: true }));
      await new Promise((done) => requestAnimationFrame(done));
    }
  });
  await settle(page);
  fields = await fieldColors(page);
  assert.deepEqual(fields.back, [236, 160, 19]);
  expected = nativeSkin(cli, fields);
  await assertPreviewShows(page, expected.files, "Ember");
  const times = await page.evaluate(() => window.skincolorRedrawTimes.slice());
  const sorted = times.slice().sort((a, b) => a - b);
  t.diagnostic(url.replace(/.*\//, "") + ": " + times.length + " redraws, median " +
                  sorted[sorted.length >> 1].toFixed(2) + " ms, slowest " + sorted[sorted.length - 1].toFixed(2) + " ms");

  // The download is the skin folder, byte for byte.
  const entries = await downloadZip(page, "Ember");
  assertSameFiles(entries, skinFolderOf(expected.files, "Ember"), "zip");

  // A bad template of one's own: the command line's message, no preview,
  // no download; the sample skin again clears it.
  const eightBit = path.join(temporaryFolder("skincolor-upload-"), "message-base.bmp");
  fs.writeFileSync(eightBit, withField(sampleTemplate("messageBase"), 28, 2, 8));
  await (await page.$("#message-base-file")).uploadFile(eightBit);
  await page.waitForFunction(() => document.getElementById("problems").textContent !== "");
  const message = await page.$eval("#problems", (box) => box.textContent);
  assert.equal(message, nativeSkin(cli, { ...fields, messageBase: fs.readFileSync(eightBit) }).problems.join(""));
  assert.equal(message, "message-base.bmp: is 8-bit; it must be 24-bit");
  assert.equal(await page.$eval("#download", (button) => button.disabled), true);
  fs.rmSync(path.dirname(eightBit), { recursive: true, force: true });
  await page.click("#use-sample");
  await page.waitForFunction(() => document.getElementById("problems").textContent === "");
  await assertPreviewShows(page, expected.files, "Ember");

  // A good template of one's own, dropped on the page: it goes by its name.
  // Its glyphs inverted, so that the icon bar shows them.
  const ownIcons = Uint8Array.from(withField(sampleTemplate("icons"), 18, 4, 31), (b, i) => (i < 54 ? b : 255 - b));
  await page.evaluate((base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const dropped = new DataTransfer();
    dropped.items.add(new File([bytes], "icons.bmp"));
    document.querySelector("h1").dispatchEvent(new DragEvent("drop", { dataTransfer: dropped, bubbles: true }));
  }, Buffer.from(ownIcons).toString("base64"));
  await page.waitForFunction(() => document.getElementById("icons-source").textContent === "your icons.bmp");
  await settle(page);
  const withOwnIcons = nativeSkin(cli, { ...fields, icons: ownIcons });
  await assertPreviewShows(page, withOwnIcons.files, "Ember");

  await page.close();
  assert.deepEqual(faults, []);
}

test("the page in headless Chromium", async (t) => {
  const browser = await launchChromium();
  const { server, origin } = await serveFolder(build);
  try {
    await t.test("index.html from a server", (st) => exercisePage(st, browser, origin + "/index.html", origin + "/"));
    const file = "file://" + path.join(build, "skincolor.html");
    await t.test("skincolor.html from disk", (st) => exercisePage(st, browser, file, file));
  } finally {
    server.close();
    await browser.close();
  }
});
