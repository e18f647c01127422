/*
 * Turns the text of a batch file into skin requests, collecting a message with its line number for
 * each bad line instead of stopping at the first. parseBatchFile cuts the text into lines, skips
 * blank ones and comments, and hands the rest to parseLine, which checks the title before the
 * colors. A map from case-folded titles to line numbers lasts through the loop and catches
 * repeats. The result can hold skins and problems together, so a caller that wants all or nothing
 * must look at the problems first.
 */
#include "cli/batch_file.h"

#include "cli/color_argument.h"
#include "cli/quoted.h"
#include "cli/split.h"
#include "cli/title_check.h"

#include <map>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Text made only of blanks gives an empty string, because both loops stop where begin meets end.
std::string trimmed(const std::string& text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

std::vector<std::string> blankSeparatedWords(const std::string& text)
{
    std::vector<std::string> words;
    for (std::string& piece : splitAt(text, " \t")) {
        // Dropping empty pieces lets a run of blanks separate two words just as one blank does.
        if (!piece.empty())
            words.push_back(piece);
    }
    return words;
}

// A line feed after the last line ends it rather than opening another.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines = splitAt(text, "\n");
    // Relies on splitAt giving at least one piece, even for empty text. Only one empty piece is
    // removed, and blank lines elsewhere stay so that line numbers match the file.
    if (lines.back().empty())
        lines.pop_back();
    for (std::string& each : lines) {
        if (!each.empty() && each.back() == '\r')
            each.pop_back();
    }
    return lines;
}

// The skin of one line, or the problem with it.
std::string parseLine(const std::string& line, SkinRequest& skin)
{
    // The first colon ends the title, so a later one lands among the colors: "A: B: 1,2,3 4,5,6"
    // has the title "A" and three color words, and is refused for their count.
    const size_t colon = line.find(':');
    if (colon == std::string::npos)
        return "no colon after the title (write TITLE: FORE BACK)";
    skin.title = trimmed(line.substr(0, colon));
    const std::string titleIssue = titleProblem(skin.title);
    if (!titleIssue.empty())
        return titleIssue;

    const std::vector<std::string> colors = blankSeparatedWords(line.substr(colon + 1));
    if (colors.size() != 2)
        return "expected a fore and a back color after the title, found " + std::to_string(colors.size()) +
               " word" + (colors.size() == 1 ? "" : "s");
    const ColorArgument fore = parseColor(colors[0]);
    if (!fore.valid)
        return "fore color " + fore.problem;
    const ColorArgument back = parseColor(colors[1]);
    if (!back.valid)
        return "back color " + back.problem;
    // The title was stored before the colors were read, so `skin` is complete only when the
    // returned string is empty.
    skin.fore = fore.color;
    skin.back = back.color;
    return std::string();
}

// Titles that name the same files on a case-insensitive file system.
std::string sameFileKey(const std::string& title)
{
    std::string key = title;
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return key;
}

} // namespace

BatchFile parseBatchFile(const std::string& name, const std::string& text)
{
    BatchFile batch;
    std::map<std::string, size_t> lineOfTitle;
    const std::vector<std::string> lines = linesOf(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Counts from 1 and includes skipped lines, as an editor does.
        const size_t lineNumber = i + 1;
        const std::string content = trimmed(lines[i]);
        if (content.empty() || content[0] == '#')
            continue;
        const std::string where = name + ":" + std::to_string(lineNumber) + ": ";
        SkinRequest skin{std::string(), Rgb{0, 0, 0}, Rgb{0, 0, 0}};
        const std::string problem = parseLine(content, skin);
        if (!problem.empty()) {
            batch.problems.push_back(where + problem);
            continue;
        }
        // Only accepted lines enter the map. A title whose first line was refused can be used
        // again, and a third use still names the line of the first.
        const auto earlier = lineOfTitle.find(sameFileKey(skin.title));
        if (earlier != lineOfTitle.end()) {
            batch.problems.push_back(where + "the title " + quoted(skin.title) + " is already used on line " +
                                     std::to_string(earlier->second));
            continue;
        }
        lineOfTitle[sameFileKey(skin.title)] = lineNumber;
        batch.skins.push_back(skin);
    }
    return batch;
}
