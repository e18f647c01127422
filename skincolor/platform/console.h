// The console the program runs in, as far as a run needs to know it.
#pragma once

#include "utils/byte_source.h"
#include "utils/text_output.h"

// True when the console window was opened just for this run (the program
// was started from Explorer, or a file was dropped on it): the program is
// the console's only process, the window can be seen and standard input
// is the console. The window closes when the program ends, so it should
// wait for the user to read it. A console without a window, or a hidden
// one (a scheduled task, a front end), is never waited on: no one could
// press Enter there.
bool consoleOpenedForThisRun();

// False when standard input cannot be read as text at all: it is closed
// (a program started without it), or it is a folder.
bool standardInputReadable();

// The program's standard input, output and error, through the C runtime's
// descriptors: on Windows in text mode, a line break written as CR LF and
// read as LF, every other byte as it is.
ByteSource& standardInput();
TextSink& standardOutput();
TextSink& standardError();

// Whether standard output is a terminal (a console on Windows), where a
// person reads each line as it comes.
bool standardOutputIsTerminal();
