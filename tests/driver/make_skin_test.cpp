#include "driver/generate_skin.h"
#include "platform/file_system.h"
#include "driver/make_skin.h"
#include "support/temp_folder.h"
#include "support/templates.h"

#include <gtest/gtest.h>

namespace {

struct TemplateCase {
    const char* name;
    std::string messageBase; // as the file holds it; empty for a missing one
    std::string icons;
};

// Templates whole, cut short, missing and longer than what is used: made in
// memory, each skin is what the dialog's driver writes from the same files,
// from templates it takes (whose icon bytes may become the bar's) and from
// templates it only reads alike.
TEST(MakeSkin, GivesTheDriversBytesForWholeShortMissingAndLongTemplates)
{
    const std::string base = messageBaseTemplate(3);
    const std::string icons = iconsTemplate(4, true);
    const TemplateCase cases[] = {
        {"whole", base, icons},
        {"short", base.substr(0, 100), icons.substr(0, 1000)},
        {"headers only", base.substr(0, 54), icons.substr(0, 54)},
        {"cut inside a unit", base.substr(0, 669), icons.substr(0, 20117)},
        {"missing", "", ""},
        {"longer", base + std::string(5000, '\x7f'), icons + std::string(3000, '\x01')},
    };
    const SkinRequest request{"Blue & Gold", Rgb{40, 110, 220}, Rgb{240, 170, 30}};
    for (const TemplateCase& c : cases) {
        const SkinTemplates templates =
            takeTemplates(c.messageBase.data(), c.messageBase.size(), c.icons.data(), c.icons.size());
        const SkinFiles made = makeSkin(SkinTemplates(templates), request);
        const SkinFiles read = makeSkin(templates, request);
        TempFolder folder;
        if (!c.messageBase.empty())
            writeFile(folder.file(messageBaseName), c.messageBase);
        if (!c.icons.empty())
            writeFile(folder.file(iconsTemplateName), c.icons);
        generateSkinIn(systemFileSystem(), folder.path(), 40, 110, 220, 240, 170, 30, request.title);
        for (const OutputFile& file : outputFiles) {
            const std::string name = outputName(file.output, request.title);
            EXPECT_TRUE(skinFile(made, file.output) == readFile(folder.file(name))) << c.name << ": " << name;
            EXPECT_TRUE(skinFile(read, file.output) == skinFile(made, file.output)) << c.name << ": " << name;
            if (file.fixedSize != 0) {
                EXPECT_EQ(static_cast<size_t>(file.fixedSize), skinFile(made, file.output).size()) << c.name;
            }
        }
    }
}

// Made over the files of another skin (from other templates, colors and
// title), over files longer than any output and over empty ones, a skin is
// the one made afresh: nothing of what the files held is left.
TEST(MakeSkin, OverEarlierFilesGivesTheBytesMadeAfresh)
{
    const std::string base = messageBaseTemplate(3);
    const std::string icons = iconsTemplate(4, true);
    const SkinTemplates whole = takeTemplates(base.data(), base.size(), icons.data(), icons.size());
    const SkinTemplates cut = takeTemplates(base.data(), 300, icons.data(), 5000);
    const SkinRequest earlier{"An Earlier Skin Of A Longer Title", Rgb{10, 10, 10}, Rgb{255, 0, 7}};
    const SkinRequest request{"Blue & Gold", Rgb{40, 110, 220}, Rgb{240, 170, 30}};
    SkinFiles longer;
    for (std::string& file : longer)
        file.assign(200000, 'x');
    struct Case { const char* name; SkinFiles before; const SkinTemplates& templates; };
    const Case cases[] = {
        {"over another skin", makeSkin(cut, earlier), whole},
        {"over another skin, templates cut short", makeSkin(whole, earlier), cut},
        {"over longer files", longer, whole},
        {"over empty files", SkinFiles(), cut},
    };
    for (const Case& c : cases) {
        SkinFiles files = c.before;
        makeSkin(c.templates, request, files);
        const SkinFiles fresh = makeSkin(c.templates, request);
        for (const OutputFile& file : outputFiles)
            EXPECT_TRUE(skinFile(files, file.output) == skinFile(fresh, file.output)) << c.name << ": " << file.prefix;
    }
}

// Only what the painters use is kept of a template, however long it is.
TEST(MakeSkin, KeepsOnlyTheBytesItUses)
{
    const std::string base(100000, 'b');
    const std::string icons(50000, 'i');
    const SkinTemplates kept = takeTemplates(base.data(), base.size(), icons.data(), icons.size());
    EXPECT_EQ(static_cast<size_t>(messageHeaderCopy), kept.messageHead.size());
    EXPECT_EQ(static_cast<size_t>(iconStripSize), kept.icons.size());
}

} // namespace
