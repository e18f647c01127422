// One whole run of the generator in a skin folder held in memory, with
// templates of any length (none at all, empty, short, cut inside a unit,
// longer than the driver reads) and any header bytes, earlier outputs of any
// size lying about, and any channels and title. After every run:
//   - the three bitmaps, when written, have their fixed sizes, and their
//     header regions hold the template's bytes with zeros for what it lacks;
//   - "required-background.bmp" is always written; the titled outputs are
//     written exactly when the title can name a file in the folder;
//   - the templates and an unrelated file are unchanged;
//   - nothing appears anywhere else: every file is a name in the skin
//     folder.
// The files are the driver's own calls' in memory, so that a run's time is
// the driver's and none of it the system's.
#include "fuzz/fuzz_support.h"
#include "fuzz/skin_inputs.h"
#include "driver/generate_skin.h"
#include "driver/skin_files.h"
#include "driver/skin_texts.h"
#include "platform/folder_path.h"
#include "tests/support/memory_file_system.h"

#include <cstdint>
#include <set>
#include <string>

namespace {

const char skinFolder[] = "skin";
const char unrelatedName[] = "other.bmp";
const char unrelatedBytes[] = "not a skin file";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MemoryFileSystem fs;
    const auto in = [](const std::string& name) { return pathInFolder(skinFolder, name); };
    const auto file = [&](const std::string& name) {
        const auto found = fs.files.find(in(name));
        return found == fs.files.end() ? std::string() : found->second;
    };

    InputBytes input{data, size};
    const uint8_t flags = input.byte();
    const bool hasMessageBase = flags & 1, hasIcons = flags & 2, earlierOutputs = flags & 4,
               channelsAsText = flags & 8;
    const size_t messageBaseLength = input.word() % longestMessageBase;
    const size_t iconsLength = input.word() % longestTemplate;
    int channels[6];
    for (int& c : channels)
        c = channel(input, channelsAsText);
    const std::string title = input.take(input.byte());
    const std::string messageBase = hasMessageBase ? templateBytes(input, messageBaseLength, 700) : std::string();
    const std::string icons = hasIcons ? templateBytes(input, iconsLength, 100) : std::string();

    const std::string windowName = messageWindowName(title);
    const std::string barName = iconBarName(title);
    const std::string batchName = batchFileName(title), xmlName = xmlFileName(title);
    const std::string titled[] = {windowName, barName, batchName, xmlName};
    // A titled output is written when the title can name files and the name
    // fits a folder entry; each name on its own, as the system refuses each.
    const bool plain = isPlainFileNameComponent(title);
    auto writes = [&](const std::string& name) { return plain && name.size() <= fs.longestName; };

    // What the folder holds before the run: the unrelated file and what is
    // written here.
    std::set<std::string> expected{unrelatedName};
    fs.files[in(unrelatedName)] = unrelatedBytes;
    auto put = [&](const std::string& name, const std::string& bytes) {
        if (fs.writeFile(in(name), bytes) == FileError::none)
            expected.insert(name);
    };
    if (hasMessageBase)
        put(messageBaseName, messageBase);
    if (hasIcons)
        put(iconsTemplateName, icons);
    if (earlierOutputs) {
        const std::string stale = input.take(input.byte());
        put(iconStripName, stale);
        for (const std::string& name : titled) {
            if (writes(name))
                put(name, stale);
        }
    }

    generateSkinIn(fs, skinFolder, channels[0], channels[1], channels[2], channels[3], channels[4], channels[5], title);

    // Only the skin folder changed, and only by the run's own outputs.
    expected.insert(iconStripName);
    for (const std::string& name : titled) {
        if (writes(name))
            expected.insert(name);
    }
    std::set<std::string> found;
    for (const auto& written : fs.files)
        found.insert(written.first);
    std::set<std::string> expectedPaths;
    for (const std::string& name : expected)
        expectedPaths.insert(in(name));
    require(found == expectedPaths, "files other than the run's outputs, or outside the skin folder");

    require(file(unrelatedName) == unrelatedBytes, "an unrelated file changed");
    if (hasMessageBase)
        require(file(messageBaseName) == messageBase, "message-base.bmp changed");
    if (hasIcons)
        require(file(iconsTemplateName) == icons, "icons.bmp changed");

    const std::string strip = file(iconStripName);
    require(strip.size() == static_cast<size_t>(iconStripSize), "required-background.bmp is " + std::to_string(strip.size()) + " bytes");
    require(strip.substr(0, iconsHeaderCopy) == headerRegion(icons, iconsHeaderCopy), "the strip's header is not the icons template's, zero-filled");

    if (writes(windowName)) {
        const std::string window = file(windowName);
        require(window.size() == static_cast<size_t>(messageWindowSize), "the message window is " + std::to_string(window.size()) + " bytes");
        require(window.substr(0, messageHeaderCopy) == headerRegion(messageBase, messageHeaderCopy),
                "the message window's header copy is not the template's, zero-filled");
    }
    if (writes(barName)) {
        const std::string bar = file(barName);
        require(bar.size() == static_cast<size_t>(iconStripSize), "the icon bar is " + std::to_string(bar.size()) + " bytes");
        require(bar.compare(0, iconsHeaderCopy, strip, 0, iconsHeaderCopy) == 0, "the icon bar's header is not the strip's");
    }
    if (writes(batchName))
        require(file(batchName) == batchText(title), "the batch file holds other text");
    if (writes(xmlName))
        require(file(xmlName) == xmlText(title), "the XML fragment holds other text");
    return 0;
}
