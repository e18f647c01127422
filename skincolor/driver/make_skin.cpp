/*
 * Makes a skin's five outputs in memory, as strings indexed by Output. The message window, the
 * strip and the two texts come first; the icon bar reads the finished strip, so it must come last.
 * The overloads differ in where the bar's bytes stand: composed in a string of its own, or laid
 * over the icon template's own bytes once these are moved into the result.
 */
#include "driver/make_skin.h"

#include "driver/skin_steps.h"
#include "driver/skin_texts.h"
#include "paint/palette.h"

#include <algorithm>
#include <utility>

namespace {

std::string firstBytes(const char* bytes, std::size_t size, int wanted)
{
    // With 670 wanted, a file of 65,106 bytes gives its first 670, and one of 100 bytes gives all
    // 100.
    return std::string(bytes, std::min(size, static_cast<std::size_t>(wanted)));
}

std::string& fileOf(SkinFiles& files, Output output)
{
    return files[static_cast<std::size_t>(output)];
}

// Every output but the icon bar, from the message window's header copy and
// the icon template's bytes.
void makeAllButTheBar(const std::string& messageHead, const std::string& icons, const SkinRequest& request,
                      SkinFiles& files)
{
    const Palette palette = makePalette(request.fore, request.back);
    makeMessageWindow(messageHead.data(), messageHead.size(), palette, fileOf(files, Output::messageWindow));
    makeIconStrip(icons.data(), icons.size(), palette, fileOf(files, Output::iconStrip));
    fileOf(files, Output::batchFile) = batchText(request.title);
    fileOf(files, Output::xmlFragment) = xmlText(request.title);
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

SkinFiles makeSkin(SkinTemplates&& templates, const SkinRequest& request)
{
    SkinFiles files;
    if (templates.icons.size() < static_cast<std::size_t>(iconStripSize)) {
        makeSkin(templates, request, files); // the mask's rules for a template cut short
        return files;
    }
    std::string& bar = fileOf(files, Output::iconBar);
    bar = std::move(templates.icons);
    // At least 20,118 bytes are here after the check above, so this only cuts a surplus and never
    // adds zeros.
    bar.resize(static_cast<std::size_t>(iconStripSize));
    // The bar still holds the untouched template here, and the strip takes its header from it.
    makeAllButTheBar(templates.messageHead, bar, request, files);
    makeIconBarOverIcons(barInputOf(skinFile(files, Output::iconStrip)), bar);
    return files;
}

void makeSkin(const SkinTemplates& templates, const SkinRequest& request, SkinFiles& files)
{
    makeAllButTheBar(templates.messageHead, templates.icons, request, files);
    makeIconBar(barInputOf(skinFile(files, Output::iconStrip)), barInputOf(templates.icons),
                fileOf(files, Output::iconBar));
}
