#include "driver/folder_path.h"

std::string pathInFolder(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
#ifdef _WIN32
    // The separator the folder already uses, so that a path shown to the
    // user holds one kind: C:\skins\blue\x.bmp, skins/blue/x.bmp.
    const size_t lastSeparator = folder.find_last_of("/\\");
    const char separator = lastSeparator != std::string::npos && folder[lastSeparator] == '\\' ? '\\' : '/';
    const bool endsInSeparator = lastSeparator == folder.size() - 1;
#else
    const char separator = '/';
    const bool endsInSeparator = folder.back() == '/';
#endif
    return endsInSeparator ? folder + name : folder + separator + name;
}
