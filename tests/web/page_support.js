// What the page's tests in Chromium share: opening the page with a watch on
// what must not happen, typing, waiting for a redraw, reading a canvas and
// catching a download.
"use strict";
const fs = require("node:fs");
const path = require("node:path");
const { unzipSync } = require("fflate");
const { temporaryFolder } = require("./support.js");

// Opens `url` and collects what must not happen.
async function openPage(browser, url, ownPrefix, ready = "html[data-state=ready]") {
  const page = await browser.newPage();
  const faults = [];
  page.on("console", (message) => {
    if (message.type() === "error") faults.push("console error: " + message.text());
  });
  page.on("pageerror", (error) => faults.push("page error: " + error.message));
  page.on("requestfailed", (request) => faults.push("request failed: " + request.url()));
  page.on("request", (request) => {
    const address = request.url();
    if (!address.startsWith(ownPrefix) && !/^(data|blob):/.test(address))
      faults.push("request outside the page: " + address);
  });
  await page.goto(url);
  await page.waitForSelector(ready);
  return { page, faults };
}

async function typeInto(page, selector, text) {
  await page.click(selector);
  await page.keyboard.down("Control");
  await page.keyboard.press("a");
  await page.keyboard.up("Control");
  await page.keyboard.press("Backspace");
  await page.type(selector, text);
  // What the page does with the last keys it may do on the next frame.
  await settle(page);
}

async function settle(page) {
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}

// The canvas's RGBA bytes, carried out of the page as base64.
async function canvasPixels(page, id) {
  const shown = await page.evaluate((canvasId) => {
    const canvas = document.getElementById(canvasId);
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let text = "";
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    return { width: canvas.width, height: canvas.height, pixels: btoa(text) };
  }, id);
  return { ...shown, pixels: Buffer.from(shown.pixels, "base64") };
}

// Clicks `button` and returns the bytes of the file it saves as `name`.
async function downloadFile(page, name, button) {
  const folder = temporaryFolder("skincolor-download-");
  try {
    const session = await page.createCDPSession();
    await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder });
    await page.click(button);
    const file = path.join(folder, name);
    for (let i = 0; i < 100 && !fs.existsSync(file); ++i) await new Promise((done) => setTimeout(done, 50));
    await new Promise((done) => setTimeout(done, 50));
    return new Uint8Array(fs.readFileSync(file));
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// Clicks Download and returns the zip's entries.
async function downloadZip(page, title) {
  return unzipSync(await downloadFile(page, title + ".zip", "#download"));
}

module.exports = { openPage, typeInto, settle, canvasPixels, downloadFile, downloadZip };
