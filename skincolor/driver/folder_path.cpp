#include "driver/folder_path.h"

std::string pathInFolder(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    const char last = folder.back();
#ifdef _WIN32
    const bool endsInSeparator = last == '/' || last == '\\';
#else
    const bool endsInSeparator = last == '/';
#endif
    return endsInSeparator ? folder + name : folder + "/" + name;
}
