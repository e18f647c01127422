// The shortcuts' folder in the user's Start Menu, through the shell's link
// objects (IShellLinkW and IPersistFile). COM must be started on the
// calling thread.
#pragma once

#include "shortcut_keys/shortcut_folder.h"

#include <string>

class Win32ShortcutFolder : public ShortcutFolder {
public:
    // `programFolder`: the folder of the running tool, where Brelmo.exe is;
    // `startMenuPrograms`: the user's Start Menu Programs folder.
    Win32ShortcutFolder(const std::wstring& programFolder, const std::wstring& startMenuPrograms);
    std::string folderPath() override;
    std::string brelmoPath() override;
    bool brelmoExists() override;
    bool read(std::vector<FoundShortcut>& found, std::string& error) override;
    bool write(const NewShortcut& shortcut, std::string& error) override;
    bool remove(const std::string& fileName, std::string& error) override;
    void removeFolderIfEmpty() override;

private:
    std::wstring programFolder_;
    std::wstring folder_;
};

// The tool's own folder and the user's Start Menu Programs folder; false
// when either cannot be found.
bool shortcutFolders(std::wstring& programFolder, std::wstring& startMenuPrograms);
