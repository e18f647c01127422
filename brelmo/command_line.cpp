/*
 * Cuts the raw command line in two steps: argumentString drops the program name, then optionWord
 * takes the first word of what is left.
 */
#include "brelmo/command_line.h"

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

std::string argumentString(const char* commandLine)
{
    const char* p = commandLine;
    if (*p == '"') {
        ++p;
        while (*p != '\0' && *p != '"' && *p != '\t')
            ++p;
        if (*p == '"')
            ++p;
    } else {
        while (*p != '\0' && !isBlank(*p))
            ++p;
    }
    // The terminator is not blank, so the loop stops at the string's end.
    while (isBlank(*p))
        ++p;
    return p;
}

std::string optionWord(const std::string& arguments)
{
    std::string::size_type begin = arguments.find_first_not_of(' ');
    if (begin == std::string::npos)
        return "";
    std::string::size_type end = arguments.find(' ', begin);
    return arguments.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}
