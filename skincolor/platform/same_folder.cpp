/*
 * Compares two folders by the identity the file system reports, not by spelling; an identity that
 * cannot be told gives false.
 */
#include "platform/file_system.h"

#include "platform/folder_path.h"

bool sameFolder(FileSystem& fs, const std::string& a, const std::string& b)
{
    FileIdentity first, second;
    return fs.fileIdentity(folderOrCurrent(a), first) && fs.fileIdentity(folderOrCurrent(b), second) &&
           sameFile(first, second);
}
