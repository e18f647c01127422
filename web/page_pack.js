// The page's pack: a batch file pasted, chosen or dropped, every skin of it
// made with the chosen templates and shown side by side, and one zip laid
// out as one skin folder. A bad line gets skincolor-cli's message with its
// number, and then nothing is made.
"use strict";

var skincolorPage = window.skincolorPage || (window.skincolorPage = {});

(function (page) {
  function $(id) { return document.getElementById(id); }

  // The batch file's bytes as chosen (so that its encoding is the file's),
  // until the text is edited; its name for the messages.
  var packFile = null;
  var packName = "pack.txt";
  var made = null; // the last pack made, with no problems
  var pending = false;

  function packInput() {
    return packFile ? packFile : $("pack-text").value;
  }

  function titlesOf(files) {
    return Object.keys(files).filter(function (p) { return /^[^/]+\.bat$/.test(p); })
      .map(function (p) { return p.replace(/\.bat$/, ""); });
  }

  function showGallery(files) {
    var gallery = $("gallery");
    gallery.textContent = "";
    titlesOf(files).forEach(function (title) {
      var figure = document.createElement("figure");
      figure.className = "skin";
      [["message-window-", "message window"], ["icons-", "icon bar"]].forEach(function (part) {
        var canvas = document.createElement("canvas");
        canvas.setAttribute("role", "img");
        canvas.setAttribute("aria-label", title + ": " + part[1]);
        page.draw(canvas, files["Imagez/" + part[0] + title + ".bmp"], 1);
        figure.appendChild(canvas);
      });
      var caption = document.createElement("figcaption");
      caption.textContent = title;
      figure.appendChild(caption);
      gallery.appendChild(figure);
    });
  }

  function refresh() {
    pending = false;
    if (!page.skincolor) return;
    var input = packInput();
    made = null;
    if (input.length === 0) {
      page.setLines($("pack-problems"), [], "li");
      $("gallery").textContent = "";
      $("download-all").disabled = true;
      return;
    }
    var chosen = page.templates();
    var result = page.skincolor.generatePack(chosen.messageBase && chosen.messageBase.bytes,
                                             chosen.icons && chosen.icons.bytes, input, packName);
    page.setLines($("pack-problems"), result.problems, "li");
    if (result.problems.length === 0) {
      made = result.files;
      showGallery(made);
    } else {
      $("gallery").textContent = "";
    }
    $("download-all").disabled = !made;
    document.documentElement.setAttribute("data-pack", made ? "made" : "problems");
  }

  page.refreshPack = function () {
    if (pending) return;
    pending = true;
    requestAnimationFrame(refresh);
  };

  // A batch file from a drop or the file field.
  page.usePackFile = function (name, bytes) {
    packFile = bytes;
    packName = name;
    $("pack-text").value = new TextDecoder().decode(bytes);
    page.refreshPack();
  };

  $("pack-text").addEventListener("input", function () {
    packFile = null;
    page.refreshPack();
  });
  $("pack-file").addEventListener("change", function (event) {
    var file = event.target.files[0];
    if (file) page.readFile(file).then(function (bytes) { page.usePackFile(file.name, bytes); });
  });
  $("download-all").addEventListener("click", function () {
    if (made) page.downloadZip(made, packName.replace(/\.[^.]*$/, "") + ".zip");
  });
})(skincolorPage);
