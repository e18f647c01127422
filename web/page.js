// The page: keeps each color's picker, channel fields and #RRGGBB field in
// step, regenerates the skin with every change (at most once a frame), draws
// the message window and the icon bar as the client shows them, lists the
// palette, and zips the outputs as a skin folder. Templates are read locally.
"use strict";

(function () {
  var keyColor = [255, 0, 255];
  var skincolor = null;
  var templates = { messageBase: null, icons: null }; // null: the sample skin
  var latest = null; // the last generate() result
  var redrawPending = false;

  // How long each redraw took, in milliseconds, for the tests and anyone
  // curious: generate, decode and draw together.
  window.skincolorRedrawTimes = [];

  function $(id) { return document.getElementById(id); }

  // ---- colors ---------------------------------------------------------

  function colorFields(name) {
    return {
      picker: $(name + "-picker"),
      channels: [$(name + "-red"), $(name + "-green"), $(name + "-blue")],
      hex: $(name + "-hex"),
      typedHex: false // the last edit was in the #RRGGBB field
    };
  }
  var fore = colorFields("fore");
  var back = colorFields("back");

  function twoHex(v) { return (v < 16 ? "0" : "") + v.toString(16).toUpperCase(); }
  function hexOf(channels) { return "#" + channels.map(twoHex).join(""); }

  function wholeChannel(text) {
    return /^[0-9]{1,3}$/.test(text) && Number(text) <= 255 ? Number(text) : null;
  }

  function channelsOfHex(text) {
    if (!/^#[0-9a-fA-F]{6}$/.test(text)) return null;
    return [1, 3, 5].map(function (i) { return parseInt(text.substr(i, 2), 16); });
  }

  function showChannels(fields, channels, except) {
    fields.channels.concat([fields.hex]).forEach(function (f) { f.setAttribute("aria-invalid", "false"); });
    if (except !== "channels") fields.channels.forEach(function (f, i) { f.value = String(channels[i]); });
    if (except !== "hex") fields.hex.value = hexOf(channels);
    if (except !== "picker") fields.picker.value = hexOf(channels).toLowerCase();
  }

  // What generate() gets: the hex text when that was typed last, else the
  // three channel texts; the core checks either and says what is wrong.
  function colorOf(fields) {
    if (fields.typedHex) return fields.hex.value;
    return fields.channels.map(function (f) { return f.value; });
  }

  function watchColor(fields) {
    fields.picker.addEventListener("input", function () {
      fields.typedHex = false;
      showChannels(fields, channelsOfHex(fields.picker.value.toUpperCase()), "picker");
      scheduleRedraw();
    });
    fields.channels.forEach(function (field) {
      field.addEventListener("input", function () {
        fields.typedHex = false;
        var channels = fields.channels.map(function (f) { return wholeChannel(f.value); });
        fields.channels.forEach(function (f, i) { f.setAttribute("aria-invalid", String(channels[i] === null)); });
        fields.hex.setAttribute("aria-invalid", "false");
        if (channels.indexOf(null) < 0) showChannels(fields, channels, "channels");
        scheduleRedraw();
      });
    });
    fields.hex.addEventListener("input", function () {
      fields.typedHex = true;
      var channels = channelsOfHex(fields.hex.value);
      fields.hex.setAttribute("aria-invalid", String(!channels));
      if (channels) showChannels(fields, channels, "hex");
      scheduleRedraw();
    });
  }

  // ---- templates ------------------------------------------------------

  // Each template's file name, its file field and where the page says
  // which file it uses.
  var templateFields = {
    messageBase: { name: "message-base.bmp", input: $("message-base-file"), source: $("message-base-source") },
    icons: { name: "icons.bmp", input: $("icons-file"), source: $("icons-source") }
  };
  var pageProblems = [];

  function useTemplate(which, file) {
    return file.arrayBuffer().then(function (buffer) {
      templates[which] = { name: file.name, bytes: new Uint8Array(buffer) };
      templateFields[which].source.textContent = "your " + file.name;
    });
  }

  function useSample() {
    Object.keys(templates).forEach(function (which) {
      templates[which] = null;
      templateFields[which].input.value = "";
      templateFields[which].source.textContent = "sample skin";
    });
    pageProblems = [];
    scheduleRedraw();
  }

  function templateOfName(name) {
    var lower = name.toLowerCase();
    return Object.keys(templateFields).filter(function (which) { return templateFields[which].name === lower; })[0];
  }

  // Files dropped on a template's field are that template; anywhere else
  // they go by their names.
  function dropFiles(files, target) {
    pageProblems = [];
    var field = target && target.closest ? target.closest(".template") : null;
    var input = field ? field.querySelector("input[type=file]") : null;
    var onField = Object.keys(templateFields).filter(function (w) { return templateFields[w].input === input; })[0];
    var reads = Array.prototype.map.call(files, function (file) {
      var which = onField || templateOfName(file.name);
      if (!which) {
        pageProblems.push(file.name + ": not a template; drop message-base.bmp or icons.bmp");
        return Promise.resolve();
      }
      return useTemplate(which, file);
    });
    Promise.all(reads).then(scheduleRedraw);
  }

  // ---- drawing --------------------------------------------------------

  // A 24-bit bottom-up bitmap as RGBA rows from the top, the key color
  // transparent.
  function decodeBitmap(bytes) {
    var view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    var offset = view.getUint32(10, true);
    var width = view.getInt32(18, true);
    var height = view.getInt32(22, true);
    var stride = Math.ceil(width * 3 / 4) * 4;
    var rgba = new Uint8ClampedArray(width * height * 4);
    for (var y = 0; y < height; ++y) {
      var row = offset + (height - 1 - y) * stride;
      for (var x = 0; x < width; ++x) {
        var p = row + 3 * x, q = 4 * (y * width + x);
        var b = bytes[p], g = bytes[p + 1], r = bytes[p + 2];
        var key = r === keyColor[0] && g === keyColor[1] && b === keyColor[2];
        rgba[q] = r; rgba[q + 1] = g; rgba[q + 2] = b; rgba[q + 3] = key ? 0 : 255;
      }
    }
    return { width: width, height: height, rgba: rgba };
  }

  // Each pixel as a zoom x zoom block: crisp at any size.
  function draw(canvas, bytes, zoom) {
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
  }

  function clear(canvas) {
    canvas.getContext("2d").clearRect(0, 0, canvas.width, canvas.height);
  }

  function showProblems(lines) {
    var box = $("problems");
    box.textContent = "";
    lines.forEach(function (line) {
      var p = document.createElement("p");
      p.textContent = line;
      box.appendChild(p);
    });
  }

  function showPalette(fore, back) {
    var list = $("palette");
    list.textContent = "";
    skincolor.palette(fore, back).forEach(function (entry) {
      var item = document.createElement("li");
      var swatch = document.createElement("span");
      swatch.className = "swatch";
      swatch.style.backgroundColor = "rgb(" + entry.color.join(",") + ")";
      var label = document.createElement("span");
      label.textContent = entry.role + " " + entry.color.join(", ");
      item.appendChild(swatch);
      item.appendChild(label);
      list.appendChild(item);
    });
  }

  function zoom() {
    return Number(document.querySelector("input[name=zoom]:checked").value);
  }

  function fileNamed(files, prefix) {
    return Object.keys(files).filter(function (name) { return name.indexOf(prefix) === 0; })[0];
  }

  function redraw() {
    redrawPending = false;
    var started = performance.now();
    var foreColor = colorOf(fore), backColor = colorOf(back);
    latest = skincolor.generate(templates.messageBase && templates.messageBase.bytes,
                                templates.icons && templates.icons.bytes,
                                foreColor, backColor, $("title").value);
    showProblems(pageProblems.concat(latest.problems));
    var files = latest.files;
    if (latest.problems.length === 0) {
      draw($("message-window"), files[fileNamed(files, "message-window-")], zoom());
      draw($("icon-bar"), files[fileNamed(files, "icons-")], zoom());
    } else {
      clear($("message-window"));
      clear($("icon-bar"));
    }
    $("download").disabled = latest.problems.length !== 0;
    showPalette(foreColor, backColor);
    window.skincolorRedrawTimes.push(performance.now() - started);
    document.documentElement.setAttribute("data-state", "ready");
  }

  function scheduleRedraw() {
    if (!skincolor || redrawPending) return;
    redrawPending = true;
    requestAnimationFrame(redraw);
  }

  // ---- download -------------------------------------------------------

  // The skin folder's layout: bitmaps under Imagez, the color file under
  // Color, the batch file beside them. The background strip stays out.
  function folderOf(name) {
    if (name === "required-background.bmp") return null;
    if (/\.bmp$/.test(name)) return "Imagez/";
    if (/\.xml$/.test(name)) return "Color/";
    return "";
  }

  function download() {
    if (!latest || latest.problems.length) return;
    var entries = {};
    Object.keys(latest.files).forEach(function (name) {
      var folder = folderOf(name);
      if (folder !== null) entries[folder + name] = latest.files[name];
    });
    var zip = fflate.zipSync(entries);
    var link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([zip], { type: "application/zip" }));
    link.download = $("title").value + ".zip";
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
  }

  // ---- start ----------------------------------------------------------

  watchColor(fore);
  watchColor(back);
  $("title").addEventListener("input", scheduleRedraw);
  document.querySelectorAll("input[name=zoom]").forEach(function (radio) {
    radio.addEventListener("change", scheduleRedraw);
  });
  Object.keys(templateFields).forEach(function (which) {
    templateFields[which].input.addEventListener("change", function (event) {
      pageProblems = [];
      var file = event.target.files[0];
      if (file) useTemplate(which, file).then(scheduleRedraw);
    });
  });
  $("use-sample").addEventListener("click", useSample);
  $("download").addEventListener("click", download);
  $("skin-form").addEventListener("submit", function (event) { event.preventDefault(); });
  document.addEventListener("dragover", function (event) { event.preventDefault(); });
  document.addEventListener("drop", function (event) {
    event.preventDefault();
    if (event.dataTransfer && event.dataTransfer.files.length) dropFiles(event.dataTransfer.files, event.target);
  });

  createSkincolor().then(function (loaded) {
    skincolor = loaded;
    scheduleRedraw();
  });
})();
