// createSkincolor().generate under node, from both builds of skincolor.js
// (beside its .wasm, and the single-file one of skincolor.html): the pinned
// outputs of tests/golden, the bytes of the native skincolor-cli for other
// skins, and its messages for the same mistakes.
//
//   SKIN_WEB_BUILD=build/web SKIN_NATIVE_BUILD_DIR=build/native node --test generate_test.js
"use strict";
const assert = require("node:assert/strict");
const path = require("node:path");
const test = require("node:test");
const { nativeCli, goldenCases, assertPinned, caseTemplates, sampleTemplate, withField, nativeSkin, nativeColorProblem,
        nativeTitleProblem, nativePack, assertSameFiles } = require("./support.js");

const build = process.env.SKIN_WEB_BUILD;
const cli = nativeCli();
const modules = {
  "skincolor.js": path.resolve(build, "skincolor.js"),
  "single-file skincolor.js": path.resolve(build, "web/single/skincolor.js"),
};

const messageBase = sampleTemplate("messageBase");
const icons = sampleTemplate("icons");
// The first 670 bytes of the message base reach the output: other ones
// than the sample's, in a valid header.
const otherMessageBase = Uint8Array.from(messageBase, (b, i) => (i >= 54 && i < 670 ? 255 - b : b));

// Beyond the pinned cases.
const skins = [
  { title: "Ember", fore: [178, 34, 34], back: [72, 72, 80] },
  { title: "Odd & 100%", fore: [128, 128, 128], back: [78, 78, 78] },
  { title: "Own templates", fore: [1, 2, 3], back: [250, 251, 252], messageBase: otherMessageBase,
    icons: withField(icons, 18, 4, 31) }, // 31 pixels wide with 3 pad bytes
];

const mistakes = [
  { title: "Ocean", fore: [40, 110, 256], back: [240, 170, 30] },
  { title: "Ocean", fore: [40, 110], back: [-1, 0, 0] },
  { title: "", fore: [1, 2, 3], back: [1, 2, 3] },
  { title: "a/b", fore: [1, 2, 3], back: [1, 2, 3] },
  { title: "tab\there", fore: [1, 2, 3], back: [1, 2, 3] },
  { title: "CON", fore: [1, 2, 3], back: [1, 2, 3] },
  { title: "Ünïcode 海", fore: [1, 2, 3], back: [1, 2, 3] },
  { title: "files", fore: [1, 2, 3], back: [1, 2, 3] },
  { title: "COM0", fore: [1, 2, 3], back: [1, 2, 3] },
  { title: "x".repeat(64), fore: [1, 2, 3], back: [1, 2, 3] },
  { title: "8-bit", fore: [1, 2, 3], back: [1, 2, 3], messageBase: withField(messageBase, 28, 2, 8) },
  { title: "top-down", fore: [1, 2, 3], back: [1, 2, 3], icons: withField(icons, 22, 4, -209) },
  { title: "short", fore: [1, 2, 3], back: [1, 2, 3], icons: icons.subarray(0, 20000) },
  { title: "both", fore: [1, 2, 3], back: [1, 2, 3], messageBase: new Uint8Array(0),
    icons: new TextEncoder().encode("not a bitmap at all, but long enough to hold a header of one") },
  // Arguments are checked before templates, and only they are reported.
  { title: "", fore: [1, 2, 3], back: [1, 2, 3], icons: new Uint8Array(0) },
];

// Colors as the page's fields hand them over, good and bad.
const typedColors = [["40,110,220", [40, 110, 220]], ["#2E8B57", [46, 139, 87]], ["#28e", [34, 136, 238]],
                     ["300,110,220"], ["?,110,220"], [",110,220"], ["1,2"], ["#12345"], ["#12G"], ["#"], ["# 1 2"]];

// Batch files: what skincolor-cli installs from them, or its messages.
const packs = [
  { what: "two skins", text: "# a pack\nOcean: 40,110,220 240,170,30\r\n\nEmber: #B22222 72,72,80\n" },
  { what: "own templates", text: "Own: 1,2,3 250,251,252\n", messageBase: otherMessageBase,
    icons: withField(icons, 18, 4, 31) },
  { what: "bad lines", text: "Ocean: 40,110,220 240,170,30\nBad: 300,1,1 1,1,1\nfiles: 1,2,3 4,5,6\nocean: 1,2,3 4,5,6\nno colon\n" },
  { what: "no skin", text: "# only a comment\n" },
  { what: "a bad template", text: "Ocean: 40,110,220 240,170,30\n", icons: withField(icons, 22, 4, -209) },
];

