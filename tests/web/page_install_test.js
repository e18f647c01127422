// The page as skincolor-cli --install SKIN --activate, on a skin's own zip,
// in Debian's headless Chromium: the zip it gives back holds the files the
// native program leaves in the same skin unpacked, with every other entry
// as it was (its bytes, name, place and date); a zip it cannot take gets a
// one-line message and no download.
//
//   SKIN_WEB_BUILD=build/web SKIN_NATIVE_BUILD_DIR=build/native node --test page_install_test.js
"use strict";
const assert = require("node:assert/strict");
const childProcess = require("node:child_process");
const fs = require("node:fs");
const path = require("node:path");
const { describe, it, before, after } = require("node:test");
const { zipSync, unzipSync } = require("fflate");
const { nativeCli, sampleTemplate, temporaryFolder, nativeSkin, assertSameFiles, launchChromium } = require("./support.js");
const { openPage, typeInto, settle } = require("./page_support.js");

const build = path.resolve(process.env.SKIN_WEB_BUILD);
const cli = nativeCli();
const lockFile = ".skincolor-lock";
const text = (s) => new TextEncoder().encode(s);

// A fragment as the native program writes it for `title`, to stand in a
// skin as colors made active before.
function fragmentOf(title) {
  return nativeSkin(cli, { fore: [1, 2, 3], back: [4, 5, 6], title }).files[title + ".xml"];
}

// Our own made-up skins, as skin sites hand them out.
function skins() {
  const own = text("<colors>the skin's own</colors>\r\n");
  const picture = Uint8Array.from({ length: 3000 }, (_, i) => (i * 7) & 255);
  const earlier = fragmentOf("Earlier");
  return [
    { what: "at the top, its own files.xml", entries: {
      "readme.txt": text("A skin of our own.\n"), "Color/": new Uint8Array(0), "Color/files.xml": own,
      "Color/other.xml": text("<other/>"), "Imagez/back.bmp": picture, "Ocean.bat": text("old\r\n") } },
    { what: "under one folder, files-original.xml already kept", entries: {
      "My Skin/Color/files.xml": own, "My Skin/Color/files-original.xml": text("<first/>"),
      "My Skin/Imagez/back.bmp": picture } },
    { what: "colors made active before", entries: {
      "Color/files.xml": earlier, "Color/Earlier.xml": earlier, "Imagez/back.bmp": picture } },
    { what: "its colors in another file of Color too", entries: {
      "Color/files.xml": own, "Color/backup.xml": own, "Imagez/back.bmp": picture } },
    { what: "bitmaps alone", entries: { "Imagez/back.bmp": picture, "Imagez/Ocean/": new Uint8Array(0) } },
  ];
}

