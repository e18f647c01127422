// The page as people use it, in Debian's headless Chromium, as index.html
// from a loopback server and as skincolor.html from disk: the titles it
// refuses, its layout on a laptop and a phone, a share link, a bad value,
// a pack against skincolor-cli's installed files and messages, templates
// told apart by size, the warnings, and axe-core's accessibility rules.
// index.html opened from disk says that it needs a server.
//
//   SKIN_WEB_BUILD=build/web SKIN_NATIVE_BUILD_DIR=build/native node --test page_features_test.js
"use strict";
const assert = require("node:assert/strict");
const childProcess = require("node:child_process");
const fs = require("node:fs");
const path = require("node:path");
const { describe, it, before, after } = require("node:test");
const { unzipSync } = require("fflate");
const { nativeCli, sampleTemplate, withField, temporaryFolder, nativeSkin, nativeColorProblem, nativeTitleProblem,
        nativePack, assertSameFiles, serveFolder, launchChromium } = require("./support.js");
const { openPage, typeInto, settle, canvasPixels, downloadFile, downloadZip } = require("./page_support.js");

const build = path.resolve(process.env.SKIN_WEB_BUILD);
const cli = nativeCli();
const axeScript = require.resolve("axe-core/axe.min.js");

async function state(page, ids) {
  return page.evaluate((list) => Object.fromEntries(list.map((id) => {
    const e = document.getElementById(id);
    return [id, { invalid: e.getAttribute("aria-invalid") === "true", describedBy: e.getAttribute("aria-describedby"),
                  value: e.value, text: e.textContent, behind: e.classList.contains("behind") }];
  })), ids);
}

const colorIds = ["fore-red", "fore-green", "fore-blue", "fore-hex", "fore-picker",
                  "back-red", "back-green", "back-blue", "back-hex", "back-picker", "title"];

async function assertAccessible(page, what) {
  await page.addScriptTag({ path: axeScript });
  const violations = await page.evaluate(async () => (await axe.run(document)).violations
    .map((v) => v.id + ": " + v.nodes.map((n) => n.target.join(" ")).join(", ")));
  assert.deepEqual(violations, [], what + ": axe-core");
}

// The titles the command line refuses, said beside the field in its own
// words (what it says after "--title: "); only the title is marked and the
// last preview stays, dimmed.
const refusedTitles = ["", "x".repeat(64), "CON", "con", "COM0", "lpt\u00b9", "a/b", "Ünïcode", "files",
                       "FILES-original"];

