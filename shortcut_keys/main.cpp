// brelmo-keys: sets up the shortcut keys of Brelmo.exe beside it.
#include "platform/console.h"
#include "shortcut_keys/run_shortcut_keys.h"
#include "shortcut_keys/win32_shortcut_folder.h"

#include <windows.h>
#include <objbase.h>

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    int code = keysFailed;
    std::wstring programFolder, programs;
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
        std::cerr << "brelmo-keys: the shell's shortcuts cannot be used here\n";
    } else {
        if (!shortcutFolders(programFolder, programs)) {
            std::cerr << "brelmo-keys: the Start Menu folder cannot be found\n";
        } else {
            Win32ShortcutFolder folder(programFolder, programs);
            code = runShortcutKeys(arguments, folder, std::cout, std::cerr);
        }
        CoUninitialize();
    }
    // Started from Explorer: the window would close before it can be read.
    if (consoleOpenedForThisRun()) {
        std::cout << "Press Enter to close this window." << std::endl;
        std::string line;
        std::getline(std::cin, line);
    }
    return code;
}
