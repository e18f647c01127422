// Installing into a skin's own zip, as skincolor-cli --install SKIN
// --activate installs into the skin's folder: the zip comes back with the
// skin's four files added (each skin of the pack's, when the pack is
// used), Color/files.xml replaced by the last one's colors, the skin's own
// files.xml kept as files-original.xml when that is not there yet and no
// file in Color holds the same bytes, and every other entry as it was:
// its bytes, name, place in the order and date. The skin's files may be
// at the zip's top or under one folder. A zip that is not a skin's, is
// encrypted, uses zip64, is too large or has an entry that leaves its
// folder is refused with a one-line message.
//
// The page side reads the file and asks the pack's worker; the worker side
// (installZip) runs in the worker (page_worker.js).
"use strict";

var skincolorPage = self.skincolorPage || (self.skincolorPage = {});

(function (page) {
  // The largest zip taken, in bytes.
  page.largestSkinZip = 200 * 1024 * 1024;

  // ---- in the worker ------------------------------------------------------

  function refusal(text) { var error = new Error(text); error.refusal = true; return error; }

  // The zip's entries as they stand: each with its central record and its
  // whole local record (header, name, extra field, data, data descriptor),
  // to be copied as they are. Throws a refusal for what is not taken.
  function readZip(bytes, name) {
    var view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    var u16 = function (at) { return view.getUint16(at, true); };
    var u32 = function (at) { return view.getUint32(at, true); };
    var end = -1;
    for (var at = bytes.length - 22; at >= Math.max(0, bytes.length - 22 - 65535); at--) {
      if (u32(at) === 0x06054b50 && at + 22 + u16(at + 20) === bytes.length) { end = at; break; }
    }
    if (end < 0) throw refusal(name + " is not a zip, or is cut short: the end of its list of entries is missing.");
    var count = u16(end + 10), size = u32(end + 12), offset = u32(end + 16);
    if ((end >= 20 && u32(end - 20) === 0x07064b50) || count === 0xffff || size === 0xffffffff ||
        offset === 0xffffffff)
      throw refusal(name + " uses zip64 (made for archives over 4 GB); zip the skin again without it.");
    if (u16(end + 4) !== 0 || u16(end + 6) !== 0 || u16(end + 8) !== count)
      throw refusal(name + " is split over several files; zip the skin again as one.");
    if (offset + size > end) throw refusal(name + " is damaged: its list of entries runs past its end.");
    var entries = [];
    for (var p = offset, i = 0; i < count; i++) {
      if (p + 46 > end || u32(p) !== 0x02014b50) throw refusal(name + " is damaged: an entry of its list is not one.");
      var flags = u16(p + 8), method = u16(p + 10), csize = u32(p + 20), usize = u32(p + 24);
      var nameLength = u16(p + 28), extraLength = u16(p + 30), commentLength = u16(p + 32);
      var local = u32(p + 42);
      var rawName = bytes.subarray(p + 46, p + 46 + nameLength);
      var entryName = flags & 0x800 ? new TextDecoder().decode(rawName)
        : String.fromCharCode.apply(null, rawName); // only its ASCII is looked at
      if (flags & 0x41 || method === 99) throw refusal(name + " is encrypted (" + entryName + "); zip the skin again without a password.");
      for (var x = p + 46 + nameLength; x + 4 <= p + 46 + nameLength + extraLength; x += 4 + u16(x + 2))
        if (u16(x) === 0x0001) throw refusal(name + " uses zip64 (made for archives over 4 GB); zip the skin again without it.");
      if (local + 30 > end || u32(local) !== 0x04034b50) throw refusal(name + " is damaged: " + entryName + " is not where its list says.");
      var dataStart = local + 30 + u16(local + 26) + u16(local + 28);
      var dataEnd = dataStart + csize;
      if (flags & 8) dataEnd += dataEnd + 4 <= end && u32(dataEnd) === 0x08074b50 ? 16 : 12;
      if (dataEnd > end) throw refusal(name + " is damaged: " + entryName + " runs past the end.");
      entries.push({ name: entryName, method: method, crc: u32(p + 16), size: usize, csize: csize,
                     central: bytes.slice(p, p + 46 + nameLength + extraLength + commentLength),
                     local: bytes.subarray(local, dataEnd), data: bytes.subarray(dataStart, dataStart + csize) });
      p += 46 + nameLength + extraLength + commentLength;
    }
    entries.forEach(function (entry) {
      var parts = entry.name.split(/[\\/]/);
      if (/^[\\/]/.test(entry.name) || /^[A-Za-z]:/.test(entry.name) || parts.indexOf("..") >= 0)
        throw refusal(name + " has an entry that leaves its folder (" + entry.name + "); it is refused.");
    });
    return { entries: entries, comment: bytes.slice(end + 22) };
  }

  // The skin's folder in the zip: "" when its files are at the top, or
  // "NAME/" for the one folder they are all under.
  function skinRoot(entries, facts, name) {
    var isSkin = function (root) {
      return entries.some(function (e) {
        return e.name === root + facts.colorsFolder + "/" + facts.activeColors ||
               e.name.indexOf(root + facts.imagesFolder + "/") === 0;
      });
    };
    if (isSkin("")) return "";
    var tops = {};
    entries.forEach(function (e) { tops[e.name.split("/")[0] + (e.name.indexOf("/") >= 0 ? "/" : "")] = true; });
    var names = Object.keys(tops);
    if (names.length === 1 && /\/$/.test(names[0]) && isSkin(names[0])) return names[0];
    throw refusal(name + " is not a skin's zip: it holds neither " + facts.colorsFolder + "/" + facts.activeColors +
                  " nor an " + facts.imagesFolder + " folder, at its top or under one folder.");
  }

  function contentOf(entry) {
    if (entry.method === 0) return entry.data;
    if (entry.method === 8) return fflate.inflateSync(entry.data, { out: new Uint8Array(entry.size) });
    return null;
  }

  function sameBytes(a, b) {
    if (!a || !b || a.length !== b.length) return false;
    for (var i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
    return true;
  }

  // message: {id, zip, name, skin} (skin: the editor's {title, fore, back},
  // or null for the pack last read).
  page.installZip = function (message, context) {
    var skincolor = context.skincolor, facts = skincolor.facts;
    var read, root;
    try {
      read = readZip(message.zip, message.name);
      root = skinRoot(read.entries, facts, message.name);
    } catch (error) {
      self.postMessage({ type: "failed", id: message.id, text: error.refusal ? error.message : message.name +
                         " cannot be read: " + error.message });
      return;
    }
    var chosen = context.templates;
    var titles = [];
    var skinFiles;
    if (message.skin) {
      var made = skincolor.generate(chosen.messageBase, chosen.icons, message.skin.fore, message.skin.back,
                                    message.skin.title);
      var byPath = {};
      Object.keys(made.files).forEach(function (fileName) {
        var kind = facts.outputs.filter(function (o) { return (o.titled ? o.prefix + message.skin.title + o.suffix : o.prefix) === fileName; })[0];
        if (kind.folder !== null) byPath[kind.folder + fileName] = made.files[fileName];
      });
      titles = [message.skin.title];
      skinFiles = function () { return byPath; };
    } else {
      skincolor.readPack(chosen.messageBase, chosen.icons, context.current.text, context.current.name);
      titles = context.current.skins.map(function (s) { return s.title; });
      skinFiles = function (i) { return skincolor.packSkin(i); };
    }
    // The skins' files, by their path in the zip, in the order they are
    // placed: skin after skin, the bitmaps, the colors, the batch file.
    var order = ["messageWindow", "iconBar", "xmlFragment", "batchFile"];
    var added = [];
    var colors = root + facts.colorsFolder + "/";
    var writer = new context.ZipWriter();
    context.inChunks(message.id, titles.length, function (i) {
      var files = skinFiles(i);
      order.forEach(function (kind) {
        var output = facts.outputs.filter(function (o) { return o.kind === kind; })[0];
        var path = output.folder + output.prefix + titles[i] + output.suffix;
        added.push({ name: root + path, bytes: files[path] });
      });
    }, function () {
      var last = titles[titles.length - 1];
      var activeName = colors + facts.activeColors, originalName = colors + facts.originalColors;
      var active = added.filter(function (a) { return a.name === colors + last + ".xml"; })[0];
      var place = {};
      read.entries.forEach(function (e, i) { place[e.name] = i; });
      // The skin's own colors are kept once, unless a file in Color holds
      // them already.
      var own = place[activeName] !== undefined ? contentOf(read.entries[place[activeName]]) : null;
      var keepOwn = own !== null && place[originalName] === undefined && !read.entries.some(function (e) {
        if (e.name === activeName || e.name.indexOf(colors) !== 0 || e.name.slice(colors.length).indexOf("/") >= 0 ||
            e.size !== own.length) return false;
        return sameBytes(contentOf(e), own);
      });
      var replacing = {};
      added.forEach(function (a) { replacing[a.name] = a; });
      replacing[activeName] = { name: activeName, bytes: active.bytes };
      // Entries as they were, a replaced one in its place; then the new.
      read.entries.forEach(function (entry) {
        var instead = replacing[entry.name];
        if (instead) { writer.add(entry.name, instead.bytes); delete replacing[entry.name]; }
        else writer.addRaw(entry);
      });
      added.forEach(function (a) { if (replacing[a.name]) { writer.add(a.name, a.bytes); delete replacing[a.name]; } });
      if (keepOwn) writer.add(originalName, own);
      if (replacing[activeName]) writer.add(activeName, active.bytes);
      var blob = new Blob(writer.finish(read.comment), { type: "application/zip" });
      self.postMessage({ type: "zip", id: message.id, blob: blob });
    });
  };

  // ---- on the page ----------------------------------------------------------

  if (typeof document === "undefined") return;
  function $(id) { return document.getElementById(id); }

  function say(text) {
    page.setText($("install-message"), text);
    if (text) $("install-file").setAttribute("aria-invalid", "true");
    else $("install-file").removeAttribute("aria-invalid");
  }

  // A skin's zip chosen or dropped: {name, bytes}, or a File to read.
  function install(file, size, readBytes) {
    if (size > page.largestSkinZip) {
      say(file + " is over " + page.largestSkinZip / 1024 / 1024 + " MB; a skin's zip is far smaller.");
      return;
    }
    if (page.packJobBusy()) { say("The pack's zip is being made; wait for it or cancel it first."); return; }
    var usePack = page.packState && page.packState.skins > 0;
    if (usePack && !page.packState.fine) {
      say("The pack has bad lines; put them right first (or empty the pack to install the skin in the editor).");
      return;
    }
    var latest = page.currentFiles();
    if (!usePack && (!latest || $("download").disabled)) { say("The skin in the editor has a bad field; put it right first."); return; }
    say("");
    readBytes().then(function (bytes) {
      page.startPackJob({ type: "install", zip: bytes, name: file, skin: usePack ? null : latest.skin,
                          transfer: [bytes.buffer] },
                        usePack ? "Installing the pack" : "Installing " + latest.skin.title, file, "install-message");
    });
  }

  page.installDropped = function (file) {
    install(file.name, file.bytes.length, function () { return Promise.resolve(file.bytes); });
  };
  $("install-file").addEventListener("change", function (event) {
    var file = event.target.files[0];
    if (!file) return;
    event.target.value = "";
    install(file.name, file.size, function () { return page.readFile(file); });
  });
})(skincolorPage);
