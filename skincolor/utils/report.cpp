#include "utils/report.h"

void report(std::ostream& err, const std::string& message)
{
    err << "skincolor-cli: " << message << '\n';
}
