// One whole run of the generator in a scratch folder, with templates of any
// length (none at all, empty, short, cut inside a unit, longer than the
// driver reads) and any header bytes, earlier outputs of any size lying
// about, and any channels and title. After every run:
//   - the three bitmaps, when written, have their fixed sizes, and their
//     header regions hold the template's bytes with zeros for what it lacks;
//   - "required-background.bmp" is always written; the titled outputs are
//     written exactly when the title can name a file in the folder;
//   - the templates and an unrelated file are unchanged;
//   - nothing appears anywhere else: not in the folder's parent, not in a
//     sibling folder, which is the process's working directory too.
// The harness itself makes as few system calls as it can (each file in one
// open by its name in the folder, one write or one status call and one
// read, each folder listed once), so that most of a run's time is the
// driver's.
#include "fuzz/fuzz_support.h"
#include "fuzz/skin_inputs.h"
#include "driver/generate_skin.h"
#include "driver/skin_files.h"
#include "driver/skin_texts.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const size_t longestName = 255; // one name in a Linux folder
const char unrelatedName[] = "other.bmp";
const char unrelatedBytes[] = "not a skin file";

// root/ holds the skin folder and a sibling folder, the working directory;
// nothing but the skin folder may ever change. The unrelated file is made
// once and stays.
struct Scratch {
    std::string root, skin, sibling;
    int skinFolder; // kept open: the harness names its files from it, and the system walks no path
};

bool writeAll(int folder, const std::string& name, const std::string& bytes)
{
    const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    size_t put = 0;
    while (put < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + put, bytes.size() - put);
        if (n <= 0)
            break;
        put += static_cast<size_t>(n);
    }
    return ::close(fd) == 0 && put == bytes.size();
}

// Made once and never destroyed: the handler that removes the folders at
// exit runs after the destructors of statics made later.
const Scratch& scratch()
{
    static const Scratch& folders = *[] {
        const char* shm = "/dev/shm";
        std::error_code error;
        const fs::path base = fs::is_directory(shm, error) ? fs::path(shm) : fs::temp_directory_path();
        std::string pattern = (base / "skintools-fuzz-XXXXXX").string();
        require(mkdtemp(&pattern[0]) != nullptr, "cannot make a scratch folder");
        Scratch* s = new Scratch{pattern, pattern + "/skin", pattern + "/sibling", -1};
        require(::mkdir(s->skin.c_str(), 0755) == 0 && ::mkdir(s->sibling.c_str(), 0755) == 0,
                "cannot make the scratch folders");
        s->skinFolder = ::open(s->skin.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        require(s->skinFolder >= 0, "cannot open the skin folder");
        require(writeAll(s->skinFolder, unrelatedName, unrelatedBytes), "cannot write the unrelated file");
        require(::chdir(s->sibling.c_str()) == 0, "cannot enter the sibling folder");
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(scratch().root, ignored);
        });
        return s;
    }();
    return folders;
}

// A file's first `most` bytes (all of a shorter one) and its size, in one
// open, one status call and one read: the checks look at the whole of a
// small file, only the header of a bitmap.
struct FileStart {
    size_t size; // 0 for a missing file
    std::string bytes;
};

FileStart readStart(int folder, const std::string& name, size_t most = SIZE_MAX)
{
    FileStart file{0, std::string()};
    const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return file;
    struct stat facts;
    if (::fstat(fd, &facts) == 0) {
        file.size = static_cast<size_t>(facts.st_size);
        file.bytes.resize(std::min(file.size, most));
        size_t got = 0;
        while (got < file.bytes.size()) {
            const ssize_t n = ::read(fd, &file.bytes[got], file.bytes.size() - got);
            if (n <= 0)
                break;
            got += static_cast<size_t>(n);
        }
        file.bytes.resize(got);
    }
    ::close(fd);
    return file;
}

std::string readAll(int folder, const std::string& name)
{
    return readStart(folder, name).bytes;
}

