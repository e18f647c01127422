#include "cli/option_suggestion.h"

#include "cli/options.h"

#include <algorithm>

namespace {

// Past this length no option is near; the table stays small.
const size_t longestCompared = 20;

// Edits that turn `a` (at most longestCompared letters) into `b`: letters
// replaced, inserted, deleted, and two neighbours swapped, each counting
// one. The table is kept a row at a time, each row over `a`: the row of b's
// letter j and the two before it, which a swap looks back to.
size_t editDistance(const std::string& a, std::string_view b)
{
    size_t rows[3][longestCompared + 1];
    size_t* twoBack = rows[0];
    size_t* back = rows[1];
    size_t* row = rows[2];
    for (size_t i = 0; i <= a.size(); ++i)
        back[i] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
        row[0] = j;
        for (size_t i = 1; i <= a.size(); ++i) {
            const size_t replace = back[i - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            row[i] = std::min(std::min(back[i], row[i - 1]) + 1, replace);
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                row[i] = std::min(row[i], twoBack[i - 2] + 1);
        }
        size_t* const reused = twoBack;
        twoBack = back;
        back = row;
        row = reused;
    }
    return back[a.size()];
}

} // namespace

std::string closeOption(const std::string& option)
{
    if (option.size() > longestCompared)
        return std::string();
    std::string best;
    size_t bestDistance = 3;
    for (size_t i = 0; i < cliOptionCount; ++i) {
        const std::string_view known = cliOptions[i].longName;
        // Every letter one word has beyond the other is an edit at least.
        const size_t apart = known.size() > option.size() ? known.size() - option.size() : option.size() - known.size();
        if (apart >= bestDistance)
            continue;
        const size_t distance = editDistance(option, known);
        if (distance < bestDistance) {
            best = std::string(known);
            bestDistance = distance;
        }
    }
    return best;
}
