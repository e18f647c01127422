#include "transaction/journal.h"

#include "checks/title_check.h"
#include "driver/skin_files.h"
#include "platform/disk_names.h"
#include "platform/random_bits.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <set>

namespace {

const char header[] = "skincolor-cli journal 2\n";
const char earlierHeader[] = "skincolor-cli journal 1\n";
const size_t idDigits = 16;

// The letters of the skin folder's outputs, in the outputs table's order;
// a Corvane skin folder's are the same in capitals.
const char outputKinds[outputCount + 1] = "wsbxi";

// The value's last `digits` hexadecimal digits, added to `text`.
void addHex(std::string& text, std::uint64_t value, size_t digits)
{
    text.append(digits, '0');
    for (size_t i = text.size(); digits-- > 0; value >>= 4)
        text[--i] = "0123456789abcdef"[value & 15];
}

std::string hex(std::uint64_t value, size_t digits)
{
    std::string text;
    addHex(text, value, digits);
    return text;
}

// The value in decimal, added to `text`.
void addNumber(std::string& text, std::uint64_t value)
{
    char digits[20];
    size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0)
        text += digits[--count];
}

bool isHex(const std::string& text, size_t digits)
{
    return text.size() == digits && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// "LENGTH:TEXT".
void addCounted(std::string& text, const std::string& counted)
{
    addNumber(text, counted.size());
    text += ':';
    text += counted;
}

// "SIZE HASH", or "SIZE -" for a file whose bytes the run did not hold.
void addMark(std::string& text, const FileMark& mark)
{
    addNumber(text, mark.size);
    text += ' ';
    if (mark.hashed)
        addHex(text, mark.hash, 16);
    else
        text += '-';
}

struct Reader {
    const std::string& text;
    size_t at;

    bool literal(const char* word)
    {
        const size_t length = std::strlen(word);
        if (text.compare(at, length, word) != 0)
            return false;
        at += length;
        return true;
    }
    // A decimal number without leading zeros, of at most 18 digits.
    bool number(std::uint64_t& value)
    {
        const size_t start = at;
        value = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 18)
            value = value * 10 + static_cast<std::uint64_t>(text[at++] - '0');
        return at > start && (text[start] != '0' || at == start + 1);
    }
    bool word(size_t length, std::string& value)
    {
        if (text.size() - at < length)
            return false;
        value = text.substr(at, length);
        at += length;
        return true;
    }
    bool countedText(std::string& value)
    {
        std::uint64_t length = 0;
        return number(length) && length <= 255 && literal(":") && word(static_cast<size_t>(length), value);
    }
    bool mark(FileMark& mark)
    {
        if (!number(mark.size) || !literal(" "))
            return false;
        mark.hashed = !literal("-");
        if (!mark.hashed)
            return true;
        std::string digits;
        if (!word(16, digits) || !isHex(digits, 16))
            return false;
        mark.hash = std::stoull(digits, nullptr, 16);
        return true;
    }
};

bool parseBody(const std::string& body, Journal& journal)
{
    Reader in{body, 0};
    if (!in.literal("id ") || !in.word(idDigits, journal.id) || !isHex(journal.id, idDigits) || !in.literal("\n"))
        return false;
    while (in.literal("folder ")) {
        std::string name;
        if (!in.countedText(name) || !in.literal("\n") || (name != imagesFolderName && name != colorsFolderName))
            return false;
        for (const std::string& earlier : journal.folders)
            if (earlier == name)
                return false;
        journal.folders.push_back(name);
    }
    std::set<std::string> places;
    while (in.literal("move ")) {
        JournalMove move{0, std::string(), SetAside::none, FileMark(), FileMark()};
        std::string kind, how, place;
        if (!in.word(1, kind) || !in.literal(" ") || !in.word(1, how) || !in.literal(" ") || !in.mark(move.earlier) ||
            !in.literal(" ") || !in.mark(move.made) || !in.literal(" ") || !in.countedText(move.title) ||
            !in.literal("\n"))
            return false;
        move.kind = kind[0];
        if (how != "-" && how != "r" && how != "c")
            return false;
        move.how = static_cast<SetAside>(how[0]);
        // Only a new file the run held is moved in, and only an entry that
        // stood there is set aside.
        if (!move.made.hashed || (move.how == SetAside::none && (move.earlier.size != 0 || move.earlier.hashed)))
            return false;
        if (!placePath(move.kind, move.title, place) || !places.insert(place).second)
            return false;
        journal.moves.push_back(move);
    }
    return in.at == body.size() && journal.moves.size() <= 64;
}

