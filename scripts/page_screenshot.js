// Takes the page's pictures for the README: skincolor.html from disk in
// headless Chromium at 1280 x 800, once it has drawn the sample skin, and
// its pack gallery with a three-skin pack.
//
//   NODE_PATH=web/node_modules node scripts/page_screenshot.js build/web/skincolor.html docs/page.png docs/pack.png
"use strict";
const path = require("node:path");
const { launchChromium } = require("../tests/web/support.js");

async function main() {
  const [pagePath, picture, packPicture] = process.argv.slice(2);
  const browser = await launchChromium(() => {});
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 800 });
    await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: "light" }]);
    await page.goto("file://" + path.resolve(pagePath) + "#fore=40,110,220&back=240,170,30&title=Ocean");
    await page.waitForSelector("html[data-state=ready]");
    await page.screenshot({ path: picture });
    await page.$eval("#pack-text", (area, text) => {
      area.value = text;
      area.dispatchEvent(new Event("input", { bubbles: true }));
    }, "Ocean: 40,110,220 240,170,30\nEmber: 178,34,34 72,72,80\nSea Grass: #2E8B57 #F5DEB3\n");
    await page.waitForSelector("html[data-pack=made]");
    // Thumbnails are drawn as they come into view.
    await page.$eval("#pack", (e) => e.scrollIntoView());
    await page.waitForFunction(() => document.querySelectorAll("#gallery .skin[data-drawn]").length === 3);
    await (await page.$("#pack")).screenshot({ path: packPicture });
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  console.error("page_screenshot: " + error.message);
  process.exit(1);
});
