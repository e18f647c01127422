/*
 * Builds bitmap bytes as a header padded to full size with a seeded pattern, and gives tests
 * binary file reads, writes and presence checks.
 */
#include "support/templates.h"

#include "driver/skin_files.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {

std::string withPattern(std::string header, int total, int seed)
{
    // Each byte depends on its absolute offset, header included: offset 54 with seed 1 gives (378
    // + 31) % 251 = 158. A header already at total is returned unchanged.
    for (size_t i = header.size(); i < static_cast<size_t>(total); ++i)
        header += static_cast<char>((i * 7u + static_cast<size_t>(seed) * 31u) % 251u);
    return header;
}

} // namespace

std::string messageBaseTemplate(int seed)
{
    return withPattern(bitmapHeader(messageWindowWidth, messageWindowHeight), messageWindowSize, seed);
}

std::string iconsTemplate(int seed, bool thirtyOneWide)
{
    return withPattern(bitmapHeader(thirtyOneWide ? iconPaddedWidth : iconUnitsPerRow, iconStripRows), iconStripSize,
                       seed);
}

std::string readFile(const std::string& path)
{
    // A file that cannot be opened yields an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

bool fileExists(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return in.is_open();
}

bool holdsNothing(const std::string& path)
{
    std::error_code error;
    // Looks at the link itself, not its target, so a link to an empty folder gives false, as does
    // a folder that cannot be read.
    const std::filesystem::file_type type = std::filesystem::symlink_status(path, error).type();
    if (type == std::filesystem::file_type::not_found)
        return true;
    return type == std::filesystem::file_type::directory && std::filesystem::is_empty(path, error) && !error;
}
