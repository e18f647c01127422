// How skincolor-cli tells the user about a problem.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

// One line on `err`: the program's name and the message. Paths and values
// inside the message are quoted (see quoted.h), so the line stays one.
void report(std::ostream& err, const std::string& message);

// A line about one file, for standard output: "wrote 'PATH' (N bytes)",
// then ": NOTE" when there is one.
std::string fileLine(const char* verb, const std::string& path, std::uintmax_t size, const std::string& note);
