// The two text outputs of a run and the rule for which titles may name files.
#pragma once

#include "driver/skin_files.h"

#include <cstddef>
#include <string>

// True when the title can stand inside a file name in the working folder:
// no path separator or drive colon, none of * ? " < > |, no control
// character, and not a name that Windows reserves for a device (CON, PRN,
// AUX, NUL, COM1 to COM9, LPT1 to LPT9, in any case, before any dot), which
// would send the batch file or the XML fragment to that device. Any other
// title writes none of the titled outputs.
bool isPlainFileNameComponent(const std::string& title);

// True for the device names of the rule above.
bool isDeviceName(const std::string& title);

// True for the names Windows' rules reserve now beyond those of
// isDeviceName (COM0, LPT0, COM and LPT with a superscript digit), compared
// as the device names are.
bool isLaterDeviceName(const std::string& title);

// True for the console names CONIN$ and CONOUT$, compared as the device
// names are. The dialog writes such titles as it always has; the command
// line refuses them.
bool isConsoleName(const std::string& title);

// "cd Color", a copy of the quoted title + ".xml" onto files.xml (every % of
// the title doubled, so the command interpreter takes it literally), "exit";
// CR LF between the lines and none after the last.
std::string batchText(const std::string& title);

// The two <bitmap> lines that point the skin at the new bitmaps, the title
// written with XML's five predefined entity references; each line ends in
// CR LF.
std::string xmlText(const std::string& title);

// The size an output of `title` comes to: a bitmap's is fixed, a text
// file's is that of its text.
std::size_t outputSize(Output output, const std::string& title);

// Whether `text` is exactly what xmlText makes of some title: a fragment
// this program wrote.
bool isXmlText(const std::string& text);