async function checkTitlesAndBadValues(page) {
  const before = await canvasPixels(page, "message-window");
  for (const title of refusedTitles) {
    await typeInto(page, "#title", title);
    await settle(page);
    const fields = await state(page, colorIds.concat(["title-message"]));
    assert.ok(fields.title.invalid, title + ": the title is marked");
    assert.equal(fields.title.describedBy, "title-message", title);
    const said = nativeTitleProblem(cli, title);
    assert.notEqual(said, "", title + ": skincolor-cli refuses it");
    assert.equal(fields["title-message"].text, said, title + ": the command line's words");
    assert.deepEqual(colorIds.filter((id) => id !== "title" && fields[id].invalid), [], title + ": only the title");
    assert.ok((await canvasPixels(page, "message-window")).pixels.equals(before.pixels), title + ": the last preview stays");
    assert.equal(await page.$eval("#output", (e) => e.classList.contains("stale")), true, title + ": dimmed");
    assert.equal(await page.$eval("#download", (b) => b.disabled), true, title);
  }
  await typeInto(page, "#title", "Ocean");
  await settle(page);
  assert.equal((await state(page, ["title"])).title.invalid, false);

  // A channel out of range: only it is marked; hex and picker wait, dimmed.
  await typeInto(page, "#fore-red", "30");
  await settle(page);
  const good = await canvasPixels(page, "message-window");
  await page.type("#fore-red", "0");
  await settle(page);
  let fields = await state(page, colorIds.concat(["fore-message"]));
  assert.deepEqual(colorIds.filter((id) => fields[id].invalid), ["fore-red"]);
  assert.equal(fields["fore-red"].describedBy, "fore-message");
  const others = fields["fore-green"].value + "," + fields["fore-blue"].value;
  assert.equal(fields["fore-message"].text, nativeColorProblem(cli, "300," + others));
  assert.ok(fields["fore-hex"].behind && fields["fore-picker"].behind);
  assert.ok((await canvasPixels(page, "message-window")).pixels.equals(good.pixels));
  assert.notEqual(await page.$eval("#problems", (e) => e.textContent), "");

  // A bad color in any field is said in the command line's words for the
  // same color, as the page reads it: a hex field's "#" may be left out,
  // blanks around it are dropped.
  for (const [id, typed, color] of [["fore-blue", "256", "300," + fields["fore-green"].value + ",256"],
                                    ["fore-green", "", "300,,256"],
                                    ["fore-hex", " 12345 ", "#12345"], ["fore-hex", "#12G", "#12G"],
                                    ["fore-hex", "##123", "##123"]]) {
    await typeInto(page, "#" + id, typed);
    await settle(page);
    const said = (await state(page, ["fore-message"]))["fore-message"].text;
    assert.equal(said, nativeColorProblem(cli, color), id + " " + typed);
  }

  // Hex in every form it is taken in; the other views follow at once, and
  // the page does not move while it is typed a key at a time.
  for (const [typed, channels] of [["112233", [17, 34, 51]], ["#112233", [17, 34, 51]], [" #a1B2c3 ", [161, 178, 195]],
                                   ["#123", [17, 34, 51]]]) {
    await page.click("#fore-hex", { clickCount: 3 });
    await page.keyboard.press("Backspace");
    const top = await page.$eval("#message-window", (c) => c.getBoundingClientRect().top);
    for (const key of typed) {
      await page.keyboard.type(key);
      assert.equal(await page.$eval("#message-window", (c) => c.getBoundingClientRect().top), top, typed + ": no shift");
    }
    fields = await state(page, colorIds);
    assert.deepEqual(["fore-red", "fore-green", "fore-blue"].map((id) => Number(fields[id].value)), channels, typed);
    assert.equal(fields["fore-picker"].value, "#" + Buffer.from(channels).toString("hex"), typed);
    assert.deepEqual(colorIds.filter((id) => fields[id].invalid), [], typed);
  }
  await settle(page);
  assert.equal(await page.$eval("#problems", (e) => e.textContent), "");

  // The status regions change only when their words do.
  const mutations = await page.evaluate(async () => {
    let count = 0;
    const watch = new MutationObserver((list) => { count += list.length; });
    for (const id of ["problems", "warnings", "title-message", "fore-message"])
      watch.observe(document.getElementById(id), { childList: true, characterData: true, subtree: true });
    const picker = document.getElementById("back-picker");
    for (let step = 0; step < 30; ++step) {
      picker.value = "#" + (100 + step).toString(16) + "a0c0";
      picker.dispatchEvent(new Event("input", { bubbles: true }));
      await new Promise((done) => requestAnimationFrame(done));
    }
    watch.disconnect();
    return count;
  });
  assert.equal(mutations, 0);
}

