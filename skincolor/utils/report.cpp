#include "utils/report.h"

void report(TextOutput& err, const std::string& message)
{
    err << "skincolor-cli: " << message << '\n';
}
