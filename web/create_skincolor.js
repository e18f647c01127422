// The JS interface of skincolor.js, appended after the emscripten module's
// factory (skincolorModule). A classic script: it defines the global
// createSkincolor(), and under node also exports it.
//
//   createSkincolor().then(function (skincolor) {
//     var result = skincolor.generate(messageBase, icons, [40, 110, 220], [240, 170, 30], "Ocean");
//     // result.files: {"message-window-Ocean.bmp": Uint8Array, ...}, result.problems: []
//   });
//
// messageBase and icons are the templates' bytes (Uint8Array), or null for
// the bundled sample skin. Colors are arrays of three channels; the title is
// written as UTF-8. problems holds the command line's one-line messages; when
// it is not empty, files is empty. The object's palette(fore, back) gives
// the palette's twelve named colors, for the page's swatches,
// readColor(text) what the command line makes of a color as typed, and
// titleProblem(title) what it says of a title.
//
//     var pack = skincolor.generatePack(null, null, "Ocean: 40,110,220 240,170,30\n");
//     // pack.files: {"Imagez/message-window-Ocean.bmp": ..., "Imagez/icons-Ocean.bmp": ...,
//     //              "Color/Ocean.xml": ..., "Ocean.bat": ...}
//
// generatePack makes every skin of a batch file (a string, or its bytes as
// a Uint8Array) with the files laid out as in a skin folder, skin after
// skin; problems are skincolor-cli's, bad lines by number, with the file
// named `name` ("pack.txt" when not given).