// The zip as the native program leaves the skin: unpacked, installed into
// and read back, file by file.
function nativeInstall(entries, skin, pack) {
  const folder = temporaryFolder("skincolor-install-");
  try {
    const unpacked = path.join(folder, "unpacked"), templates = path.join(folder, "templates");
    fs.mkdirSync(templates);
    for (const [name, bytes] of Object.entries(entries)) {
      const target = path.join(unpacked, name);
      if (name.endsWith("/")) fs.mkdirSync(target, { recursive: true });
      else { fs.mkdirSync(path.dirname(target), { recursive: true }); fs.writeFileSync(target, bytes); }
    }
    const roots = fs.readdirSync(unpacked);
    const root = Object.keys(entries).every((n) => n.startsWith("My Skin/")) ? path.join(unpacked, roots[0]) : unpacked;
    for (const which of ["messageBase", "icons"])
      fs.writeFileSync(path.join(templates, which === "messageBase" ? "message-base.bmp" : "icons.bmp"), sampleTemplate(which));
    let args;
    if (pack) {
      fs.writeFileSync(path.join(templates, "pack.txt"), pack);
      args = ["--batch", "pack.txt"];
    } else {
      args = ["--fore", skin.fore.join(","), "--back", skin.back.join(","), "--title", skin.title];
    }
    const run = childProcess.spawnSync(cli, args.concat(["--install", root, "--activate", "--quiet"]), { cwd: templates });
    assert.equal(run.status, 0, run.stderr.toString());
    const files = {};
    const walk = (relative) => {
      for (const entry of fs.readdirSync(path.join(unpacked, relative), { withFileTypes: true })) {
        const name = relative ? relative + "/" + entry.name : entry.name;
        if (entry.isDirectory()) walk(name);
        else if (entry.name !== lockFile) files[name] = new Uint8Array(fs.readFileSync(path.join(unpacked, name)));
      }
    };
    walk("");
    return files;
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// The central directory: each entry's name, and its local record's bytes.
function zipRecords(zip) {
  const view = new DataView(zip.buffer, zip.byteOffset, zip.byteLength);
  let end = zip.length - 22;
  while (view.getUint32(end, true) !== 0x06054b50) end--;
  const records = [];
  for (let at = view.getUint32(end + 16, true), i = 0; i < view.getUint16(end + 10, true); i++) {
    const nameLength = view.getUint16(at + 28, true);
    const name = Buffer.from(zip.subarray(at + 46, at + 46 + nameLength)).toString("latin1");
    const local = view.getUint32(at + 42, true);
    const size = 30 + view.getUint16(local + 26, true) + view.getUint16(local + 28, true) + view.getUint32(at + 20, true);
    records.push({ name, local: Buffer.from(zip.subarray(local, local + size)), time: view.getUint32(at + 12, true) });
    at += 46 + nameLength + view.getUint16(at + 30, true) + view.getUint16(at + 32, true);
  }
  return records;
}

// Chooses `file` in the install field; the zip saved, or null when none
// comes within a few seconds.
async function installThrough(page, file, name) {
  const folder = temporaryFolder("skincolor-download-");
  try {
    const session = await page.createCDPSession();
    await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder });
    await page.evaluate(() => document.documentElement.removeAttribute("data-job"));
    await (await page.$("#install-file")).uploadFile(file);
    await page.waitForFunction(() => document.documentElement.getAttribute("data-job") === "done" ||
                                     document.getElementById("install-message").textContent !== "", { timeout: 20000 });
    const saved = path.join(folder, name);
    for (let i = 0; i < 40 && !fs.existsSync(saved); ++i) await new Promise((done) => setTimeout(done, 50));
    await new Promise((done) => setTimeout(done, 50));
    return fs.existsSync(saved) ? new Uint8Array(fs.readFileSync(saved)) : null;
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

const skin = { fore: [178, 34, 34], back: [72, 72, 80], title: "Ocean" };
const pack = "Ocean: 40,110,220 240,170,30\nSea Grass: #2E8B57 #F5DEB3\n";

describe("a skin's zip installed into on the page", () => {
  let browser, page, faults, work;
  before(async () => {
    browser = await launchChromium();
    const file = "file://" + path.join(build, "skincolor.html");
    ({ page, faults } = await openPage(browser, file, file));
    await page.evaluate(() => localStorage.clear());
    work = temporaryFolder("skincolor-zips-");
  });
  after(async () => {
    await page.close();
    await browser.close();
    fs.rmSync(work, { recursive: true, force: true });
    assert.deepEqual(faults, []);
  });

  for (const usePack of [false, true]) {
    for (const fixture of skins()) {
      it((usePack ? "a pack, " : "one skin, ") + fixture.what + ": the command line's files, the rest as it was", async () => {
        await typeInto(page, "#fore-hex", "#" + Buffer.from(skin.fore).toString("hex"));
        await typeInto(page, "#back-hex", "#" + Buffer.from(skin.back).toString("hex"));
        await typeInto(page, "#title", skin.title);
        await typeInto(page, "#pack-text", usePack ? pack : "");
        if (!usePack) await page.keyboard.press("Backspace");
        await page.waitForSelector(usePack ? "html[data-pack=made]" : "html[data-pack=empty]");
        await settle(page);
        const input = zipSync(fixture.entries, { os: 0, mtime: new Date(2001, 2, 3, 4, 5, 6) });
        const file = path.join(work, "skin.zip");
        fs.writeFileSync(file, input);
        const zip = await installThrough(page, file, "skin.zip");
        assert.ok(zip, await page.$eval("#install-message", (e) => e.textContent));
        const expected = nativeInstall(fixture.entries, skin, usePack ? pack : null);
        const files = Object.fromEntries(Object.entries(unzipSync(zip)).filter(([name]) => !name.endsWith("/")));
        assertSameFiles(files, expected, fixture.what);
        // Every entry of the skin's zip stands where it stood, and as it was
        // unless the installing replaced it; the new ones follow.
        const before = zipRecords(input), now = zipRecords(zip);
        assert.deepEqual(now.slice(0, before.length).map((r) => r.name), before.map((r) => r.name));
        const replaced = new Set(Object.keys(expected).filter((name) => !fixture.entries[name] ||
          !Buffer.from(fixture.entries[name]).equals(Buffer.from(expected[name]))));
        before.forEach((record, i) => {
          if (replaced.has(record.name)) return;
          assert.ok(now[i].local.equals(record.local), record.name + ": as it was");
          assert.equal(now[i].time, record.time, record.name + ": its date");
        });
      });
    }
  }

  // A zip with `change` made to its bytes.
  function patched(entries, change) {
    const zip = zipSync(entries, { os: 0 });
    change(new DataView(zip.buffer), zip);
    return zip;
  }
  const good = { "Color/files.xml": text("<own/>"), "Imagez/a.bmp": text("BM") };
  const central = (zip) => { let at = zip.length - 22; while (new DataView(zip.buffer).getUint32(at, true) !== 0x02014b50) at--; return at; };
  const refused = [
    ["not a skin", zipSync({ "readme.txt": text("hello"), "pictures/a.bmp": text("BM") }), /is not a skin's zip: it holds neither Color\/files\.xml nor an Imagez folder/],
    ["two folders", zipSync({ "A/Color/files.xml": text("x"), "B/readme.txt": text("y") }), /is not a skin's zip/],
    ["encrypted", patched(good, (v, zip) => { v.setUint16(6, 1, true); v.setUint16(central(zip) + 8, 1, true); }), /is encrypted/],
    ["zip64", patched(good, (v, zip) => v.setUint32(zip.length - 6, 0xffffffff, true)), /uses zip64/],
    ["leaves its folder", zipSync({ "Color/files.xml": text("x"), "../outside.txt": text("y") }), /leaves its folder \(\.\.\/outside\.txt\)/],
    ["from the root", zipSync({ "Color/files.xml": text("x"), "/etc/x": text("y") }), /leaves its folder/],
    ["backslashes up", zipSync({ "Color/files.xml": text("x"), "Color\\..\\..\\x": text("y") }), /leaves its folder/],
    ["not a zip", text("plain text, not a zip at all, but long enough to look into"), /is not a zip/],
  ];
  for (const [what, bytes, message] of refused) {
    it("refuses a zip " + what + " with a message and nothing else", async () => {
      await typeInto(page, "#pack-text", "");
      const file = path.join(work, "refused.zip");
      fs.writeFileSync(file, bytes);
      const zip = await installThrough(page, file, "refused.zip");
      assert.equal(zip, null);
      assert.match(await page.$eval("#install-message", (e) => e.textContent), message);
      assert.equal(await page.$eval("#install-file", (e) => e.getAttribute("aria-invalid")), "true");
    });
  }

  it("refuses a zip over 200 MB before reading it", async () => {
    const file = path.join(work, "large.zip");
    fs.writeFileSync(file, "");
    fs.truncateSync(file, 200 * 1024 * 1024 + 1);
    assert.equal(await installThrough(page, file, "large.zip"), null);
    assert.match(await page.$eval("#install-message", (e) => e.textContent), /large\.zip is over 200 MB/);
  });
});
