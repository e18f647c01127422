#include "cli/arguments.h"

#include "cli/color_argument.h"
#include "cli/quoted.h"
#include "cli/title_check.h"

#include <set>

namespace {

// The options that take a value, and the ones seen so far.
struct Seen {
    std::set<std::string> options;
    std::set<std::string> withoutValue; // already reported as needing a value
    std::string fore;
    std::string back;
    std::string title;
    std::string skin;
    std::string batch;
};

std::string* valueSlot(Seen& seen, const std::string& option)
{
    if (option == "--fore")
        return &seen.fore;
    if (option == "--back")
        return &seen.back;
    if (option == "--title")
        return &seen.title;
    if (option == "--skin")
        return &seen.skin;
    if (option == "--batch")
        return &seen.batch;
    return nullptr;
}

bool given(const Seen& seen, const std::string& option)
{
    return seen.options.count(option) != 0;
}

void checkColor(const Seen& seen, const std::string& option, const std::string& text, Rgb& color,
                std::vector<std::string>& problems)
{
    if (seen.withoutValue.count(option) != 0)
        return;
    if (!given(seen, option)) {
        problems.push_back(option + ": missing (or give --batch FILE)");
        return;
    }
    const ColorArgument parsed = parseColor(text);
    if (parsed.valid)
        color = parsed.color;
    else
        problems.push_back(option + ": " + parsed.problem);
}

} // namespace

CliArguments parseArguments(const std::vector<std::string>& arguments)
{
    CliArguments result{CliAction::usageError, {}, std::string(), std::string(),
                        SkinRequest{std::string(), Rgb{0, 0, 0}, Rgb{0, 0, 0}}};
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            result.action = CliAction::showHelp;
            return result;
        }
    }
    for (const std::string& argument : arguments) {
        if (argument == "--version") {
            result.action = CliAction::showVersion;
            return result;
        }
    }

    Seen seen;
    std::vector<std::string>& problems = result.problems;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        std::string* slot = valueSlot(seen, argument);
        if (slot == nullptr) {
            if (argument.size() > 1 && argument[0] == '-')
                problems.push_back(quotedValue(argument) + ": unknown option (see --help)");
            else
                problems.push_back(quotedValue(argument) + ": unexpected argument (options come as --NAME VALUE)");
            continue;
        }
        if (i + 1 == arguments.size()) {
            problems.push_back(argument + ": needs a value");
            seen.withoutValue.insert(argument);
            continue;
        }
        if (given(seen, argument))
            problems.push_back(argument + ": given twice");
        seen.options.insert(argument);
        *slot = arguments[++i];
    }

    if (arguments.empty())
        problems.push_back("nothing to do: give --fore, --back and --title, or --batch FILE (see --help)");
    if (given(seen, "--skin") && seen.skin.empty())
        problems.push_back("--skin: the folder name is empty");
    result.skinFolder = seen.skin;

    if (given(seen, "--batch") || seen.withoutValue.count("--batch") != 0) {
        for (const char* single : {"--fore", "--back", "--title"}) {
            if (given(seen, single))
                problems.push_back(std::string(single) + ": cannot be combined with --batch");
        }
        if (given(seen, "--batch") && seen.batch.empty())
            problems.push_back("--batch: the file name is empty");
        result.batchFile = seen.batch;
        if (problems.empty())
            result.action = CliAction::generateBatch;
        return result;
    }

    if (!arguments.empty()) {
        checkColor(seen, "--fore", seen.fore, result.skin.fore, problems);
        checkColor(seen, "--back", seen.back, result.skin.back, problems);
        if (given(seen, "--title")) {
            const std::string titleIssue = titleProblem(seen.title);
            if (!titleIssue.empty())
                problems.push_back("--title: " + titleIssue);
            result.skin.title = seen.title;
        } else if (seen.withoutValue.count("--title") == 0) {
            problems.push_back("--title: missing (or give --batch FILE)");
        }
    }
    if (problems.empty())
        result.action = CliAction::generate;
    return result;
}
