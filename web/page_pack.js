// The page's pack: a batch file pasted, chosen or dropped, read and made by
// the pack's worker (page_worker.js) so that the page never waits for it.
// Its good skins are shown side by side, each thumbnail drawn as it comes
// into view, while a bad line gets skincolor-cli's message with its number;
// a click on a message selects its line, a click on a skin loads it into
// the editor. "Download all" gives one zip laid out as one skin folder,
// made in the worker with progress and Cancel, once no line is bad.
"use strict";

var skincolorPage = window.skincolorPage || (window.skincolorPage = {});

(function (page) {
  function $(id) { return document.getElementById(id); }

  // The batch file's bytes as chosen (so that its encoding is the file's),
  // until the text is edited; its name for the messages.
  var packFile = null;
  var packName = "pack.txt";
  var replaced = null; // the pack a dropped or chosen file took the place of
  var readId = 0;      // the latest read asked of the worker
  var shown = null;    // the latest read shown: {id, problems, skins}
  var job = null;      // the zip being made: {id}
  var nextId = 1;
  var worker = null;
  var workerReady = null;
  var typingTimer = 0;

  // What a typing pause is: the pack is read again this long after the
  // last key.
  var typingPause = 300;

  // ---- the worker -----------------------------------------------------

  // The code of one of the page's scripts: inline in skincolor.html, beside
  // index.html otherwise.
  function scriptText(name) {
    var inline = document.querySelector("script[data-file='" + name + "']");
    if (inline) return Promise.resolve(inline.textContent);
    return fetch(name).then(function (response) { return response.text(); });
  }

  function startWorker() {
    if (workerReady) return workerReady;
    var separate = !document.querySelector("script[data-file]");
    workerReady = Promise.all(["fflate.js", "skincolor.js", "page_install.js", "page_worker.js"].map(scriptText)
      .concat([separate ? fetch("skincolor.wasm").then(function (r) { return r.arrayBuffer(); }) : null]))
      .then(function (parts) {
        var wasm = parts.pop();
        var code = parts.join("\n;\n") + "\n;self.onmessage = function (event) { self.onmessage = null; " +
                   "skincolorPage.workerMain(event.data); };\n";
        var url = URL.createObjectURL(new Blob([code], { type: "text/javascript" }));
        worker = new Worker(url);
        URL.revokeObjectURL(url);
        worker.postMessage(wasm);
        worker.onmessage = function (event) { (answers[event.data.type] || function () {})(event.data); };
        worker.onerror = function (event) {
          page.setText($("pack-status"), "The pack's worker stopped: " + (event.message || "an error") + ".");
        };
        return worker;
      });
    return workerReady;
  }

  function send(message, transfer) {
    return startWorker().then(function (w) { w.postMessage(message, transfer || []); });
  }

  page.packTemplatesChanged = function () {
    var chosen = page.templates();
    send({ type: "templates", messageBase: chosen.messageBase && chosen.messageBase.bytes,
           icons: chosen.icons && chosen.icons.bytes });
    refreshNow();
  };

  // ---- reading ----------------------------------------------------------

  function packInput() {
    return packFile ? packFile : pendingText !== null ? pendingText : $("pack-text").value;
  }

  function refreshNow() {
    clearTimeout(typingTimer);
    var input = packInput();
    readId = nextId++;
    if (page.keepPack) page.keepPack({ text: pendingText !== null ? pendingText : $("pack-text").value, name: packName });
    if (input.length === 0) {
      show({ id: readId, problems: [], skins: [] });
      return;
    }
    document.documentElement.setAttribute("data-pack", "reading");
    send({ type: "read", id: readId, text: input, name: packName });
  }

  // Typing waits for a pause; a paste, a drop or a file is read at once.
  function refreshSoon(now) {
    clearTimeout(typingTimer);
    if (now) refreshNow();
    else typingTimer = setTimeout(refreshNow, typingPause);
  }
  page.refreshPack = function () { refreshNow(); };

  var answers = {
    read: function (answer) {
      if (answer.id !== readId) return;
      // The whole pack after its first lines: the skins shown stay.
      if (shown && shown.id === answer.id && shown.partial && !answer.partial) show(answer, figures.length);
      else show(answer, 0);
    },
    thumb: function (answer) {
      if (!shown || answer.id !== shown.id) return;
      var figure = figures[answer.index];
      if (!figure) return;
      page.draw(figure.querySelector(".window-thumb"), answer.window, 1);
      page.draw(figure.querySelector(".bar-thumb"), answer.bar, 1);
      figure.setAttribute("data-drawn", "");
      if (!firstDrawn) {
        firstDrawn = true;
        window.skincolorPackTimes.push({ read: readShown - readStarted, firstThumb: performance.now() - readStarted });
      }
    },
    progress: function (answer) {
      if (!job || answer.id !== job.id) return;
      $("pack-progress").max = answer.total;
      $("pack-progress").value = answer.done;
      page.setText($("pack-status"), job.what + ": " + answer.done + " of " + answer.total + " skins");
    },
    zip: function (answer) {
      if (!job || answer.id !== job.id) return;
      var name = job.name;
      endJob("");
      page.saveBlob(answer.blob, name);
    },
    failed: function (answer) {
      if (!job || answer.id !== job.id) return;
      var target = job.target;
      endJob("");
      page.setText($(target || "pack-status"), answer.text);
      if (target) $(target).parentNode.querySelector("input").setAttribute("aria-invalid", "true");
    },
    cancelled: function (answer) {
      if (job && answer.id === job.id) endJob("Cancelled; nothing was saved.");
    },
  };

  // ---- the gallery ----------------------------------------------------

  var figures = [];
  var firstDrawn = false, readStarted = 0, readShown = 0;
  window.skincolorPackTimes = [];
  var wanted = [], wantTimer = 0;
  var observer = typeof IntersectionObserver === "function" ? new IntersectionObserver(function (entries) {
    entries.forEach(function (entry) {
      if (!entry.isIntersecting) return;
      observer.unobserve(entry.target);
      wanted.push(Number(entry.target.getAttribute("data-index")));
    });
    if (wanted.length && !wantTimer) wantTimer = requestAnimationFrame(askThumbs);
  }, { rootMargin: "200px" }) : null;

  function askThumbs() {
    wantTimer = 0;
    if (!shown) return;
    send({ type: "thumbs", id: shown.id, indices: wanted.splice(0) });
  }

  function figureOf(skin, index) {
    var button = document.createElement("button");
    button.type = "button";
    button.className = "skin";
    button.setAttribute("data-index", String(index));
    button.setAttribute("data-line", String(skin.line));
    button.setAttribute("aria-label", skin.title + ", line " + skin.line + ": load it into the editor");
    var name = document.createElement("span");
    name.className = "name";
    name.textContent = skin.title;
    button.appendChild(name);
    // Sized as the bitmaps will be, before they are drawn.
    page.facts.templates.forEach(function (template, i) {
      var canvas = document.createElement("canvas");
      canvas.className = i === 0 ? "window-thumb" : "bar-thumb";
      canvas.width = template.widths[0];
      canvas.height = template.height;
      button.appendChild(canvas);
    });
    button.addEventListener("click", function () {
      if (page.loadSkin) page.loadSkin({ fore: skin.fore, back: skin.back, title: skin.title });
    });
    // One stop in the tab order for the whole gallery; the arrow keys go
    // from skin to skin.
    button.tabIndex = index === 0 ? 0 : -1;
    return button;
  }

  // The skins are put in a few hundred at a time, a frame apart, each lot
  // in a box of its own that is laid out alone, so that a pack of thousands
  // never makes one long task.
  var fillTimer = 0;
  var lot = 50;
  var firstAsked = 12;
  function fillGallery(read, kept) {
    cancelAnimationFrame(fillTimer);
    var gallery = $("gallery");
    if (!kept) {
      gallery.textContent = "";
      figures = [];
    }
    var at = figures.length;
    function some() {
      if (!shown || shown.id !== read.id) return;
      var started = performance.now(), from = at;
      var fragment = document.createDocumentFragment();
      while (at < read.skins.length && performance.now() - started < 8) {
        var part = document.createElement("div");
        part.className = "gallery-part";
        for (var end = Math.min(read.skins.length, at + lot); at < end; at++) {
          var figure = figureOf(read.skins[at], at);
          figures.push(figure);
          part.appendChild(figure);
        }
        fragment.appendChild(part);
      }
      gallery.appendChild(fragment);
      for (var i = from; i < at; i++) observe(figures[i]);
      // The first few are asked for at once, not a frame later: they are
      // the ones in view when the gallery is.
      if (from === 0 && !kept && gallery.getBoundingClientRect().top < innerHeight) {
        for (var k = 0; k < Math.min(at, firstAsked); k++) { if (observer) observer.unobserve(figures[k]); wanted.push(k); }
        askThumbs();
      }
      if (at < read.skins.length) fillTimer = requestAnimationFrame(some);
      else if (!read.partial) document.documentElement.setAttribute("data-gallery", "filled");
    }
    document.documentElement.setAttribute("data-gallery", "filling");
    some();
  }
  function observe(figure) {
    if (observer) observer.observe(figure);
    else { wanted.push(Number(figure.getAttribute("data-index"))); if (!wantTimer) wantTimer = requestAnimationFrame(askThumbs); }
  }

  $("gallery").addEventListener("keydown", function (event) {
    var at = figures.indexOf(document.activeElement);
    if (at < 0) return;
    var to = { ArrowRight: at + 1, ArrowDown: at + 1, ArrowLeft: at - 1, ArrowUp: at - 1, Home: 0,
               End: figures.length - 1 }[event.key];
    if (to === undefined || to < 0 || to >= figures.length) return;
    event.preventDefault();
    figures[at].tabIndex = -1;
    figures[to].tabIndex = 0;
    figures[to].focus();
  });

  // Selects line `number` of the pack's text.
  function selectLine(number) {
    fillText();
    var area = $("pack-text");
    var lines = area.value.split(/\r\n|\r|\n/);
    if (number < 1 || number > lines.length) return;
    var start = 0;
    var breaks = area.value.match(/\r\n|\r|\n/g) || [];
    for (var i = 0; i < number - 1; i++) start += lines[i].length + breaks[i].length;
    area.focus();
    area.setSelectionRange(start, start + lines[number - 1].length);
    // Scrolled so that the line shows.
    var lineHeight = area.scrollHeight / Math.max(lines.length, 1);
    area.scrollTop = Math.max(0, (number - 2) * lineHeight);
  }

  function showProblems(problems) {
    var list = $("pack-problems");
    var text = problems.map(function (p) { return p.line + " " + p.text; }).join("\n");
    if (list.getAttribute("data-text") === text) return;
    list.setAttribute("data-text", text);
    list.textContent = "";
    problems.forEach(function (problem) {
      var item = document.createElement("li");
      if (problem.line > 0) {
        var button = document.createElement("button");
        button.type = "button";
        button.textContent = problem.text;
        button.setAttribute("data-line", String(problem.line));
        button.addEventListener("click", function () { selectLine(problem.line); });
        item.appendChild(button);
      } else {
        item.textContent = problem.text;
      }
      list.appendChild(item);
    });
  }

  function show(read, kept) {
    shown = read;
    if (!kept) {
      firstDrawn = false;
      readShown = performance.now();
      readStarted = lastInputAt || readShown;
      lastInputAt = 0;
    }
    showProblems(read.problems);
    $("pack-text").setAttribute("aria-invalid", read.problems.length ? "true" : "false");
    fillGallery(read, kept);
    var fine = read.problems.length === 0 && read.skins.length > 0 && !read.partial;
    $("download-all").disabled = !fine || !!job;
    var words = read.partial ? "Reading the pack\u2026"
      : read.skins.length === 0 ? "one zip laid out as one skin folder, every skin in it"
      : fine ? read.skins.length + (read.skins.length === 1 ? " skin" : " skins") + ", one zip laid out as one skin folder"
      : read.skins.length + " good " + (read.skins.length === 1 ? "skin" : "skins") +
        " shown; the zip waits until every line is right, as skincolor-cli does";
    if (!job) page.setText($("pack-status"), words);
    document.documentElement.setAttribute("data-pack", read.partial ? "reading"
      : read.skins.length === 0 && read.problems.length === 0 ? "empty" : fine ? "made" : "problems");
    page.packState = { fine: fine, skins: read.skins.length, id: read.id };
  }

  // ---- the zip, with progress and Cancel ------------------------------

  function startJob(message, what, name, target) {
    job = { id: nextId++, what: what, name: name, target: target };
    message.id = job.id;
    $("download-all").disabled = true;
    $("pack-cancel").hidden = false;
    $("pack-progress").hidden = false;
    $("pack-progress").value = 0;
    page.setText($("pack-status"), what + "\u2026");
    send(message, message.transfer);
    delete message.transfer;
    return job;
  }
  page.startPackJob = startJob;
  page.packJobBusy = function () { return !!job; };

  function endJob(words) {
    job = null;
    $("pack-cancel").hidden = true;
    $("pack-progress").hidden = true;
    $("download-all").disabled = !(shown && shown.problems.length === 0 && shown.skins.length > 0);
    page.setText($("pack-status"), words || (shown && shown.skins.length ? shown.skins.length + " skins" : ""));
    document.documentElement.setAttribute("data-job", "done");
  }

  // ---- input ----------------------------------------------------------

  var lastInputAt = 0;

  // A text file for the pack, from a drop on it or its file field: its
  // bytes are the pack, and the pack it replaces can be brought back.
  page.usePackFile = function (name, bytes) {
    var previous = { text: pendingText !== null ? pendingText : $("pack-text").value, file: packFile, name: packName };
    if (previous.text !== "") {
      replaced = previous;
      $("pack-restore-line").hidden = false;
    }
    packFile = bytes;
    packName = name;
    page.setText($("pack-message"), "");
    lastInputAt = performance.now();
    // A long text takes the browser a long while to lay out in the text
    // area: it is kept aside, the pack read from it, until asked for.
    var area = $("pack-text");
    var text = new TextDecoder().decode(bytes);
    if (text.length > longText) {
      keepAside(area, name, text);
    } else {
      setPackText(text);
    }
    refreshSoon(true);
  };
  var longText = 65536;
  function keepAside(area, name, text) {
    area.value = "";
    area.readOnly = true;
    area.placeholder = name + ": " + text.split(/\r\n|\r|\n/).length + " lines, read as the pack and not shown " +
                       "here, so that the page stays quick.";
    pendingText = text;
    $("pack-show").hidden = false;
  }
  var pendingText = null;
  function setPackText(text) {
    var area = $("pack-text");
    pendingText = null;
    area.value = text;
    area.readOnly = false;
    area.placeholder = area.getAttribute("data-placeholder");
    $("pack-show").hidden = true;
  }
  function fillText() {
    if (pendingText !== null) setPackText(pendingText);
  }
  $("pack-show").addEventListener("click", function () { fillText(); $("pack-text").focus(); });
  $("pack-text").setAttribute("data-placeholder", $("pack-text").placeholder);

  // Whether `bytes` can be a pack at all; else says why at the pack's field
  // in skincolor-cli's words, leaving the pack as it is.
  page.packRefuses = function (name, bytes) {
    var words = "";
    if (bytes.length === 0) words = name + " is empty; the pack is left as it was.";
    else if (bytes[0] === 0x42 && bytes[1] === 0x4d) words = name + " is a bitmap: drop a template on its field above; the pack is left as it was.";
    else if (page.skincolor && mayBeUtf16(bytes)) {
      var read = page.skincolor.readPack(null, null, bytes, name);
      var whole = read.problems.filter(function (p) { return p.line === 0 && /UTF-16/.test(p.text); });
      if (whole.length) words = whole[0].text + "; the pack is left as it was.";
    }
    page.setText($("pack-message"), words);
    return words !== "";
  };

  // A byte-order mark of UTF-16, or a NUL byte anywhere: the core then
  // says what it says of such a file.
  function mayBeUtf16(bytes) {
    return bytes.length >= 2 && (bytes[0] === 0xff && bytes[1] === 0xfe || bytes[0] === 0xfe && bytes[1] === 0xff) ||
           bytes.indexOf(0) >= 0;
  }

  page.restorePack = function (kept) {
    if (kept.text.length > longText) {
      page.usePackFile(kept.name || "pack.txt", new TextEncoder().encode(kept.text));
      return;
    }
    setPackText(kept.text);
    packName = kept.name || "pack.txt";
    packFile = null;
    refreshSoon(true);
  };

  $("pack-restore").addEventListener("click", function () {
    if (!replaced) return;
    var back = replaced;
    replaced = null;
    $("pack-restore-line").hidden = true;
    if (back.file) {
      page.usePackFile(back.name, back.file);
      replaced = null;
      $("pack-restore-line").hidden = true;
      return;
    }
    setPackText(back.text);
    packFile = null;
    packName = back.name;
    $("pack-text").focus();
    refreshSoon(true);
  });
  // A long paste is kept out of the text area as a long file is: the
  // pack is what the area's text would have become.
  $("pack-text").addEventListener("paste", function (event) {
    var area = $("pack-text");
    var pasted = event.clipboardData ? event.clipboardData.getData("text") : "";
    if (area.readOnly || area.value.length + pasted.length <= longText) return;
    event.preventDefault();
    var text = area.value.slice(0, area.selectionStart) + pasted + area.value.slice(area.selectionEnd);
    if (area.value !== "") {
      replaced = { text: area.value, file: packFile, name: packName };
      $("pack-restore-line").hidden = false;
    }
    packFile = null;
    lastInputAt = performance.now();
    keepAside(area, "The pasted text", text);
    refreshSoon(true);
  });
  $("pack-text").addEventListener("input", function (event) {
    packFile = null;
    lastInputAt = performance.now();
    refreshSoon(event.inputType === "insertFromPaste" || event.inputType === "insertFromDrop" || !event.inputType);
  });
  $("pack-file").addEventListener("change", function (event) {
    var file = event.target.files[0];
    if (file) page.readFile(file).then(function (bytes) {
      event.target.value = "";
      if (!page.packRefuses(file.name, bytes)) page.usePackFile(file.name, bytes);
    });
  });
  $("download-all").addEventListener("click", function () {
    if (!shown || shown.problems.length || !shown.skins.length || job) return;
    startJob({ type: "zip" }, "Zipping the pack", packName.replace(/\.[^.]*$/, "") + ".zip");
  });
  $("pack-cancel").addEventListener("click", function () {
    if (job) send({ type: "cancel", id: job.id });
  });
})(skincolorPage);
