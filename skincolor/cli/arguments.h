// The command line of skincolor-cli, read into a plain record.
#pragma once

#include "cli/skin_request.h"

#include <string>
#include <vector>

enum class CliAction { generate, generateBatch, showHelp, showVersion, usageError };

struct CliArguments {
    CliAction action;
    std::vector<std::string> problems; // for usageError: "ARGUMENT: what is wrong"
    std::string skinFolder;            // empty: the current directory
    std::string batchFile;             // for generateBatch
    SkinRequest skin;                  // for generate
};

// `arguments` excludes the program name. --help and --version win over
// everything else; otherwise every problem is collected, not just the first.
CliArguments parseArguments(const std::vector<std::string>& arguments);
