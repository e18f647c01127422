// Which titles the command line accepts.
#pragma once

#include "utils/result.h"

#include <string>

// None when the title can name the outputs: not empty, at most
// maxTitleBytes (63) long, not a name Windows reserves for a device, only
// printable ASCII (the batch file that names it must work in the Command
// Prompt, which reads batch files in the OEM code page, and no best-fit
// mapping of the ANSI code page may choose a name), no character a file
// name cannot hold (/ \ : * ? " < > |), and not a title whose color file
// would be files.xml or files-original.xml, which would take the place of
// the skin's own colors when the outputs are put into a skin. Otherwise why
// not, without a subject: the caller knows whose title it is.
Problem titleProblem(const std::string& title);

// The problem of a title beyond printable ASCII, `shown` as the message
// shows it (on Windows, a title typed in characters the ANSI code page
// cannot hold comes with them as '?').
Problem nonAsciiTitleProblem(const std::string& shown);

// A key that is equal for two accepted titles exactly when a file system
// takes their files as one name: titles are printable ASCII, and every
// system that folds letter case folds ASCII the same way.
std::string titleKey(const std::string& title);
