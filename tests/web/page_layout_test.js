// The page's layout in Debian's headless Chromium, at widths from 320 to
// 2560 pixels, on both sides of every place where it changes (760 | 761 for
// a phone's one column; where the icon bar moves below the window): nothing
// wider than the window or on top of another part, the preview drawn only
// at whole scales from 1x (a larger size never drawing it smaller), the
// preview and Download in view as it opens and while a color field has
// focus, a color field on the first screen, and on a phone tap targets of
// 44 pixels at least.
//
//   SKIN_WEB_BUILD=build/web SKIN_NATIVE_BUILD_DIR=build/native node --test page_layout_test.js
"use strict";
const assert = require("node:assert/strict");
const path = require("node:path");
const { describe, it, before, after } = require("node:test");
const { launchChromium } = require("./support.js");
const { openPage, settle } = require("./page_support.js");

const build = path.resolve(process.env.SKIN_WEB_BUILD);
const file = "file://" + path.join(build, "skincolor.html");

const screens = [
  [320, 568], [360, 740], [390, 844], [760, 1024], [761, 1024], [768, 1024], [820, 1180], [880, 800],
  [1024, 768], [1100, 800], [1280, 800], [1440, 900], [1920, 1080], [2560, 1440],
];
const phoneWidth = 760;

// The parts that must never lie on one another, as the page shows them.
const parts = ["message-window", "icon-bar", "palette", "download", "zoom", "ground", "fore", "back", "title",
               "templates", "share", "warnings"];

function overlapping(boxes) {
  const found = [];
  const names = Object.keys(boxes);
  names.forEach((a, i) => names.slice(i + 1).forEach((b) => {
    const p = boxes[a], q = boxes[b];
    if (!p || !q || p.width === 0 || q.width === 0 || p.height === 0 || q.height === 0) return;
    if (p.left < q.right - 0.5 && q.left < p.right - 0.5 && p.top < q.bottom - 0.5 && q.top < p.bottom - 0.5)
      found.push(a + " and " + b);
  }));
  return found;
}

async function layoutAt(page, zoom) {
  await page.click("input[name=zoom][value='" + zoom + "']").catch(() => {});
  await page.evaluate((z) => {
    const radio = document.querySelector("input[name=zoom][value='" + z + "']");
    if (!radio.checked && !radio.disabled) radio.click();
  }, zoom);
  await settle(page);
  await settle(page);
  return page.evaluate((names) => {
    window.scrollTo(0, 0);
    const box = (id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return { left: r.left, top: r.top + scrollY, right: r.right, bottom: r.bottom + scrollY, width: r.width, height: r.height };
    };
    const canvas = (id) => {
      const c = document.getElementById(id), r = c.getBoundingClientRect();
      return { pixels: c.width, shown: r.width, rows: c.height, shownRows: r.height };
    };
    const wide = [...document.querySelectorAll("body *")].filter((e) => e.getBoundingClientRect().right > innerWidth + 0.5)
      .map((e) => e.id || e.tagName);
    return { scrollWidth: document.documentElement.scrollWidth, wide,
             boxes: Object.fromEntries(names.map((id) => [id, box(id)])),
             window: canvas("message-window"), bar: canvas("icon-bar"),
             zoom: Number(document.documentElement.getAttribute("data-zoom")) };
  }, parts);
}

// Whether the element `id` is wholly in view, and not under the part of
// the preview that stays at the top.
function inView(page, id) {
  return page.evaluate((target) => {
    const r = document.getElementById(target).getBoundingClientRect();
    const top = document.getElementById("preview-top");
    const sticky = getComputedStyle(top).position === "sticky" ? top.getBoundingClientRect().bottom : 0;
    const covered = target !== "message-window" && target !== "download" && r.top < sticky - 0.5;
    return r.top >= -0.5 && r.left >= -0.5 && r.bottom <= innerHeight + 0.5 && r.right <= innerWidth + 0.5 && !covered;
  }, id);
}

describe("the page's layout from 320 to 2560 pixels wide", () => {
  let browser;
  before(async () => { browser = await launchChromium(); });
  after(async () => { await browser.close(); });

  for (const [width, height] of screens) {
    it(width + " x " + height, async () => {
      const { page, faults } = await openPage(browser, file, file);
      try {
        await page.setViewport({ width, height });
        await page.evaluate(() => localStorage.clear());
        // A page of its own at this size: going from the page to the same
        // page with another fragment would not load it again, and the ready
        // state it had at the first size would stand before it is redrawn.
        await page.goto("about:blank");
        await page.goto(file + "#fore=40,110,220&back=240,170,30&title=Ocean");
        await page.waitForSelector("html[data-state=ready]");
        await settle(page);
        for (const id of ["message-window", "download"])
          assert.ok(await inView(page, id), id + " in view as the page opens");
        assert.ok(await page.$eval("#fore-hex", (e) => e.getBoundingClientRect().top < innerHeight),
                  "a color field on the first screen");

        let last = 0;
        for (const zoom of [1, 2, 3]) {
          const seen = await layoutAt(page, zoom);
          const at = width + " px at " + zoom + "x";
          assert.equal(seen.scrollWidth, width, at + ": no sideways scroll");
          assert.deepEqual(seen.wide, [], at + ": nothing wider than the window");
          assert.deepEqual(overlapping(seen.boxes), [], at + ": no part on another");
          for (const drawn of [seen.window, seen.bar]) {
            assert.equal(drawn.shown, drawn.pixels, at + ": drawn as large as its pixels, never stretched");
            assert.equal(drawn.shownRows, drawn.rows, at);
          }
          assert.ok(Number.isInteger(seen.zoom) && seen.zoom >= 1 && seen.zoom <= zoom, at + ": a whole scale from 1x");
          assert.equal(seen.window.pixels % seen.zoom, 0, at);
          assert.ok(seen.zoom >= last, at + ": a larger size never draws it smaller");
          last = seen.zoom;
        }

        // While a color field has focus, the message window stays in view
        // and the field is not under it.
        for (const id of ["fore-red", "fore-hex", "back-picker", "back-blue", "back-hex", "title"]) {
          await page.focus("#" + id);
          await settle(page);
          assert.ok(await inView(page, "message-window"), id + " focused: the preview in view");
          assert.ok(await inView(page, id), id + " focused: the field in view");
        }
        if (width > phoneWidth) {
          // Beside the controls, the preview stays in view while any of them is used.
          const controls = await page.$$eval("#skin-form input:enabled, #skin-form button:enabled, .more input, .more button:enabled, #pack textarea, #pack input, #install input",
            (all) => all.filter((c) => c.getClientRects().length > 0).map((c) => c.id));
          for (const id of controls) {
            await page.focus("#" + id);
            assert.ok(await inView(page, "message-window"), id + ": the preview stays in view");
          }
        } else {
          const small = await page.$$eval("button, input, textarea, .options label, .shade", (all) => all
            .filter((e) => e.getClientRects().length > 0 && !(e.tagName === "INPUT" && e.type === "radio"))
            .filter((e) => { const r = e.getBoundingClientRect(); return r.height < 44 || r.width < 44; })
            .map((e) => (e.id || e.textContent.trim().slice(0, 20) || e.tagName) + " " +
                        Math.round(e.getBoundingClientRect().width) + "x" + Math.round(e.getBoundingClientRect().height)));
          assert.deepEqual(small, [], "tap targets of 44 px at least");
        }
      } finally {
        await page.close();
      }
      assert.deepEqual(faults, []);
    });
  }
});
