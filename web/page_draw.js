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

  // Which template a file is by its header: "messageBase" for a bitmap of
  // 185 x 117 pixels, "icons" for one of 32 (or 31) x 209, whichever way up;
  // else null. Its name does not count. `size` is [width, height] of any
  // bitmap.
  page.templateKind = function (bytes) {
    if (bytes.length < 26 || bytes[0] !== 0x42 || bytes[1] !== 0x4d) return { kind: null, size: null };
    var view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    var width = view.getInt32(18, true), height = Math.abs(view.getInt32(22, true));
    var kind = width === 185 && height === 117 ? "messageBase"
      : (width === 32 || width === 31) && height === 209 ? "icons" : null;
    return { kind: kind, size: [width, height] };
  };

  page.readFile = function (file) {
    return file.arrayBuffer().then(function (buffer) { return new Uint8Array(buffer); });
  };

  // The files as a zip for the browser to save. Plain ASCII names, so no
  // UTF-8 flag; made by a FAT system's version 2.0, as unzip and Windows
  // read without surprises.
  page.downloadZip = function (entries, name) {
    var zip = fflate.zipSync(entries, { os: 0 });
    var link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([zip], { type: "application/zip" }));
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
