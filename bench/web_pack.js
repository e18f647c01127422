// A 10,000-line pack on the page: skincolor.html in headless Chromium at
// 1280 x 800, the pack pasted in with the gallery in view. Measured on the
// page's main thread: every task over 50 ms (the browser's long tasks) while
// the pack is read, its gallery filled and its first thumbnails drawn, and
// again while "Download all" zips it; the time from the paste to the first
// thumbnail drawn; the zip's whole time; and the same pack dropped as a
// file (whose text the page keeps out of the text area until asked for). Beside it, interleaved run by run,
// the floor: the same pack made by generatePack in one call on the main
// thread, the least work that makes every skin (without drawing or
// zipping), which the page used to do in one task. Medians of three runs.
//
//   scripts/web.sh && NODE_PATH=web/node_modules node bench/web_pack.js build/web/skincolor.html
"use strict";
const path = require("node:path");
const fs = require("node:fs");
const os = require("node:os");
const { launchChromium } = require("../tests/web/support.js");

const lines = 10000;
const runs = Number(process.env.SKIN_BENCH_RUNS || 3);

function packText() {
  const out = [];
  for (let i = 0; i < lines; ++i) out.push("Skin " + i + ": " + (i % 256) + "," + ((i * 7) % 256) + ",40 " +
                                           ((i * 13) % 256) + ",200," + (255 - (i % 256)));
  return out.join("\n") + "\n";
}

const median = (values) => values.slice().sort((a, b) => a - b)[values.length >> 1];

async function pageRun(browser, url, text) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(url);
  await page.waitForSelector("html[data-state=ready]");
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), "skincolor-bench-"));
  const session = await page.createCDPSession();
  await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
  try {
    await page.evaluate(() => {
      window.benchLong = [];
      new PerformanceObserver((list) => { for (const e of list.getEntries()) window.benchLong.push(e.duration); })
        .observe({ type: "longtask", buffered: false });
      document.getElementById("gallery").scrollIntoView();
    });
    const reading = await page.evaluate((t) => new Promise((done) => {
      window.benchLong = [];
      const area = document.getElementById("pack-text");
      const data = new DataTransfer();
      data.setData("text/plain", t);
      area.focus();
      area.dispatchEvent(new ClipboardEvent("paste", { clipboardData: data, bubbles: true, cancelable: true }));
      // Until the gallery holds every skin and the first thumbnails are drawn.
      const wait = () => {
        if (document.querySelectorAll("#gallery .skin").length === t.trim().split("\n").length &&
            window.skincolorPackTimes.length) done({ first: window.skincolorPackTimes[0].firstThumb, read: window.skincolorPackTimes[0].read,
                                                   long: window.benchLong.slice() });
        else setTimeout(wait, 20);
      };
      wait();
    }), text);
    const zipping = await page.evaluate(() => new Promise((done) => {
      window.benchLong = [];
      document.documentElement.removeAttribute("data-job");
      const started = performance.now();
      document.getElementById("download-all").click();
      const wait = () => {
        if (document.documentElement.getAttribute("data-job") === "done")
          done({ time: performance.now() - started, long: window.benchLong.slice() });
        else setTimeout(wait, 20);
      };
      wait();
    }));
    // Until the browser has written the zip.
    for (let i = 0; i < 600 && !fs.readdirSync(downloads).some((n) => n.endsWith(".zip")); ++i)
      await new Promise((done) => setTimeout(done, 100));
    zipping.bytes = fs.readdirSync(downloads).filter((n) => n.endsWith(".zip"))
      .map((n) => fs.statSync(path.join(downloads, n)).size)[0];
    // The same pack dropped on the pack as a file.
    const dropping = await page.evaluate((t) => new Promise((done) => {
      window.benchLong = [];
      const before = window.skincolorPackTimes.length;
      const dropped = new DataTransfer();
      dropped.items.add(new File([t], "pack.txt"));
      document.getElementById("pack-text").dispatchEvent(new DragEvent("drop", { dataTransfer: dropped, bubbles: true }));
      const wait = () => {
        if (window.skincolorPackTimes.length > before && document.documentElement.getAttribute("data-gallery") === "filled")
          setTimeout(() => done({ first: window.skincolorPackTimes[before].firstThumb, long: window.benchLong.slice() }), 100);
        else setTimeout(wait, 20);
      };
      wait();
    }), text);
    return { reading, zipping, dropping };
  } finally {
    await page.close();
    fs.rmSync(downloads, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
  }
}

async function floorRun(browser, url, text) {
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForSelector("html[data-state=ready]");
  try {
    return await page.evaluate(async (t) => {
      const skincolor = await createSkincolor();
      const started = performance.now();
      const made = skincolor.generatePack(null, null, t);
      if (made.problems.length) throw new Error(made.problems[0]);
      return performance.now() - started;
    }, text);
  } finally {
    await page.close();
  }
}

async function main() {
  const url = "file://" + path.resolve(process.argv[2]);
  const text = packText();
  const browser = await launchChromium(() => {});
  try {
    const pages = [], floors = [];
    for (let run = 0; run < runs; ++run) {
      pages.push(await pageRun(browser, url, text));
      floors.push(await floorRun(browser, url, text));
      const p = pages[run];
      console.log("web_pack: run " + (run + 1) + ": read " + p.reading.read.toFixed(0) + " ms, first thumbnail " +
                  p.reading.first.toFixed(0) + " ms, long tasks " +
                  JSON.stringify(p.reading.long.map(Math.round)) + "; zip " + p.zipping.time.toFixed(0) + " ms (" +
                  p.zipping.bytes + " bytes), long tasks " + JSON.stringify(p.zipping.long.map(Math.round)) +
                  "; dropped: first thumbnail " + p.dropping.first.toFixed(0) + " ms, long tasks " +
                  JSON.stringify(p.dropping.long.map(Math.round)) + "; floor " + floors[run].toFixed(0) + " ms");
    }
    const longest = (list) => (list.length ? Math.max(...list) : 0);
    const say = (what, values) => console.log("web_pack: " + what + ": median " + median(values).toFixed(0) + " ms (runs: " +
                                              values.map((v) => v.toFixed(0)).join(", ") + ")");
    console.log("web_pack: a " + lines + "-line pack, " + runs + " runs");
    say("paste to the first thumbnail drawn", pages.map((p) => p.reading.first));
    say("longest main-thread task while reading and filling the gallery", pages.map((p) => longest(p.reading.long)));
    console.log("web_pack: main-thread tasks over 50 ms while reading, per run: " + pages.map((p) => p.reading.long.length).join(", "));
    say("dropped as a file: to the first thumbnail drawn", pages.map((p) => p.dropping.first));
    say("dropped as a file: longest main-thread task", pages.map((p) => longest(p.dropping.long)));
    say("Download all, whole zip", pages.map((p) => p.zipping.time));
    say("longest main-thread task while zipping", pages.map((p) => longest(p.zipping.long)));
    console.log("web_pack: main-thread tasks over 50 ms while zipping, per run: " + pages.map((p) => p.zipping.long.length).join(", "));
    say("floor: generatePack in one main-thread call", floors);
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  console.error("web_pack: " + error.message);
  process.exit(1);
});
