// The page's words about colors: what is typed into a channel or a hex
// field, read as the command line reads a color, the palette's names and
// the warnings that never block a download; and a skin's command-line and
// batch-file lines.
"use strict";

var skincolorPage = window.skincolorPage || (window.skincolorPage = {});

(function (page) {
  page.keyColor = [255, 0, 255];
  page.defaults = { fore: [40, 110, 220], back: [240, 170, 30], title: "Ocean" };

  function twoHex(v) { return (v < 16 ? "0" : "") + v.toString(16).toUpperCase(); }
  page.hexOf = function (channels) { return "#" + channels.map(twoHex).join(""); };
  page.sameColor = function (a, b) { return a[0] === b[0] && a[1] === b[1] && a[2] === b[2]; };

  // A color as typed, put in the command line's form and read by its rule
  // in the core (once loaded): {value: [r, g, b]}, or {problem}, the
  // command line's words for the same color after "--fore: ". A hex field
  // takes 112233, #112233, with blanks around, or the short #123; channel
  // fields (three texts) take blanks around each.
  page.readHex = function (text) {
    var t = String(text).trim();
    return page.skincolor.readColor(t[0] === "#" ? t : "#" + t);
  };
  page.readChannels = function (texts) {
    return page.skincolor.readColor(texts.map(function (t) { return String(t).trim(); }).join(","));
  };

  var roleWords = {
    black: "black", keyColor: "key color (transparent)", fore: "fore", white: "white",
    foreLight: "fore, light", foreDark: "fore, dark", back: "back", backLight: "back, light",
    backDark: "back, dark", gray: "gray", grayLight: "gray, light", grayDark: "gray, dark",
  };
  page.roleWords = function (role) { return roleWords[role] || role; };

  // Fore and back closer than this (the straight-line distance between the
  // two as points R, G, B, out of 441 between black and white) are hard to
  // tell apart in the skin: about one step in nine along each channel.
  page.closeColors = 48;

  page.colorDistance = function (a, b) {
    return Math.sqrt(a.reduce(function (sum, v, i) { return sum + (v - b[i]) * (v - b[i]); }, 0));
  };

  // What to warn of, as sentences; none of it stops a download.
  page.warnings = function (palette, fore, back) {
    var said = [];
    palette.forEach(function (entry) {
      if (entry.role !== "keyColor" && page.sameColor(entry.color, page.keyColor))
        said.push("The palette's \u201c" + page.roleWords(entry.role) + "\u201d is 255, 0, 255, the key color: " +
                  "Corvane shows it as transparent, so those parts of the skin will be see-through.");
    });
    var distance = page.colorDistance(fore, back);
    if (distance < page.closeColors)
      said.push("The fore and back colors are very close (" + distance.toFixed(0) + " apart, under " +
                page.closeColors + "): the skin's text and frames may be hard to tell from what is behind them.");
    return said;
  };

  // The skin as the command line and as a batch file's line write it.
  page.cliLine = function (skin) {
    var title = /^[A-Za-z0-9._+-]+$/.test(skin.title) ? skin.title : "\"" + skin.title + "\"";
    return "skincolor-cli --fore " + skin.fore.join(",") + " --back " + skin.back.join(",") + " --title " + title;
  };
  page.batchLine = function (skin) {
    return skin.title + ": " + skin.fore.join(",") + " " + skin.back.join(",");
  };
})(skincolorPage);
