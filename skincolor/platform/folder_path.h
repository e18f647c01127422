// Where a file of a folder is: one rule for the generator, for every check
// of the command line and for the file system calls, so that all of them
// name the same file. Header only, as platform_rules.h is, so that the
// driver and the page read it without linking the platform.
#pragma once

#include "platform/platform_rules.h"

#include <string>

// The name alone for an empty folder (the working directory); otherwise the
// folder, one separator and the name. A folder that already ends in a
// separator ('/', and on Windows '\\' too) gets no second one. On Windows
// the separator is the kind the folder's last one is ('\\' when it has
// none, as Windows writes paths), so that a path shown to the user holds
// one kind: C:\skins\blue\x.bmp, skins\x.bmp, skins/blue/x.bmp; on other
// systems a backslash is an ordinary character of a folder's name.
inline std::string pathInFolder(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    size_t afterSeparator = folder.size(); // after the last one, or 0 when there is none
    while (afterSeparator > 0 && !isFolderSeparator(folder[afterSeparator - 1]))
        --afterSeparator;
    const char separator = afterSeparator > 0 ? folder[afterSeparator - 1] : windowsSystem ? '\\' : '/';
    std::string path;
    path.reserve(folder.size() + 1 + name.size());
    path += folder;
    if (afterSeparator != folder.size())
        path += separator;
    path += name;
    return path;
}

// The path of `place`, a name in `folder` with '/' between its parts
// ("Imagez/icons-Ocean.bmp"), as messages and the file system take it:
// each part joined as pathInFolder joins a name.
inline std::string pathOfPlace(const std::string& folder, const std::string& place)
{
    std::string path = folder;
    size_t start = 0;
    while (start <= place.size()) {
        size_t slash = place.find('/', start);
        if (slash == std::string::npos)
            slash = place.size();
        path = pathInFolder(path, place.substr(start, slash - start));
        start = slash + 1;
    }
    return path;
}

// The folder as the system takes it: "." (the working directory) for an
// empty one, which is how the command line's arguments leave it.
inline std::string folderOrCurrent(const std::string& folder)
{
    return folder.empty() ? std::string(".") : folder;
}
