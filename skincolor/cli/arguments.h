// The command line of skincolor-cli, read into a plain record.
#pragma once

#include "driver/skin_request.h"
#include "utils/result.h"

#include <string>
#include <vector>

enum class CliAction { generate, generateBatch, showHelp, showVersion, usageError };

struct CliArguments {
    CliAction action;
    Outcome outcome;                   // for usageError: bad input, each problem about its argument
    std::string skinFolder;            // empty: the current directory
    std::string batchFile;             // for generateBatch; "-" is standard input
    bool batchFromLoneArgument;        // the batch file came as the only word, not after --batch
    SkinRequest skin;                  // for generate
    std::string installFolder;         // --install: a Corvane skin folder to place each skin into; empty: none
    bool activate;                     // --activate: make the (last) skin the installed skin's active colors
    bool newSkin;                      // --new-skin: --install may make a new skin in a folder that is none
    bool quiet;                        // -q: nothing on standard output when all goes well
    bool dryRun;                       // -n: every check, then what would be written; nothing written
};

// `arguments` excludes the program name. Options that take a value take it
// as the next word or after '=' (--title=Ocean); "--" ends the options.
// --help (-h, and on Windows /? and -?) and --version win over everything
// else; otherwise every problem is collected, not just the first. A lone
// word that is no option is taken as a batch file (batchFromLoneArgument):
// whether it names one is for the caller to tell.
CliArguments parseArguments(const std::vector<std::string>& arguments);
