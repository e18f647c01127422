#include "checks/batch_file.h"

#include "checks/color_argument.h"
#include "utils/quoted.h"
#include "utils/split.h"
#include "checks/title_check.h"

#include <map>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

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
        if (!piece.empty())
            words.push_back(piece);
    }
    return words;
}

// The skin of one line, or the problem with it.
Problem parseLine(const std::string& line, SkinRequest& skin)
{
    const size_t colon = line.find(':');
    if (colon == std::string::npos)
        return refused("no colon after the title (write TITLE: FORE BACK)");
    skin.title = trimmed(line.substr(0, colon));
    const Problem titleIssue = titleProblem(skin.title);
    if (!isFine(titleIssue))
        return titleIssue;

    const std::vector<std::string> colors = blankSeparatedWords(line.substr(colon + 1));
    if (colors.size() != 2)
        return refused("expected a fore and a back color after the title, found " + std::to_string(colors.size()) +
                       " word" + (colors.size() == 1 ? "" : "s"));
    const ColorArgument fore = parseColor(colors[0]);
    if (!isFine(fore.problem))
        return refused("fore color " + fore.problem.text);
    const ColorArgument back = parseColor(colors[1]);
    if (!isFine(back.problem))
        return refused("back color " + back.problem.text);
    skin.fore = fore.color;
    skin.back = back.color;
    return Problem();
}

// A line is read into a buffer of this size at most; the rest of a longer
// line is skipped, so memory stays flat however long a line runs.
const size_t maxLineBytes = 1024;
// After this many problems the rest are counted, not listed.
const size_t maxListedProblems = 20;

// The file read through a buffer of its own, a byte at a time.
struct LineReader {
    ByteSource& source;
    char buffer[4096];
    std::size_t at = 0, end = 0;
    bool ended = false;
    bool failed = false; // the source could not be read to its end

    explicit LineReader(ByteSource& from) : source(from) {}

    // The next byte, without taking it; -1 at the end.
    int peek()
    {
        if (at == end && !ended) {
            const long got = source.read(buffer, sizeof buffer);
            at = 0;
            end = got > 0 ? static_cast<std::size_t>(got) : 0;
            ended = got <= 0;
            failed = got < 0;
        }
        return at < end ? static_cast<unsigned char>(buffer[at]) : -1;
    }
    int get()
    {
        const int c = peek();
        at += c >= 0 ? 1 : 0;
        return c;
    }
};

// One line of the file, without its line break: LF, CR LF or a CR alone,
// as editors save them. False at the end or on a read error. `cut` tells a
// line longer than the buffer, whose rest is skipped.
bool nextLine(LineReader& in, std::string& line, bool& cut)
{
    line.clear();
    cut = false;
    bool any = false;
    for (int c = in.get(); c >= 0; c = in.get()) {
        any = true;
        if (c == '\n')
            return true;
        if (c == '\r') {
            if (in.peek() == '\n')
                in.get();
            return true;
        }
        if (line.size() < maxLineBytes)
            line += static_cast<char>(c);
        else
            cut = true;
    }
    return any;
}

const char utf8Mark[] = "\xEF\xBB\xBF";

// The UTF-8 byte-order mark some editors put at the start of a file.
void dropByteOrderMark(std::string& firstLine)
{
    if (firstLine.compare(0, 3, utf8Mark) == 0)
        firstLine.erase(0, 3);
}

// What a line says of the file, beyond its own text.
enum class FileKind { text, utf16, notText };

