// The page in Debian's headless Chromium, as index.html from a loopback
// server and as skincolor.html straight from disk: generate() in the page
// against the pinned outputs, colors typed into the fields and a picker
// moved, the preview's pixels against the generated bitmaps, the downloaded
// zip against the pinned outputs, a bad template's message at its field
// and a dropped template of one's own. Any console error, page error or request that
// leaves the page's own files fails it.
//
//   SKIN_WEB_BUILD=build/web SKIN_NATIVE_BUILD_DIR=build/native node --test page_test.js
"use strict";
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const test = require("node:test");
const { nativeCli, goldenCases, assertPinned, caseTemplates, sampleTemplate, withField, temporaryFolder, nativeSkin,
        expectedPixels, serveFolder, launchChromium } = require("./support.js");
const { openPage, typeInto, settle, canvasPixels, downloadZip } = require("./page_support.js");

const build = path.resolve(process.env.SKIN_WEB_BUILD);
const cli = nativeCli();

// What the fields hold, as the native program's arguments.
async function fieldColors(page) {
  return page.evaluate(() => {
    const channels = (name) => ["red", "green", "blue"].map((c) => Number(document.getElementById(name + "-" + c).value));
    return { fore: channels("fore"), back: channels("back"), title: document.getElementById("title").value,
             forePicker: document.getElementById("fore-picker").value,
             foreHex: document.getElementById("fore-hex").value };
  });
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

// The zip is laid out as a skin folder and holds the pinned outputs that a
// skin needs.
function assertZipPinned(entries, goldenCase) {
  const title = goldenCase.title;
  assert.deepEqual(Object.keys(entries).sort(), ["Imagez/message-window-" + title + ".bmp", "Imagez/icons-" + title + ".bmp",
                                                 "Color/" + title + ".xml", title + ".bat"].sort());
  const files = {};
  for (const [entry, bytes] of Object.entries(entries)) files[path.basename(entry)] = bytes;
  assertPinned(files, goldenCase, "zip", ["required-background.bmp"]);
}

// Every field and button shown has a label and a place in the tab order (a
// group of radio buttons is one stop, moved through with the arrow keys).
async function assertReachableByKeyboard(page) {
  const controls = await page.$$eval("input:enabled, button:enabled, textarea", (all) => all
    .filter((c) => c.getClientRects().length > 0).map((c) => ({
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

// The JS interface in the browser: every pinned case, all five outputs.
async function assertGenerateInPage(page) {
  const base64 = (bytes) => (bytes ? Buffer.from(bytes).toString("base64") : null);
  for (const pinned of goldenCases()) {
    const templates = caseTemplates(pinned);
    const result = await page.evaluate(async (skin, messageBase, icons) => {
      const bytesOf = (text) => (text === null ? null : Uint8Array.from(atob(text), (c) => c.charCodeAt(0)));
      const skincolor = await createSkincolor();
      const { files, problems } = skincolor.generate(bytesOf(messageBase), bytesOf(icons), skin.fore, skin.back,
                                                     skin.title);
      const texts = {};
      for (const name of Object.keys(files)) texts[name] = btoa(String.fromCharCode.apply(null, files[name]));
      return { files: texts, problems };
    }, pinned, base64(templates.messageBase), base64(templates.icons));
    assert.deepEqual(result.problems, [], pinned.name);
    const files = {};
    for (const [name, text] of Object.entries(result.files)) files[name] = Buffer.from(text, "base64");
    assertPinned(files, pinned, "generate in the page");
  }
}

async function exercisePage(t, browser, url, ownPrefix) {
  const { page, faults } = await openPage(browser, url, ownPrefix);
  // Wide enough for the preview at 3x.
  await page.setViewport({ width: 1920, height: 1080 });
  await assertGenerateInPage(page);
  await assertReachableByKeyboard(page);

  // Typed: a pinned case on the sample skin, fore as channels, back as
  // #RRGGBB; the other fields follow.
  const typed = goldenCases().find((c) => c.name === "white-on-black");
  await typeInto(page, "#fore-red", String(typed.fore[0]));
  await typeInto(page, "#fore-green", String(typed.fore[1]));
  await typeInto(page, "#fore-blue", String(typed.fore[2]));
  await typeInto(page, "#back-hex", "#" + Buffer.from(typed.back).toString("hex"));
  await typeInto(page, "#title", typed.title);
  await settle(page);
  let fields = await fieldColors(page);
  assert.deepEqual([fields.fore, fields.back, fields.title], [typed.fore, typed.back, typed.title]);
  assert.equal(fields.forePicker, "#" + Buffer.from(typed.fore).toString("hex"));
  assert.equal(fields.foreHex, "#" + Buffer.from(typed.fore).toString("hex").toUpperCase());
  let expected = nativeSkin(cli, fields);
  await assertPreviewShows(page, expected.files, typed.title);

  // The download is the skin folder with the pinned bytes.
  assertZipPinned(await downloadZip(page, typed.title), typed);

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
  await assertPreviewShows(page, expected.files, typed.title);
  const times = await page.evaluate(() => window.skincolorRedrawTimes.slice());
  const sorted = times.slice().sort((a, b) => a - b);
  t.diagnostic(url.replace(/.*\//, "") + ": " + times.length + " redraws, median " +
                  sorted[sorted.length >> 1].toFixed(2) + " ms, slowest " + sorted[sorted.length - 1].toFixed(2) + " ms");

  // A bad template of one's own: the command line's words at its field,
  // after the file's own name; the template in use stays, and so do the
  // preview and Download.
  const eightBit = path.join(temporaryFolder("skincolor-upload-"), "my base.bmp");
  fs.writeFileSync(eightBit, withField(sampleTemplate("messageBase"), 28, 2, 8));
  await (await page.$("#message-base-file")).uploadFile(eightBit);
  await page.waitForFunction(() => document.getElementById("message-base-message").textContent !== "");
  const message = await page.$eval("#message-base-message", (box) => box.textContent);
  const native = nativeSkin(cli, { ...fields, messageBase: fs.readFileSync(eightBit) }).problems;
  assert.deepEqual(native, ["'message-base.bmp': is 8-bit; it must be 24-bit"]);
  assert.equal(message, "my base.bmp " + native[0].replace(/^'message-base\.bmp': /, "") +
               ". Still in use: the sample skin's message-base.bmp; choose a 24-bit bitmap of 185 \u00d7 117 pixels.");
  assert.equal(await page.$eval("#message-base-file", (e) => e.getAttribute("aria-invalid")), "true");
  assert.equal(await page.$eval("#message-base-source", (e) => e.textContent), "sample skin");
  assert.equal(await page.$eval("#problems", (box) => box.textContent), "");
  assert.equal(await page.$eval("#download", (button) => button.disabled), false);
  fs.rmSync(path.dirname(eightBit), { recursive: true, force: true });
  await assertPreviewShows(page, expected.files, typed.title);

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
  await assertPreviewShows(page, withOwnIcons.files, typed.title);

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
