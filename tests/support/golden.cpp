/*
 * Reads the pinned tables and judges one output of a run against them. Each table goes from file
 * to lines to records, and the first unreadable line ends the reading with a problem text. A
 * comparison decides by byte count and SHA-256 alone; a kept copy of the output only adds the
 * place of the first difference to the report. Tables, kept copies and sample templates share one
 * path function, so one environment variable moves them together.
 */
#include "support/golden.h"

#include "driver/skin_files.h"
#include "support/sha256.h"
#include "support/templates.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#ifndef SKIN_SOURCE_DIR
#error "SKIN_SOURCE_DIR must name the source tree"
#endif

// goldenFileName compares against these spellings; required-background has no branch there and is
// served by its final return.
const char* const goldenOutputs[5] = {"message-window", "required-background", "icons", "bat", "xml"};

const char* const goldenChangeNote =
    "These bytes are pinned: a change must be deliberate. If it is, run tests/golden/regenerate.sh "
    "and say in the commit which outputs changed and why.";

namespace {

// Empty fields are kept, so "a||b" gives three fields; an empty line gives none.
std::vector<std::string> split(const std::string& line, char separator)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, separator))
        fields.push_back(field);
    // getline reports no field after a final separator: without this "a|b|" would give two fields
    // instead of three.
    if (!line.empty() && line.back() == separator)
        fields.push_back(std::string());
    return fields;
}

// Accepts only a text that is a number to its end and fits an int; `value` is untouched on
// failure.
bool readInt(const std::string& text, int& value)
{
    char* end = nullptr;
    const long long n = std::strtoll(text.c_str(), &end, 10);
    // Empty text needs its own test, since strtoll then stops at the terminator just as after a
    // good number. A number too large even for long long comes back as that type's limit, which
    // the range test refuses.
    if (text.empty() || *end != '\0' || n < -2147483648LL || n > 2147483647LL)
        return false;
    value = static_cast<int>(n);
    return true;
}

bool readRgb(const std::string& text, Rgb& color)
{
    const std::vector<std::string> channels = split(text, ',');
    return channels.size() == 3 && readInt(channels[0], color.red) && readInt(channels[1], color.green)
        && readInt(channels[2], color.blue);
}

// Six fields: name|fore|back|title|templates|yes or no, with a color written as 255,0,128. A title
// cannot contain the separator.
bool readCase(const std::string& line, GoldenCase& c)
{
    const std::vector<std::string> f = split(line, '|');
    if (f.size() != 6 || !readRgb(f[1], c.fore) || !readRgb(f[2], c.back))
        return false;
    c.name = f[0];
    c.title = f[3];
    c.templates = f[4];
    c.byCommandLine = f[5] == "yes";
    return (c.templates == "test" || c.templates == "sample" || c.templates == "none")
        && (f[5] == "yes" || f[5] == "no");
}

// White space separates the fields: case, output, then either "absent" and nothing more, or the
// size and the digest.
bool readDigest(const std::string& line, GoldenDigest& d)
{
    std::istringstream in(line);
    std::string size;
    if (!(in >> d.caseName >> d.output >> size))
        return false;
    d.present = size != "absent";
    d.size = 0;
    // Succeeds only if nothing follows: a digest after "absent" makes the line unreadable.
    if (!d.present)
        return !(in >> d.sha256);
    int n = 0;
    // 64 is the length of a SHA-256 in hex, two digits for each of its 32 bytes.
    if (!readInt(size, n) || n < 0 || !(in >> d.sha256) || d.sha256.size() != 64)
        return false;
    d.size = static_cast<std::size_t>(n);
    return true;
}

// The lines of a table that are neither blank nor comments.
bool readLines(const std::string& path, std::vector<std::string>& lines)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#')
            lines.push_back(line);
    return true;
}

// Unsigned, so that both halves are valid indexes: 195 gives 12 and 3, hence "0xc3".
std::string hexByte(unsigned char byte)
{
    static const char digits[] = "0123456789abcdef";
    return std::string("0x") + digits[byte >> 4] + digits[byte & 0xF];
}

} // namespace

