#include "cli/option_suggestion.h"

#include "cli/options.h"

#include <algorithm>
#include <vector>

namespace {

// Edits that turn `a` into `b`: letters replaced, inserted, deleted, and two
// neighbours swapped, each counting one.
size_t editDistance(const std::string& a, const std::string& b)
{
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1, 0));
    for (size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t replace = d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, replace});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

} // namespace

std::string closeOption(const std::string& option)
{
    // Past this length no option is near; the table stays small.
    if (option.size() > 20)
        return std::string();
    std::string best;
    size_t bestDistance = 3;
    for (size_t i = 0; i < cliOptionCount; ++i) {
        const char* known = cliOptions[i].longName;
        const size_t distance = editDistance(option, known);
        if (distance < bestDistance) {
            best = known;
            bestDistance = distance;
        }
    }
    return best;
}
