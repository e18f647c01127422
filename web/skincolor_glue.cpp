// The page's way into the core: plain C functions that the JS interface in
// create_skincolor.js calls. A template is handed over once, when it is
// chosen: only the bytes the painters use, with the file's size, checked
// with the command line's own checks and kept. Each generate call then checks
// the colors and the title as the command line does and makes the skin in
// memory from the kept templates; its five outputs stay here until the next
// call, for JS to copy out. A batch file is read whole, its skins made one
// at a time when asked for; and the facts of a skin's files (names, sizes,
// folders) go to the page from here, so that it types none of them.
#include "checks/batch_file.h"
#include "checks/color_argument.h"
#include "utils/quoted.h"
#include "checks/template_check.h"
#include "checks/title_check.h"
#include "driver/make_skin.h"
#include "driver/skin_files.h"
#include "paint/palette.h"
#include "sample_skin_templates.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The last answer, kept until the next call so that JS can read it.
std::string answer;

const char* reply(const std::string& text)
{
    answer = text;
    return answer.c_str();
}

void addLine(std::string& lines, const std::string& line)
{
    lines += line;
    lines += '\n';
}

// The problems as the command line words them after its name, one a line.
const char* replyLines(const Outcome& outcome)
{
    std::string lines;
    for (const std::string& line : messageLines(outcome))
        addLine(lines, line);
    return reply(lines);
}

// One template as the page chose it: what the painters use of it, and what
// the checks said of the file.
struct ChosenTemplate {
    std::string bytes;
    Outcome checked; // bad input about the template's name, or fine
};

// A template's rule (the command line's) and what was chosen for it.
struct TemplateSlot {
    const TemplateRule& rule;
    ChosenTemplate chosen;
};

TemplateSlot slots[] = {
    {messageBaseRule, {}},
    {iconsRule, {}},
};

ChosenTemplate chooseTemplate(const TemplateSlot& slot, const char* bytes, int count, double fileSize)
{
    ChosenTemplate chosen;
    chosen.bytes.assign(bytes, static_cast<size_t>(count < slot.rule.used ? count : slot.rule.used));
    const std::uintmax_t size = fileSize > 0 ? static_cast<std::uintmax_t>(fileSize) : 0;
    chosen.checked =
        asBadInput(quoted(slot.rule.name), slot.rule.check(chosen.bytes.substr(0, bitmapHeaderBytes), size));
    return chosen;
}

SkinFiles made;

// What the checks said of the chosen templates.
Outcome checkedTemplates()
{
    Outcome outcome = fine();
    for (const TemplateSlot& slot : slots)
        addOutcome(outcome, slot.chosen.checked);
    return outcome;
}

SkinFiles makeFromChosen(const SkinRequest& request)
{
    return makeSkin(SkinTemplates{slots[0].chosen.bytes, slots[1].chosen.bytes}, request);
}

// A pack's files as they go into a skin folder: the path inside it and the
// bytes.
struct PackFile {
    std::string path;
    std::string bytes;
};
std::vector<PackFile> packFiles;

// The last batch file read, whose skins are then made one at a time.
BatchFile pack;

// The folder of a skin folder that an output goes into, '/' after it
// (nothing for the skin folder itself).
std::string placeFolder(const OutputFile& output)
{
    return output.folder[0] == '\0' ? std::string() : output.folder + std::string("/");
}

// Adds the files a skin folder takes of `skin` to packFiles.
void addPackSkin(const SkinRequest& skin)
{
    const SkinFiles files = makeFromChosen(skin);
    for (const OutputFile& output : outputFiles) {
        if (output.placed)
            packFiles.push_back(PackFile{placedName(output.output, skin.title), skinFile(files, output.output)});
    }
}

// The problems of the batch file last read, as skincolor-cli finds them:
// the bad lines, or a file that names no skin, and only when the lines are
// fine the templates', each with its line number (0 for the whole file).
Outcome packProblems(std::vector<size_t>& lines)
{
    if (!isFine(pack.outcome)) {
        lines = pack.problemLines;
        return pack.outcome;
    }
    const Outcome templates = checkedTemplates();
    lines.assign(templates.problems.size(), 0);
    return templates;
}

std::string colorText(const Rgb& color)
{
    return std::to_string(color.red) + "," + std::to_string(color.green) + "," + std::to_string(color.blue);
}