// SKIN_TEST_SOURCE_DIR, when set, names a copy of the tree's pinned files
// and sample skin, for a user who cannot reach the tree itself.
std::string sourcePath(const std::string& relative)
{
    // A variable set to the empty text counts as unset.
    const char* copy = std::getenv("SKIN_TEST_SOURCE_DIR");
    return std::string(copy != nullptr && *copy != '\0' ? copy : SKIN_SOURCE_DIR) + "/" + relative;
}

namespace {

// Reads every line of a table into records; false, with the problem said,
// at the first line that is not one.
template <typename Record, typename Read>
bool readRecords(const std::vector<std::string>& lines, Read read, const char* table, std::vector<Record>& records,
                 std::string& problem)
{
    for (const std::string& line : lines) {
        Record record;
        if (!read(line, record)) {
            problem = std::string(table) + ": cannot read the line [" + line + "]";
            return false;
        }
        records.push_back(record);
    }
    return true;
}

} // namespace

// An empty `problem` means that both tables were read. Digests are parsed only once every case
// was.
GoldenTables readGoldenTables()
{
    GoldenTables tables;
    std::vector<std::string> caseLines, digestLines;
    const std::string casesPath = sourcePath("tests/golden/cases.txt");
    const std::string digestsPath = sourcePath("tests/golden/digests.txt");
    if (!readLines(casesPath, caseLines) || !readLines(digestsPath, digestLines))
        tables.problem = "cannot read " + casesPath + " or " + digestsPath;
    else if (readRecords(caseLines, readCase, "cases.txt", tables.cases, tables.problem))
        readRecords(digestLines, readDigest, "digests.txt", tables.digests, tables.problem);
    return tables;
}

std::string goldenFileName(const std::string& output, const std::string& title)
{
    if (output == "message-window")
        return messageWindowName(title);
    if (output == "icons")
        return iconBarName(title);
    if (output == "bat")
        return batchFileName(title);
    if (output == "xml")
        return xmlFileName(title);
    return iconStripName;
}

bool readKeptGolden(const std::string& caseName, const std::string& fileName, std::string& bytes)
{
    const std::string path = sourcePath("tests/golden/files/" + caseName + "/" + fileName);
    if (!fileExists(path))
        return false;
    bytes = readFile(path);
    return true;
}

// With "none" neither branch is taken and the folder gets no template.
void writeGoldenTemplates(const GoldenCase& c, const std::string& folder)
{
    if (c.templates == "test") {
        writeFile(folder + "/" + messageBaseName, messageBaseTemplate());
        writeFile(folder + "/" + iconsTemplateName, iconsTemplate());
    } else if (c.templates == "sample") {
        for (const char* name : {messageBaseName, iconsTemplateName})
            writeFile(folder + "/" + name, readFile(sourcePath(std::string("examples/sample-skin/") + name)));
    }
}

std::string compareWithGolden(const GoldenDigest& pinned, const std::string& fileName, bool written,
                              const std::string& actual)
{
    const std::string what = pinned.caseName + ": " + fileName;
    if (!pinned.present)
        return written ? what + " was written; it must not be" : std::string();
    if (!written)
        return what + " was not written";
    const std::string digest = sha256Hex(actual);
    if (actual.size() == pinned.size && digest == pinned.sha256)
        return std::string();

    std::ostringstream report;
    report << what << " has " << actual.size() << " bytes, sha256 " << digest << "; pinned: " << pinned.size
           << " bytes, sha256 " << pinned.sha256;
    std::string kept;
    if (readKeptGolden(pinned.caseName, fileName, kept)) {
        // For kept bytes "abc" and actual "abd" the loop stops at 2 and the report says 0x63
        // against 0x64; for actual "ab" it also stops at 2, and "the end" is what was got. If the
        // kept copy equals the output but the table disagrees, both sides read "the end".
        std::size_t at = 0;
        while (at < kept.size() && at < actual.size() && kept[at] == actual[at])
            ++at;
        report << "; first difference at byte offset " << at << ": expected "
               << (at < kept.size() ? hexByte(static_cast<unsigned char>(kept[at])) : std::string("the end"))
               << ", got "
               << (at < actual.size() ? hexByte(static_cast<unsigned char>(actual[at])) : std::string("the end"));
    }
    return report.str();
}
