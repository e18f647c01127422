#include "cli/report.h"

#include "utils/quoted.h"

std::string fileLine(const char* verb, const std::string& path, std::uintmax_t size, const std::string& note)
{
    return std::string(verb) + " " + quoted(path) + " (" + std::to_string(size) + " bytes)" +
           (note.empty() ? std::string() : ": " + note) + "\n";
}
