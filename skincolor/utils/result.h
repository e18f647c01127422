// What a check or a step of a run came to, as plain values. A check of one
// thing answers a Problem (none when its text is empty); a check that can
// find several, and every step of the run, an Outcome: fine, or the
// problems, each about one argument or path, and whose fault they are. Only
// where a run ends (the command line's run_cli.cpp, the page's glue) are
// they turned into message lines and an exit code.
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

inline bool isFine(const Problem& problem)
{
    return problem.text.empty();
}

// What a check of one thing found wrong; whose thing it is (the subject),
// the caller says.
inline Problem refused(const std::string& text)
{
    return Problem{std::string(), text};
}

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

// What a check of `subject` (a file, an argument) found: fine, or bad input.
inline Outcome asBadInput(const std::string& subject, const Problem& problem)
{
    return isFine(problem) ? fine() : failure(Fault::badInput, subject, problem.text);
}

inline bool isFine(const Outcome& outcome)
{
    return outcome.fault == Fault::none;
}

// `more`'s problems after `into`'s; the graver fault stays.
void addOutcome(Outcome& into, const Outcome& more);

// The problem as one message: "SUBJECT: TEXT", or the text alone.
std::string problemLine(const Problem& problem);

// Each of the outcome's problems as its message, in order.
std::vector<std::string> messageLines(const Outcome& outcome);
