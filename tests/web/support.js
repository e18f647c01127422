// What the page's tests share: the pinned outputs of tests/golden, the native
// skincolor-cli for the bytes and messages of other cases, template
// variants, a decoder of the outputs that owes nothing to the page's, and a
// headless Chromium with a static server on the loopback address.
"use strict";
const assert = require("node:assert/strict");
const childProcess = require("node:child_process");
const fs = require("node:fs");
const http = require("node:http");
const os = require("node:os");
const path = require("node:path");

// The empty file through which runs on one folder take turns: the
// program's, not an output.
const lockFile = ".skincolor-lock";
// The work folder the program leaves in place, empty, for its next run:
// what it holds is a difference.
const workFolder = ".skincolor-staging";

const sourceDir = path.resolve(__dirname, "../..");
const sampleSkin = path.join(sourceDir, "examples/sample-skin");
const templateNames = { messageBase: "message-base.bmp", icons: "icons.bmp" };

function sampleTemplate(which) {
  return new Uint8Array(fs.readFileSync(path.join(sampleSkin, templateNames[which])));
}

// A copy of `bytes` with a little-endian field of the header changed.
function withField(bytes, offset, size, value) {
  const copy = Uint8Array.from(bytes);
  const view = new DataView(copy.buffer);
  if (size === 2) view.setUint16(offset, value, true);
  else view.setInt32(offset, value, true);
  return copy;
}

function temporaryFolder(prefix) {
  return fs.mkdtempSync(path.join(os.tmpdir(), prefix));
}

// A program of the native build (SKIN_NATIVE_BUILD_DIR) the page is
// compared with.
function nativeProgram(relative) {
  const program = path.resolve(process.env.SKIN_NATIVE_BUILD_DIR || "", relative);
  if (!fs.existsSync(program))
    throw new Error("no " + program + ": build the native preset first");
  return program;
}

function nativeCli() {
  return nativeProgram("skincolor/cli/skincolor-cli");
}

// ---- the pinned outputs (tests/golden) --------------------------------

const goldenDir = path.join(sourceDir, "tests/golden");

function goldenLines(name) {
  return fs.readFileSync(path.join(goldenDir, name), "utf8").split("\n")
    .filter((line) => line !== "" && !line.startsWith("#"));
}

// The cases skincolor-cli can make, and so generate() too:
// {name, fore, back, title, templates: "test" or "sample"}.
function goldenCases() {
  const channels = (text) => text.split(",").map(Number);
  return goldenLines("cases.txt").map((line) => line.split("|"))
    .filter((fields) => fields[5] === "yes")
    .map(([name, fore, back, title, templates]) => ({ name, fore: channels(fore), back: channels(back), title, templates }));
}

const goldenOutputs = {
  "message-window": (title) => "message-window-" + title + ".bmp",
  "required-background": () => "required-background.bmp",
  "icons": (title) => "icons-" + title + ".bmp",
  "bat": (title) => title + ".bat",
  "xml": (title) => title + ".xml",
};

// The pinned {file name: [size, SHA-256]} of a case.
function goldenDigests(goldenCase) {
  const pinned = {};
  for (const line of goldenLines("digests.txt")) {
    const [name, output, size, digest] = line.split(" ");
    if (name === goldenCase.name) pinned[goldenOutputs[output](goldenCase.title)] = [Number(size), digest];
  }
  return pinned;
}

// `files` are the pinned outputs of the case, but for those named in
// `leftOut`.
function assertPinned(files, goldenCase, what, leftOut = []) {
  const crypto = require("node:crypto");
  const got = {};
  for (const [name, bytes] of Object.entries(files))
    got[name] = [bytes.length, crypto.createHash("sha256").update(bytes).digest("hex")];
  const pinned = goldenDigests(goldenCase);
  for (const name of leftOut) delete pinned[name];
  assert.deepEqual(got, pinned, what + ": the pinned outputs of " + goldenCase.name + " (tests/golden/digests.txt)");
}

