// How long the page takes to redraw while a picker is dragged: skincolor.html
// in headless Chromium, one input event a frame for 300 frames at each
// preview size, timing each redraw (generate, decode and draw), at full
// speed and with the CPU slowed down four times (as on a slow phone); then
// generate() with a 100 MB message base chosen anew each time (the page
// hands over only the bytes the core uses). A frame at 60 Hz is 16.7 ms.
//
//   scripts/web.sh && NODE_PATH=web/node_modules node bench/web_redraw.js build/web/skincolor.html
"use strict";
const path = require("node:path");
const { launchChromium } = require("../tests/web/support.js");

function summary(times) {
  const sorted = times.slice().sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))].toFixed(2);
  return "median " + at(0.5) + " ms, 95th percentile " + at(0.95) + " ms, slowest " + at(1) + " ms";
}

async function main() {
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1920, height: 1080 }); // room for 3x
    await page.goto("file://" + path.resolve(process.argv[2]));
    await page.waitForSelector("html[data-state=ready]");
    const session = await page.createCDPSession();
    for (const slowdown of [1, 4]) {
      await session.send("Emulation.setCPUThrottlingRate", { rate: slowdown });
      for (const zoom of [1, 2, 3]) {
        await page.click("input[name=zoom][value='" + zoom + "']");
        const times = await page.evaluate(async () => {
          const picker = document.getElementById("fore-picker");
          const first = window.skincolorRedrawTimes.length + 1; // past the size change
          for (let step = 0; step < 300; ++step) {
            const v = (step * 7) % 256;
            picker.value = "#" + [v, 255 - v, (v * 3) % 256].map((c) => c.toString(16).padStart(2, "0")).join("");
            picker.dispatchEvent(new Event("input", { bubbles: true }));
            await new Promise((done) => requestAnimationFrame(done));
          }
          await new Promise((done) => requestAnimationFrame(done));
          return window.skincolorRedrawTimes.slice(first);
        });
        console.log("web_redraw: " + zoom + "x, CPU slowed " + slowdown + "x, " + times.length + " redraws: " + summary(times));
      }
    }
    await session.send("Emulation.setCPUThrottlingRate", { rate: 1 });
    const large = await page.evaluate(async () => {
      const skincolor = await createSkincolor();
      const base = new Uint8Array(100 * 1024 * 1024);
      const sample = skincolor.generate(null, null, [1, 2, 3], [4, 5, 6], "T");
      base.set(sample.files["message-window-T.bmp"].subarray(0, 670));
      const times = [];
      for (let i = 0; i < 20; ++i) {
        base[600] = i; // another file each time: handed over again
        const started = performance.now();
        const result = skincolor.generate(base, null, [40, 110, 220], [240, 170, 30], "Ocean");
        times.push(performance.now() - started);
        if (result.problems.length) return result.problems;
      }
      return times;
    });
    if (typeof large[0] === "string") throw new Error("100 MB template: " + large.join("; "));
    console.log("web_redraw: generate with a 100 MB message base, 20 runs: " + summary(large));
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  console.error("web_redraw: " + error.message);
  process.exit(1);
});
