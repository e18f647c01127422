#include "transaction/journal.h"


namespace {

const char header[] = "skincolor-cli journal 1\n";
const char pointerHeader[] = "skincolor-cli journal elsewhere 1\n";
const char end[] = "end\n";

// A name with its length first, so that any byte may be in it.
std::string counted(const std::string& text)
{
    return std::to_string(text.size()) + ":" + text;
}

struct Reader {
    const std::string& text;
    size_t at;

    bool literal(const std::string& word)
    {
        if (text.compare(at, word.size(), word) != 0)
            return false;
        at += word.size();
        return true;
    }
    bool number(size_t& value)
    {
        const size_t start = at;
        value = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 9)
            value = value * 10 + static_cast<size_t>(text[at++] - '0');
        return at > start;
    }
    bool countedText(std::string& value)
    {
        size_t length = 0;
        if (!number(length) || !literal(":") || text.size() - at < length)
            return false;
        value = text.substr(at, length);
        at += length;
        return true;
    }
    bool side(int& value)
    {
        if (literal("0 "))
            value = 0;
        else if (literal("1 "))
            value = 1;
        else
            return false;
        return true;
    }
};

// A name of this program's own in a work folder: "new-N" or "aside-N".
bool isWorkName(const std::string& name)
{
    const size_t dash = name.find('-');
    if (dash == std::string::npos || dash + 1 == name.size())
        return false;
    const std::string kind = name.substr(0, dash);
    return (kind == "new" || kind == "aside") &&
           name.find_first_not_of("0123456789", dash + 1) == std::string::npos;
}

// A relative path that stays inside its folder: parts that are plain
// names, never "." or "..", no separator of any system or drive.
bool staysInside(const std::string& path)
{
    if (path.empty() || path.find_first_of("\\:") != std::string::npos || path.front() == '/' ||
        path.back() == '/')
        return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos)
            slash = path.size();
        const std::string part = path.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = slash + 1;
    }
    return true;
}

} // namespace

std::string journalText(const Journal& journal)
{
    std::string text = header;
    if (!journal.second.empty())
        text += "second " + counted(journal.second) + "\n";
    for (const JournalFolder& folder : journal.folders)
        text += "folder " + std::to_string(folder.side) + " " + counted(folder.path) + "\n";
    for (const JournalMove& move : journal.moves)
        text += "move " + std::to_string(move.side) + " " + counted(move.staged) + " " + counted(move.aside) + " " +
                counted(move.place) + "\n";
    return text + end;
}

bool parseJournal(const std::string& text, Journal& journal)
{
    journal = Journal();
    Reader in{text, 0};
    if (!in.literal(header))
        return false;
    if (in.literal("second ") && !(in.countedText(journal.second) && in.literal("\n")))
        return false;
    while (in.literal("folder ")) {
        JournalFolder folder{0, std::string()};
        if (!in.side(folder.side) || !in.countedText(folder.path) || !in.literal("\n") || !staysInside(folder.path))
            return false;
        journal.folders.push_back(folder);
    }
    while (in.literal("move ")) {
        JournalMove move{0, std::string(), std::string(), std::string()};
        if (!in.side(move.side) || !in.countedText(move.staged) || !in.literal(" ") || !in.countedText(move.aside) ||
            !in.literal(" ") || !in.countedText(move.place) || !in.literal("\n"))
            return false;
        if (!isWorkName(move.staged) || !isWorkName(move.aside) || !staysInside(move.place))
            return false;
        journal.moves.push_back(move);
    }
    for (const JournalMove& move : journal.moves) {
        if (move.side == 1 && journal.second.empty())
            return false;
    }
    return in.literal(end) && in.at == text.size();
}

bool journalCutShort(const std::string& text)
{
    const std::string start = header;
    return text.size() < start.size() ? start.compare(0, text.size(), text) == 0
                                      : text.compare(0, start.size(), start) == 0 &&
                                            text.compare(text.size() - 4, 4, end) != 0;
}

std::string pointerText(const std::string& firstFolder)
{
    return pointerHeader + counted(firstFolder) + "\n" + end;
}

bool parsePointer(const std::string& text, std::string& firstFolder)
{
    Reader in{text, 0};
    return in.literal(pointerHeader) && in.countedText(firstFolder) && in.literal("\n") && in.literal(end) &&
           in.at == text.size();
}