// The mix of one 64-bit word into a hash.
std::uint64_t mixed(std::uint64_t hash, std::uint64_t word)
{
    hash = (hash ^ word) * 0x9e3779b97f4a7c15u;
    return hash ^ (hash >> 29);
}

// The 64-bit word at `at`, its first byte the lowest.
std::uint64_t wordAt(const char* at)
{
    std::uint64_t word;
    std::memcpy(&word, at, 8);
    return word;
}

// The hash's blocks: four 64-bit words, one for each of its lanes, so that
// their multiplications overlap. The lanes are four plain variables: kept
// in an array, they are compiled into vector code that makes each 64-bit
// multiplication of three 32-bit ones, and takes more than twice as long.
const size_t blockSize = 32;

struct Lanes {
    std::uint64_t lane0 = 0x243f6a8885a308d3u, lane1 = 0x13198a2e03707344u, lane2 = 0xa4093822299f31d0u,
                  lane3 = 0x082efa98ec4e6c89u;
};

inline void addBlock(Lanes& lanes, const char* block)
{
    lanes.lane0 = mixed(lanes.lane0, wordAt(block));
    lanes.lane1 = mixed(lanes.lane1, wordAt(block + 8));
    lanes.lane2 = mixed(lanes.lane2, wordAt(block + 16));
    lanes.lane3 = mixed(lanes.lane3, wordAt(block + 24));
}

// The hash of `bytes`, from the lanes after all of its whole blocks: the
// lanes folded together with the length, then the words left, then the
// last bytes.
std::uint64_t finished(const Lanes& lanes, const std::string& bytes)
{
    std::uint64_t hash = mixed(mixed(mixed(mixed(bytes.size(), lanes.lane0), lanes.lane1), lanes.lane2), lanes.lane3);
    size_t at = bytes.size() / blockSize * blockSize;
    for (; at + 8 <= bytes.size(); at += 8)
        hash = mixed(hash, wordAt(bytes.data() + at));
    std::uint64_t rest = 0;
    for (size_t i = 0; at + i < bytes.size(); ++i)
        rest |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return mixed(mixed(hash, rest), 0x452821e638d01377u);
}

// One of two hands that hash several strings side by side (marksOf).
struct Hand {
    size_t string;     // the one it hashes
    const char* block; // its next whole block
    size_t blocks;     // its whole blocks left
    Lanes lanes;
};

void advance(Hand& hand, const Lanes& lanes, size_t blocks)
{
    hand.lanes = lanes;
    hand.block += blocks * blockSize;
    hand.blocks -= blocks;
}

// The journal's length line, "LENGTH SUM", without its check.
std::string lengthAndSum(std::uint64_t length, const std::string& sum)
{
    std::string text;
    addNumber(text, length);
    text += ' ';
    text += sum;
    return text;
}

// The check of a journal's length line.
std::string lengthCheck(std::uint64_t length, const std::string& sum)
{
    return hex(bytesHash(lengthAndSum(length, sum)) >> 32, 8);
}

// Whether a title may name a place. A run's journal names its titles once
// per output: the last title found fine is remembered (the check depends on
// the title alone), so that each is checked once.
bool placeableTitle(const std::string& title)
{
    static std::string lastFine;
    if (!title.empty() && title == lastFine)
        return true;
    if (!isFine(titleProblem(title)))
        return false;
    lastFine = title;
    return true;
}

} // namespace

