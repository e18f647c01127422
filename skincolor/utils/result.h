// What a check of the command line or a step of its run came to, as a plain
// value: fine, or the problems, each about one argument or path, and whose
// fault they are. Only the run (cli/run_cli.cpp) turns it into report lines
// and an exit code.
#pragma once

#include <string>
#include <vector>

// Bad input (usage, a batch line, a template, a title: exit 2) outweighs an
// output that could not be written (exit 1).
enum class Fault { none, outputFailed, badInput };

struct Problem {
    std::string subject; // the argument or the quoted path; empty when the text names them itself
    std::string text;
};

struct Outcome {
    Fault fault;
    std::vector<Problem> problems;
};

inline Outcome fine()
{
    return Outcome{Fault::none, {}};
}

inline Outcome failure(Fault fault, const std::string& subject, const std::string& text)
{
    return Outcome{fault, {Problem{subject, text}}};
}

inline bool isFine(const Outcome& outcome)
{
    return outcome.fault == Fault::none;
}

// `more`'s problems after `into`'s; the graver fault stays.
void addOutcome(Outcome& into, const Outcome& more);

// The problem as one message: "SUBJECT: TEXT", or the text alone.
std::string problemLine(const Problem& problem);
