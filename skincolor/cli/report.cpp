#include "cli/report.h"

#include "utils/quoted.h"

std::string fileLine(const char* verb, const std::string& path, std::uintmax_t size, const std::string& note)
{
    std::string line = verb;
    line += ' ';
    line += quoted(path);
    line += " (" + std::to_string(size) + " bytes)";
    if (!note.empty())
        line += ": " + note;
    line += '\n';
    return line;
}
