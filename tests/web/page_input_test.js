// What the page does with what a user gives it, in Debian's headless
// Chromium (skincolor.html from disk, and index.html from a loopback server
// where that differs): drops go only where they belong and never erase the
// pack, a bad template never replaces a good one, the templates and the
// pack are kept across a reload until forgotten, typing is undone a step at
// a time, a pasted color goes to its field, the palette and a link are
// copied, the pack's messages and skins lead to their lines and the editor,
// and the pack's zip can be cancelled.
//
//   SKIN_WEB_BUILD=build/web SKIN_NATIVE_BUILD_DIR=build/native node --test page_input_test.js
"use strict";
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { describe, it, before, after } = require("node:test");
const { sampleTemplate, withField, nativePack, nativeCli, temporaryFolder, serveFolder, launchChromium } = require("./support.js");
const { openPage, typeInto, settle } = require("./page_support.js");

const build = path.resolve(process.env.SKIN_WEB_BUILD);
const file = "file://" + path.join(build, "skincolor.html");
const cli = nativeCli();
const text = (s) => new TextEncoder().encode(s);
const utf16 = (s) => Uint8Array.from([0xff, 0xfe, ...Buffer.from(s, "utf16le")]);

// Drops `files` ([name, bytes] pairs) on the element `selector`.
async function drop(page, selector, files) {
  await page.evaluate((target, list) => {
    const dropped = new DataTransfer();
    for (const [name, base64] of list) dropped.items.add(new File([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], name));
    document.querySelector(target).dispatchEvent(new DragEvent("drop", { dataTransfer: dropped, bubbles: true }));
  }, selector, files.map(([name, bytes]) => [name, Buffer.from(bytes).toString("base64")]));
  await new Promise((done) => setTimeout(done, 150));
  await settle(page);
}

const textOf = (page, id) => page.$eval("#" + id, (e) => ("value" in e && e.tagName !== "BUTTON" ? e.value : e.textContent));

// The page in a browser context of its own, so that nothing one check kept
// (storage, IndexedDB) reaches the next.
async function fresh(browser, url = file, ownPrefix = file) {
  const context = await browser.createBrowserContext();
  const opened = await openPage(context, url + "#fore=40,110,220&back=240,170,30&title=Ocean", ownPrefix);
  await opened.page.setViewport({ width: 1280, height: 800 });
  await opened.page.evaluate(() => { window.copied = []; navigator.clipboard.writeText = async (t) => { window.copied.push(t); }; });
  opened.page.on("close", () => context.close().catch(() => {}));
  return opened;
}

const ownBase = Uint8Array.from(sampleTemplate("messageBase"), (b, i) => (i >= 54 && i < 670 ? 255 - b : b));
const ownIcons = Uint8Array.from(withField(sampleTemplate("icons"), 18, 4, 31), (b, i) => (i < 54 ? b : 255 - b));
const eightBit = withField(sampleTemplate("messageBase"), 28, 2, 8);
const typedPack = "Ocean: 40,110,220 240,170,30\nEmber: 178,34,34 72,72,80\n";

