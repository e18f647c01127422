/*
 * Appends one report line to the caller's string, so that a skin's lines gather in one buffer
 * before being put out.
 */
#include "cli/report.h"

#include "utils/quoted.h"

void addFileLine(std::string& lines, const char* verb, const std::string& path, std::uintmax_t size,
                 const std::string& note)
{
    lines += verb;
    lines += ' ';
    addQuoted(lines, path);
    lines += " (";
    lines += std::to_string(size);
    lines += " bytes)";
    if (!note.empty()) {
        lines += ": ";
        lines += note;
    }
    lines += '\n';
}
