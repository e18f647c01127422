#include "utils/result.h"

void addOutcome(Outcome& into, const Outcome& more)
{
    into.problems.insert(into.problems.end(), more.problems.begin(), more.problems.end());
    if (static_cast<int>(more.fault) > static_cast<int>(into.fault))
        into.fault = more.fault;
}

std::string problemLine(const Problem& problem)
{
    return problem.subject.empty() ? problem.text : problem.subject + ": " + problem.text;
}

std::vector<std::string> messageLines(const Outcome& outcome)
{
    std::vector<std::string> lines;
    for (const Problem& problem : outcome.problems)
        lines.push_back(problemLine(problem));
    return lines;
}