// The templates of a case as generate() takes them: null for the sample
// skin's, which it bundles, or the test ones that the native reference_skin
// tool writes.
function caseTemplates(goldenCase) {
  if (goldenCase.templates === "sample")
    return { messageBase: null, icons: null };
  const folder = temporaryFolder("skincolor-templates-");
  try {
    childProcess.execFileSync(nativeProgram("tests/skincolor/reference_skin"), ["templates", folder]);
    const read = (which) => new Uint8Array(fs.readFileSync(path.join(folder, templateNames[which])));
    return { messageBase: read("messageBase"), icons: read("icons") };
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// One run of the native program on a skin: templates null for the sample
// skin's. Runs in the skin folder, so that its messages name the templates
// as generate() does; a color is its three channels or the text given.
// Returns {files, problems} like generate().
function nativeSkin(cli, skin) {
  const folder = temporaryFolder("skincolor-native-");
  try {
    for (const which of Object.keys(templateNames)) {
      const bytes = skin[which] || sampleTemplate(which);
      fs.writeFileSync(path.join(folder, templateNames[which]), bytes);
    }
    const color = (c) => (Array.isArray(c) ? c.join(",") : c);
    const run = childProcess.spawnSync(cli, ["--fore", color(skin.fore), "--back", color(skin.back),
                                             "--title", skin.title], { cwd: folder });
    const problems = run.stderr.toString("utf8").split("\n").filter((line) => line !== "")
      .map((line) => line.replace(/^skincolor-cli: /, ""));
    const files = {};
    if (run.status === 0) {
      for (const name of fs.readdirSync(folder)) {
        if (name === workFolder && fs.readdirSync(path.join(folder, name)).length === 0)
          continue;
        if (name !== templateNames.messageBase && name !== templateNames.icons && name !== lockFile)
          files[name] = new Uint8Array(fs.readFileSync(path.join(folder, name)));
      }
    }
    return { files, problems, status: run.status };
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// What the native program says of `text` given as `option` ("--fore" or
// "--title", the other arguments good ones), after "OPTION: ", or "" when
// it takes it.
function nativeArgumentProblem(cli, option, text) {
  const skin = { fore: "1,2,3", back: "1,2,3", title: "Ocean" };
  skin[option.slice("--".length)] = text;
  const line = nativeSkin(cli, skin).problems.find((l) => l.startsWith(option + ": "));
  return line === undefined ? "" : line.slice((option + ": ").length);
}

function nativeColorProblem(cli, text) {
  return nativeArgumentProblem(cli, "--fore", text);
}

function nativeTitleProblem(cli, title) {
  return nativeArgumentProblem(cli, "--title", title);
}

// The native program on a batch file: `--batch pack.txt --new-skin
// --install INSTALL` run in the skin folder (so that its messages name the
// templates as generatePack() does), the templates null for the sample
// skin's. Returns
// {files, problems} like generatePack(): the files it installed, by their
// paths in the install folder.
function nativePack(cli, packText, templates = {}) {
  const folder = temporaryFolder("skincolor-native-pack-");
  try {
    const skin = path.join(folder, "skin"), install = path.join(folder, "install");
    fs.mkdirSync(skin);
    fs.mkdirSync(install);
    for (const which of Object.keys(templateNames))
      fs.writeFileSync(path.join(skin, templateNames[which]), templates[which] || sampleTemplate(which));
    fs.writeFileSync(path.join(skin, "pack.txt"), packText);
    const run = childProcess.spawnSync(cli, ["--batch", "pack.txt", "--install", install, "--new-skin"],
                                       { cwd: skin });
    const problems = run.stderr.toString("utf8").split("\n").filter((line) => line !== "")
      .map((line) => line.replace(/^skincolor-cli: /, ""));
    const files = {};
    const walk = (relative) => {
      for (const entry of fs.readdirSync(path.join(install, relative), { withFileTypes: true })) {
        const name = relative ? relative + "/" + entry.name : entry.name;
        if (entry.isDirectory()) walk(name);
        else if (name !== lockFile) files[name] = new Uint8Array(fs.readFileSync(path.join(install, name)));
      }
    };
    walk("");
    return { files, problems, status: run.status };
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

function assertSameFiles(actual, expected, what) {
  assert.deepEqual(Object.keys(actual).sort(), Object.keys(expected).sort(), what + ": file names");
  for (const name of Object.keys(expected)) {
    assert.ok(Buffer.from(actual[name]).equals(Buffer.from(expected[name])), what + ": " + name + " differs");
  }
}

// A bitmap output as the client shows it: RGBA from the top row, the key
// color 255,0,255 transparent, which a canvas reads back as 0,0,0,0.
function expectedPixels(bmp, zoom) {
  const view = new DataView(bmp.buffer, bmp.byteOffset, bmp.byteLength);
  const width = view.getInt32(18, true);
  const height = view.getInt32(22, true);
  const rowBytes = (width * 3 + 3) & ~3;
  const pixels = [];
  for (let y = 0; y < height * zoom; ++y) {
    const row = view.getUint32(10, true) + (height - 1 - Math.floor(y / zoom)) * rowBytes;
    for (let x = 0; x < width * zoom; ++x) {
      const at = row + 3 * Math.floor(x / zoom);
      const [blue, green, red] = [bmp[at], bmp[at + 1], bmp[at + 2]];
      if (red === 255 && green === 0 && blue === 255) pixels.push(0, 0, 0, 0);
      else pixels.push(red, green, blue, 255);
    }
  }
  return { width: width * zoom, height: height * zoom, pixels };
}

// Serves `folder` on 127.0.0.1 and records every path asked for.
function serveFolder(folder) {
  const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css",
                  ".wasm": "application/wasm" };
  const server = http.createServer((request, response) => {
    const name = path.join(folder, path.normalize(decodeURIComponent(new URL(request.url, "http://x").pathname)));
    if (!name.startsWith(folder) || !fs.existsSync(name) || !fs.statSync(name).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[path.extname(name)] || "application/octet-stream" });
    response.end(fs.readFileSync(name));
  });
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () => resolve({ server, origin: "http://127.0.0.1:" + server.address().port }));
  });
}

// Debian's Chromium, headless, in a fresh profile, downloading nothing.
// In its sandbox where that works; as root (which the sandbox refuses) or
// as a user on a system whose kernel gives no user namespaces and no setuid
// helper, without it, saying so: the browser opens only the page's own
// files from this build and a loopback server.
async function launchChromium(log = (line) => console.log("# " + line)) {
  const puppeteer = require("puppeteer-core");
  const args = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync"];
  const launch = async (extra) => {
    const profile = temporaryFolder("skincolor-chromium-");
    try {
      const browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true,
                                               userDataDir: profile, args: args.concat(extra) });
      const close = browser.close.bind(browser);
      browser.close = async () => {
        await close();
        fs.rmSync(profile, { recursive: true, force: true });
      };
      return browser;
    } catch (error) {
      fs.rmSync(profile, { recursive: true, force: true });
      throw error;
    }
  };
  if (process.getuid && process.getuid() === 0) {
    log("chromium: running as root, which its sandbox refuses: without the sandbox (only our own local files are opened)");
    return launch(["--no-sandbox"]);
  }
  try {
    return await launch([]);
  } catch (error) {
    log("chromium: no usable sandbox here (" + String(error.message).split("\n")[0].slice(0, 160) +
        "): without the sandbox (only our own local files are opened)");
    return launch(["--no-sandbox"]);
  }
}

module.exports = { sourceDir, nativeCli, goldenCases, assertPinned, caseTemplates, sampleTemplate, withField,
                   temporaryFolder, nativeSkin, nativeColorProblem, nativeTitleProblem, nativePack, assertSameFiles,
                   expectedPixels, serveFolder, launchChromium };
