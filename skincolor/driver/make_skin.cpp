#include "driver/make_skin.h"

#include "driver/memory_streams.h"
#include "driver/skin_steps.h"
#include "driver/skin_texts.h"
#include "paint/message_window.h"
#include "paint/palette.h"

#include <algorithm>
#include <istream>
#include <ostream>

namespace {

std::string firstBytes(const char* bytes, std::size_t size, int wanted)
{
    return std::string(bytes, std::min(size, static_cast<std::size_t>(wanted)));
}

std::string& fileOf(SkinFiles& files, Output output)
{
    return files[static_cast<std::size_t>(output)];
}

// A bitmap: the template's head, then what `paint` appends.
template <typename Paint>
void makeBitmap(std::string& bytes, int size, const std::string& head, int headBytes, Paint paint)
{
    MemoryOutput buffer(bytes, static_cast<std::size_t>(size));
    std::ostream out(&buffer);
    MemoryInput headBuffer(head);
    std::istream from(&headBuffer);
    copyTemplateHead(from, out, headBytes);
    paint(out);
}

} // namespace

SkinTemplates takeTemplates(const char* messageBase, std::size_t messageBaseSize, const char* icons,
                            std::size_t iconsSize)
{
    return SkinTemplates{firstBytes(messageBase, messageBaseSize, messageHeaderCopy),
                         firstBytes(icons, iconsSize, iconStripSize)};
}

SkinFiles makeSkin(const SkinTemplates& templates, const SkinRequest& request)
{
    const Palette palette = makePalette(request.fore, request.back);
    SkinFiles files;

    makeBitmap(fileOf(files, Output::messageWindow), messageWindowSize, templates.messageHead,
               messageHeaderCopy, [&](std::ostream& out) { paintMessageWindow(out, palette); });
    makeBitmap(fileOf(files, Output::iconStrip), iconStripSize, templates.icons, iconsHeaderCopy,
               [&](std::ostream& out) { paintIconStrip(out, palette); });
    fileOf(files, Output::batchFile) = batchText(request.title);
    fileOf(files, Output::xmlFragment) = xmlText(request.title);

    MemoryOutput barBuffer(fileOf(files, Output::iconBar), iconStripSize);
    std::ostream bar(&barBuffer);
    MemoryInput stripBuffer(skinFile(files, Output::iconStrip));
    MemoryInput iconsBuffer(templates.icons);
    std::istream strip(&stripBuffer);
    std::istream icons(&iconsBuffer);
    composeIconBar(bar, strip, icons);
    barBuffer.finish();
    return files;
}
