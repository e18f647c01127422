#include "driver/make_skin.h"

#include "driver/skin_steps.h"
#include "driver/skin_texts.h"
#include "paint/palette.h"

#include <algorithm>

namespace {

std::string firstBytes(const char* bytes, std::size_t size, int wanted)
{
    return std::string(bytes, std::min(size, static_cast<std::size_t>(wanted)));
}

std::string& fileOf(SkinFiles& files, Output output)
{
    return files[static_cast<std::size_t>(output)];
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
    const std::string& head = templates.messageHead;
    const std::string& icons = templates.icons;
    SkinFiles files;
    fileOf(files, Output::messageWindow) = makeMessageWindow(head.data(), head.size(), palette);
    fileOf(files, Output::iconStrip) = makeIconStrip(icons.data(), icons.size(), palette);
    fileOf(files, Output::batchFile) = batchText(request.title);
    fileOf(files, Output::xmlFragment) = xmlText(request.title);
    fileOf(files, Output::iconBar) = makeIconBar(barInputOf(skinFile(files, Output::iconStrip)), barInputOf(icons));
    return files;
}
