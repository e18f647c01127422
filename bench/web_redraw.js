// How long the page takes to redraw while a picker is dragged: skincolor.html
// in headless Chromium, one input event a frame for 300 frames at each
// preview size, timing each redraw (generate, decode and draw). A frame at
// 60 Hz is 16.7 ms.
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
    await page.goto("file://" + path.resolve(process.argv[2]));
    await page.waitForSelector("html[data-state=ready]");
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
      console.log("web_redraw: " + zoom + "x, " + times.length + " redraws: " + summary(times));
    }
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  console.error("web_redraw: " + error.message);
  process.exit(1);
});
