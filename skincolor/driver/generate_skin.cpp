#include "driver/generate_skin.h"

#include "platform/file_system.h"
#include "platform/folder_path.h"
#include "driver/skin_files.h"
#include "driver/skin_steps.h"
#include "driver/skin_texts.h"
#include "paint/palette.h"

#include <memory>
#include <utility>

// Nothing here tests a call: a file that fails to open reads as empty and
// takes no bytes, a read that fails ends its file there, a write that fails
// is lost, and every later step still runs. The calls come in the order
// the dialog has always made them, and the bytes reach the disk when they
// always did: each bitmap in one write as soon as it is made, each text as
// its file closes unless it is long (see textWrittenAtOnce).

namespace {

typedef std::unique_ptr<FileSink> Written;
typedef std::unique_ptr<ByteSource> Read;

// A titled output whose title could leave the folder is never opened, and
// so takes no bytes, exactly as a name the system refuses.
Written openOutput(FileSystem& fs, const std::string& folder, const std::string& name, bool allowed)
{
    FileError ignored = FileError::none;
    return allowed ? fs.openForWriting(pathInFolder(folder, name), ignored) : nullptr;
}

Read openInput(FileSystem& fs, const std::string& folder, const std::string& name)
{
    FileError ignored = FileError::none;
    return fs.openForReading(pathInFolder(folder, name), ignored);
}

// What the file holds up to `count` bytes (see readUpTo); none when it did
// not open.
std::string takeFrom(const Read& from, std::size_t count)
{
    return from != nullptr ? readUpTo(*from, count) : std::string();
}

void putInto(const Written& to, const std::string& bytes)
{
    if (to != nullptr)
        to->write(bytes.data(), bytes.size());
}

void closeOutput(Written& file)
{
    if (file != nullptr)
        file->close();
    file.reset();
}

// A text at least this long goes to its file as it is given; a shorter
// one waits until the file closes, as the buffered file streams the dialog
// was first built on held it.
const std::size_t textWrittenAtOnce = 1024;

} // namespace

void generateSkinIn(FileSystem& fs, const std::string& folder,
                    int foreRed, int foreGreen, int foreBlue,
                    int backRed, int backGreen, int backBlue, std::string title)
{
    const bool titleAllowed = isPlainFileNameComponent(title);

    const Palette palette = makePalette(Rgb{foreRed, foreGreen, foreBlue},
                                        Rgb{backRed, backGreen, backBlue});

    // Message window: its file opens before its template does.
    Written messageWindow = openOutput(fs, folder, messageWindowName(title), titleAllowed);
    Read messageBase = openInput(fs, folder, messageBaseName);
    {
        const std::string head = takeFrom(messageBase, messageHeaderCopy);
        std::string bytes;
        makeMessageWindow(head.data(), head.size(), palette, bytes);
        putInto(messageWindow, bytes);
    }

    // Background strip: seven tiles with a key color row between them.
    {
        Written strip = openOutput(fs, folder, iconStripName, true);
        Read icons = openInput(fs, folder, iconsTemplateName);
        const std::string head = takeFrom(icons, iconsHeaderCopy);
        std::string bytes;
        makeIconStrip(head.data(), head.size(), palette, bytes);
        putInto(strip, bytes);
        closeOutput(strip);
    }

    // Batch file and XML fragment: both open, then the batch file is
    // written and closed; the fragment closes last of all.
    Written xml;
    const std::string xmlBytes = xmlText(title);
    {
        const std::string batch = batchText(title);
        Written batchFile = openOutput(fs, folder, batchFileName(title), titleAllowed);
        xml = openOutput(fs, folder, xmlFileName(title), titleAllowed);
        putInto(batchFile, batch);
        closeOutput(batchFile);
    }
    const bool xmlAtOnce = xmlBytes.size() >= textWrittenAtOnce;
    if (xmlAtOnce)
        putInto(xml, xmlBytes);

    // Icon bar: the template's glyphs over the strip just written, as far
    // as each file can be read.
    Read background = openInput(fs, folder, iconStripName);
    Read icons = openInput(fs, folder, iconsTemplateName);
    Written iconBar = openOutput(fs, folder, iconBarName(title), titleAllowed);
    {
        const std::string stripBytes = takeFrom(background, static_cast<std::size_t>(iconStripSize));
        const std::string iconBytes = takeFrom(icons, static_cast<std::size_t>(iconStripSize));
        std::string bytes;
        makeIconBar(barInputOf(stripBytes), barInputOf(iconBytes), bytes);
        putInto(iconBar, bytes);
    }

    closeOutput(messageWindow);
    messageBase.reset();
    closeOutput(iconBar);
    background.reset();
    icons.reset();
    if (!xmlAtOnce)
        putInto(xml, xmlBytes);
    closeOutput(xml);
}

void generateSkin(int foreRed, int foreGreen, int foreBlue,
                  int backRed, int backGreen, int backBlue, std::string title)
{
    generateSkinIn(systemFileSystem(), std::string(), foreRed, foreGreen, foreBlue,
                   backRed, backGreen, backBlue, std::move(title));
}
