// The Start Menu folder of the shortcuts, as far as the tool's logic needs
// it: the shortcuts found there, and making and removing them. The real
// one is a thin layer over the shell's link objects (win32_shortcut_folder);
// the tests put a fake in its place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A shortcut found in the folder, as its link says.
struct FoundShortcut {
    std::string fileName;   // "Brelmo away.lnk"
    std::string targetName; // the last part of its target's path: "Brelmo.exe"
    std::string arguments;
    std::uint16_t hotkey;   // 0: none
};

// A shortcut to Brelmo.exe beside the tool, started in that program's folder.
struct NewShortcut {
    std::string fileName;
    std::string arguments;
    std::string description;
    std::uint16_t hotkey;
};

class ShortcutFolder {
public:
    virtual ~ShortcutFolder() = default;
    // The folder and the program, as messages show them.
    virtual std::string folderPath() = 0;
    virtual std::string brelmoPath() = 0;
    virtual bool brelmoExists() = 0;
    // Every link in the folder (a missing folder holds none); false, with
    // the reason, when the folder cannot be read.
    virtual bool read(std::vector<FoundShortcut>& found, std::string& error) = 0;
    // Makes the folder when it is missing, then the link, in place of one
    // of that name.
    virtual bool write(const NewShortcut& shortcut, std::string& error) = 0;
    virtual bool remove(const std::string& fileName, std::string& error) = 0;
    // Removes the folder when nothing is left in it.
    virtual void removeFolderIfEmpty() = 0;
};