// Appends a JSON string of `text`, which may hold any byte: control bytes
// escaped, the rest as it is.
void addJsonString(std::string& out, const std::string& text)
{
    out += '"';
    for (const char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            const char* digits = "0123456789abcdef";
            out += "\\u00";
            out += digits[u >> 4];
            out += digits[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

bool packIndexFits(int index)
{
    return index >= 0 && static_cast<size_t>(index) < packFiles.size();
}

} // namespace

extern "C" {

// Takes template `which` (0 the message base, 1 the icons): its first
// `count` bytes (at least the ones the painters use, when the file has
// them) and the file's whole size. A null `bytes` chooses the sample
// skin's. Returns what the checks found wrong, or nothing; generate reports
// it again until another file is chosen.
const char* skincolorChooseTemplate(int which, const char* bytes, int count, double fileSize)
{
    if (which < 0 || which > 1)
        return reply("no such template");
    TemplateSlot& slot = slots[which];
    if (bytes == nullptr) {
        const SampleTemplate& sample = sampleSkinTemplates[which];
        slot.chosen = chooseTemplate(slot, reinterpret_cast<const char*>(sample.bytes), sample.count, sample.fileSize);
    } else {
        slot.chosen = chooseTemplate(slot, bytes, count, fileSize);
    }
    return replyLines(slot.chosen.checked);
}

// Makes one skin from the chosen templates. `fore` and `back` are colors as
// the command line takes them; the title is `titleLength` bytes of UTF-8
// and may hold any byte. Returns the problems, one a line, as skincolor-cli
// words them after its name; the arguments are checked first and the
// templates only when those are fine, as there. The outputs are made only
// when the answer is empty.
const char* skincolorGenerate(const char* fore, const char* back, const char* title, int titleLength)
{
    made = SkinFiles();
    const std::string titleText(title, static_cast<size_t>(titleLength));
    const ColorArgument foreColor = parseColor(fore);
    const ColorArgument backColor = parseColor(back);
    Outcome checked = fine();
    const struct {
        const char* option;
        Problem problem;
    } arguments[] = {
        {"--fore", foreColor.problem}, {"--back", backColor.problem}, {"--title", titleProblem(titleText)}};
    for (const auto& argument : arguments)
        addOutcome(checked, asBadInput(argument.option, argument.problem));
    if (isFine(checked))
        checked = checkedTemplates();
    if (!isFine(checked))
        return replyLines(checked);

    made = makeFromChosen(SkinRequest{titleText, foreColor.color, backColor.color});
    return reply(std::string());
}

// A color as the page's fields give it, in the command line's form (R,G,B
// or #RRGGBB, `length` bytes, which may hold any byte), read as the command
// line reads --fore: JSON, {"color": "R,G,B"}, or {"problem": TEXT} with
// what the command line says after "--fore: ".
const char* skincolorReadColor(const char* text, int length)
{
    const ColorArgument color = parseColor(std::string(text, static_cast<size_t>(length)));
    std::string json;
    if (isFine(color.problem)) {
        json = "{\"color\":\"" + colorText(color.color) + "\"}";
    } else {
        json = "{\"problem\":";
        addJsonString(json, color.problem.text);
        json += "}";
    }
    return reply(json);
}

// A title as the page's field gives it (`titleLength` bytes of UTF-8, which
// may hold any byte), checked as the command line checks --title: what it
// says after "--title: ", or nothing for a title it takes.
const char* skincolorTitleProblem(const char* title, int titleLength)
{
    return reply(titleProblem(std::string(title, static_cast<size_t>(titleLength))).text);
}

// The outputs of the last skin made, in the order they are written: the
// name of output `index` for `title`, and its bytes.
const char* skincolorOutputName(const char* title, int titleLength, int index)
{
    if (index < 0 || index >= outputCount)
        return reply(std::string());
    return reply(outputName(outputFiles[index].output, std::string(title, static_cast<size_t>(titleLength))));
}
const char* skincolorOutputBytes(int index)
{
    return index < 0 || index >= outputCount ? nullptr : made[static_cast<size_t>(index)].data();
}
int skincolorOutputSize(int index)
{
    return index < 0 || index >= outputCount ? 0 : static_cast<int>(made[static_cast<size_t>(index)].size());
}

// Makes every skin of a batch file from the chosen templates: `text` is the
// file's `length` bytes, `name` its name for the messages. Returns the
// problems, one a line, as skincolor-cli words them after its name: the bad
// lines by number, or a file that names no skin, and only when the lines
// are fine the templates'. The files are made only when the answer is
// empty: for each skin in turn, those a skin folder takes, by their paths
// in it.
const char* skincolorGeneratePack(const char* name, const char* text, int length)
{
    packFiles.clear();
    pack = parseBatchFile(name, std::string(text, static_cast<size_t>(length)));
    std::vector<size_t> lines;
    const Outcome problems = packProblems(lines);
    if (!isFine(problems))
        return replyLines(problems);
    for (const SkinRequest& skin : pack.skins)
        addPackSkin(skin);
    return reply(std::string());
}

// Reads a batch file as skincolorGeneratePack does, making nothing yet:
// returns JSON, {"problems": [[LINE, MESSAGE], ...], "skins": [[LINE,
// TITLE, FORE, BACK], ...]}, a whole-file problem's line being 0 and the
// colors as R,G,B. The good skins are listed even when a line is bad, for
// a front end to show them; skincolorPackSkin then makes one.
const char* skincolorReadPack(const char* name, const char* text, int length)
{
    packFiles.clear();
    pack = parseBatchFile(name, std::string(text, static_cast<size_t>(length)));
    std::string json = "{\"problems\":[";
    std::vector<size_t> lines;
    const Outcome problems = packProblems(lines);
    for (size_t i = 0; i < problems.problems.size(); ++i) {
        json += (i ? ",[" : "[") + std::to_string(lines[i]) + ",";
        addJsonString(json, problemLine(problems.problems[i]));
        json += "]";
    }
    json += "],\"skins\":[";
    for (size_t i = 0; i < pack.skins.size(); ++i) {
        const SkinRequest& skin = pack.skins[i];
        json += (i ? ",[" : "[") + std::to_string(pack.skinLines[i]) + ",";
        addJsonString(json, skin.title);
        json += ",\"" + colorText(skin.fore) + "\",\"" + colorText(skin.back) + "\"]";
    }
    json += "]}";
    return reply(json);
}

// Makes skin `index` of the batch file last read into the pack's files
// (which then hold that skin's alone). Returns how many files, 0 for no
// such skin.
int skincolorPackSkin(int index)
{
    packFiles.clear();
    if (index < 0 || static_cast<size_t>(index) >= pack.skins.size())
        return 0;
    addPackSkin(pack.skins[static_cast<size_t>(index)]);
    return static_cast<int>(packFiles.size());
}

// The facts of a skin's files that the page works with, as JSON: the two
// templates' names and sizes, the outputs with their names and the folder
// of a skin folder each goes into (null for none), and the names of a skin
// folder's parts.
const char* skincolorFacts()
{
    std::string json = "{\"templates\":[";
    json += "{\"name\":\"" + std::string(messageBaseName) + "\",\"widths\":[" + std::to_string(messageWindowWidth) +
            "],\"height\":" + std::to_string(messageWindowHeight) + "},";
    json += "{\"name\":\"" + std::string(iconsTemplateName) + "\",\"widths\":[" + std::to_string(iconUnitsPerRow) +
            "," + std::to_string(iconPaddedWidth) + "],\"height\":" + std::to_string(iconStripRows) + "}],";
    json += "\"outputs\":[";
    const char* kinds[] = {"messageWindow", "iconStrip", "batchFile", "xmlFragment", "iconBar"};
    for (int i = 0; i < outputCount; ++i) {
        const OutputFile& file = outputFiles[i];
        json += i ? ",{" : "{";
        json += "\"kind\":\"" + std::string(kinds[i]) + "\",\"prefix\":";
        addJsonString(json, file.prefix);
        json += ",\"suffix\":";
        addJsonString(json, file.suffix);
        json += std::string(",\"titled\":") + (file.titled ? "true" : "false") + ",\"folder\":";
        if (!file.placed)
            json += "null";
        else
            addJsonString(json, placeFolder(file));
        json += "}";
    }
    json += "],\"imagesFolder\":\"" + std::string(imagesFolderName) + "\",\"colorsFolder\":\"" + colorsFolderName +
            "\",\"activeColors\":\"" + activeColorsName + "\",\"originalColors\":\"" + originalColorsName + "\"}";
    return reply(json);
}

// What the command line's checks say of a template (0 the message base, 1
// the icons) given as its first `count` bytes and its whole size: a phrase
// to follow the file's name, or nothing for a usable one. Nothing is
// chosen.
const char* skincolorTemplateProblem(int which, const char* bytes, int count, double fileSize)
{
    if (which < 0 || which > 1 || bytes == nullptr)
        return reply("no such template");
    const TemplateSlot& slot = slots[which];
    const std::string head(bytes, static_cast<size_t>(count < bitmapHeaderBytes ? count : bitmapHeaderBytes));
    return reply(slot.rule.check(head, fileSize > 0 ? static_cast<std::uintmax_t>(fileSize) : 0).text);
}

// The files of the last pack made: how many, and each one's path and bytes.
int skincolorPackFileCount()
{
    return static_cast<int>(packFiles.size());
}
const char* skincolorPackFilePath(int index)
{
    return reply(packIndexFits(index) ? packFiles[static_cast<size_t>(index)].path : std::string());
}
const char* skincolorPackFileBytes(int index)
{
    return packIndexFits(index) ? packFiles[static_cast<size_t>(index)].bytes.data() : nullptr;
}
int skincolorPackFileSize(int index)
{
    return packIndexFits(index) ? static_cast<int>(packFiles[static_cast<size_t>(index)].bytes.size()) : 0;
}

// The twelve colors of the palette, one a line as "ROLE R,G,B", or nothing
// when either color is not one.
const char* skincolorPalette(const char* fore, const char* back)
{
    const ColorArgument foreColor = parseColor(fore);
    const ColorArgument backColor = parseColor(back);
    if (!isFine(foreColor.problem) || !isFine(backColor.problem))
        return reply(std::string());
    const Palette p = makePalette(foreColor.color, backColor.color);
    const struct { const char* role; Rgb color; } roles[] = {
        {"black", p.black}, {"keyColor", p.keyColor}, {"fore", p.fore}, {"white", p.white},
        {"foreLight", p.foreLight}, {"foreDark", p.foreDark}, {"back", p.back},
        {"backLight", p.backLight}, {"backDark", p.backDark}, {"gray", p.gray},
        {"grayLight", p.grayLight}, {"grayDark", p.grayDark},
    };
    std::string lines;
    for (const auto& entry : roles)
        addLine(lines, std::string(entry.role) + " " + colorText(entry.color));
    return reply(lines);
}

} // extern "C"