describe("what the page does with what it is given", () => {
  let browser, page, faults;
  before(async () => { browser = await launchChromium(); });
  after(async () => { await browser.close(); });
  const open = async () => ({ page, faults } = await fresh(browser));
  const close = async () => { await page.close(); assert.deepEqual(faults, []); };

  // A drop on the pack, or one that does not belong there: [what, where,
  // files, the pack after it, the words said and where].
  const drops = [
    ["an empty file on the pack", "#pack-text", [["empty.txt", new Uint8Array(0)]], typedPack,
     ["pack-message", /^empty\.txt is empty; the pack is left as it was\.$/]],
    ["a UTF-16 pack on the pack", "#pack-text", [["pack16.txt", utf16("A: 1,2,3 4,5,6\r\n")]], typedPack,
     ["pack-message", /^'pack16\.txt': is saved as UTF-16 \("Unicode"\); save it as UTF-8 or ANSI; the pack is left as it was\.$/]],
    ["a bitmap on the pack", "#pack-zone", [["icons.bmp", ownIcons]], typedPack,
     ["pack-message", /icons\.bmp is a bitmap: drop a template on its field above/]],
    ["a text named .bmp on a template's field", "#message-base-zone", [["notes.bmp", text("Ocean: 1,2,3 4,5,6\n")]],
     typedPack, ["message-base-message", /^notes\.bmp is not a bitmap\. Still in use: the sample skin's message-base\.bmp/]],
    ["a UTF-16 pack on the page", "h1", [["pack16.txt", utf16("A: 1,2,3 4,5,6\r\n")]], typedPack,
     ["templates-message", /^pack16\.txt is text, not a bitmap: the templates are 24-bit bitmaps of 185 \u00d7 117 .*; a batch file goes on the pack below\.$/]],
    ["a text file on the page", "h1", [["more.txt", text("Sea: 1,2,3 4,5,6\n")]], typedPack,
     ["templates-message", /^more\.txt is text, not a bitmap: .*; a batch file goes on the pack below\.$/]],
  ];
  for (const [what, where, files, packAfter, [messageId, words]] of drops) {
    it("keeps the pack and says why: " + what, async () => {
      await open();
      try {
        await typeInto(page, "#pack-text", typedPack);
        await drop(page, where, files);
        assert.equal(await textOf(page, "pack-text"), packAfter);
        assert.match(await textOf(page, messageId), words);
        assert.deepEqual(await page.$$eval(".source", (all) => all.map((e) => e.textContent)), ["sample skin", "sample skin"]);
      } finally { await close(); }
    });
  }

  it("takes a text file dropped on the pack, and brings the typed pack back", async () => {
    await open();
    try {
      await typeInto(page, "#pack-text", typedPack);
      await drop(page, "#pack-text", [["other.txt", text("Sea: 1,2,3 4,5,6\n")]]);
      assert.equal(await textOf(page, "pack-text"), "Sea: 1,2,3 4,5,6\n");
      await page.click("#pack-restore");
      assert.equal(await textOf(page, "pack-text"), typedPack);
      await page.waitForSelector("html[data-pack=made]");
      assert.equal(await page.$eval("#pack-restore-line", (e) => e.hidden), true);
      // Chosen with the pack's file field, UTF-16 gets the same message and
      // no NUL characters.
      const folder = temporaryFolder("skincolor-utf16-");
      fs.writeFileSync(path.join(folder, "wide.txt"), utf16("A: 1,2,3 4,5,6\r\n"));
      await (await page.$("#pack-file")).uploadFile(path.join(folder, "wide.txt"));
      await page.waitForFunction(() => document.getElementById("pack-message").textContent !== "");
      assert.equal(await textOf(page, "pack-text"), typedPack);
      fs.rmSync(folder, { recursive: true, force: true });
    } finally { await close(); }
  });

  it("reads a long pack, dropped or pasted, whole, keeping its text out of the text area until asked for", async () => {
    // The page still shows the pack it had until the new one is read: wait
    // for the whole gallery of the new one, not for a state the old one had.
    const galleryOf = (count) => page.waitForFunction((n) =>
      document.documentElement.dataset.pack === "made" && document.documentElement.dataset.gallery === "filled" &&
      document.querySelectorAll("#gallery .skin").length === n, {}, count);
    await open();
    try {
      const long = Array.from({ length: 4000 }, (_, i) => "Skin " + i + ": 1,2," + (i % 256) + " 4,5,6").join("\n") + "\n";
      await typeInto(page, "#pack-text", typedPack);
      await drop(page, "#pack-text", [["long.txt", text(long)]]);
      await galleryOf(4000);
      assert.equal(await textOf(page, "pack-text"), "");
      assert.equal(await page.$eval("#pack-text", (a) => a.readOnly), true);
      await page.click("#pack-show");
      assert.equal(await textOf(page, "pack-text"), long);
      assert.equal(await page.$eval("#pack-text", (a) => a.readOnly), false);
      await page.click("#pack-restore");
      assert.equal(await textOf(page, "pack-text"), typedPack);
      // Pasted after the typed lines, the same: kept aside, the pack being
      // both, the typed lines to be brought back.
      await page.$eval("#pack-text", (area, t) => {
        area.focus();
        area.setSelectionRange(area.value.length, area.value.length);
        const data = new DataTransfer();
        data.setData("text/plain", t);
        area.dispatchEvent(new ClipboardEvent("paste", { clipboardData: data, bubbles: true, cancelable: true }));
      }, long);
      await galleryOf(4002);
      assert.equal(await textOf(page, "pack-text"), "");
      await page.click("#pack-show");
      assert.equal(await textOf(page, "pack-text"), typedPack + long);
    } finally { await close(); }
  });

  it("never lets a bad template replace a good one, and says which of two of a size it used", async () => {
    await open();
    try {
      await drop(page, "h1", [["mine.bmp", ownBase]]);
      assert.equal(await textOf(page, "message-base-source"), "your mine.bmp");
      await drop(page, "#message-base-zone", [["eight.bmp", eightBit]]);
      assert.equal(await textOf(page, "message-base-source"), "your mine.bmp");
      assert.equal(await textOf(page, "message-base-message"),
                   "eight.bmp is 8-bit; it must be 24-bit. Still in use: your mine.bmp message-base.bmp; choose a 24-bit " +
                   "bitmap of 185 \u00d7 117 pixels.");
      assert.equal(await page.$eval("#message-base-file", (e) => e.getAttribute("aria-invalid")), "true");
      assert.equal(await page.$eval("#download", (b) => b.disabled), false);

      await drop(page, "h1", [["first.bmp", ownIcons], ["second.bmp", sampleTemplate("icons")]]);
      assert.equal(await textOf(page, "icons-source"), "your first.bmp");
      assert.equal(await textOf(page, "templates-message"),
                   "first.bmp and second.bmp are both 32 \u00d7 209 pixels: first.bmp is used as icons.bmp.");
    } finally { await close(); }
  });

  it("keeps the templates and the pack across a reload, until they are forgotten", async () => {
    await open();
    try {
      await drop(page, "h1", [["mine.bmp", ownBase], ["bar.bmp", ownIcons]]);
      await typeInto(page, "#pack-text", typedPack);
      await new Promise((done) => setTimeout(done, 800));
      await page.reload();
      await page.waitForSelector("html[data-pack=made]");
      assert.deepEqual(await page.$$eval(".source", (all) => all.map((e) => e.textContent)), ["your mine.bmp", "your bar.bmp"]);
      assert.equal(await textOf(page, "pack-text"), typedPack);
      await page.click("#forget");
      await page.waitForSelector("html[data-kept=forgotten]");
      assert.deepEqual(await page.$$eval(".source", (all) => all.map((e) => e.textContent)), ["sample skin", "sample skin"]);
      await page.reload();
      await page.waitForSelector("html[data-state=ready]");
      await new Promise((done) => setTimeout(done, 300));
      assert.deepEqual(await page.$$eval(".source", (all) => all.map((e) => e.textContent)), ["sample skin", "sample skin"]);
      assert.equal(await textOf(page, "pack-text"), "");
    } finally { await close(); }
  });

  it("undoes typing a step at a time, by its buttons and its keys", async () => {
    await open();
    try {
      const hexes = () => page.evaluate(() => [document.getElementById("fore-hex").value, document.getElementById("back-hex").value]);
      // Six digits typed with a long pause after three: one step, never #88BB00.
      await page.click("#fore-hex", { clickCount: 3 });
      await page.keyboard.type("8B0");
      await new Promise((done) => setTimeout(done, 1300));
      await page.keyboard.type("000");
      await settle(page);
      // Leaving the field ends the step; the next field is a step of its own.
      await page.keyboard.press("Tab");
      await page.click("#back-hex", { clickCount: 3 });
      await page.keyboard.type("#102030");
      await settle(page);
      assert.deepEqual(await hexes(), ["#8B0000", "#102030"]);
      await page.click("h1");
      await page.keyboard.down("Control"); await page.keyboard.press("z"); await page.keyboard.up("Control");
      await settle(page);
      assert.deepEqual(await hexes(), ["#8B0000", "#F0AA1E"]);
      await page.click("#undo");
      await settle(page);
      assert.deepEqual(await hexes(), ["#286EDC", "#F0AA1E"]);
      assert.equal(await page.$eval("#undo", (b) => b.disabled), true);
      await page.keyboard.down("Control"); await page.keyboard.press("y"); await page.keyboard.up("Control");
      await settle(page);
      assert.deepEqual(await hexes(), ["#8B0000", "#F0AA1E"]);
      await page.keyboard.down("Control"); await page.keyboard.down("Shift"); await page.keyboard.press("Z");
      await page.keyboard.up("Shift"); await page.keyboard.up("Control");
      await settle(page);
      assert.deepEqual(await hexes(), ["#8B0000", "#102030"]);
    } finally { await close(); }
  });

  it("puts a pasted color into the color in use, else the fore color; text fields take it as text", async () => {
    await open();
    try {
      const paste = (words) => page.evaluate((t) => {
        const data = new DataTransfer();
        data.setData("text/plain", t);
        (document.activeElement || document.body).dispatchEvent(new ClipboardEvent("paste", { clipboardData: data, bubbles: true, cancelable: true }));
      }, words);
      const channels = (name) => page.evaluate((n) => ["red", "green", "blue"].map((c) => document.getElementById(n + "-" + c).value).join(","), name);
      await page.focus("#back-red");
      await paste("#123456");
      await settle(page);
      assert.equal(await channels("back"), "18,52,86");
      await page.click("h1");
      await paste(" 1, 2, 3 ");
      await settle(page);
      assert.equal(await channels("fore"), "1,2,3");
      await page.focus("#title");
      await paste("#abcdef");
      await settle(page);
      assert.equal(await channels("fore"), "1,2,3", "the title takes it as text");
    } finally { await close(); }
  });

  it("copies the palette as hex lines and the skin as a batch-file line", async () => {
    await open();
    try {
      await page.click("#copy-palette-hex");
      await page.click("#copy-palette-batch");
      const [hex, batch] = await page.evaluate(() => window.copied);
      assert.equal(hex.split("\n")[2], "#286EDC fore");
      assert.equal(hex.trim().split("\n").length, 12);
      assert.equal(batch, "Ocean: 40,110,220 240,170,30");
    } finally { await close(); }
  });

  it("copies a link; opened from disk, it says where the link works and offers the batch-file line", async () => {
    const { server, origin } = await serveFolder(build);
    try {
      for (const [url, prefix, fromDisk] of [[file, file, true], [origin + "/index.html", origin + "/", false]]) {
        ({ page, faults } = await fresh(browser, url, prefix));
        try {
          await page.click("#copy-link");
          const [link] = await page.evaluate(() => window.copied);
          assert.equal(link, url + "#fore=40,110,220&back=240,170,30&title=Ocean");
          const note = await textOf(page, "link-note");
          if (fromDisk) {
            assert.match(note, /only on this computer, where this file is.*batch-file line/);
            assert.equal(await page.evaluate(() => document.activeElement.id), "copy-batch");
          } else {
            assert.doesNotMatch(note, /only on this computer/);
          }
        } finally { await close(); }
      }
    } finally { server.close(); }
  });

  it("leads from a pack's message to its line, and from a skin to the editor", async () => {
    await open();
    try {
      const pack = "Ocean: 40,110,220 240,170,30\nBad: 300,1,1 1,1,1\nEmber: 178,34,34 72,72,80\n";
      await typeInto(page, "#pack-text", pack);
      await page.waitForSelector("html[data-pack=problems]");
      assert.deepEqual(await page.$$eval("#pack-problems li", (all) => all.map((e) => e.textContent)), nativePack(cli, pack).problems);
      await page.click("#pack-problems button");
      assert.deepEqual(await page.$eval("#pack-text", (a) => [a.selectionStart, a.selectionEnd]), [29, 47]);
      assert.deepEqual(await page.$$eval("#gallery .skin .name", (all) => all.map((e) => e.textContent)), ["Ocean", "Ember"]);
      await page.$eval("#gallery", (g) => g.scrollIntoView());
      await page.waitForSelector("#gallery .skin[data-drawn]");
      // One tab stop for the gallery, the arrow keys within it.
      assert.deepEqual(await page.$$eval("#gallery .skin", (all) => all.map((b) => b.tabIndex)), [0, -1]);
      await page.focus("#gallery .skin");
      await page.keyboard.press("ArrowRight");
      assert.equal(await page.evaluate(() => document.activeElement.getAttribute("data-line")), "3");
      await page.keyboard.press("Enter");
      await settle(page);
      assert.deepEqual(await page.evaluate(() => [document.getElementById("fore-hex").value, document.getElementById("back-hex").value,
                                                  document.getElementById("title").value]), ["#B22222", "#484850", "Ember"]);
    } finally { await close(); }
  });

  it("makes a big pack's zip with progress, and stops it on Cancel", async () => {
    await open();
    try {
      const lines = Array.from({ length: 3000 }, (_, i) => "Skin " + i + ": " + (i % 256) + ",1,2 3,4," + (255 - (i % 256))).join("\n");
      await page.$eval("#pack-text", (area, t) => { area.value = t; area.dispatchEvent(new Event("input", { bubbles: true })); }, lines);
      await page.waitForSelector("html[data-pack=made]");
      await page.evaluate(() => document.documentElement.removeAttribute("data-job"));
      await page.click("#download-all");
      await page.waitForFunction(() => Number(document.getElementById("pack-progress").value) > 0);
      assert.equal(await page.$eval("#pack-progress", (p) => p.hidden), false);
      await page.click("#pack-cancel");
      await page.waitForSelector("html[data-job=done]");
      assert.equal(await textOf(page, "pack-status"), "Cancelled; nothing was saved.");
      assert.equal(await page.$eval("#download-all", (b) => b.disabled), false);
    } finally { await close(); }
  });
});
