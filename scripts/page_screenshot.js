// Takes the page's picture for the README: skincolor.html from disk in
// headless Chromium, once it has drawn the sample skin.
//
//   NODE_PATH=web/node_modules node scripts/page_screenshot.js build/web/skincolor.html docs/page.png
"use strict";
const path = require("node:path");
const { launchChromium } = require("../tests/web/support.js");

async function main() {
  const [pagePath, picture] = process.argv.slice(2);
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1000, height: 800 });
    await page.goto("file://" + path.resolve(pagePath));
    await page.waitForSelector("html[data-state=ready]");
    await page.screenshot({ path: picture, fullPage: true });
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  console.error("page_screenshot: " + error.message);
  process.exit(1);
});
