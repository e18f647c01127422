// What --help and --version print.
#pragma once

#include <string>

std::string cliHelpText();
std::string cliVersionText();
