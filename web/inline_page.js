// Makes skincolor.html: the page with its styles and scripts inlined, so
// that it works as one file opened from disk (where a browser refuses a
// separate .wasm). The page's other files are read from beside index.html;
// skincolor.js is the single-file build, its wasm and the sample skin
// inside it.
//
//   node inline_page.js INDEX_HTML SINGLE_FILE_SKINCOLOR_JS OUTPUT_HTML
"use strict";
const fs = require("fs");
const path = require("path");

const [indexPath, modulePath, outputPath] = process.argv.slice(2);
const folder = path.dirname(indexPath);

function read(name) {
  return fs.readFileSync(name === "skincolor.js" ? modulePath : path.join(folder, name), "utf8");
}

// Inside an inline element, its end tag would close it early.
function inlined(text, tag) {
  return text.replace(new RegExp("</(" + tag + ")", "gi"), "<\\/$1");
}

let page = fs.readFileSync(indexPath, "utf8");
page = page.replace(/<link rel="stylesheet" href="([^"]+)">/g,
  (_, name) => "<style>\n" + inlined(read(name), "style") + "</style>");
// A library's licence (NAME-LICENSE beside NAME.js) goes with it, as a
// comment at the top of its script. Each script keeps its file's name,
// for the page to hand the same code to a worker.
function licenceOf(name) {
  const licence = path.join(folder, name.replace(/\.js$/, "-LICENSE"));
  return fs.existsSync(licence) ? "/*\n" + fs.readFileSync(licence, "utf8").replace(/\*\//g, "* /") + "*/\n" : "";
}
page = page.replace(/<script src="([^"]+)"><\/script>/g,
  (_, name) => "<script data-file=\"" + name + "\">\n" + inlined(licenceOf(name) + read(name), "script") + "\n</script>");
if (/<(script|link)[^>]+(src|href)="(?!data:)/.test(page)) {
  console.error("inline_page: a file is still referenced, not inlined");
  process.exit(1);
}
fs.writeFileSync(outputPath, page);
