// The in-memory generator, as the command line and the page run it, with
// templates of any length (none at all, short, cut inside a unit, longer
// than used) and any header bytes, and any channels and title. After every
// run:
//   - the three bitmaps have their fixed sizes, and their header regions hold
//     the template's bytes with zeros for what it lacks;
//   - the icon bar is what the mask's runs make, one by one, of the strip and
//     the icons template (the rule for inputs cut short included), and its
//     header is the strip's;
//   - with every channel in 0..255, no painted byte of the message window or
//     the strip is 10;
//   - the batch file and the XML fragment are the texts of the title.
// fuzz_generate_skin runs the dialog's file driver on files held in
// memory; this target runs the same painting without a file at all.
#include "fuzz/fuzz_support.h"
#include "fuzz/skin_inputs.h"
#include "driver/composite.h"
#include "driver/icon_mask.h"
#include "driver/make_skin.h"
#include "driver/skin_files.h"
#include "driver/skin_texts.h"

#include <string>

namespace {

// The icon bar as the mask's runs make it, each in turn.
std::string composedRunByRun(const std::string& strip, const std::string& icons)
{
    std::string bar(static_cast<size_t>(iconStripSize), '\0');
    unsigned char* start = reinterpret_cast<unsigned char*>(&bar[0]);
    Canvas out = canvasOver(start, bar.size());
    int unit = 0;
    for (const MaskRun& run : iconMaskRuns)
        unit += compositeRun(out, barInputOf(strip), barInputOf(icons), unit, run.backgroundCount, run.iconCount);
    bar.resize(bytesSince(out, start));
    return bar;
}

bool holdsTen(const std::string& bytes, size_t from)
{
    return bytes.find('\n', from) != std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    InputBytes in{data, size};
    const uint8_t flags = in.byte();
    const bool channelsAsText = flags & 1, smallChannels = flags & 2;
    const size_t messageBaseLength = in.word() % longestMessageBase;
    const size_t iconsLength = in.word() % longestTemplate;
    Rgb colors[2];
    for (Rgb& color : colors) {
        for (int* c : {&color.red, &color.green, &color.blue}) {
            *c = channel(in, channelsAsText);
            if (smallChannels)
                *c = static_cast<int>(static_cast<unsigned>(*c) % 256u);
        }
    }
    const std::string title = in.take(in.byte());
    const std::string messageBase = templateBytes(in, messageBaseLength, 700);
    const std::string icons = templateBytes(in, iconsLength, 100);

    const SkinTemplates templates = takeTemplates(messageBase.data(), messageBase.size(), icons.data(), icons.size());
    const SkinRequest request{title, colors[0], colors[1]};
    const SkinFiles files = makeSkin(templates, request);

    const std::string& window = skinFile(files, Output::messageWindow);
    const std::string& strip = skinFile(files, Output::iconStrip);
    const std::string& bar = skinFile(files, Output::iconBar);
    require(window.size() == static_cast<size_t>(messageWindowSize),
            "the message window is " + std::to_string(window.size()) + " bytes");
    require(strip.size() == static_cast<size_t>(iconStripSize), "the strip is " + std::to_string(strip.size()) + " bytes");
    require(bar.size() == static_cast<size_t>(iconStripSize), "the icon bar is " + std::to_string(bar.size()) + " bytes");
    require(window.compare(0, messageHeaderCopy, headerRegion(messageBase, messageHeaderCopy)) == 0,
            "the message window's header copy is not the template's, zero-filled");
    require(strip.compare(0, iconsHeaderCopy, headerRegion(icons, iconsHeaderCopy)) == 0,
            "the strip's header is not the icons template's, zero-filled");
    require(bar.compare(0, iconsHeaderCopy, strip, 0, iconsHeaderCopy) == 0, "the icon bar's header is not the strip's");
    require(bar == composedRunByRun(strip, templates.icons), "the icon bar is not what the mask's runs make");
    require(makeSkin(SkinTemplates(templates), request) == files,
            "the skin made from templates it takes differs from the one made from templates it reads");

    bool inRange = true;
    for (const Rgb& color : colors)
        for (int c : {color.red, color.green, color.blue})
            inRange = inRange && c >= 0 && c <= 255;
    if (inRange) {
        require(!holdsTen(window, messageHeaderCopy), "a painted byte of the message window is 10");
        require(!holdsTen(strip, iconsHeaderCopy), "a painted byte of the strip is 10");
    }

    require(skinFile(files, Output::batchFile) == batchText(title), "the batch file holds other text");
    require(skinFile(files, Output::xmlFragment) == xmlText(title), "the XML fragment holds other text");
    return 0;
}
