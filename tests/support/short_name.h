// The 8.3 short name that Windows gives a file of a longer name.
#pragma once

#include <string>

#ifdef _WIN32
#include <windows.h>

// The short name of the file at `path`, without its folder: the long name
// itself where the file system makes no short names, empty on failure.
inline std::string shortNameOf(const std::string& path)
{
    char shortPath[MAX_PATH];
    const DWORD length = GetShortPathNameA(path.c_str(), shortPath, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return std::string();
    const std::string found(shortPath, length);
    return found.substr(found.find_last_of("\\/") + 1);
}
#endif
