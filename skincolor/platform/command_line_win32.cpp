// The arguments on Windows: the wide command line, split as the C runtime
// splits it, each argument converted to the ANSI code page exactly or
// marked as not.
#include "platform/command_line.h"

#include "platform/wide_text_win32.h"

#include <windows.h>
#include <shellapi.h>

namespace {

CommandLineArgument narrowed(const wchar_t* wide)
{
    const int wideLength = lstrlenW(wide);
    CommandLineArgument argument{std::string(), true};
    if (wideLength == 0)
        return argument;
    BOOL usedDefault = FALSE;
    const int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, wideLength, nullptr, 0, nullptr,
                                           &usedDefault);
    argument.text.assign(static_cast<size_t>(length > 0 ? length : 0), '\0');
    if (length > 0)
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, wideLength, &argument.text[0], length, nullptr,
                            &usedDefault);
    // A character the code page maps to another on the way back is no more
    // exact than one it has no place for.
    argument.exact = length > 0 && !usedDefault && wideOf(argument.text) == std::wstring(wide, wide + wideLength);
    return argument;
}

} // namespace

std::vector<CommandLineArgument> commandLineArguments(int argc, char** argv)
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<CommandLineArgument> arguments;
    if (wide == nullptr) {
        for (int i = 1; i < argc; ++i)
            arguments.push_back(CommandLineArgument{argv[i], true});
        return arguments;
    }
    for (int i = 1; i < count; ++i)
        arguments.push_back(narrowed(wide[i]));
    LocalFree(wide);
    return arguments;
}
