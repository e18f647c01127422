// Writes the five outputs of one run: the message window, the icon
// background strip, the batch file, the XML fragment and the composed icon
// bar, from the two templates beside them.
#pragma once

#include <string>

struct FileSystem;

// Works in the current directory, on the system's files.
void generateSkin(int foreRed, int foreGreen, int foreBlue,
                  int backRed, int backGreen, int backBlue, std::string title);

// The same in `folder` (empty for the current directory; see pathInFolder),
// each file opened, read, written and closed through `fs`.
void generateSkinIn(FileSystem& fs, const std::string& folder,
                    int foreRed, int foreGreen, int foreBlue,
                    int backRed, int backGreen, int backBlue, std::string title);
