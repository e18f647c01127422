// Where a file of a folder is: one rule for the generator and for every
// check of the command line, so both name the same file.
#pragma once

#include <string>

// The name alone for an empty folder (the working directory); otherwise the
// folder, one separator and the name. A folder that already ends in a
// separator ('/', and on Windows '\\' too) gets no second one. On Windows
// the separator is the kind the folder's last one is ('\\' when it has
// none); on other systems a backslash is an ordinary character of a
// folder's name.
std::string pathInFolder(const std::string& folder, const std::string& name);

// The folder as the system takes it: "." (the working directory) for an
// empty one, which is how the command line's arguments leave it.
std::string folderOrCurrent(const std::string& folder);
