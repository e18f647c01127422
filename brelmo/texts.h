// The texts and styles of the tool's two message boxes.
#pragma once

#include <string>

// The help lines joined by a line feed, none after the last line.
std::string helpText();

extern const char helpTitle[];
extern const char errorText[];
extern const char errorTitle[];

// MB_OK | MB_ICONINFORMATION and MB_OK | MB_ICONERROR.
const unsigned helpStyle = 0x40;
const unsigned errorStyle = 0x10;
