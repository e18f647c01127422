// What skincolor-cli reads from outside before it writes anything: its
// arguments (the input split at zero bytes) and a batch file (the same bytes
// as one text). Whatever they hold, every skin that gets through names a
// title that can name files, with channels from 0 to 255, and every problem
// is one line.
#include "fuzz/fuzz_support.h"
#include "cli/arguments.h"
#include "checks/batch_file.h"
#include "checks/title_check.h"

#include <string>
#include <vector>

namespace {

bool isChannel(int value)
{
    return value >= 0 && value <= 255;
}

// A property of what got through `where`; its message is made only when it
// fails, since most runs get many skins and problems through.
void requireOf(bool holds, const char* where, const char* what)
{
    if (!holds)
        require(false, std::string(where) + ": " + what);
}

void requireUsable(const SkinRequest& skin, const char* where)
{
    requireOf(isFine(titleProblem(skin.title)), where, "a title that cannot name files got through");
    for (int c : {skin.fore.red, skin.fore.green, skin.fore.blue, skin.back.red, skin.back.green, skin.back.blue})
        requireOf(isChannel(c), where, "a channel outside 0 to 255 got through");
}

void requireOneLine(const Outcome& outcome, const char* where)
{
    for (const Problem& problem : outcome.problems) {
        const std::string line = problemLine(problem);
        requireOf(!problem.text.empty() && line.find('\n') == std::string::npos && line.find('\r') == std::string::npos,
                  where, "a problem message that is not one line");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    std::vector<std::string> arguments;
    for (size_t begin = 0; begin <= bytes.size() && !bytes.empty();) {
        size_t end = bytes.find('\0', begin);
        if (end == std::string::npos)
            end = bytes.size();
        arguments.push_back(bytes.substr(begin, end - begin));
        begin = end + 1;
    }
    const CliArguments parsed = parseArguments(arguments);
    requireOneLine(parsed.outcome, "arguments");
    require((parsed.action == CliAction::usageError) == !isFine(parsed.outcome),
            "arguments: a usage error without a problem, or a problem without one");
    if (parsed.action == CliAction::generate)
        requireUsable(parsed.skin, "arguments");

    const BatchFile batch = parseBatchFile("skins.txt", bytes);
    requireOneLine(batch.outcome, "batch file");
    for (const SkinRequest& skin : batch.skins)
        requireUsable(skin, "batch file");
    return 0;
}
