// The pack's worker, so that a pack of thousands of skins never holds up the
// page: it reads the batch file, makes the skins whose thumbnails are in
// view, and zips the whole pack (or installs it into a skin's zip) in
// chunks, saying how far it has got and stopping when asked to. The page
// starts it from a blob made of fflate.js, skincolor.js and the function
// below, which therefore uses nothing from outside itself.
//
// Messages in: {type: "templates", messageBase, icons} (bytes or null);
// {type: "read", id, text, name}; {type: "thumbs", id, indices};
// {type: "zip", id, name} for every skin's files as one skin folder;
// {type: "install", id, zip, name} (see page_install.js); {type: "cancel"}.
// Out: {type: "read", id, problems, skins}; {type: "thumb", id, index,
// window, bar}; {type: "progress", id, done, total}; {type: "zip", id, blob}
// or {type: "failed", id, text}; {type: "cancelled", id}.
"use strict";

var skincolorPage = self.skincolorPage || (self.skincolorPage = {});

skincolorPage.workerMain = function (wasmBinary) {
  var skincolor = null;
  var ready = createSkincolor(wasmBinary ? { wasmBinary: wasmBinary } : {}).then(function (loaded) { skincolor = loaded; });
  var templates = { messageBase: null, icons: null };
  var current = { id: 0, skins: [] }; // the pack last read
  var cancelled = {};

  // The entries of a zip, written as the page's single-skin download is
  // (fflate's zipSync with made-by FAT 2.0): plain names, no flags, each
  // deflated; the central directory after them. Returns the parts.
  function crcTable() {
    var table = new Int32Array(256);
    for (var n = 0; n < 256; n++) {
      var c = n;
      for (var k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
      table[n] = c;
    }
    return table;
  }
  var crcs = crcTable();
  function crc32(bytes) {
    var c = -1;
    for (var i = 0; i < bytes.length; i++) c = crcs[(c ^ bytes[i]) & 255] ^ (c >>> 8);
    return ~c >>> 0;
  }
  function ZipWriter() {
    var parts = [], central = [], offset = 0, count = 0;
    var now = new Date();
    var time = (now.getHours() << 11) | (now.getMinutes() << 5) | (now.getSeconds() >> 1);
    var date = ((now.getFullYear() - 1980) << 9) | ((now.getMonth() + 1) << 5) | now.getDate();
    function header(size, fields) {
      var bytes = new Uint8Array(size), view = new DataView(bytes.buffer);
      fields.forEach(function (f) {
        if (f[1] === 2) view.setUint16(f[0], f[2], true); else view.setUint32(f[0], f[2], true);
      });
      return bytes;
    }
    this.add = function (name, bytes) {
      var nameBytes = new TextEncoder().encode(name);
      var data = fflate.deflateSync(bytes, { level: 6 }), crc = crc32(bytes);
      var local = header(30, [[0, 4, 0x04034b50], [4, 2, 20], [8, 2, 8], [10, 2, time], [12, 2, date], [14, 4, crc],
                              [18, 4, data.length], [22, 4, bytes.length], [26, 2, nameBytes.length]]);
      parts.push(local, nameBytes, data);
      var record = header(46, [[0, 4, 0x02014b50], [4, 2, 20], [6, 2, 20], [10, 2, 8], [12, 2, time], [14, 2, date],
                               [16, 4, crc], [20, 4, data.length], [24, 4, bytes.length], [28, 2, nameBytes.length],
                               [42, 4, offset]]);
      central.push(record, nameBytes);
      offset += 30 + nameBytes.length + data.length;
      count++;
    };
    // An entry of another zip as it was there: its local record and its
    // central one, which only learns its new place.
    this.addRaw = function (entry) {
      var record = entry.central.slice();
      new DataView(record.buffer).setUint32(42, offset, true);
      parts.push(entry.local);
      central.push(record);
      offset += entry.local.length;
      count++;
    };
    this.finish = function (comment) {
      comment = comment || new Uint8Array(0);
      var size = central.reduce(function (sum, part) { return sum + part.length; }, 0);
      var end = header(22, [[0, 4, 0x06054b50], [8, 2, count], [10, 2, count], [12, 4, size], [16, 4, offset],
                            [20, 2, comment.length]]);
      return parts.concat(central, [end, comment]);
    };
  }

  // Runs `step(i)` for i from 0 to `total`, in slices of about 30 ms with a
  // pause between them for messages (a Cancel); progress after each slice.
  function inChunks(id, total, step, done) {
    var at = 0;
    function slice() {
      if (cancelled[id]) { self.postMessage({ type: "cancelled", id: id }); return; }
      var started = Date.now();
      try {
        while (at < total && Date.now() - started < 30) step(at++);
      } catch (error) {
        self.postMessage({ type: "failed", id: id, text: String(error && error.message || error) });
        return;
      }
      self.postMessage({ type: "progress", id: id, done: at, total: total });
      if (at < total) setTimeout(slice, 0);
      else done();
    }
    slice();
  }

  // What a zip without zip64 holds at most.
  var mostEntries = 0xffff;

  function zipPack(message) {
    var writer = new ZipWriter();
    var skins = current.skins.length;
    var each = skincolor.facts.outputs.filter(function (o) { return o.folder !== null; }).length;
    if (skins * each > mostEntries) {
      self.postMessage({ type: "failed", id: message.id, text: "A zip holds at most " + mostEntries + " files: at most " +
                         Math.floor(mostEntries / each) + " skins of this pack fit in one; split the batch file." });
      return;
    }
    skincolor.readPack(templates.messageBase, templates.icons, current.text, current.name);
    inChunks(message.id, skins, function (i) {
      var files = skincolor.packSkin(i);
      Object.keys(files).forEach(function (path) { writer.add(path, files[path]); });
    }, function () {
      self.postMessage({ type: "zip", id: message.id, blob: new Blob(writer.finish(), { type: "application/zip" }) });
    });
  }

  // The first lines of a long pack (a string or its bytes), cut after a
  // line feed; null for a short one.
  var headBytes = 8192;
  function headOf(text) {
    if (text.length <= 4 * headBytes) return null;
    var cut = typeof text === "string" ? text.lastIndexOf("\n", headBytes) : text.subarray(0, headBytes).lastIndexOf(10);
    if (cut <= 0) return null;
    return typeof text === "string" ? text.slice(0, cut + 1) : text.subarray(0, cut + 1);
  }

  // The first run of the core's code is its slowest: run it once on a
  // line of its own before a pack comes.
  ready.then(function () {
    skincolor.readPack(null, null, "Warm: 1,2,3 4,5,6\n", "pack.txt");
    skincolor.packSkin(0);
  });

  var handlers = {
    templates: function (message) { templates = { messageBase: message.messageBase, icons: message.icons }; },
    // A long pack is read twice: its first lines at once, for the first
    // skins to show, then the whole. A line's skin or problem never depends
    // on the lines after it (a title used twice is the later line's
    // problem), so the first read's skins are the whole one's first; only
    // a file found to be UTF-16 further down takes them back.
    read: function (message) {
      var head = headOf(message.text);
      if (head) {
        var first = skincolor.readPack(templates.messageBase, templates.icons, head, message.name);
        current = { id: message.id, skins: first.skins, text: head, name: message.name };
        self.postMessage({ type: "read", id: message.id, partial: true, problems: first.problems, skins: first.skins });
      }
      // The whole after a moment, so that the page's first ask for
      // thumbnails comes before it.
      setTimeout(function () {
        if (cancelled[message.id]) return;
        var read = skincolor.readPack(templates.messageBase, templates.icons, message.text, message.name);
        current = { id: message.id, skins: read.skins, text: message.text, name: message.name };
        self.postMessage({ type: "read", id: message.id, problems: read.problems, skins: read.skins });
      }, head ? 60 : 0);
    },
    thumbs: function (message) {
      if (message.id !== current.id) return;
      message.indices.forEach(function (index) {
        var files = skincolor.packSkin(index);
        var skin = current.skins[index];
        var facts = skincolor.facts.outputs;
        var pathOf = function (kind) {
          var o = facts.filter(function (f) { return f.kind === kind; })[0];
          return o.folder + o.prefix + skin.title + o.suffix;
        };
        var window = files[pathOf("messageWindow")], bar = files[pathOf("iconBar")];
        self.postMessage({ type: "thumb", id: message.id, index: index, window: window, bar: bar },
                         [window.buffer, bar.buffer]);
      });
    },
    zip: zipPack,
    install: function (message) { skincolorPage.installZip(message, { skincolor: skincolor, templates: templates,
      current: current, inChunks: inChunks, ZipWriter: ZipWriter }); },
    cancel: function (message) { cancelled[message.id] = true; },
  };

  self.onmessage = function (event) {
    var message = event.data;
    if (message.type === "cancel") { handlers.cancel(message); return; }
    ready.then(function () { handlers[message.type](message); });
  };
};