for (const [label, file] of Object.entries(modules)) {
  test(label, async (t) => {
    const skincolor = await require(file).createSkincolor();

    await t.test("writes the pinned outputs", () => {
      for (const pinned of goldenCases()) {
        const templates = caseTemplates(pinned);
        const result = skincolor.generate(templates.messageBase, templates.icons, pinned.fore, pinned.back,
                                          pinned.title);
        assert.deepEqual(result.problems, [], pinned.name);
        assertPinned(result.files, pinned, label);
      }
    });

    await t.test("writes the native program's bytes", () => {
      for (const skin of skins) {
        const expected = nativeSkin(cli, skin);
        assert.deepEqual(expected.problems, [], skin.title);
        const result = skincolor.generate(skin.messageBase || null, skin.icons || null, skin.fore, skin.back,
                                          skin.title);
        assert.deepEqual(result.problems, [], skin.title);
        assert.equal(Object.keys(result.files).length, 5, skin.title);
        assertSameFiles(result.files, expected.files, skin.title);
      }
    });

    await t.test("reports the native program's messages and writes nothing", () => {
      for (const skin of mistakes) {
        const expected = nativeSkin(cli, skin);
        assert.equal(expected.status, 2, skin.title);
        const result = skincolor.generate(skin.messageBase || null, skin.icons || null, skin.fore, skin.back,
                                          skin.title);
        assert.deepEqual(result.problems, expected.problems, skin.title);
        assert.deepEqual(result.files, {}, skin.title);
      }
    });

    await t.test("reads a color as the native program does, in its words", () => {
      for (const [text, channels] of typedColors) {
        const read = skincolor.readColor(text);
        assert.equal(read.problem || "", nativeColorProblem(cli, text), text);
        assert.deepEqual(read.value, channels, text);
      }
    });

    await t.test("reads a title as the native program does, in its words", () => {
      for (const title of ["Ocean", "Odd & 100%"].concat(mistakes.map((skin) => skin.title)))
        assert.equal(skincolor.titleProblem(title), nativeTitleProblem(cli, title), title);
      assert.match(skincolor.titleProblem("a\u0000b"), /^the title .*control characters/);
    });

    await t.test("makes a pack as the native program installs it", () => {
      for (const pack of packs) {
        const expected = nativePack(cli, pack.text, pack);
        const result = skincolor.generatePack(pack.messageBase || null, pack.icons || null, pack.text);
        assert.deepEqual(result.problems, expected.problems, pack.what);
        assert.equal(result.problems.length === 0, expected.status === 0, pack.what);
        assertSameFiles(result.files, expected.files, pack.what);
        if (pack.what === "two skins")
          assert.deepEqual(Object.keys(result.files), ["Imagez/message-window-Ocean.bmp", "Ocean.bat", "Color/Ocean.xml",
                                                       "Imagez/icons-Ocean.bmp", "Imagez/message-window-Ember.bmp",
                                                       "Ember.bat", "Color/Ember.xml", "Imagez/icons-Ember.bmp"]);
      }
      const bytes = skincolor.generatePack(null, null, new TextEncoder().encode("A: 1,2,3 4,5,6\n"), "mine.txt");
      assert.equal(Object.keys(bytes.files).length, 4);
      assert.deepEqual(skincolor.generatePack(null, null, "", "mine.txt").problems, ["'mine.txt': names no skin"]);
    });

    await t.test("takes a title with any byte, a zero byte too", () => {
      const result = skincolor.generate(null, null, [1, 2, 3], [4, 5, 6], "a\u0000b");
      assert.equal(result.problems.length, 1);
      assert.match(result.problems[0], /^--title: .*control characters/);
      assert.deepEqual(result.files, {});
    });

    await t.test("throws for arguments of the wrong kind", () => {
      assert.throws(() => skincolor.generate("bytes", null, [1, 2, 3], [4, 5, 6], "T"), /messageBase must be a Uint8Array/);
      assert.throws(() => skincolor.generate(null, [1], [1, 2, 3], [4, 5, 6], "T"), /icons must be a Uint8Array/);
      assert.throws(() => skincolor.generate(null, null, [1, 2, 3], [4, 5, 6]), /the title must be a string/);
    });

    await t.test("leaves nothing behind between runs", () => {
      skincolor.generate(null, null, [1, 2, 3], [4, 5, 6], "First");
      const second = skincolor.generate(null, null, [1, 2, 3], [4, 5, 6], "Second");
      assert.deepEqual(Object.keys(second.files).sort(),
                       ["Second.bat", "Second.xml", "icons-Second.bmp", "message-window-Second.bmp",
                        "required-background.bmp"]);
    });
  });
}
