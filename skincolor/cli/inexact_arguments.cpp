#include "cli/inexact_arguments.h"

#include "utils/quoted.h"
#include "checks/title_check.h"
#include "cli/options.h"

namespace {

// The option that takes argument `i` as its value, or null: the option
// before it (--title Omega) or the argument's own name (--title=Omega).
const CliOption* optionOfValue(const std::vector<CommandLineArgument>& arguments, size_t i, std::string& value)
{
    const std::string& text = arguments[i].text;
    value = text;
    const size_t equals = text.compare(0, 2, "--") == 0 ? text.find('=') : std::string::npos;
    if (equals != std::string::npos) {
        value = text.substr(equals + 1);
        return findCliOption(text.substr(0, equals));
    }
    if (i == 0)
        return nullptr;
    const CliOption* before = findCliOption(arguments[i - 1].text);
    return before != nullptr && takesValue(*before) ? before : nullptr;
}

} // namespace

std::vector<std::string> inexactArgumentProblems(const std::vector<CommandLineArgument>& arguments)
{
    std::vector<std::string> problems;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i].exact)
            continue;
        std::string value;
        const CliOption* option = optionOfValue(arguments, i, value);
        if (option != nullptr && option->id == OptionId::title)
            problems.push_back(std::string(option->longName) + ": " + nonAsciiTitleProblem(value));
        else
            problems.push_back((option != nullptr ? std::string(option->longName) + ": " : std::string()) +
                               quotedValue(value) + " holds characters the ANSI code page cannot hold");
    }
    return problems;
}

std::vector<std::string> argumentTexts(const std::vector<CommandLineArgument>& arguments)
{
    std::vector<std::string> texts;
    for (const CommandLineArgument& argument : arguments)
        texts.push_back(argument.text);
    return texts;
}
