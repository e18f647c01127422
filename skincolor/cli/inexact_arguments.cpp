/*
 * Pairs each argument whose text is not exact with the option it belongs to and gathers the
 * problems into one outcome, going on after the first. The pairing uses the same option table as
 * findCliOption. argumentTexts empties the arguments it is given and drops their exact flags, so
 * inexactArgumentProblems has to look at them first.
 */
#include "cli/inexact_arguments.h"

#include "utils/quoted.h"
#include "checks/title_check.h"
#include "cli/options.h"

#include <utility>

namespace {

// The option that takes argument `i` as its value, or null: the option
// before it (--title Omega) or the argument's own name (--title=Omega).
const CliOption* optionOfValue(const std::vector<CommandLineArgument>& arguments, size_t i, std::string& value)
{
    const std::string& text = arguments[i].text;
    value = text;
    // An equals sign counts only after a leading "--": "--title=Omega" splits at 7 into "--title"
    // and "Omega", while "a=b" stays whole and is judged by the argument before it.
    const size_t equals = text.compare(0, 2, "--") == 0 ? text.find('=') : std::string::npos;
    if (equals != std::string::npos) {
        value = text.substr(equals + 1);
        return findCliOption(text.substr(0, equals));
    }
    if (i == 0)
        return nullptr;
    const CliOption* before = findCliOption(arguments[i - 1].text);
    // After a flag such as --quiet the argument is nobody's value, so its problem gets an empty
    // subject.
    return before != nullptr && takesValue(*before) ? before : nullptr;
}

} // namespace

Outcome inexactArgumentProblems(const std::vector<CommandLineArgument>& arguments)
{
    Outcome outcome = fine();
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i].exact)
            continue;
        std::string value;
        const CliOption* option = optionOfValue(arguments, i, value);
        const std::string subject = option != nullptr ? std::string(option->longName) : std::string();
        const std::string text = option != nullptr && option->id == OptionId::title
                                     ? nonAsciiTitleProblem(value).text
                                     : quotedValue(value) + " holds characters the ANSI code page cannot hold";
        addOutcome(outcome, failure(Fault::badInput, subject, text));
    }
    return outcome;
}

std::vector<std::string> argumentTexts(std::vector<CommandLineArgument>&& arguments)
{
    std::vector<std::string> texts;
    texts.reserve(arguments.size());
    for (CommandLineArgument& argument : arguments)
        texts.push_back(std::move(argument.text));
    return texts;
}