var createSkincolor = (function () {
  var loaded = null;

  // `settings` (optional, for the first call): {wasmBinary}, the module's
  // bytes where its file cannot be found by its address (a worker made
  // from a blob).
  function createSkincolor(settings) {
    if (loaded) return loaded;
    settings = settings || {};
    if (typeof process === "object" && process.versions && process.versions.node) {
      // node's fetch cannot read a path, so the wasm comes in as bytes; a
      // single-file build has it inside already.
      var fs = require("fs");
      var wasm = require("path").join(__dirname, "skincolor.wasm");
      if (fs.existsSync(wasm)) settings.wasmBinary = fs.readFileSync(wasm);
    }
    loaded = skincolorModule(settings).then(skincolorInterface);
    return loaded;
  }

  function skincolorInterface(module) {
    // Calls one of the glue's functions with strings and one byte string
    // (the title, which may hold any byte, so it goes with its length).
    // Numbers, when given, come last.
    function call(name, strings, bytes, numbers) {
      var pointer = bytes ? module._malloc(bytes.length + 1) : 0;
      if (bytes) module.HEAPU8.set(bytes, pointer);
      var types = strings.map(function () { return "string"; });
      var values = strings.slice();
      if (bytes) {
        types.push("number", "number");
        values.push(pointer, bytes.length);
      }
      (numbers || []).forEach(function (n) {
        types.push("number");
        values.push(n);
      });
      var text = module.ccall(name, "string", types, values);
      if (bytes) module._free(pointer);
      return text;
    }

    function lines(text) {
      return text === "" ? [] : text.replace(/\n$/, "").split("\n");
    }

    // A color as the command line writes it: "R,G,B" from three channels.
    function colorText(color) {
      return Array.isArray(color) ? color.join(",") : String(color);
    }

    // The most the core uses of a template: the icons' whole strip (the
    // message base's header copy is shorter). Only that much of a chosen
    // file is handed over, with its size, however large the file.
    var usedBytes = 20118;

    // What was last handed over in each place (0 the message base, 1 the
    // icons): its used bytes and its size, or null for the sample skin. The
    // same again, even in another array, is not handed over again.
    var chosen = [undefined, undefined];

    function sameTemplate(last, bytes) {
      if (last === undefined) return false;
      if (last === null || bytes == null) return last === null && bytes == null;
      if (last.size !== bytes.length || last.used.length !== Math.min(bytes.length, usedBytes)) return false;
      for (var i = 0; i < last.used.length; i++) if (last.used[i] !== bytes[i]) return false;
      return true;
    }

    function choose(which, bytes) {
      if (sameTemplate(chosen[which], bytes)) return;
      if (bytes == null) {
        module.ccall("skincolorChooseTemplate", "string", ["number", "number", "number", "number"], [which, 0, 0, 0]);
      } else {
        var used = bytes.subarray(0, usedBytes);
        var pointer = module._malloc(used.length + 1);
        module.HEAPU8.set(used, pointer);
        module.ccall("skincolorChooseTemplate", "string", ["number", "number", "number", "number"],
                     [which, pointer, used.length, bytes.length]);
        module._free(pointer);
      }
      chosen[which] = bytes == null ? null : { used: bytes.slice(0, usedBytes), size: bytes.length };
    }

    // Arguments of the wrong kind are the calling code's fault, not the
    // user's: they throw, where what the user chose gets a message.
    function requireKind(ok, what) {
      if (!ok) throw new TypeError("generate: " + what);
    }

    function generate(messageBase, icons, fore, back, title) {
      requireKind(messageBase == null || messageBase instanceof Uint8Array, "messageBase must be a Uint8Array or null");
      requireKind(icons == null || icons instanceof Uint8Array, "icons must be a Uint8Array or null");
      requireKind(typeof title === "string", "the title must be a string");
      choose(0, messageBase);
      choose(1, icons);
      var titleBytes = new TextEncoder().encode(title);
      var problems = lines(call("skincolorGenerate", [colorText(fore), colorText(back)], titleBytes));
      var files = {};
      if (problems.length === 0) {
        for (var i = 0; i < facts.outputs.length; i++) {
          var name = call("skincolorOutputName", [], titleBytes, [i]);
          var start = module._skincolorOutputBytes(i);
          files[name] = module.HEAPU8.slice(start, start + module._skincolorOutputSize(i));
        }
      }
      return { files: files, problems: problems };
    }

    function generatePack(messageBase, icons, packText, name) {
      requireKind(messageBase == null || messageBase instanceof Uint8Array, "messageBase must be a Uint8Array or null");
      requireKind(icons == null || icons instanceof Uint8Array, "icons must be a Uint8Array or null");
      requireKind(typeof packText === "string" || packText instanceof Uint8Array,
                  "the pack must be a string or a Uint8Array");
      choose(0, messageBase);
      choose(1, icons);
      var packBytes = typeof packText === "string" ? new TextEncoder().encode(packText) : packText;
      var problems = lines(call("skincolorGeneratePack", [name == null ? "pack.txt" : String(name)], packBytes));
      return { files: problems.length === 0 ? packFiles(module._skincolorPackFileCount()) : {}, problems: problems };
    }

    function templateBytes(which, bytes, work) {
      var used = bytes.subarray(0, usedBytes);
      var pointer = module._malloc(used.length + 1);
      module.HEAPU8.set(used, pointer);
      try { return work(pointer, used.length); } finally { module._free(pointer); }
    }

    // What the command line's checks say of a template (0 the message base,
    // 1 the icons), as a phrase to follow its name, or "" for a usable one.
    function templateProblem(which, bytes) {
      requireKind(bytes instanceof Uint8Array, "the template must be a Uint8Array");
      return templateBytes(which, bytes, function (pointer, count) {
        return module.ccall("skincolorTemplateProblem", "string", ["number", "number", "number", "number"],
                            [which, pointer, count, bytes.length]);
      });
    }

    // A batch file read, nothing made yet: {problems: [{line, text}],
    // skins: [{line, title, fore, back}]}, the good skins listed even when
    // a line is bad; packSkin(index) then makes one of them, as
    // {path in a skin folder: bytes}, with the templates given to readPack.
    function readPack(messageBase, icons, packText, name) {
      choose(0, messageBase);
      choose(1, icons);
      var packBytes = typeof packText === "string" ? new TextEncoder().encode(packText) : packText;
      var read = JSON.parse(call("skincolorReadPack", [name == null ? "pack.txt" : String(name)], packBytes));
      return {
        problems: read.problems.map(function (p) { return { line: p[0], text: p[1] }; }),
        skins: read.skins.map(function (s) {
          return { line: s[0], title: s[1], fore: s[2].split(",").map(Number), back: s[3].split(",").map(Number) };
        })
      };
    }

    function packSkin(index) {
      return packFiles(module._skincolorPackSkin(index));
    }

    // The glue's first `count` pack files, by their paths.
    function packFiles(count) {
      var files = {};
      for (var i = 0; i < count; i++) {
        var start = module._skincolorPackFileBytes(i);
        files[module.ccall("skincolorPackFilePath", "string", ["number"], [i])] =
          module.HEAPU8.slice(start, start + module._skincolorPackFileSize(i));
      }
      return files;
    }

    var facts = JSON.parse(module.ccall("skincolorFacts", "string", [], []));

    // A color as the command line writes it (R,G,B, #RRGGBB or #RGB), read
    // by its rule: {value: [r, g, b]}, or {problem}, the command line's
    // words after "--fore: ".
    function readColor(text) {
      var read = JSON.parse(call("skincolorReadColor", [], new TextEncoder().encode(String(text))));
      return read.color ? { value: read.color.split(",").map(Number) } : { problem: read.problem };
    }

    // What the command line says of a title after "--title: ", or "" for
    // one it takes.
    function titleProblem(title) {
      return call("skincolorTitleProblem", [], new TextEncoder().encode(String(title)));
    }

    // The twelve colors of the palette, [{role, color: [r, g, b]}], or [] when
    // either color is not one.
    function palette(fore, back) {
      return lines(call("skincolorPalette", [colorText(fore), colorText(back)])).map(function (line) {
        var parts = line.split(" ");
        return { role: parts[0], color: parts[1].split(",").map(Number) };
      });
    }

    return { generate: generate, generatePack: generatePack, palette: palette, templateProblem: templateProblem,
             readPack: readPack, packSkin: packSkin, readColor: readColor, titleProblem: titleProblem,
             facts: facts };
  }

  return createSkincolor;
})();

if (typeof module === "object" && module.exports) {
  module.exports = { createSkincolor: createSkincolor };
}
