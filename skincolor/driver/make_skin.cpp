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
    SkinFiles files;
    makeSkin(templates, request, files);
    return files;
}

void makeSkin(const SkinTemplates& templates, const SkinRequest& request, SkinFiles& files)
{
    const Palette palette = makePalette(request.fore, request.back);
    const std::string& head = templates.messageHead;
    const std::string& icons = templates.icons;
    makeMessageWindow(head.data(), head.size(), palette, fileOf(files, Output::messageWindow));
    makeIconStrip(icons.data(), icons.size(), palette, fileOf(files, Output::iconStrip));
    fileOf(files, Output::batchFile) = batchText(request.title);
    fileOf(files, Output::xmlFragment) = xmlText(request.title);
    makeIconBar(barInputOf(skinFile(files, Output::iconStrip)), barInputOf(icons), fileOf(files, Output::iconBar));
}
