// Every option of skincolor-cli, written once: its names, whether it takes
// a value and its lines in the help. The parser, the help text and the
// suggestion of a near option all read this table.
#pragma once

#include <cstddef>
#include <string_view>

enum class OptionId { fore, back, title, skin, batch, install, activate, newSkin, quiet, dryRun, help, version };

struct CliOption {
    OptionId id;
    std::string_view longName;        // "--fore"
    std::string_view shortName;       // "-q", or empty
    const char* valueName;            // what the help calls the value ("COLOR"); empty: the option takes none
    std::string_view windowsNames[4]; // the system's own words for it on Windows ("/?"); the unused ones empty
    const char* help[4];              // its lines in the help, where {maxTitleBytes} stands for that number; the unused ones null
};

extern const CliOption cliOptions[];
extern const std::size_t cliOptionCount;

bool takesValue(const CliOption& option);

// The option whose long or short name is `name`, or null.
const CliOption* findCliOption(std::string_view name);

// The option of that id.
const CliOption& cliOptionOf(OptionId id);

// True for `word` being one of the option's names: its long and short
// name, and on Windows the system's words of it (such as "/?").
bool namesOption(const CliOption& option, std::string_view word);