// A share link opens with its skin, and its download is that skin.
async function checkShareLink(page, url) {
  const skin = { fore: [178, 34, 34], back: [72, 72, 80], title: "Sea Grass" };
  await page.goto("about:blank"); // loaded anew: a fragment alone would not reload the page
  await page.goto(url + "#fore=178,34,34&back=72,72,80&title=Sea+Grass");
  await page.waitForSelector("html[data-state=ready]");
  await settle(page);
  const entries = await downloadZip(page, skin.title);
  const expected = nativeSkin(cli, skin).files;
  delete expected["required-background.bmp"];
  const files = Object.fromEntries(Object.entries(entries).map(([name, bytes]) => [path.basename(name), bytes]));
  assertSameFiles(files, expected, "share link");

  assert.equal(await page.$eval("#cli-line", (e) => e.textContent),
               "skincolor-cli --fore 178,34,34 --back 72,72,80 --title \"Sea Grass\"");
  assert.equal(await page.$eval("#batch-line", (e) => e.textContent), "Sea Grass: 178,34,34 72,72,80");
  await page.evaluate(() => { window.copied = []; navigator.clipboard.writeText = async (t) => { window.copied.push(t); }; });
  await page.click("#copy-batch");
  await page.click("#palette li:nth-child(3) button");
  assert.deepEqual(await page.evaluate(() => window.copied), ["Sea Grass: 178,34,34 72,72,80", "178,34,34"]);

  // The page follows the address; swap, undo, redo and the defaults.
  const colors = () => page.evaluate(() => ["fore", "back"].map((n) => document.getElementById(n + "-hex").value)
    .concat([document.getElementById("title").value]));
  await page.evaluate(() => { location.hash = "fore=1,2,3&back=%23FFFFFF&title=Ocean"; });
  await page.waitForFunction(() => document.getElementById("fore-hex").value === "#010203");
  await settle(page);
  assert.deepEqual(await colors(), ["#010203", "#FFFFFF", "Ocean"]);
  for (const [button, shown] of [["#swap", ["#FFFFFF", "#010203", "Ocean"]], ["#undo", ["#010203", "#FFFFFF", "Ocean"]],
                                 ["#redo", ["#FFFFFF", "#010203", "Ocean"]], ["#defaults", ["#286EDC", "#F0AA1E", "Ocean"]]]) {
    await page.click(button);
    await settle(page);
    assert.deepEqual(await colors(), shown, button);
  }
  await typeInto(page, "#back-hex", "#0a0b0c");
  await settle(page);
  await page.waitForFunction(() => location.hash === "#fore=40,110,220&back=10,11,12&title=Ocean");
  // Remembered without the address.
  await page.goto(url);
  await page.waitForSelector("html[data-state=ready]");
  assert.deepEqual(await colors(), ["#286EDC", "#0A0B0C", "Ocean"]);
}

// The general purpose flags and "made by" of every central directory entry.
function zipEntryFlags(zip) {
  const view = new DataView(zip.buffer, zip.byteOffset, zip.byteLength);
  const found = [];
  for (let at = 0; at + 46 <= zip.length; ++at) {
    if (view.getUint32(at, true) !== 0x02014b50) continue;
    found.push({ madeBy: view.getUint16(at + 4, true), needed: view.getUint16(at + 6, true), flags: view.getUint16(at + 8, true) });
  }
  return found;
}

async function checkPack(page) {
  const text = "# two skins\nOcean: 40,110,220 240,170,30\nSea Grass: #2E8B57 #F5DEB3\n";
  await typeInto(page, "#pack-text", text);
  await page.waitForSelector("html[data-pack=made]");
  assert.deepEqual(await page.$$eval("#gallery .skin .name", (all) => all.map((e) => e.textContent)), ["Ocean", "Sea Grass"]);
  const zip = await downloadFile(page, "pack.zip", "#download-all");
  const expected = nativePack(cli, text);
  assertSameFiles(unzipSync(zip), expected.files, "pack zip");
  // Plain ASCII names: no UTF-8 flag; made by FAT 2.0; and Debian's unzip
  // lists and extracts them as they are.
  assert.deepEqual([...new Set(zipEntryFlags(zip).map((e) => JSON.stringify(e)))],
                   [JSON.stringify({ madeBy: 20, needed: 20, flags: 0 })]);
  const folder = temporaryFolder("skincolor-unzip-");
  try {
    fs.writeFileSync(path.join(folder, "pack.zip"), zip);
    const listed = childProcess.execFileSync("unzip", ["-Z1", "pack.zip"], { cwd: folder }).toString().trim().split("\n");
    assert.deepEqual(listed.sort(), Object.keys(expected.files).sort());
    childProcess.execFileSync("unzip", ["-q", "pack.zip", "-d", "out"], { cwd: folder });
    for (const name of Object.keys(expected.files))
      assert.ok(fs.readFileSync(path.join(folder, "out", name)).equals(Buffer.from(expected.files[name])), name);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }

  const bad = "Ocean: 40,110,220 240,170,30\nBad: 300,1,1 1,1,1\nfiles: 1,2,3 4,5,6\nocean: 1,2,3 4,5,6\n";
  await typeInto(page, "#pack-text", bad);
  await page.waitForSelector("html[data-pack=problems]");
  assert.deepEqual(await page.$$eval("#pack-problems li", (all) => all.map((e) => e.textContent)), nativePack(cli, bad).problems);
  // The good skins stay in the gallery; the zip waits, as skincolor-cli does.
  assert.deepEqual(await page.$$eval("#gallery .skin .name", (all) => all.map((e) => e.textContent)), ["Ocean"]);
  assert.equal(await page.$eval("#download-all", (b) => b.disabled), true);
  assert.equal(await page.$eval("#pack-text", (e) => e.getAttribute("aria-invalid")), "true");
}

