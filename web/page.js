// The page's single skin: keeps each color's picker, channel fields and hex
// field in step, regenerates the skin with every change (at most once a
// frame), draws the message window and the icon bar as the client shows
// them at the largest whole scale that fits, lists the palette, and zips
// the outputs as a skin folder. A bad value marks its own field and leaves
// the last good preview up, dimmed. The colors and the title live in the
// address and in localStorage, with undo and redo; the chosen templates
// and the pack in IndexedDB. Templates are read locally, checked before
// they are used and told apart by their size; a bad one never replaces a
// good one.
"use strict";

(function (page) {
  var skincolor = null;
  var templates = { messageBase: null, icons: null }; // null: the sample skin; else {name, bytes}
  var latest = null;    // the last good skin: {skin: {fore, back, title}, files}
  var redrawPending = false;
  var templateNotes = []; // what the page says of the dropped files as a whole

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
      fieldset: $(name),
      picker: $(name + "-picker"),
      channels: [$(name + "-red"), $(name + "-green"), $(name + "-blue")],
      hex: $(name + "-hex"),
      message: $(name + "-message"),
      value: null // the color the fields show, or null while one is bad
    };
  }
  var fore = colorFields("fore", "Fore");
  var back = colorFields("back", "Back");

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

  // A bad value: only its field marked, the other views waiting behind it.
  function showBad(fields, badFields, text) {
    fields.value = null;
    allFields(fields).forEach(function (f) {
      var bad = badFields.indexOf(f) >= 0;
      mark(f, fields.message, bad ? text : "");
      f.classList.toggle("behind", !bad);
    });
    page.setText(fields.message, text);
  }

  // The core reads every color: what comes before it is loaded (a typed
  // key, a share link) is read once it is, the last of each color's.
  var unread = {};
  function readLater(fields, read) {
    if (skincolor) return false;
    unread[fields.name] = function () { read(fields); };
    return true;
  }

  function channelsTyped(fields) {
    if (readLater(fields, channelsTyped)) return;
    // A number field holding no number gives no text: "?" stands for it.
    var texts = fields.channels.map(function (f) { return f.value === "" && f.validity.badInput ? "?" : f.value; });
    var read = page.readChannels(texts);
    if (read.value) {
      showColor(fields, read.value, "channels");
    } else {
      // The fields marked are the channels that are no channel on their own.
      var bad = fields.channels.filter(function (f, i) { return !page.readChannels([texts[i], "0", "0"]).value; });
      showBad(fields, bad, read.problem);
    }
  }

  function hexTyped(fields) {
    if (readLater(fields, hexTyped)) return;
    var read = page.readHex(fields.hex.value);
    if (read.value) showColor(fields, read.value, "hex");
    else showBad(fields, [fields.hex], read.problem);
  }

  function pickerMoved(fields) {
    if (readLater(fields, pickerMoved)) return;
    showColor(fields, page.readHex(fields.picker.value).value, "picker");
  }

  // A color from elsewhere (a paste, the eyedropper), as if typed in full.
  function setColor(fields, channels) {
    showColor(fields, channels);
    endStep();
    changed(false);
  }

  function watchColor(fields) {
    fields.picker.addEventListener("input", function () {
      pickerMoved(fields);
      changed(true);
    });
    fields.channels.forEach(function (field) {
      field.addEventListener("input", function () { channelsTyped(fields); changed(true); });
    });
    fields.hex.addEventListener("input", function () {
      hexTyped(fields);
      // Three digits may be the start of six: the step stays open.
      changed(true, /^\s*#?[0-9a-f]{3}\s*$/i.test(fields.hex.value));
    });
    // Once left, a good hex field shows its color as #RRGGBB; leaving a
    // field ends the step being typed.
    fields.hex.addEventListener("change", function () { if (fields.value) fields.hex.value = page.hexOf(fields.value); });
    allFields(fields).forEach(function (f) { f.addEventListener("blur", endStep); });
    var dropper = $(fields.name + "-eyedropper");
    if (typeof window.EyeDropper === "function") {
      dropper.hidden = false;
      dropper.setAttribute("aria-label", "Pick from the screen: the " + fields.label.toLowerCase() + " color");
      dropper.addEventListener("click", function () {
        new window.EyeDropper().open().then(function (result) {
          setColor(fields, page.readHex(result.sRGBHex).value);
        }, function () { /* given up */ });
      });
    }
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

  // Undo and redo go through the good skins. Typing is one step until a
  // pause or until the field is left; a step still open (a hex of three
  // digits, which may become six) is replaced by the next change.
  var typingPause = 1000;
  var steps = [], stepAt = -1, lastStepTime = 0, stepOpen = false;
  function recordStep(skin, typed, tentative) {
    if (stepAt >= 0 && sameSkin(steps[stepAt], skin)) return;
    var now = performance.now();
    steps.length = stepAt + 1;
    if (stepAt > 0 && (stepOpen || typed && now - lastStepTime < typingPause)) steps[stepAt] = skin;
    else steps.push(skin);
    stepAt = steps.length - 1;
    lastStepTime = typed ? now : 0;
    stepOpen = !!tentative;
    showStepButtons();
  }
  function endStep() {
    lastStepTime = 0;
    stepOpen = false;
  }
  function showStepButtons() {
    $("undo").disabled = stepAt <= 0;
    $("redo").disabled = stepAt >= steps.length - 1;
  }
  function goToStep(at) {
    if (at < 0 || at >= steps.length) return;
    stepAt = at;
    endStep();
    showSkin(steps[at]);
    showStepButtons();
    changed(false);
  }

  // A change from the user (typed: as one step with those just before).
  var typedChange = false, tentativeChange = false;
  function changed(typed, tentative) {
    typedChange = typed;
    tentativeChange = !!tentative;
    scheduleRedraw();
  }

  // A skin from elsewhere (the pack's gallery) into the editor, as one step.
  page.loadSkin = function (skin) {
    endStep();
    showSkin(skin);
    changed(false);
    $("fore-hex").focus();
  };

  // ---- templates ------------------------------------------------------

  var templateFields = {
    messageBase: { index: 0, input: $("message-base-file"), source: $("message-base-source"),
                   message: $("message-base-message") },
    icons: { index: 1, input: $("icons-file"), source: $("icons-source"), message: $("icons-message") }
  };

  function sizeText(size) { return size[0] + " \u00d7 " + Math.abs(size[1]); }
  function templateName(which) { return page.facts.templates[templateFields[which].index].name; }

  function inUse(which) { return templates[which] ? "your " + templates[which].name : "the sample skin's"; }

  // A file's problem at its field: its name, what is wrong, that the one
  // in use stays, and what would do.
  function sayAtField(which, text) {
    var field = templateFields[which];
    mark(field.input, field.message, text);
    page.setText(field.message, text);
  }

  function showTemplates() {
    Object.keys(templateFields).forEach(function (which) {
      page.setText(templateFields[which].source, templates[which] ? "your " + templates[which].name : "sample skin");
    });
    page.setLines($("templates-message"), templateNotes, "p");
  }

  function templatesChanged() {
    showTemplates();
    keepChosen();
    if (page.packTemplatesChanged) page.packTemplatesChanged();
    changed(false);
  }

  // Checks `file` ({name, bytes}) as template `which` with the command
  // line's checks: true when it is now in use; else its message stands at
  // the field and the template in use stays.
  function offerTemplate(which, file) {
    var kind = page.templateKind(file.bytes);
    var problem = kind.size ? skincolor.templateProblem(templateFields[which].index, file.bytes)
      : "is not a bitmap";
    if (!problem && kind.kind && kind.kind !== which) problem = "is " + sizeText(kind.size) + " pixels, the size of " +
      templateName(kind.kind);
    if (problem) {
      sayAtField(which, file.name + " " + problem + ". Still in use: " + inUse(which) + " " + templateName(which) +
                 "; choose a 24-bit bitmap of " + page.templateSize(which) + " pixels.");
      return false;
    }
    templates[which] = file;
    sayAtField(which, "");
    return true;
  }

  function movedNote(name, which) {
    return name + " is " + page.templateSize(which) + " pixels, the size of " + templateName(which) + ": it is used as " +
           templateName(which) + ".";
  }

  function useSample() {
    Object.keys(templates).forEach(function (which) {
      templates[which] = null;
      templateFields[which].input.value = "";
      sayAtField(which, "");
    });
    templateNotes = [];
    templatesChanged();
  }

  // Text, as a batch file is: no NUL bytes, or UTF-16's byte-order mark.
  function looksLikeText(bytes) {
    if (bytes.length >= 2 && (bytes[0] === 0xff && bytes[1] === 0xfe || bytes[0] === 0xfe && bytes[1] === 0xff)) return true;
    for (var i = 0; i < Math.min(bytes.length, 4096); i++) if (bytes[i] === 0) return false;
    return bytes.length > 0;
  }

  // Where a drop landed: on the pack, on one template's field, or elsewhere.
  function dropZone(target) {
    var zone = target && target.closest ? target.closest(".template, #pack, #install") : null;
    if (!zone) return { kind: "page" };
    if (zone.id === "pack") return { kind: "pack" };
    if (zone.id === "install") return { kind: "install" };
    return { kind: "field", which: zone.id === "message-base-zone" ? "messageBase" : "icons" };
  }

  // Dropped files go where they landed. On the pack, a text file becomes
  // the pack (the one it replaces can be brought back); anything else is
  // refused there. Elsewhere, bitmaps go to the template of their size
  // (one of another size dropped on a field is checked there, to say what
  // is wrong), and nothing goes to the pack.
  function dropFiles(files, target) {
    var zone = dropZone(target);
    Promise.all(Array.prototype.map.call(files, function (file) {
      return page.readFile(file).then(function (bytes) { return { name: file.name, bytes: bytes }; });
    })).then(function (read) {
      if (zone.kind === "pack") {
        read.forEach(function (one, i) {
          if (i > 0) page.setText($("pack-message"), "One batch file at a time: " + read[0].name + " was read, " +
                                  read.slice(1).map(function (o) { return o.name; }).join(", ") + " left out.");
          else if (!page.packRefuses(one.name, one.bytes)) page.usePackFile(one.name, one.bytes);
        });
        return;
      }
      if (zone.kind === "install") {
        if (page.installDropped) page.installDropped(read[0]);
        return;
      }
      templateNotes = [];
      var used = {};
      var changedTemplates = false;
      read.forEach(function (one) {
        var kind = page.templateKind(one.bytes);
        var which = kind.kind || (zone.kind === "field" ? zone.which : null);
        if (!which) {
          var text = !kind.size && looksLikeText(one.bytes);
          templateNotes.push(one.name + (kind.size ? " is " + sizeText(kind.size) + " pixels"
                                         : text ? " is text, not a bitmap" : " is not a bitmap") +
                             ": the templates are 24-bit bitmaps of " + page.templateSize("messageBase") + " (" +
                             templateName("messageBase") + ") and " + page.templateSize("icons") + " pixels (" +
                             templateName("icons") + ")" + (text ? "; a batch file goes on the pack below." : "."));
          return;
        }
        if (used[which]) {
          templateNotes.push(used[which] + " and " + one.name + " are both " + page.templateSize(which) +
                             " pixels: " + used[which] + " is used as " + templateName(which) + ".");
          return;
        }
        if (offerTemplate(which, one)) {
          used[which] = one.name;
          changedTemplates = true;
          if (zone.kind === "field" && zone.which !== which) templateNotes.push(movedNote(one.name, which));
        }
      });
      Object.keys(templateFields).forEach(function (which) { templateFields[which].input.value = ""; });
      if (changedTemplates) templatesChanged();
      else showTemplates();
    });
  }

  // ---- kept across visits: the templates and the pack (IndexedDB) -------

  var database = null;
  function openDatabase() {
    if (database) return database;
    database = new Promise(function (resolve) {
      try {
        var request = indexedDB.open("skincolor", 1);
        request.onupgradeneeded = function () { request.result.createObjectStore("kept"); };
        request.onsuccess = function () {
          // Another page forgetting all of it waits for no one.
          request.result.onversionchange = function () { request.result.close(); database = null; };
          resolve(request.result);
        };
        request.onerror = function () { resolve(null); };
      } catch (error) { resolve(null); }
    });
    return database;
  }
  // One transaction on the kept store; nothing when storage is refused or
  // the connection was closed (then the next call opens it again).
  function withStore(mode, work) {
    return openDatabase().then(function (db) {
      if (!db) return undefined;
      return new Promise(function (done) {
        try {
          var t = db.transaction("kept", mode);
          work(t.objectStore("kept"), done);
          t.onerror = t.onabort = function () { done(undefined); };
        } catch (error) {
          database = null;
          done(undefined);
        }
      });
    });
  }
  function keep(key, value) {
    return withStore("readwrite", function (store, done) {
      var request = value === undefined ? store.delete(key) : store.put(value, key);
      request.onsuccess = function () { done(); };
    });
  }
  function kept(key) {
    return withStore("readonly", function (store, done) {
      var request = store.get(key);
      request.onsuccess = function () { done(request.result); };
    });
  }
  function keepChosen() {
    keep("templates", { messageBase: templates.messageBase, icons: templates.icons });
  }
  var packTimer = 0;
  page.keepPack = function (pack) {
    clearTimeout(packTimer);
    packTimer = setTimeout(function () { keep("pack", pack); }, 300);
  };

  function forget() {
    clearTimeout(packTimer);
    Promise.all([keep("templates"), keep("pack")]).then(function () {
      useSample();
      page.setText($("kept-note"), "Forgotten: the templates and the pack are no longer kept in this browser " +
                   "(the pack stays on the page until you leave it).");
      document.documentElement.setAttribute("data-kept", "forgotten");
    });
  }

  // What was kept from the last visit, checked again as if chosen now.
  function restoreKept() {
    return Promise.all([kept("templates"), kept("pack")]).then(function (found) {
      var chosen = found[0], pack = found[1];
      if (chosen) {
        Object.keys(templateFields).forEach(function (which) {
          var file = chosen[which];
          if (file && typeof file.name === "string" && file.bytes instanceof Uint8Array) offerTemplate(which, file);
        });
        showTemplates();
      }
      if (pack && typeof pack.text === "string" && pack.text !== "" && $("pack-text").value === "" && page.restorePack)
        page.restorePack(pack);
    });
  }

  // ---- drawing --------------------------------------------------------

  // The size asked for, and the largest whole scale from 1 that fits the
  // room there is: the window's width, and on a phone (where the preview
  // stays at the top) a share of the screen's height.
  function chosenZoom() {
    return Number(document.querySelector("input[name=zoom]:checked").value);
  }
  var phone = window.matchMedia("(max-width: 760px)");
  function roomWidth() {
    var output = $("output");
    var box = phone.matches ? document.querySelector(".layout") : output;
    var style = getComputedStyle(box);
    return box.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  }
  function fittingZoom(width, height) {
    var room = roomWidth();
    var most = Math.max(1, Math.floor(room / width));
    if (phone.matches) most = Math.min(most, Math.max(1, Math.floor(0.3 * window.innerHeight / height)));
    return most;
  }
  var shownZoom = 0;
  function zoom() {
    var windowSize = page.facts.templates[0], barSize = page.facts.templates[1];
    var most = fittingZoom(windowSize.widths[0], windowSize.height);
    var z = Math.min(chosenZoom(), most);
    document.querySelectorAll("input[name=zoom]").forEach(function (radio) {
      var fits = Number(radio.value) <= most;
      radio.disabled = !fits && !radio.checked;
    });
    page.setText($("zoom-note"), z < chosenZoom() ? "(" + z + "\u00d7: " + chosenZoom() + "\u00d7 needs a wider window)" : "");
    // The icon bar beside the window where both fit, else below it.
    var beside = !phone.matches && windowSize.widths[0] * z + barSize.widths[0] * z + 24 <= roomWidth();
    $("output").classList.toggle("bar-below", !beside);
    $("preview-top").classList.toggle("tall", phone.matches && windowSize.widths[0] * z + 170 > roomWidth());
    shownZoom = z;
    document.documentElement.setAttribute("data-zoom", String(z));

    return z;
  }

  function fileOf(files, kind, title) {
    var name = Object.keys(files).filter(function (n) { return page.outputKind(n, title) === kind; })[0];
    return files[name];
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
      button.setAttribute("aria-label", page.roleWords(entry.role) + " " + entry.color.join(", ") + ": copy its R,G,B");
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
    lastPalette = palette;
  }
  var lastPalette = [];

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
    // The arguments' problems are said at their fields, in the command
    // line's words without its option names.
    var otherLines = result.problems.filter(function (line) { return !/^--/.test(line); });
    var titleText = skincolor.titleProblem(title);
    mark($("title"), $("title-message"), titleText);
    page.setText($("title-message"), titleText);

    var fine = good && result.problems.length === 0;
    var z = zoom();
    var shownSkin = fine ? { skin: good, files: result.files } : latest;
    if (fine) {
      latest = shownSkin;
      var palette = skincolor.palette(good.fore, good.back);
      showPalette(palette);
      page.setLines($("warnings"), page.warnings(palette, good.fore, good.back), "p");
      showLines(good);
      recordStep(good, typedChange, tentativeChange);
      keepSkin(good);
    }
    if (shownSkin) {
      // The last good preview stays, at the new size too.
      page.draw($("message-window"), fileOf(shownSkin.files, "messageWindow", shownSkin.skin.title), z);
      page.draw($("icon-bar"), fileOf(shownSkin.files, "iconBar", shownSkin.skin.title), z);
    }
    typedChange = false;
    tentativeChange = false;
    $("output").classList.toggle("stale", !fine);
    var said = otherLines.slice();
    if (!fine && latest && otherLines.length === 0)
      said.push("The preview shows the last good skin; it follows again once the marked field is right.");
    page.setLines($("problems"), said, "p");
    $("download").disabled = !fine;
    ["copy-palette-hex", "copy-palette-batch", "copy-link", "copy-cli", "copy-batch"].forEach(function (id) {
      $(id).disabled = !fine;
    });
    // A field that gets focus on a phone scrolls into view below the
    // preview that stays at the top, not under it.
    document.documentElement.style.scrollPaddingTop = phone.matches
      ? Math.ceil($("preview-top").getBoundingClientRect().height) + 8 + "px" : "";
    window.skincolorRedrawTimes.push(performance.now() - started);
    document.documentElement.setAttribute("data-state", "ready");
  }

  function scheduleRedraw() {
    if (!skincolor || redrawPending) return;
    redrawPending = true;
    requestAnimationFrame(redraw);
  }

  // ---- download and sharing ---------------------------------------------

  function download() {
    if (!latest || $("download").disabled) return;
    var entries = {};
    Object.keys(latest.files).forEach(function (name) {
      var path = page.placedPath(page.outputKind(name, latest.skin.title), latest.skin.title);
      if (path !== null) entries[path] = latest.files[name];
    });
    page.downloadZip(entries, latest.skin.title + ".zip");
  }
  page.currentFiles = function () { return latest; };

  function fromDisk() { return location.protocol === "file:"; }

  function copyLink() {
    if (!latest) return;
    var link = location.href.replace(/#.*$/, "") + addressOf(latest.skin);
    page.copyText(link, $("copied"), "the link");
    if (fromDisk()) {
      page.setText($("link-note"), "This page was opened from disk: the link opens it only on this computer, " +
                   "where this file is. To pass the skin on, give its batch-file line instead.");
      $("copy-batch").focus();
    }
  }

  function paletteHexLines() {
    return lastPalette.map(function (entry) { return page.hexOf(entry.color) + " " + page.roleWords(entry.role); }).join("\n") + "\n";
  }

  // ---- keyboard: undo, redo and a pasted color -----------------------------

  function textEntry(element) {
    return element && (element.tagName === "TEXTAREA" ||
      element.tagName === "INPUT" && /^(text|search|url|email)$/.test(element.type));
  }
  function colorOfFocus() {
    var focus = document.activeElement;
    if (focus && fore.fieldset.contains(focus)) return fore;
    if (focus && back.fieldset.contains(focus)) return back;
    return null;
  }

  document.addEventListener("keydown", function (event) {
    if (!(event.ctrlKey || event.metaKey) || event.altKey) return;
    var key = event.key.toLowerCase();
    if (key !== "z" && key !== "y") return;
    // The pack keeps its own text undo.
    if (event.target && event.target.id === "pack-text") return;
    event.preventDefault();
    endStep();
    if (key === "y" || event.shiftKey) goToStep(stepAt + 1);
    else goToStep(stepAt - 1);
  });

  document.addEventListener("paste", function (event) {
    var text = event.clipboardData ? event.clipboardData.getData("text") : "";
    var color = skincolor && (page.readHex(text).value || page.readChannels(text.split(",")).value);
    if (!color) return;
    var fields = colorOfFocus();
    if (!fields && textEntry(document.activeElement)) return; // the title, the pack: pasted as text
    event.preventDefault();
    setColor(fields || fore, color);
  });

  // ---- start ----------------------------------------------------------

  // index.html from disk cannot load its .wasm: say so on the page.
  if (fromDisk() && document.querySelector("script[src='skincolor.js']")) {
    $("needs-server").hidden = false;
    document.documentElement.setAttribute("data-state", "needs-server");
    return;
  }

  watchColor(fore);
  watchColor(back);
  $("title").addEventListener("input", function () { changed(true); });
  $("title").addEventListener("blur", endStep);
  document.querySelectorAll("input[name=zoom]").forEach(function (radio) {
    radio.addEventListener("change", function () { changed(false); });
  });
  document.querySelectorAll("input[name=ground]").forEach(function (radio) {
    radio.addEventListener("change", function () {
      ["window-figure", "bar-figure"].forEach(function (id) {
        $(id).className = $(id).className.replace(/ground-\w+/, "ground-" + radio.value);
      });
    });
  });
  Object.keys(templateFields).forEach(function (which) {
    templateFields[which].input.addEventListener("change", function (event) {
      var file = event.target.files[0];
      if (!file) return;
      page.readFile(file).then(function (bytes) {
        event.target.value = "";
        templateNotes = [];
        // One of the other template's size goes to its place, which is said.
        var kind = page.templateKind(bytes).kind;
        var place = kind && kind !== which ? kind : which;
        if (offerTemplate(place, { name: file.name, bytes: bytes })) {
          if (place !== which) {
            sayAtField(which, "");
            templateNotes.push(movedNote(file.name, place));
          }
          templatesChanged();
        } else {
          showTemplates();
        }
      });
    });
  });
  $("use-sample").addEventListener("click", useSample);
  $("forget").addEventListener("click", forget);
  $("download").addEventListener("click", download);
  $("swap").addEventListener("click", function () {
    var skin = currentSkin();
    if (!skin) return;
    endStep();
    showSkin({ fore: skin.back, back: skin.fore, title: skin.title });
    changed(false);
  });
  $("undo").addEventListener("click", function () { goToStep(stepAt - 1); });
  $("redo").addEventListener("click", function () { goToStep(stepAt + 1); });
  $("defaults").addEventListener("click", function () { endStep(); showSkin(page.defaults); changed(false); });
  $("copy-cli").addEventListener("click", function () { page.copyText($("cli-line").textContent, $("copied"), "the command line"); });
  $("copy-batch").addEventListener("click", function () { page.copyText($("batch-line").textContent, $("copied"), "the batch-file line"); });
  $("copy-link").addEventListener("click", copyLink);
  $("copy-palette-hex").addEventListener("click", function () { page.copyText(paletteHexLines(), $("copied"), "the palette"); });
  $("copy-palette-batch").addEventListener("click", function () {
    if (latest) page.copyText(page.batchLine(latest.skin), $("copied"), "the batch-file line");
  });
  $("skin-form").addEventListener("submit", function (event) { event.preventDefault(); });
  window.addEventListener("hashchange", function () {
    var skin = skinOfAddress();
    if (skin && !sameSkin(skin, currentSkin())) { endStep(); showSkin(skin); changed(false); }
  });
  if (fromDisk())
    page.setText($("link-note"), "Opened from disk: a link to this page works only on this computer, where this " +
                 "file is; to pass the skin on, give its batch-file line.");

  // A highlight while files are dragged over the page, and on the place
  // they would go.
  var dragDepth = 0;
  function dragTarget(target) {
    document.querySelectorAll(".drop-here").forEach(function (e) { e.classList.remove("drop-here"); });
    var zone = target && target.closest ? target.closest(".template, #pack, #install") : null;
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
    if (!skincolor) return;
    if (event.dataTransfer && event.dataTransfer.files.length) dropFiles(event.dataTransfer.files, event.target);
  });

  // The preview follows the room it has.
  if (typeof ResizeObserver === "function") {
    new ResizeObserver(function () { if (skincolor && zoom() !== shownZoom) changed(false); else if (skincolor) zoom(); })
      .observe(document.querySelector(".layout"));
  }
  // A phone starts at the smallest size, so that the colors show beside it.
  if (phone.matches) document.querySelector("input[name=zoom][value='1']").checked = true;

  showSkin(skinOfAddress() || remembered() || page.defaults);
  createSkincolor().then(function (loaded) {
    skincolor = loaded;
    page.skincolor = loaded;
    Object.keys(unread).forEach(function (name) { unread[name](); });
    unread = {};
    page.facts = loaded.facts;
    document.documentElement.style.setProperty("--window-width", page.facts.templates[0].widths[0] + "px");
    document.querySelectorAll("[data-size]").forEach(function (e) {
      page.setText(e, page.templateSize(page.templateKinds[Number(e.getAttribute("data-size"))]));
    });
    return restoreKept();
  }).then(function () {
    scheduleRedraw();
    if (page.packTemplatesChanged) page.packTemplatesChanged();
  });
})(skincolorPage);