char placeKind(Output output, bool installed)
{
    const char kind = outputKinds[static_cast<int>(output)];
    return installed ? static_cast<char>(kind - 'a' + 'A') : kind;
}

char activeColorsKind()
{
    return 'A';
}

char originalColorsKind()
{
    return 'O';
}

bool placePath(char kind, const std::string& title, std::string& relative)
{
    if (kind == activeColorsKind() || kind == originalColorsKind()) {
        relative = std::string(colorsFolderName) + "/" + (kind == 'A' ? activeColorsName : originalColorsName);
        return title.empty();
    }
    const bool installed = kind >= 'A' && kind <= 'Z';
    const char lower = installed ? static_cast<char>(kind - 'A' + 'a') : kind;
    const char* found = lower == 0 ? nullptr : std::strchr(outputKinds, lower);
    if (found == nullptr || !placeableTitle(title))
        return false;
    const Output output = static_cast<Output>(found - outputKinds);
    const std::string name = outputName(output, title);
    if (!installed) {
        relative = name;
        return true;
    }
    if (!outputFile(output).placed)
        return false;
    relative = placedName(output, title);
    return true;
}

std::string newJournalId()
{
    const std::uint64_t value =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return hex(mixed(value, systemRandomBits()), idDigits);
}

std::uint64_t bytesHash(const std::string& bytes)
{
    Lanes lanes;
    for (size_t at = 0; at + blockSize <= bytes.size(); at += blockSize)
        addBlock(lanes, bytes.data() + at);
    return finished(lanes, bytes);
}

FileMark markOf(const std::string& bytes)
{
    return FileMark{bytes.size(), true, bytesHash(bytes)};
}

// Each lane's multiplications wait for one another, not for another
// string's: two hands, each hashing one string, add their blocks side by
// side, and a hand that is done takes the next string.
std::vector<FileMark> marksOf(const std::vector<const std::string*>& each)
{
    std::vector<FileMark> marks(each.size());
    Hand hands[2] = {};
    size_t busy = 0, next = 0; // hands[0] to hands[busy - 1] hash a string
    while (busy > 0 || next < each.size()) {
        for (; busy < 2 && next < each.size(); ++next)
            hands[busy++] = Hand{next, each[next]->data(), each[next]->size() / blockSize, Lanes()};
        // Both hands side by side while both have blocks left, or one alone.
        Lanes one = hands[0].lanes, other = hands[1].lanes; // in registers, not in memory
        if (busy == 2) {
            const size_t blocks = std::min(hands[0].blocks, hands[1].blocks);
            for (size_t i = 0; i < blocks; ++i) {
                addBlock(one, hands[0].block + i * blockSize);
                addBlock(other, hands[1].block + i * blockSize);
            }
            advance(hands[0], one, blocks);
            advance(hands[1], other, blocks);
        } else {
            const size_t blocks = hands[0].blocks;
            for (size_t i = 0; i < blocks; ++i)
                addBlock(one, hands[0].block + i * blockSize);
            advance(hands[0], one, blocks);
        }
        // A hand that is done gives its string's mark and takes the next.
        for (size_t h = busy; h-- > 0;) {
            if (hands[h].blocks != 0)
                continue;
            const std::string& bytes = *each[hands[h].string];
            marks[hands[h].string] = FileMark{bytes.size(), true, finished(hands[h].lanes, bytes)};
            hands[h] = hands[--busy];
        }
    }
    return marks;
}

std::string stagedName(const Journal& journal, size_t move)
{
    std::string name = stagedPrefix;
    name.reserve(name.size() + journal.id.size() + 4);
    name += journal.id;
    name += '-';
    addNumber(name, move);
    return name;
}

std::string asideName(const Journal& journal, const JournalMove& move)
{
    std::string name = asidePrefix;
    name.reserve(name.size() + journal.id.size() + 3 + move.title.size());
    name += journal.id;
    name += '-';
    name += move.kind;
    name += '-';
    name += move.title;
    return name;
}

