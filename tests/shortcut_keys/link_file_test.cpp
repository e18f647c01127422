#include "link_file.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

void put(std::string& out, std::uint32_t value, size_t size)
{
    for (size_t i = 0; i < size; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xFF);
}

void putCounted(std::string& out, const std::string& text)
{
    put(out, static_cast<std::uint32_t>(text.size()), 2);
    for (char c : text)
        put(out, static_cast<unsigned char>(c), 2);
}

// A link as the format lays it out: the header with its hot key, an ID
// list to be skipped, the link information with a local path, then the
// description, the working folder and the arguments as UTF-16.
std::string sampleLink()
{
    std::string link;
    put(link, 0x4C, 4);
    link += std::string("\x01\x14\x02\x00\x00\x00\x00\x00\xC0\x00\x00\x00\x00\x00\x00\x46", 16);
    put(link, 0x01 | 0x02 | 0x04 | 0x10 | 0x20 | 0x80, 4); // flags
    link += std::string(0x40 - link.size(), '\0');
    put(link, 0x0341, 2); // Ctrl+Shift+A
    link += std::string(0x4C - link.size(), '\0');
    put(link, 3, 2);
    link += "abc"; // the ID list
    const std::string path = "C:\\Tools\\Brelmo.exe";
    const std::uint32_t infoHeader = 0x1C;
    const std::uint32_t infoSize = infoHeader + static_cast<std::uint32_t>(path.size()) + 2;
    put(link, infoSize, 4);
    put(link, infoHeader, 4);
    put(link, 0x01, 4);                                            // volume and local path
    put(link, 0, 4);                                               // volume ID offset
    put(link, infoHeader, 4);                                      // local path offset
    put(link, 0, 4);                                               // network offset
    put(link, infoHeader + static_cast<std::uint32_t>(path.size()) + 1, 4); // suffix offset
    link += path + '\0' + '\0';
    putCounted(link, "Corvane: opens Edit Away Messages");
    putCounted(link, "C:\\Tools");
    putCounted(link, "away");
    return link;
}

TEST(LinkFile, ReadsTheHotKeyTargetAndStrings)
{
    const LinkFile link = readLinkFile(sampleLink());
    EXPECT_EQ("", link.problem);
    EXPECT_EQ(0x0341, link.hotkey);
    EXPECT_EQ("C:\\Tools\\Brelmo.exe", link.target);
    EXPECT_EQ("Corvane: opens Edit Away Messages", link.description);
    EXPECT_EQ("C:\\Tools", link.workingFolder);
    EXPECT_EQ("away", link.arguments);
}

TEST(LinkFile, RefusesBytesThatAreNoWholeLink)
{
    const std::string whole = sampleLink();
    EXPECT_EQ("no shell link header", readLinkFile("").problem);
    EXPECT_EQ("no shell link header", readLinkFile(std::string(0x4C, '\0')).problem);
    for (size_t cut : {size_t{0x4C}, size_t{0x60}, whole.size() - 1})
        EXPECT_EQ("cut short", readLinkFile(whole.substr(0, cut)).problem) << cut;
}

} // namespace
