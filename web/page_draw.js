// What the page's single skin and its pack share: drawing a generated
// bitmap as the client shows it, telling the two templates apart by their
// headers, zipping files for a download and copying a line of text.
"use strict";

var skincolorPage = window.skincolorPage || (window.skincolorPage = {});

(function (page) {
  // A 24-bit bottom-up bitmap as RGBA rows from the top, the key color
  // transparent.
  function decodeBitmap(bytes) {
    var view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    var offset = view.getUint32(10, true);
    var width = view.getInt32(18, true);
    var height = view.getInt32(22, true);
    var stride = Math.ceil(width * 3 / 4) * 4;
    var key = page.keyColor;
    var rgba = new Uint8ClampedArray(width * height * 4);
    for (var y = 0; y < height; ++y) {
      var row = offset + (height - 1 - y) * stride;
      for (var x = 0; x < width; ++x) {
        var p = row + 3 * x, q = 4 * (y * width + x);
        var b = bytes[p], g = bytes[p + 1], r = bytes[p + 2];
        rgba[q] = r; rgba[q + 1] = g; rgba[q + 2] = b;
        rgba[q + 3] = r === key[0] && g === key[1] && b === key[2] ? 0 : 255;
      }
    }
    return { width: width, height: height, rgba: rgba };
  }

  // Each pixel as a zoom x zoom block: crisp at any size.
  page.draw = function (canvas, bytes, zoom) {
    var picture = decodeBitmap(bytes);
    var w = picture.width * zoom, h = picture.height * zoom;
    if (canvas.width !== w) canvas.width = w;
    if (canvas.height !== h) canvas.height = h;
    var image = new ImageData(w, h);
    var out = new Uint32Array(image.data.buffer);
    var src = new Uint32Array(picture.rgba.buffer);
    for (var y = 0; y < h; ++y) {
      var from = ((y / zoom) | 0) * picture.width;
      for (var x = 0; x < w; ++x) out[y * w + x] = src[from + ((x / zoom) | 0)];
    }
    canvas.getContext("2d").putImageData(image, 0, 0);
  };

  // Which template a file is by its header: "messageBase" or "icons" for a
  // bitmap of a template's size (the core's, in page.facts), whichever way
  // up; else null. Its name does not count. `size` is [width, height] of
  // any bitmap.
  page.templateKinds = ["messageBase", "icons"];
  page.templateKind = function (bytes) {
    if (bytes.length < 26 || bytes[0] !== 0x42 || bytes[1] !== 0x4d) return { kind: null, size: null };
    var view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    var width = view.getInt32(18, true), height = Math.abs(view.getInt32(22, true));
    var kind = null;
    page.facts.templates.forEach(function (template, i) {
      if (template.widths.indexOf(width) >= 0 && template.height === height) kind = page.templateKinds[i];
    });
    return { kind: kind, size: [width, height] };
  };

  // "W × H" of a template, as its field names it.
  page.templateSize = function (which) {
    var template = page.facts.templates[page.templateKinds.indexOf(which)];
    return template.widths[0] + " \u00d7 " + template.height;
  };

  // The path in a skin folder of output `kind` (as the core's facts name
  // them) for `title`, or null for one that goes nowhere.
  page.placedPath = function (kind, title) {
    var output = page.facts.outputs.filter(function (o) { return o.kind === kind; })[0];
    if (output.folder === null) return null;
    return output.folder + output.prefix + (output.titled ? title + output.suffix : "");
  };
  page.outputKind = function (name, title) {
    var found = page.facts.outputs.filter(function (o) {
      return (o.titled ? o.prefix + title + o.suffix : o.prefix) === name;
    })[0];
    return found ? found.kind : null;
  };

  page.readFile = function (file) {
    return file.arrayBuffer().then(function (buffer) { return new Uint8Array(buffer); });
  };

  // The files as a zip for the browser to save. Plain ASCII names, so no
  // UTF-8 flag; made by a FAT system's version 2.0, as unzip and Windows
  // read without surprises.
  page.downloadZip = function (entries, name) {
    page.saveBlob(new Blob([fflate.zipSync(entries, { os: 0 })], { type: "application/zip" }), name);
  };

  // Hands `blob` to the browser to save as `name`.
  page.saveBlob = function (blob, name) {
    var link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
  };

  // Copies `text` and says so in `status`.
  page.copyText = function (text, status, what) {
    function done(ok) {
      status.textContent = ok ? "Copied " + what + ": " + text : "Could not copy; select it and copy it by hand.";
    }
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).then(function () { done(true); }, function () { done(fallbackCopy(text)); });
    } else {
      done(fallbackCopy(text));
    }
  };

  function fallbackCopy(text) {
    var area = document.createElement("textarea");
    area.value = text;
    area.setAttribute("readonly", "");
    area.style.position = "fixed";
    area.style.opacity = "0";
    document.body.appendChild(area);
    area.select();
    var ok = false;
    try { ok = document.execCommand("copy"); } catch (error) { ok = false; }
    area.remove();
    return ok;
  }

  // Sets an element's text only when it changes, so that a live region is
  // not announced again for the same words.
  page.setText = function (element, text) {
    if (element.textContent !== text) element.textContent = text;
  };

  // The same for a list of lines, as paragraphs or items.
  page.setLines = function (element, lines, tag) {
    var text = lines.join("\n");
    if (element.getAttribute("data-text") === text) return;
    element.setAttribute("data-text", text);
    element.textContent = "";
    lines.forEach(function (line) {
      var item = document.createElement(tag);
      item.textContent = line;
      element.appendChild(item);
    });
  };
})(skincolorPage);