std::set<std::string> namesIn(const std::string& folder)
{
    std::set<std::string> names;
    DIR* listing = ::opendir(folder.c_str());
    require(listing != nullptr, "cannot list " + folder);
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.insert(name);
    }
    ::closedir(listing);
    return names;
}

// Unlinks the run's files, the unrelated one aside: the folder held just
// these when it was checked, so the next run finds it as the first did.
void clearSkinFolder(const Scratch& s, const std::set<std::string>& names)
{
    for (const std::string& name : names) {
        if (name != unrelatedName && ::unlinkat(s.skinFolder, name.c_str(), 0) != 0) {
            std::error_code ignored;
            fs::remove_all(s.skin + "/" + name, ignored);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Scratch& s = scratch();

    InputBytes in{data, size};
    const uint8_t flags = in.byte();
    const bool hasMessageBase = flags & 1, hasIcons = flags & 2, earlierOutputs = flags & 4,
               channelsAsText = flags & 8;
    const size_t messageBaseLength = in.word() % longestMessageBase;
    const size_t iconsLength = in.word() % longestTemplate;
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

    // What the folder holds before the run: the unrelated file and what is
    // written here.
    std::set<std::string> expected{unrelatedName};
    auto put = [&](const std::string& name, const std::string& bytes) {
        if (writeAll(s.skinFolder, name, bytes))
            expected.insert(name);
    };
    if (hasMessageBase)
        put(messageBaseName, messageBase);
    if (hasIcons)
        put(iconsTemplateName, icons);
    if (earlierOutputs) {
        const std::string stale = in.take(in.byte());
        put(iconStripName, stale);
        for (const std::string& name : titled) {
            if (writes(name))
                put(name, stale);
        }
    }

    generateSkinIn(s.skin, channels[0], channels[1], channels[2], channels[3], channels[4], channels[5], title);

    // Only the skin folder changed, and only by the run's own outputs.
    require(namesIn(s.root) == std::set<std::string>{"skin", "sibling"}, "a file beside the skin folder");
    require(namesIn(s.sibling).empty(), "a file in the sibling folder, the working directory");
    expected.insert(iconStripName);
    for (const std::string& name : titled) {
        if (writes(name))
            expected.insert(name);
    }
    require(namesIn(s.skin) == expected, "the skin folder holds other files than the run's outputs");

    require(readAll(s.skinFolder, unrelatedName) == unrelatedBytes, "an unrelated file changed");
    if (hasMessageBase)
        require(readAll(s.skinFolder, messageBaseName) == messageBase, "message-base.bmp changed");
    if (hasIcons)
        require(readAll(s.skinFolder, iconsTemplateName) == icons, "icons.bmp changed");

    const FileStart strip = readStart(s.skinFolder, iconStripName, iconsHeaderCopy);
    require(strip.size == static_cast<size_t>(iconStripSize), "required-background.bmp is " + std::to_string(strip.size) + " bytes");
    require(strip.bytes == headerRegion(icons, iconsHeaderCopy), "the strip's header is not the icons template's, zero-filled");

    if (writes(windowName)) {
        const FileStart window = readStart(s.skinFolder, windowName, messageHeaderCopy);
        require(window.size == static_cast<size_t>(messageWindowSize), "the message window is " + std::to_string(window.size) + " bytes");
        require(window.bytes == headerRegion(messageBase, messageHeaderCopy),
                "the message window's header copy is not the template's, zero-filled");
    }
    if (writes(barName)) {
        const FileStart bar = readStart(s.skinFolder, barName, iconsHeaderCopy);
        require(bar.size == static_cast<size_t>(iconStripSize), "the icon bar is " + std::to_string(bar.size) + " bytes");
        require(bar.bytes == strip.bytes, "the icon bar's header is not the strip's");
    }
    if (writes(batchName))
        require(readAll(s.skinFolder, batchName) == batchText(title), "the batch file holds other text");
    if (writes(xmlName))
        require(readAll(s.skinFolder, xmlName) == xmlText(title), "the XML fragment holds other text");
    clearSkinFolder(s, expected);
    return 0;
}