// Drops `files` ({name: bytes}) on the element `selector`.
async function drop(page, selector, files) {
  await page.evaluate((target, list) => {
    const dropped = new DataTransfer();
    for (const [name, base64] of list) dropped.items.add(new File([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], name));
    document.querySelector(target).dispatchEvent(new DragEvent("drop", { dataTransfer: dropped, bubbles: true }));
  }, selector, Object.entries(files).map(([name, bytes]) => [name, Buffer.from(bytes).toString("base64")]));
}

async function checkTemplates(page) {
  const ownBase = Uint8Array.from(sampleTemplate("messageBase"), (b, i) => (i >= 54 && i < 670 ? 255 - b : b));
  const ownIcons = Uint8Array.from(withField(sampleTemplate("icons"), 18, 4, 31), (b, i) => (i < 54 ? b : 255 - b));
  const skin = { fore: [40, 110, 220], back: [240, 170, 30], title: "Ocean" };
  const sources = () => page.$$eval(".source", (all) => all.map((e) => e.textContent));
  const preview = async () => (await canvasPixels(page, "icon-bar")).pixels;
  await page.click("#defaults");
  await page.click("input[name=zoom][value='1']");
  await settle(page);
  const withOwn = nativeSkin(cli, { ...skin, messageBase: ownBase, icons: ownIcons });

  // Two dropped on one field, named neither way: each goes to its place.
  for (const target of ["#message-base-zone", "h1"]) {
    await page.click("#use-sample");
    await drop(page, target, { "a.bmp": ownIcons, "message-base (1).bmp": ownBase });
    await page.waitForFunction(() => document.getElementById("icons-source").textContent === "your a.bmp");
    await settle(page);
    assert.deepEqual(await sources(), ["your message-base (1).bmp", "your a.bmp"], target);
    assert.equal(await page.$eval("#problems", (e) => e.textContent), "", target);
    const shown = await canvasPixels(page, "icon-bar");
    const expected = require("./support.js").expectedPixels(withOwn.files["icons-Ocean.bmp"], 1);
    assert.ok(shown.pixels.equals(Buffer.from(expected.pixels)), target + ": the preview uses them");
  }

  // Chosen the wrong way round: each goes to the place of its size, and
  // the page says so.
  const folder = temporaryFolder("skincolor-swapped-");
  fs.writeFileSync(path.join(folder, "message-base.bmp"), ownIcons);
  fs.writeFileSync(path.join(folder, "icons.bmp"), ownBase);
  await page.click("#use-sample");
  await (await page.$("#message-base-file")).uploadFile(path.join(folder, "message-base.bmp"));
  await page.waitForFunction(() => document.getElementById("icons-source").textContent !== "sample skin");
  assert.match(await page.$eval("#templates-message", (e) => e.textContent),
               /^message-base\.bmp is 32 \u00d7 209 pixels, the size of icons\.bmp: it is used as icons\.bmp\.$/);
  await (await page.$("#icons-file")).uploadFile(path.join(folder, "icons.bmp"));
  await page.waitForFunction(() => document.getElementById("message-base-source").textContent !== "sample skin");
  assert.deepEqual(await sources(), ["your icons.bmp", "your message-base.bmp"]);
  await settle(page);
  assert.equal(await page.$eval("#problems", (e) => e.textContent), "");
  assert.ok((await preview()).equals(Buffer.from(require("./support.js").expectedPixels(withOwn.files["icons-Ocean.bmp"], 1).pixels)));
  fs.rmSync(folder, { recursive: true, force: true });
  await page.click("#use-sample");
  await page.click("input[name=zoom][value='2']");
}

