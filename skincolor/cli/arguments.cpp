#include "cli/arguments.h"

#include "checks/color_argument.h"
#include "utils/quoted.h"
#include "checks/title_check.h"
#include "cli/option_suggestion.h"
#include "cli/options.h"
#include "platform/platform_rules.h"

#include <string_view>
#include <utility>

namespace {

// The word that ends the options: every word after it is taken as it is.
constexpr std::string_view endOfOptions = "--";

// What the command line gave an option that takes a value.
struct Value {
    explicit Value(const char* optionName) : name(optionName) {}
    const char* name;          // "--fore"
    bool given = false;        // with a value (the last one counts)
    bool withoutValue = false; // last, with none: already reported as needing one
    std::string text;
};

// The options that take a value, as the command line gave them.
struct Seen {
    Value fore{"--fore"}, back{"--back"}, title{"--title"}, skin{"--skin"}, batch{"--batch"}, install{"--install"};
};

// Where the value of an option that takes one goes; null for the others.
Value* valueSlot(Seen& seen, OptionId id)
{
    switch (id) {
    case OptionId::fore:
        return &seen.fore;
    case OptionId::back:
        return &seen.back;
    case OptionId::title:
        return &seen.title;
    case OptionId::skin:
        return &seen.skin;
    case OptionId::batch:
        return &seen.batch;
    case OptionId::install:
        return &seen.install;
    default:
        return nullptr;
    }
}

// Where the flag of an option that takes no value is; null for the others
// and for --help and --version, which are no flags but read before
// everything.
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

// True when a word before any "--" names the option.
bool namedBeforeEnd(const std::vector<std::string>& arguments, const CliOption& option)
{
    for (const std::string& argument : arguments) {
        if (argument == endOfOptions)
            return false;
        if (namesOption(option, argument))
            return true;
    }
    return false;
}

// A problem of the command line: bad usage.
void addUsage(Outcome& outcome, const std::string& subject, const std::string& text)
{
    addOutcome(outcome, failure(Fault::badInput, subject, text));
}

void checkColor(const Value& value, Rgb& color, Outcome& outcome)
{
    if (value.withoutValue)
        return;
    if (!value.given) {
        addUsage(outcome, value.name, "missing (or give --batch FILE)");
        return;
    }
    const ColorArgument parsed = parseColor(value.text);
    color = parsed.color;
    addOutcome(outcome, asBadInput(value.name, parsed.problem));
}

// A folder's name on Windows cannot hold a quote: one there is what the C
// runtime leaves of cmd.exe's "C:\My templates\", whose backslash escaped
// the closing quote and took the rest of the line into the value. That is
// the first thing to say: the options it swallowed seem missing after it.
void checkFolder(const Value& folder, Outcome& outcome)
{
    if (folder.given && folder.text.empty())
        addUsage(outcome, folder.name, "the folder name is empty");
    const size_t quote = folder.text.find('"');
    if (windowsSystem && quote != std::string::npos) {
        Outcome first = failure(Fault::badInput, folder.name,
                                quotedValue(folder.text) +
                                    ": a backslash before the closing quote escapes it: write \"" +
                                    folder.text.substr(0, quote) + "\" without it");
        addOutcome(first, outcome);
        outcome = first;
    }
}

} // namespace

CliArguments parseArguments(const std::vector<std::string>& arguments)
{
    CliArguments result{CliAction::usageError, fine(), std::string(), std::string(), false,
                        SkinRequest{std::string(), Rgb{0, 0, 0}, Rgb{0, 0, 0}}, std::string(), false, false, false, false};
    if (namedBeforeEnd(arguments, cliOptionOf(OptionId::help))) {
        result.action = CliAction::showHelp;
        return result;
    }
    if (namedBeforeEnd(arguments, cliOptionOf(OptionId::version))) {
        result.action = CliAction::showVersion;
        return result;
    }

    Seen seen;
    Outcome& outcome = result.outcome;
    std::vector<const std::string*> words; // what is not an option
    bool optionsEnded = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!optionsEnded && argument == endOfOptions) {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            words.push_back(&argument);
            continue;
        }
        // A long option ("--title") may take its value after '='.
        const bool longOption = argument[1] == '-';
        const size_t equals = longOption ? argument.find('=') : std::string::npos;
        const std::string option = argument.substr(0, equals);
        const CliOption* known = findCliOption(option);
        if (bool* flag = known == nullptr ? nullptr : flagSlot(result, known->id)) {
            if (equals != std::string::npos)
                addUsage(outcome, option, "takes no value");
            *flag = true;
            continue;
        }
        Value* value = known == nullptr ? nullptr : valueSlot(seen, known->id);
        if (value == nullptr) {
            const std::string meant = closeOption(option);
            const std::string hint = meant.empty() ? std::string(" (see --help)") : "; did you mean " + meant + "?";
            addUsage(outcome, quotedValue(argument), "unknown option" + hint);
            continue;
        }
        if (equals == std::string::npos && i + 1 == arguments.size()) {
            addUsage(outcome, option, "needs a value");
            value->withoutValue = true;
            continue;
        }
        if (value->given)
            addUsage(outcome, option, "given twice");
        value->given = true;
        if (equals == std::string::npos)
            value->text = arguments[++i];
        else
            value->text.assign(argument, equals + 1, std::string::npos);
    }

    const bool single = seen.fore.given || seen.back.given || seen.title.given;
    const bool loneWord = words.size() == 1 && !single && !seen.batch.given && !seen.batch.withoutValue;
    if (loneWord) {
        seen.batch.given = true;
        seen.batch.text = *words[0];
        result.batchFromLoneArgument = true;
    } else {
        for (const std::string* word : words)
            addUsage(outcome, quotedValue(*word), "unexpected argument (options come as --NAME VALUE)");
    }

    if (arguments.empty())
        addUsage(outcome, std::string(),
                 "nothing to do: give --fore, --back and --title, or --batch FILE (see --help)");
    checkFolder(seen.skin, outcome);
    checkFolder(seen.install, outcome);
    const bool installing = seen.install.given || seen.install.withoutValue;
    if (result.activate && !installing)
        addUsage(outcome, "--activate", "needs --install SKIN, the skin whose colors it changes");
    if (result.newSkin && !installing)
        addUsage(outcome, "--new-skin", "needs --install SKIN, the folder to make a skin in");
    result.skinFolder = std::move(seen.skin.text);
    result.installFolder = std::move(seen.install.text);

    if (seen.batch.given || seen.batch.withoutValue) {
        for (const Value* value : {&seen.fore, &seen.back, &seen.title}) {
            if (value->given)
                addUsage(outcome, value->name, "cannot be combined with --batch");
        }
        if (seen.batch.given && seen.batch.text.empty())
            addUsage(outcome, seen.batch.name, "the file name is empty");
        result.batchFile = std::move(seen.batch.text);
        if (isFine(outcome))
            result.action = CliAction::generateBatch;
        return result;
    }

    if (!arguments.empty()) {
        checkColor(seen.fore, result.skin.fore, outcome);
        checkColor(seen.back, result.skin.back, outcome);
        if (seen.title.given) {
            addOutcome(outcome, asBadInput(seen.title.name, titleProblem(seen.title.text)));
            result.skin.title = std::move(seen.title.text);
        } else if (!seen.title.withoutValue) {
            addUsage(outcome, seen.title.name, "missing (or give --batch FILE)");
        }
    }
    if (isFine(outcome))
        result.action = CliAction::generate;
    return result;
}