bool parseAsideName(const std::string& name, char& kind, std::string& title)
{
    const size_t prefix = std::strlen(asidePrefix);
    if (name.size() < prefix + idDigits + 3 || name.compare(0, prefix, asidePrefix) != 0 ||
        !isHex(name.substr(prefix, idDigits), idDigits) || name[prefix + idDigits] != '-' ||
        name[prefix + idDigits + 2] != '-')
        return false;
    kind = name[prefix + idDigits + 1];
    title = name.substr(prefix + idDigits + 3);
    std::string place;
    return placePath(kind, title, place);
}

bool isStagedName(const std::string& name)
{
    const size_t prefix = std::strlen(stagedPrefix);
    return name.size() > prefix + idDigits + 1 && name.compare(0, prefix, stagedPrefix) == 0 &&
           isHex(name.substr(prefix, idDigits), idDigits) && name[prefix + idDigits] == '-' &&
           name.find_first_not_of("0123456789", prefix + idDigits + 1) == std::string::npos;
}

std::string longestAsideName(const std::string& title)
{
    return asidePrefix + std::string(idDigits, '0') + "-W-" + title;
}

std::string journalText(const Journal& journal)
{
    std::string body;
    body.reserve(24 + 24 * journal.folders.size() + 128 * journal.moves.size());
    body += "id ";
    body += journal.id;
    body += '\n';
    for (const std::string& folder : journal.folders) {
        body += "folder ";
        addCounted(body, folder);
        body += '\n';
    }
    for (const JournalMove& move : journal.moves) {
        body += "move ";
        body += move.kind;
        body += ' ';
        body += static_cast<char>(move.how);
        body += ' ';
        addMark(body, move.earlier);
        body += ' ';
        addMark(body, move.made);
        body += ' ';
        addCounted(body, move.title);
        body += '\n';
    }
    const std::string sum = hex(bytesHash(body), 16);
    std::string text = header;
    text.reserve(text.size() + 48 + body.size());
    text += lengthAndSum(body.size(), sum);
    text += ' ';
    text += lengthCheck(body.size(), sum);
    text += '\n';
    text += body;
    return text;
}

JournalRead parseJournal(const std::string& text, Journal& journal)
{
    journal = Journal();
    const size_t headerSize = std::strlen(header);
    if (text.compare(0, std::strlen(earlierHeader), earlierHeader) == 0)
        return JournalRead::earlier;
    if (text.size() < headerSize)
        return std::string(header).compare(0, text.size(), text) == 0 ? JournalRead::cutShort : JournalRead::damaged;
    // The length line: the body's length and checksum, then a check of
    // those two, so that a changed length is not taken for a cut.
    const size_t lineEnd = text.find('\n', headerSize);
    if (text.compare(0, headerSize, header) != 0)
        return JournalRead::damaged;
    if (lineEnd == std::string::npos) {
        const std::string rest = text.substr(headerSize);
        return rest.size() <= 45 && rest.find_first_not_of("0123456789abcdef ") == std::string::npos
                   ? JournalRead::cutShort
                   : JournalRead::damaged;
    }
    Reader in{text, headerSize};
    std::uint64_t length = 0;
    std::string sum, check;
    if (!in.number(length) || !in.literal(" ") || !in.word(16, sum) || !isHex(sum, 16) || !in.literal(" ") ||
        !in.word(8, check) || !in.literal("\n") || check != lengthCheck(length, sum))
        return JournalRead::damaged;
    if (text.size() - in.at < length)
        return JournalRead::cutShort;
    if (text.size() - in.at > length)
        return JournalRead::damaged;
    const std::string body = text.substr(in.at);
    if (hex(bytesHash(body), 16) != sum || !parseBody(body, journal)) {
        journal = Journal();
        return JournalRead::damaged;
    }
    return JournalRead::whole;
}