async function checkWarnings(page) {
  const cases = [
    [[255, 0, 255], [240, 170, 30], [/\u201cfore\u201d is 255, 0, 255, the key color/]],
    [[100, 100, 100], [110, 120, 100], [/very close \(22 apart, under 48\)/]],
    [[40, 110, 220], [240, 170, 30], []],
  ];
  for (const [foreColor, backColor, expected] of cases) {
    await typeInto(page, "#fore-hex", "#" + Buffer.from(foreColor).toString("hex"));
    await typeInto(page, "#back-hex", "#" + Buffer.from(backColor).toString("hex"));
    await settle(page);
    const said = await page.$$eval("#warnings p", (all) => all.map((e) => e.textContent));
    assert.equal(said.length, expected.length, foreColor.join(","));
    expected.forEach((words, i) => assert.match(said[i], words));
    assert.equal(await page.$eval("#download", (b) => b.disabled), false, "a warning never blocks");
  }
}

// The page as it opens, nothing kept from an earlier check: storage and
// IndexedDB emptied, at 1280 x 800 in `scheme`.
async function freshPage(browser, url, ownPrefix, scheme = "light") {
  const opened = await openPage(browser, url, ownPrefix);
  await forgetAll(opened.page);
  await opened.page.setViewport({ width: 1280, height: 800 });
  await opened.page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: scheme }]);
  await opened.page.goto(url);
  await opened.page.waitForSelector("html[data-state=ready]");
  return opened;
}

async function forgetAll(page) {
  await page.evaluate(() => new Promise((done) => {
    localStorage.clear();
    const request = indexedDB.deleteDatabase("skincolor");
    request.onsuccess = request.onerror = request.onblocked = () => done();
  }));
}

// Each check on a page of its own, so that one failing hides none of the
// others.
const checks = [
  ["is accessible as it opens, light", (page) => assertAccessible(page, "as it opens")],
  ["is accessible as it opens, dark", (page) => assertAccessible(page, "as it opens, dark"), "dark"],
  ["marks a refused title or a bad value at its field alone", async (page) => {
    await checkTitlesAndBadValues(page);
    await typeInto(page, "#fore-red", "300");
    await settle(page);
    await assertAccessible(page, "with a bad value");
  }],
  ["is accessible with a bad value, dark", async (page) => {
    await typeInto(page, "#title", "a/b");
    await typeInto(page, "#back-hex", "#12");
    await settle(page);
    await assertAccessible(page, "with a bad value, dark");
  }, "dark"],
  ["warns, never blocking", checkWarnings],
  ["opens a share link with its skin", checkShareLink],
  ["tells the templates apart by their size", checkTemplates],
  ["makes a pack as skincolor-cli installs it", async (page) => {
    await checkPack(page);
    await assertAccessible(page, "with a pack with a bad line");
  }],
];

describe("the page's features in headless Chromium", () => {
  let browser, server, origin;
  before(async () => {
    browser = await launchChromium((line) => console.log("# " + line));
    ({ server, origin } = await serveFolder(build));
  });
  after(async () => {
    server.close();
    await browser.close();
  });

  for (const [label, address] of [["index.html from a server", () => [origin + "/index.html", origin + "/"]],
                                  ["skincolor.html from disk", () => {
                                    const file = "file://" + path.join(build, "skincolor.html");
                                    return [file, file];
                                  }]]) {
    describe(label, () => {
      for (const [what, check, scheme] of checks) {
        it(what, async () => {
          const [url, ownPrefix] = address();
          const { page, faults } = await freshPage(browser, url, ownPrefix, scheme);
          try {
            await check(page, url);
          } finally {
            await forgetAll(page);
            await page.close();
          }
          assert.deepEqual(faults, []);
        });
      }
    });
  }

  it("index.html from disk says it needs a server", async () => {
    const index = "file://" + path.join(build, "index.html");
    const { page, faults } = await openPage(browser, index, "file://" + build + "/", "html[data-state=needs-server]");
    assert.equal(await page.$eval("#needs-server", (e) => e.hidden), false);
    assert.match(await page.$eval("#needs-server", (e) => e.textContent), /skincolor\.html/);
    await page.close();
    assert.deepEqual(faults, []);
  });
});
