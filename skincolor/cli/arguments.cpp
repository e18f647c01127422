#include "cli/arguments.h"

#include "checks/color_argument.h"
#include "utils/quoted.h"
#include "checks/title_check.h"
#include "cli/option_suggestion.h"
#include "cli/options.h"
#include "platform/platform_rules.h"

#include <map>
#include <set>

namespace {

// The values of the options that take one, by long name, and the options
// seen so far.
struct Seen {
    std::set<std::string> options;
    std::set<std::string> withoutValue; // already reported as needing a value
    std::map<std::string, std::string> values;
    std::string value(OptionId id) const
    {
        const auto found = values.find(cliOptionOf(id).longName);
        return found == values.end() ? std::string() : found->second;
    }
};

// Where the flag of an option that takes no value is; null for --help and
// --version, which are no flags but read before everything.
bool* flagSlot(CliArguments& result, OptionId id)
{
    switch (id) {
    case OptionId::quiet:
        return &result.quiet;
    case OptionId::dryRun:
        return &result.dryRun;
    case OptionId::activate:
        return &result.activate;
    case OptionId::newSkin:
        return &result.newSkin;
    default:
        return nullptr;
    }
}

bool isHelp(const std::string& argument)
{
    return namesOption(cliOptionOf(OptionId::help), argument);
}

// True when a word before any "--" is one that `matches` takes.
bool wordBeforeEnd(const std::vector<std::string>& arguments, bool (*matches)(const std::string&))
{
    for (const std::string& argument : arguments) {
        if (argument == "--")
            return false;
        if (matches(argument))
            return true;
    }
    return false;
}

bool isVersion(const std::string& argument)
{
    return namesOption(cliOptionOf(OptionId::version), argument);
}

bool given(const Seen& seen, const std::string& option)
{
    return seen.options.count(option) != 0;
}

// A problem of the command line: bad usage.
void addUsage(Outcome& outcome, const std::string& subject, const std::string& text)
{
    addOutcome(outcome, failure(Fault::badInput, subject, text));
}

void checkColor(const Seen& seen, const std::string& option, const std::string& text, Rgb& color, Outcome& outcome)
{
    if (seen.withoutValue.count(option) != 0)
        return;
    if (!given(seen, option)) {
        addUsage(outcome, option, "missing (or give --batch FILE)");
        return;
    }
    const ColorArgument parsed = parseColor(text);
    color = parsed.color;
    addOutcome(outcome, asBadInput(option, parsed.problem));
}

// A folder's name on Windows cannot hold a quote: one there is what the C
// runtime leaves of cmd.exe's "C:\My templates\", whose backslash escaped
// the closing quote and took the rest of the line into the value. That is
// the first thing to say: the options it swallowed seem missing after it.
void checkFolder(const Seen& seen, const char* option, const std::string& value, Outcome& outcome)
{
    if (given(seen, option) && value.empty())
        addUsage(outcome, option, "the folder name is empty");
    const size_t quote = value.find('"');
    if (windowsSystem && quote != std::string::npos) {
        Outcome first = failure(Fault::badInput, option,
                                quotedValue(value) + ": a backslash before the closing quote escapes it: write \"" +
                                    value.substr(0, quote) + "\" without it");
        addOutcome(first, outcome);
        outcome = first;
    }
}

} // namespace

CliArguments parseArguments(const std::vector<std::string>& arguments)
{
    CliArguments result{CliAction::usageError, fine(), std::string(), std::string(), false,
                        SkinRequest{std::string(), Rgb{0, 0, 0}, Rgb{0, 0, 0}}, std::string(), false, false, false, false};
    if (wordBeforeEnd(arguments, isHelp)) {
        result.action = CliAction::showHelp;
        return result;
    }
    if (wordBeforeEnd(arguments, isVersion)) {
        result.action = CliAction::showVersion;
        return result;
    }

    Seen seen;
    Outcome& outcome = result.outcome;
    std::vector<std::string> words; // what is not an option
    bool optionsEnded = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            words.push_back(argument);
            continue;
        }
        const size_t equals = argument.compare(0, 2, "--") == 0 ? argument.find('=') : std::string::npos;
        const std::string option = argument.substr(0, equals);
        const CliOption* known = findCliOption(option);
        if (bool* flag = known == nullptr || takesValue(*known) ? nullptr : flagSlot(result, known->id)) {
            if (equals != std::string::npos)
                addUsage(outcome, option, "takes no value");
            *flag = true;
            continue;
        }
        if (known == nullptr || !takesValue(*known)) {
            const std::string meant = closeOption(option);
            const std::string hint = meant.empty() ? std::string(" (see --help)") : "; did you mean " + meant + "?";
            addUsage(outcome, quotedValue(argument), "unknown option" + hint);
            continue;
        }
        if (equals == std::string::npos && i + 1 == arguments.size()) {
            addUsage(outcome, option, "needs a value");
            seen.withoutValue.insert(option);
            continue;
        }
        if (given(seen, option))
            addUsage(outcome, option, "given twice");
        seen.options.insert(option);
        seen.values[option] = equals == std::string::npos ? arguments[++i] : argument.substr(equals + 1);
    }

    const bool single = given(seen, "--fore") || given(seen, "--back") || given(seen, "--title");
    const bool loneWord = words.size() == 1 && !single && !given(seen, "--batch") &&
                          seen.withoutValue.count("--batch") == 0;
    if (loneWord) {
        seen.options.insert("--batch");
        seen.values["--batch"] = words[0];
        result.batchFromLoneArgument = true;
    } else {
        for (const std::string& word : words)
            addUsage(outcome, quotedValue(word), "unexpected argument (options come as --NAME VALUE)");
    }

    if (arguments.empty())
        addUsage(outcome, std::string(),
                 "nothing to do: give --fore, --back and --title, or --batch FILE (see --help)");
    checkFolder(seen, "--skin", seen.value(OptionId::skin), outcome);
    checkFolder(seen, "--install", seen.value(OptionId::install), outcome);
    if (result.activate && !given(seen, "--install") && seen.withoutValue.count("--install") == 0)
        addUsage(outcome, "--activate", "needs --install SKIN, the skin whose colors it changes");
    if (result.newSkin && !given(seen, "--install") && seen.withoutValue.count("--install") == 0)
        addUsage(outcome, "--new-skin", "needs --install SKIN, the folder to make a skin in");
    result.skinFolder = seen.value(OptionId::skin);
    result.installFolder = seen.value(OptionId::install);

    if (given(seen, "--batch") || seen.withoutValue.count("--batch") != 0) {
        for (const char* option : {"--fore", "--back", "--title"}) {
            if (given(seen, option))
                addUsage(outcome, option, "cannot be combined with --batch");
        }
        if (given(seen, "--batch") && seen.value(OptionId::batch).empty())
            addUsage(outcome, "--batch", "the file name is empty");
        result.batchFile = seen.value(OptionId::batch);
        if (isFine(outcome))
            result.action = CliAction::generateBatch;
        return result;
    }

    if (!arguments.empty()) {
        checkColor(seen, "--fore", seen.value(OptionId::fore), result.skin.fore, outcome);
        checkColor(seen, "--back", seen.value(OptionId::back), result.skin.back, outcome);
        if (given(seen, "--title")) {
            addOutcome(outcome, asBadInput("--title", titleProblem(seen.value(OptionId::title))));
            result.skin.title = seen.value(OptionId::title);
        } else if (seen.withoutValue.count("--title") == 0) {
            addUsage(outcome, "--title", "missing (or give --batch FILE)");
        }
    }
    if (isFine(outcome))
        result.action = CliAction::generate;
    return result;
}