// No line of a pack holds a NUL byte. Text saved as UTF-16 ("Unicode")
// begins with the mark of either byte order, or holds its NULs in every
// other byte (the high bytes of its ASCII characters); NULs anywhere else
// are a file that is no text at all (a bitmap, say).
FileKind kindOf(const std::string& line, size_t lineNumber)
{
    if (lineNumber == 1 && (line.compare(0, 2, "\xFF\xFE") == 0 || line.compare(0, 2, "\xFE\xFF") == 0))
        return FileKind::utf16;
    size_t nuls[2] = {0, 0};
    for (size_t i = 0; i < line.size(); ++i)
        nuls[i % 2] += line[i] == '\0' ? 1 : 0;
    if (nuls[0] == 0 && nuls[1] == 0)
        return FileKind::text;
    const size_t parity = nuls[0] == 0 ? 1 : 0;
    const size_t ofParity = (line.size() + 1 - parity) / 2;
    return nuls[1 - parity] == 0 && 2 * nuls[parity] >= ofParity ? FileKind::utf16 : FileKind::notText;
}

// A batch file's name as messages show it: quoted, or "standard input"
// for "-".
std::string shownBatchName(const std::string& name)
{
    return name == "-" ? std::string("standard input") : quoted(name);
}

} // namespace

BatchFile readBatchFile(const std::string& name, ByteSource& source)
{
    LineReader in(source);
    BatchFile batch{{}, {}, fine(), {}};
    const std::string shownName = shownBatchName(name);
    // A problem of line `line`, or of the whole file for 0.
    auto add = [&](size_t line, const std::string& text) {
        addOutcome(batch.outcome, failure(Fault::badInput,
                                          line == 0 ? shownName : shownName + " line " + std::to_string(line), text));
        batch.problemLines.push_back(line);
    };
    // The whole file's one problem, in place of every line's.
    auto refuseFile = [&](const std::string& text) {
        batch.outcome = fine();
        batch.problemLines.clear();
        add(0, text);
        return batch;
    };
    size_t unlisted = 0;
    size_t lineNumber = 1;
    auto addProblem = [&](const std::string& text) {
        if (batch.problemLines.size() < maxListedProblems)
            add(lineNumber, text);
        else
            ++unlisted;
    };
    std::map<std::string, size_t> lineOfTitle;
    std::string line;
    bool cut = false;
    for (; nextLine(in, line, cut); ++lineNumber) {
        const FileKind kind = kindOf(line, lineNumber);
        if (kind != FileKind::text) {
            batch.skins.clear();
            batch.skinLines.clear();
            return refuseFile(kind == FileKind::utf16 ? "is saved as UTF-16 (\"Unicode\"); save it as UTF-8 or ANSI"
                                                      : "not a pack: a pack is a text file of lines TITLE: FORE BACK");
        }
        if (lineNumber == 1)
            dropByteOrderMark(line);
        if (line.find(utf8Mark) != std::string::npos) {
            addProblem("a byte-order mark in the middle of the file");
            continue;
        }
        if (cut) {
            addProblem("longer than " + std::to_string(maxLineBytes) + " bytes: " + quotedValue(line));
            continue;
        }
        const std::string content = trimmed(line);
        if (content.empty() || content[0] == '#')
            continue;
        SkinRequest skin{std::string(), Rgb{0, 0, 0}, Rgb{0, 0, 0}};
        const Problem problem = parseLine(content, skin);
        if (!isFine(problem)) {
            addProblem(problem.text);
            continue;
        }
        const std::string key = titleKey(skin.title);
        const auto earlier = lineOfTitle.find(key);
        if (earlier != lineOfTitle.end()) {
            addProblem("the title " + quotedValue(skin.title) + " is already used on line " +
                       std::to_string(earlier->second));
            continue;
        }
        lineOfTitle[key] = lineNumber;
        batch.skins.push_back(skin);
        batch.skinLines.push_back(lineNumber);
    }
    // What was read before the error stands, but the file is not all there.
    if (in.failed)
        return refuseFile(name == "-" ? "cannot be read (it is closed, or a folder)" : "cannot be read");
    if (unlisted > 0)
        add(0, std::to_string(unlisted) + " more lines have problems");
    if (isFine(batch.outcome) && batch.skins.empty())
        add(0, "names no skin");
    return batch;
}

BatchFile parseBatchFile(const std::string& name, const std::string& text)
{
    TextSource in(text);
    return readBatchFile(name, in);
}
