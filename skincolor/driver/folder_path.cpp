#include "driver/folder_path.h"

#include "platform/platform_rules.h"

std::string pathInFolder(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    // The separator the folder already uses, so that a path shown to the
    // user holds one kind: C:\skins\blue\x.bmp, skins/blue/x.bmp; for a
    // folder without one, the system's own (skins\x.bmp on Windows).
    const size_t lastSeparator = folder.find_last_of(folderSeparators);
    const char separator = lastSeparator != std::string::npos ? folder[lastSeparator] : windowsSystem ? '\\' : '/';
    const bool endsInSeparator = lastSeparator == folder.size() - 1;
    return endsInSeparator ? folder + name : folder + separator + name;
}

std::string folderOrCurrent(const std::string& folder)
{
    return folder.empty() ? std::string(".") : folder;
}
