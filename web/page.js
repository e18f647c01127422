// The page's single skin: keeps each color's picker, channel fields and hex
// field in step, regenerates the skin with every change (at most once a
// frame), draws the message window and the icon bar as the client shows
// them, lists the palette, and zips the outputs as a skin folder. A bad
// value marks its own field and leaves the last good preview up, dimmed.
// The colors and the title live in the address and in localStorage, with
// undo and redo. Templates are read locally and told apart by their size.
"use strict";

(function (page) {
  var skincolor = null;
  var templates = { messageBase: null, icons: null }; // null: the sample skin; else {name, bytes}
  var latest = null;    // the last good skin: {skin: {fore, back, title}, files}
  var redrawPending = false;
  var templateNotes = []; // what the page says of the chosen or dropped files

  // How long each redraw took, in milliseconds, for the tests and the
  // benchmark: generate, decode and draw together.
  window.skincolorRedrawTimes = [];

  function $(id) { return document.getElementById(id); }

  page.templates = function () { return templates; };

  // ---- colors ---------------------------------------------------------

  function colorFields(name, label) {
    return {
      name: name,
      label: label,
      picker: $(name + "-picker"),
      channels: [$(name + "-red"), $(name + "-green"), $(name + "-blue")],
      hex: $(name + "-hex"),
      message: $(name + "-message"),
      value: null // the color the fields show, or null while one is bad
    };
  }
  var fore = colorFields("fore", "Fore");
  var back = colorFields("back", "Back");
  var channelNames = ["R", "G", "B"];

  // Marks `field` bad with `text` beside it, or clears it.
  function mark(field, message, text) {
    if (text) {
      field.setAttribute("aria-invalid", "true");
      field.setAttribute("aria-describedby", message.id);
    } else {
      field.removeAttribute("aria-invalid");
      field.removeAttribute("aria-describedby");
    }
  }

  function allFields(fields) { return fields.channels.concat([fields.hex, fields.picker]); }

  // Every view of the color shows `channels`, but the one being typed in.
  function showColor(fields, channels, except) {
    fields.value = channels.slice();
    allFields(fields).forEach(function (f) { mark(f, fields.message, ""); f.classList.remove("behind"); });
    page.setText(fields.message, "");
    if (except !== "channels") fields.channels.forEach(function (f, i) { f.value = String(channels[i]); });
    if (except !== "hex") fields.hex.value = page.hexOf(channels);
    if (except !== "picker") fields.picker.value = page.hexOf(channels).toLowerCase();
  }

  // A bad value: only its field marked, the other views dimmed as behind.
  function showBad(fields, badFields, text) {
    fields.value = null;
    allFields(fields).forEach(function (f) {
      var bad = badFields.indexOf(f) >= 0;
      mark(f, fields.message, bad ? text : "");
      f.classList.toggle("behind", !bad);
    });
    page.setText(fields.message, text);
  }

  function channelsTyped(fields) {
    var read = fields.channels.map(function (f, i) {
      return page.readChannel(f.value === "" && f.validity.badInput ? "?" : f.value, fields.label + " " + channelNames[i]);
    });
    var bad = read.filter(function (r) { return r.problem; });
    if (bad.length === 0) {
      showColor(fields, read.map(function (r) { return r.value; }), "channels");
    } else {
      showBad(fields, fields.channels.filter(function (f, i) { return read[i].problem; }), bad[0].problem);
    }
  }

  function hexTyped(fields) {
    var read = page.readHex(fields.hex.value);
    if (read.value) showColor(fields, read.value, "hex");
    else showBad(fields, [fields.hex], fields.label + " color: " + read.problem);
  }

  function watchColor(fields) {
    fields.picker.addEventListener("input", function () {
      showColor(fields, page.readHex(fields.picker.value).value, "picker");
      changed(true);
    });
    fields.channels.forEach(function (field) {
      field.addEventListener("input", function () { channelsTyped(fields); changed(true); });
    });
    fields.hex.addEventListener("input", function () { hexTyped(fields); changed(true); });
    // Once left, a good hex field shows its color as #RRGGBB.
    fields.hex.addEventListener("change", function () { if (fields.value) fields.hex.value = page.hexOf(fields.value); });
  }

  // ---- the skin as a whole: address, memory, history ------------------

  function currentSkin() {
    return fore.value && back.value ? { fore: fore.value, back: back.value, title: $("title").value } : null;
  }

  function sameSkin(a, b) {
    return !!a && !!b && page.sameColor(a.fore, b.fore) && page.sameColor(a.back, b.back) && a.title === b.title;
  }

  // Puts a skin into the fields: colors as R,G,B arrays or as texts as
  // they came in an address.
  function showSkin(skin) {
    [[fore, skin.fore], [back, skin.back]].forEach(function (pair) {
      var fields = pair[0], color = pair[1];
      if (Array.isArray(color)) {
        showColor(fields, color);
      } else if (/^\s*\d+\s*,\s*\d+\s*,\s*\d+\s*$/.test(color)) {
        color.split(",").forEach(function (c, i) { fields.channels[i].value = c.trim(); });
        channelsTyped(fields);
      } else {
        fields.hex.value = color;
        hexTyped(fields);
      }
    });
    $("title").value = skin.title;
  }

  // `#fore=40,110,220&back=240,170,30&title=Ocean`: what is there of it.
  function skinOfAddress() {
    var hash = location.hash.replace(/^#/, "");
    if (!hash) return null;
    var found = {};
    hash.split("&").forEach(function (part) {
      var at = part.indexOf("=");
      if (at < 0) return;
      var key = part.slice(0, at), value;
      try { value = decodeURIComponent(part.slice(at + 1).replace(/\+/g, " ")); } catch (error) { return; }
      if (key === "fore" || key === "back" || key === "title") found[key] = value;
    });
    if (!("fore" in found || "back" in found || "title" in found)) return null;
    return {
      fore: "fore" in found ? found.fore : page.defaults.fore,
      back: "back" in found ? found.back : page.defaults.back,
      title: "title" in found ? found.title : page.defaults.title
    };
  }

  function addressOf(skin) {
    return "#fore=" + skin.fore.join(",") + "&back=" + skin.back.join(",") + "&title=" +
           encodeURIComponent(skin.title).replace(/%20/g, "+");
  }

  var storageKey = "skincolor.last";
  function remembered() {
    try {
      var skin = JSON.parse(localStorage.getItem(storageKey));
      if (skin && Array.isArray(skin.fore) && Array.isArray(skin.back) && typeof skin.title === "string") return skin;
    } catch (error) { /* nothing kept, or storage refused */ }
    return null;
  }

  // The address and the memory follow the good skins, a moment after the
  // last change, so that a dragged picker does not write them each frame.
  var keepTimer = 0;
  function keepSkin(skin) {
    clearTimeout(keepTimer);
    keepTimer = setTimeout(function () {
      var address = addressOf(skin);
      if (location.hash !== address) history.replaceState(null, "", address);
      try { localStorage.setItem(storageKey, JSON.stringify(skin)); } catch (error) { /* storage refused */ }
    }, 250);
  }

  // Undo and redo go through the good skins; changes within a moment of
  // each other (a dragged picker, a word typed) are one step.
  var steps = [], stepAt = -1, lastStepTime = 0;
  function recordStep(skin, typed) {
    if (stepAt >= 0 && sameSkin(steps[stepAt], skin)) return;
    var now = performance.now();
    steps.length = stepAt + 1;
    if (typed && stepAt > 0 && now - lastStepTime < 800) steps[stepAt] = skin;
    else steps.push(skin);
    stepAt = steps.length - 1;
    lastStepTime = typed ? now : 0;
    showStepButtons();
  }
  function showStepButtons() {
    $("undo").disabled = stepAt <= 0;
    $("redo").disabled = stepAt >= steps.length - 1;
  }
  function goToStep(at) {
    if (at < 0 || at >= steps.length) return;
    stepAt = at;
    lastStepTime = 0;
    showSkin(steps[at]);
    showStepButtons();
    changed(false);
  }

  // A change from the user (typed: as one step with those just before).
  var typedChange = false;
  function changed(typed) {
    typedChange = typed;
    scheduleRedraw();
  }

  // ---- templates ------------------------------------------------------

  var templateFields = {
    messageBase: { name: "message-base.bmp", input: $("message-base-file"), source: $("message-base-source") },
    icons: { name: "icons.bmp", input: $("icons-file"), source: $("icons-source") }
  };
  var otherKind = { messageBase: "icons", icons: "messageBase" };

  function sizeText(size) { return size[0] + " \u00d7 " + Math.abs(size[1]); }

  function showTemplates() {
    Object.keys(templateFields).forEach(function (which) {
      var chosen = templates[which];
      page.setText(templateFields[which].source, chosen ? "your " + chosen.name : "sample skin");
    });
    // A file in the other's place is offered to be moved.
    var misplaced = Object.keys(templates).filter(function (which) {
      return templates[which] && page.templateKind(templates[which].bytes).kind === otherKind[which];
    });
    var box = $("templates-message");
    box.textContent = "";
    templateNotes.forEach(function (note) {
      var p = document.createElement("p");
      p.textContent = note;
      box.appendChild(p);
    });
    if (misplaced.length) {
      var p = document.createElement("p");
      p.textContent = misplaced.map(function (which) {
        return templates[which].name + " is " + sizeText(page.templateKind(templates[which].bytes).size) +
               " pixels, the size of " + templateFields[otherKind[which]].name + ". ";
      }).join("");
      var button = document.createElement("button");
      button.type = "button";
      button.id = "swap-templates";
      button.textContent = misplaced.length === 2 ? "Swap the two" : "Use it as " + templateFields[otherKind[misplaced[0]]].name;
      button.addEventListener("click", function () {
        var moved = {};
        misplaced.forEach(function (which) { moved[otherKind[which]] = templates[which]; });
        misplaced.forEach(function (which) { templates[which] = moved[which] || null; });
        Object.keys(moved).forEach(function (which) { templates[which] = moved[which]; });
        templateNotes = [];
        templatesChanged();
        $("use-sample").focus();
      });
      p.appendChild(button);
      box.appendChild(p);
    }
  }

  function templatesChanged() {
    showTemplates();
    if (page.refreshPack) page.refreshPack();
    changed(false);
  }

  function useSample() {
    Object.keys(templates).forEach(function (which) {
      templates[which] = null;
      templateFields[which].input.value = "";
    });
    templateNotes = [];
    templatesChanged();
  }

  function looksLikeText(bytes) {
    for (var i = 0; i < Math.min(bytes.length, 4096); i++) if (bytes[i] === 0) return false;
    return true;
  }

  // Dropped files go by their headers, wherever they land: templates to
  // their places, a text file to the pack. A bitmap of another size dropped
  // on a template's field goes there, for the checks to say what is wrong.
  function dropFiles(files, target) {
    var zone = target && target.closest ? target.closest(".template, #pack") : null;
    var onField = zone && zone.id === "message-base-zone" ? "messageBase" : zone && zone.id === "icons-zone" ? "icons" : null;
    var onPack = zone && zone.id === "pack";
    Promise.all(Array.prototype.map.call(files, function (file) {
      return page.readFile(file).then(function (bytes) { return { file: file, bytes: bytes }; });
    })).then(function (read) {
      templateNotes = [];
      var changedTemplates = false;
      read.forEach(function (one) {
        var kind = page.templateKind(one.bytes);
        if (kind.kind && !onPack) {
          templates[kind.kind] = { name: one.file.name, bytes: one.bytes };
          changedTemplates = true;
        } else if (kind.size && onField) {
          templates[onField] = { name: one.file.name, bytes: one.bytes };
          changedTemplates = true;
        } else if (!kind.size && looksLikeText(one.bytes) && page.usePackFile) {
          page.usePackFile(one.file.name, one.bytes);
        } else {
          templateNotes.push(one.file.name + (kind.size ? " is " + sizeText(kind.size) + " pixels" : " is not a bitmap") +
                             ": the templates are 24-bit bitmaps of 185 \u00d7 117 (message base) and 32 \u00d7 209 " +
                             "pixels (icons).");
        }
      });
      Object.keys(templateFields).forEach(function (which) { templateFields[which].input.value = ""; });
      if (changedTemplates || templateNotes.length) templatesChanged();
    });
  }

  // ---- drawing --------------------------------------------------------

  function zoom() {
    return Number(document.querySelector("input[name=zoom]:checked").value);
  }

  function fileNamed(files, prefix) {
    return files[Object.keys(files).filter(function (name) { return name.indexOf(prefix) === 0; })[0]];
  }

  function showPalette(palette) {
    var list = $("palette");
    var text = palette.map(function (e) { return e.role + e.color; }).join(";");
    if (list.getAttribute("data-text") === text) return;
    list.setAttribute("data-text", text);
    list.textContent = "";
    palette.forEach(function (entry) {
      var item = document.createElement("li");
      var button = document.createElement("button");
      button.type = "button";
      button.className = "shade";
      var value = entry.color.join(",");
      button.setAttribute("data-value", value);
      var swatch = document.createElement("span");
      swatch.className = "swatch";
      swatch.style.backgroundColor = "rgb(" + value + ")";
      var words = document.createElement("span");
      words.textContent = page.roleWords(entry.role) + " " + entry.color.join(", ");
      button.appendChild(swatch);
      button.appendChild(words);
      button.addEventListener("click", function () { page.copyText(value, $("copied"), page.roleWords(entry.role)); });
      item.appendChild(button);
      list.appendChild(item);
    });
  }

  function showLines(skin) {
    page.setText($("cli-line"), page.cliLine(skin));
    page.setText($("batch-line"), page.batchLine(skin));
  }

  function redraw() {
    redrawPending = false;
    var started = performance.now();
    var good = currentSkin();
    // The title is checked even while a color is bad, with the last good
    // colors in its place.
    var fallback = latest ? latest.skin : page.defaults;
    var title = $("title").value;
    var result = skincolor.generate(templates.messageBase && templates.messageBase.bytes,
                                    templates.icons && templates.icons.bytes,
                                    fore.value || fallback.fore, back.value || fallback.back, title);
    var titleLines = result.problems.filter(function (line) { return /^--title: /.test(line); });
    var otherLines = result.problems.filter(function (line) { return !/^--/.test(line); });
    var titleText = titleLines.length ? page.titleWords(titleLines[0]) : "";
    mark($("title"), $("title-message"), titleText);
    page.setText($("title-message"), titleText);

    var fine = good && result.problems.length === 0;
    if (fine) {
      latest = { skin: good, files: result.files };
      page.draw($("message-window"), fileNamed(result.files, "message-window-"), zoom());
      page.draw($("icon-bar"), fileNamed(result.files, "icons-"), zoom());
      var palette = skincolor.palette(good.fore, good.back);
      showPalette(palette);
      page.setLines($("warnings"), page.warnings(palette, good.fore, good.back), "p");
      showLines(good);
      recordStep(good, typedChange);
      keepSkin(good);
    } else if (latest) {
      // The last good preview stays, at the new size too.
      page.draw($("message-window"), fileNamed(latest.files, "message-window-"), zoom());
      page.draw($("icon-bar"), fileNamed(latest.files, "icons-"), zoom());
    }
    typedChange = false;
    $("stage").classList.toggle("stale", !fine);
    var said = otherLines.slice();
    if (!fine && latest && otherLines.length === 0)
      said.push("The preview shows the last good skin; it follows again once the marked field is right.");
    page.setLines($("problems"), said, "p");
    $("download").disabled = !fine;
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
    if (!latest || $("download").disabled) return;
    var entries = {};
    Object.keys(latest.files).forEach(function (name) {
      var folder = folderOf(name);
      if (folder !== null) entries[folder + name] = latest.files[name];
    });
    page.downloadZip(entries, latest.skin.title + ".zip");
  }

  // ---- start ----------------------------------------------------------

  // index.html from disk cannot load its .wasm: say so on the page.
  if (location.protocol === "file:" && document.querySelector("script[src='skincolor.js']")) {
    $("needs-server").hidden = false;
    document.documentElement.setAttribute("data-state", "needs-server");
    return;
  }

  watchColor(fore);
  watchColor(back);
  $("title").addEventListener("input", function () { changed(true); });
  document.querySelectorAll("input[name=zoom]").forEach(function (radio) {
    radio.addEventListener("change", function () { changed(false); });
  });
  document.querySelectorAll("input[name=ground]").forEach(function (radio) {
    radio.addEventListener("change", function () {
      $("stage").className = $("stage").className.replace(/ground-\w+/, "ground-" + radio.value);
    });
  });
  Object.keys(templateFields).forEach(function (which) {
    templateFields[which].input.addEventListener("change", function (event) {
      var file = event.target.files[0];
      if (!file) return;
      page.readFile(file).then(function (bytes) {
        templates[which] = { name: file.name, bytes: bytes };
        templateNotes = [];
        templatesChanged();
      });
    });
  });
  $("use-sample").addEventListener("click", useSample);
  $("download").addEventListener("click", download);
  $("swap").addEventListener("click", function () {
    var skin = currentSkin();
    if (!skin) return;
    showSkin({ fore: skin.back, back: skin.fore, title: skin.title });
    changed(false);
  });
  $("undo").addEventListener("click", function () { goToStep(stepAt - 1); });
  $("redo").addEventListener("click", function () { goToStep(stepAt + 1); });
  $("defaults").addEventListener("click", function () { showSkin(page.defaults); changed(false); });
  $("copy-cli").addEventListener("click", function () { page.copyText($("cli-line").textContent, $("copied"), "the command line"); });
  $("copy-batch").addEventListener("click", function () { page.copyText($("batch-line").textContent, $("copied"), "the batch-file line"); });
  $("skin-form").addEventListener("submit", function (event) { event.preventDefault(); });
  window.addEventListener("hashchange", function () {
    var skin = skinOfAddress();
    if (skin && !sameSkin(skin, currentSkin())) { showSkin(skin); changed(false); }
  });

  // A highlight while files are dragged over the page, and on the place
  // they would go.
  var dragDepth = 0;
  function dragTarget(target) {
    document.querySelectorAll(".drop-here").forEach(function (e) { e.classList.remove("drop-here"); });
    var zone = target && target.closest ? target.closest(".template, #pack") : null;
    if (zone) zone.classList.add("drop-here");
  }
  document.addEventListener("dragenter", function (event) {
    dragDepth++;
    document.body.classList.add("dragging");
    dragTarget(event.target);
  });
  document.addEventListener("dragleave", function () {
    if (--dragDepth <= 0) { dragDepth = 0; document.body.classList.remove("dragging"); dragTarget(null); }
  });
  document.addEventListener("dragover", function (event) { event.preventDefault(); });
  document.addEventListener("drop", function (event) {
    event.preventDefault();
    dragDepth = 0;
    document.body.classList.remove("dragging");
    dragTarget(null);
    if (event.dataTransfer && event.dataTransfer.files.length) dropFiles(event.dataTransfer.files, event.target);
  });

  showSkin(skinOfAddress() || remembered() || page.defaults);
  createSkincolor().then(function (loaded) {
    skincolor = loaded;
    page.skincolor = loaded;
    scheduleRedraw();
    if (page.refreshPack) page.refreshPack();
  });
})(skincolorPage);
