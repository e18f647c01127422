// One whole run of the generator in a scratch folder, with templates of any
// length (none at all, empty, short, cut inside a unit, longer than real)
// and any header bytes, earlier outputs of any size lying about, and any
// channels and title. After every run:
//   - the three bitmaps, when written, have their fixed sizes, and their
//     header regions hold the template's bytes with zeros for what it lacks;
//   - "required-background.bmp" is always written; the titled outputs are
//     written exactly when the title can name a file in the folder;
//   - the templates and an unrelated file are unchanged;
//   - nothing appears anywhere else: not in the folder's parent, not in a
//     sibling folder, not in the process's working directory.
#include "fuzz/fuzz_support.h"
#include "fuzz/skin_inputs.h"
#include "driver/generate_skin.h"
#include "driver/skin_files.h"
#include "driver/skin_texts.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <system_error>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const size_t longestName = 255; // one name in a Linux folder
const char unrelatedName[] = "other.bmp";
const char unrelatedBytes[] = "not a skin file";

// root/ holds the skin folder, a sibling folder and the working directory;
// nothing but the skin folder may ever change.
struct Scratch {
    fs::path root, skin, sibling, cwd;
};

const Scratch& scratch()
{
    static const Scratch folders = [] {
        const char* shm = "/dev/shm";
        std::error_code error;
        const fs::path base = fs::is_directory(shm, error) ? fs::path(shm) : fs::temp_directory_path();
        std::string pattern = (base / "skintools-fuzz-XXXXXX").string();
        require(mkdtemp(&pattern[0]) != nullptr, "cannot make a scratch folder");
        Scratch s{pattern, fs::path(pattern) / "skin", fs::path(pattern) / "sibling", fs::path(pattern) / "cwd"};
        fs::create_directory(s.skin);
        fs::create_directory(s.sibling);
        fs::create_directory(s.cwd);
        fs::current_path(s.cwd);
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(scratch().root, ignored);
        });
        return s;
    }();
    return folders;
}

// The whole file, in as few calls as can be: a run reads back up to eight.
std::string readAll(const fs::path& path)
{
    std::string bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat facts;
    if (fd < 0)
        return bytes;
    if (::fstat(fd, &facts) == 0) {
        bytes.resize(static_cast<size_t>(facts.st_size));
        size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, &bytes[got], bytes.size() - got);
            if (n <= 0)
                break;
            got += static_cast<size_t>(n);
        }
        bytes.resize(got);
    }
    ::close(fd);
    return bytes;
}

void writeAll(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Scratch& s = scratch();
    for (const auto& entry : fs::directory_iterator(s.skin)) {
        if (::unlink(entry.path().c_str()) != 0) // each a file, as a run leaves it
            fs::remove_all(entry.path());
    }

    InputBytes in{data, size};
    const uint8_t flags = in.byte();
    const bool hasMessageBase = flags & 1, hasIcons = flags & 2, earlierOutputs = flags & 4,
               channelsAsText = flags & 8;
    const size_t messageBaseLength = in.word() % longestTemplate;
    const size_t iconsLength = in.word() % 45000u;
    int channels[6];
    for (int& c : channels)
        c = channel(in, channelsAsText);
    const std::string title = in.take(in.byte());
    const std::string messageBase = hasMessageBase ? templateBytes(in, messageBaseLength, 700) : std::string();
    const std::string icons = hasIcons ? templateBytes(in, iconsLength, 100) : std::string();

    const std::string windowName = messageWindowName(title);
    const std::string barName = iconBarName(title);
    const std::string batchName = batchFileName(title), xmlName = xmlFileName(title);
    const std::string titled[] = {windowName, barName, batchName, xmlName};
    // A titled output is written when the title can name files and the name
    // fits a folder entry; each name on its own, as the system refuses each.
    const bool plain = isPlainFileNameComponent(title);
    auto writes = [&](const std::string& name) { return plain && name.size() <= longestName; };

    std::set<std::string> before;
    if (hasMessageBase)
        writeAll(s.skin / messageBaseName, messageBase);
    if (hasIcons)
        writeAll(s.skin / iconsTemplateName, icons);
    writeAll(s.skin / unrelatedName, unrelatedBytes);
    if (earlierOutputs) {
        const std::string stale = in.take(in.byte());
        writeAll(s.skin / iconStripName, stale);
        for (const std::string& name : titled) {
            if (writes(name))
                writeAll(s.skin / name, stale);
        }
    }
    before = namesIn(s.skin);

    generateSkinIn(s.skin.string(), channels[0], channels[1], channels[2], channels[3], channels[4],
                   channels[5], title);

    // Only the skin folder changed, and only by the run's own outputs.
    require(namesIn(s.root) == std::set<std::string>{"skin", "sibling", "cwd"}, "a file beside the skin folder");
    require(fs::is_empty(s.sibling), "a file in the sibling folder");
    require(fs::is_empty(s.cwd), "a file in the working directory");
    std::set<std::string> expected = before;
    expected.insert(iconStripName);
    for (const std::string& name : titled) {
        if (writes(name))
            expected.insert(name);
    }
    require(namesIn(s.skin) == expected, "the skin folder holds other files than the run's outputs");

    require(readAll(s.skin / unrelatedName) == unrelatedBytes, "an unrelated file changed");
    if (hasMessageBase)
        require(readAll(s.skin / messageBaseName) == messageBase, "message-base.bmp changed");
    if (hasIcons)
        require(readAll(s.skin / iconsTemplateName) == icons, "icons.bmp changed");

    const std::string strip = readAll(s.skin / iconStripName);
    require(strip.size() == static_cast<size_t>(iconStripSize), "required-background.bmp is " + std::to_string(strip.size()) + " bytes");
    require(strip.compare(0, iconsHeaderCopy, headerRegion(icons, iconsHeaderCopy)) == 0,
            "the strip's header is not the icons template's, zero-filled");

    if (writes(windowName)) {
        const std::string window = readAll(s.skin / windowName);
        require(window.size() == static_cast<size_t>(messageWindowSize), "the message window is " + std::to_string(window.size()) + " bytes");
        require(window.compare(0, messageHeaderCopy, headerRegion(messageBase, messageHeaderCopy)) == 0,
                "the message window's header copy is not the template's, zero-filled");
    }
    if (writes(barName)) {
        const std::string bar = readAll(s.skin / barName);
        require(bar.size() == static_cast<size_t>(iconStripSize), "the icon bar is " + std::to_string(bar.size()) + " bytes");
        require(bar.compare(0, iconsHeaderCopy, strip, 0, iconsHeaderCopy) == 0,
                "the icon bar's header is not the strip's");
    }
    if (writes(batchName))
        require(readAll(s.skin / batchName) == batchText(title), "the batch file holds other text");
    if (writes(xmlName))
        require(readAll(s.skin / xmlName) == xmlText(title), "the XML fragment holds other text");
    return 0;
}
