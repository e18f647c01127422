#include "driver/generate_skin.h"

#include "platform/folder_path.h"
#include "driver/skin_files.h"
#include "driver/skin_steps.h"
#include "driver/take_bytes.h"
#include "driver/skin_texts.h"
#include "paint/palette.h"

#include <fstream>
#include <utility>

// Nothing here tests a stream: a file that fails to open leaves its stream
// failed, reads from it deliver nothing and writes to it are dropped, and
// every later step still runs.

namespace {

// A titled output whose title could leave the folder is never opened: its
// stream stays failed, exactly as for a name the system refuses.
void openForWriting(std::ofstream& file, const std::string& path, bool allowed)
{
    if (allowed)
        file.open(path, std::ios::binary | std::ios::trunc);
    else
        file.setstate(std::ios::failbit);
}

// A bitmap made in memory goes to its file in one write (dropped when the
// file did not open).
void writeAll(std::ofstream& file, const std::string& bytes)
{
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

void generateSkinIn(const std::string& folder,
                    int foreRed, int foreGreen, int foreBlue,
                    int backRed, int backGreen, int backBlue, std::string title)
{
    const bool titleAllowed = isPlainFileNameComponent(title);

    const Palette palette = makePalette(Rgb{foreRed, foreGreen, foreBlue},
                                        Rgb{backRed, backGreen, backBlue});

    // Message window.
    std::ofstream messageWindow;
    openForWriting(messageWindow, pathInFolder(folder, messageWindowName(title)), titleAllowed);
    std::ifstream messageBase(pathInFolder(folder, messageBaseName), std::ios::binary);
    {
        char head[messageHeaderCopy];
        const std::size_t headSize = takeBytes(messageBase, head, sizeof head);
        std::string bytes;
        makeMessageWindow(head, headSize, palette, bytes);
        writeAll(messageWindow, bytes);
    }

    // Background strip: seven tiles with a key color row between them.
    {
        std::ofstream strip;
        openForWriting(strip, pathInFolder(folder, iconStripName), true);
        std::ifstream icons(pathInFolder(folder, iconsTemplateName), std::ios::binary);
        char head[iconsHeaderCopy];
        const std::size_t headSize = takeBytes(icons, head, sizeof head);
        std::string bytes;
        makeIconStrip(head, headSize, palette, bytes);
        writeAll(strip, bytes);
        strip.close();
        icons.close();
    }

    // Batch file and XML fragment.
    std::ofstream xml;
    {
        const std::string batch = batchText(title);
        std::ofstream batchFile;
        openForWriting(batchFile, pathInFolder(folder, batchFileName(title)), titleAllowed);
        openForWriting(xml, pathInFolder(folder, xmlFileName(title)), titleAllowed);
        batchFile << batch;
        batchFile.close();
    }
    xml << xmlText(title);

    // Icon bar: the template's glyphs over the strip just written, as far
    // as each file can be read.
    std::ifstream background(pathInFolder(folder, iconStripName), std::ios::binary);
    std::ifstream icons(pathInFolder(folder, iconsTemplateName), std::ios::binary);
    std::ofstream iconBar;
    openForWriting(iconBar, pathInFolder(folder, iconBarName(title)), titleAllowed);
    {
        std::string stripBytes(static_cast<std::size_t>(iconStripSize), '\0');
        std::string iconBytes(static_cast<std::size_t>(iconStripSize), '\0');
        stripBytes.resize(takeBytes(background, &stripBytes[0], stripBytes.size()));
        iconBytes.resize(takeBytes(icons, &iconBytes[0], iconBytes.size()));
        std::string bytes;
        makeIconBar(barInputOf(stripBytes), barInputOf(iconBytes), bytes);
        writeAll(iconBar, bytes);
    }

    messageWindow.close();
    messageBase.close();
    iconBar.close();
    background.close();
    icons.close();
    // The XML fragment closes last, as the function returns.
}

void generateSkin(int foreRed, int foreGreen, int foreBlue,
                  int backRed, int backGreen, int backBlue, std::string title)
{
    generateSkinIn(std::string(), foreRed, foreGreen, foreBlue,
                   backRed, backGreen, backBlue, std::move(title));
}
