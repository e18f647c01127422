#include "cli/staging.h"

#include "checks/quoted.h"
#include "cli/report.h"
#include "checks/template_check.h"
#include "driver/folder_path.h"
#include "driver/skin_files.h"

#include <fstream>

namespace {

const char stagingName[] = ".skincolor-staging";
const char notFound[] = "not found";

typedef std::string (*TemplateCheck)(const std::string& head, std::uintmax_t fileSize);

struct TemplateRule {
    const char* name;
    std::uintmax_t copied; // what the generator reads of it
    TemplateCheck check;
};

const TemplateRule messageBaseRule = {messageBaseName, messageHeaderCopy, messageBaseProblem};
const TemplateRule iconsRule = {iconsTemplateName, iconStripSize, iconsProblem};

// Reads what the generator will read of a template, and one byte more to
// tell a file that is too long. Empty, or why it cannot be read.
std::string readTemplate(const std::string& path, const TemplateRule& rule, std::string& bytes,
                         std::uintmax_t& size)
{
    const EntryFacts facts = entryFacts(path, true);
    if (facts.kind == EntryKind::missing)
        return facts.error == FileError::notFound ? notFound : "cannot be read (" + fileErrorText(facts.error) + ")";
    if (facts.kind != EntryKind::file)
        return "is not a file";
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return "cannot be read";
    bytes.resize(static_cast<size_t>(rule.copied) + 1);
    file.read(&bytes[0], static_cast<std::streamsize>(bytes.size()));
    if (file.bad())
        return "cannot be read";
    bytes.resize(static_cast<size_t>(file.gcount()));
    // Within what was read the count is the size; past it the size the
    // status call gave, which is more.
    size = bytes.size() <= rule.copied ? bytes.size() : std::max<std::uintmax_t>(facts.size, bytes.size());
    if (bytes.size() > rule.copied)
        bytes.resize(static_cast<size_t>(rule.copied));
    return std::string();
}

// The reason a file could not be written in the folder, as far as it can be
// told afterwards: standard streams do not say.
std::string writeFailure(const std::string& folder, std::uintmax_t bytes)
{
    return fileErrorText(availableBytes(folder) < bytes ? FileError::noSpace : FileError::other);
}

// Reads and checks one template of the skin folder. False, with the
// problem on `err`, for an unusable template.
bool readCheckedTemplate(const std::string& skinFolder, const TemplateRule& rule, std::string& bytes,
                         std::ostream& err)
{
    const std::string source = pathInFolder(skinFolder, rule.name);
    std::uintmax_t size = 0;
    std::string problem = readTemplate(source, rule, bytes, size);
    if (problem == notFound) {
        const std::string where = skinFolder.empty() ? "the current folder " + quoted(currentFolder())
                                                     : "the folder " + quoted(skinFolder);
        problem += " in " + where + "; give the skin folder that holds the templates with --skin DIR";
    } else if (problem.empty()) {
        problem = rule.check(bytes, size);
    }
    if (!problem.empty()) {
        report(err, quoted(source) + ": " + problem);
        return false;
    }
    return true;
}

// Copies one template into the staging folder. `bad` is set for an
// unusable template.
bool stageTemplate(const Staging& staging, const TemplateRule& rule, std::string& bytes, bool& bad,
                   std::ostream& err)
{
    if (!readCheckedTemplate(staging.skinFolder, rule, bytes, err)) {
        bad = true;
        return false;
    }
    std::ofstream copy(pathInFolder(staging.folder, rule.name), std::ios::binary | std::ios::trunc);
    copy.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    copy.close();
    if (!copy) {
        report(err, quoted(pathInFolder(staging.skinFolder, rule.name)) + ": could not be copied for this run (" +
                        writeFailure(staging.folder, bytes.size()) + ")");
        return false;
    }
    return true;
}

} // namespace

bool openStaging(const std::string& skinFolder, Staging& staging, std::ostream& err)
{
    staging.skinFolder = skinFolder;
    staging.folder = pathInFolder(skinFolder, stagingName);
    staging.lock.handle = -1;
    const std::string shownFolder = quoted(folderOrCurrent(skinFolder));
    FileError locked = lockFolder(skinFolder, false, staging.lock);
    if (locked == FileError::busy) {
        report(err, shownFolder + ": another run is writing skins there; waiting for it to finish");
        locked = lockFolder(skinFolder, true, staging.lock);
    }
    if (locked != FileError::none) {
        report(err, shownFolder + ": no skin can be written there (" + fileErrorText(locked) + ")");
        return false;
    }
    FileError made = makeHiddenFolder(staging.folder);
    if (made != FileError::none && entryFacts(staging.folder, false).kind != EntryKind::missing) {
        removeFlatFolder(staging.folder); // left by a run that was killed
        made = makeHiddenFolder(staging.folder);
    }
    if (made != FileError::none) {
        report(err, shownFolder + ": no skin can be written there (" + fileErrorText(made) + ")");
        unlockFolder(staging.lock);
        return false;
    }
    return true;
}

bool stageTemplates(Staging& staging, bool& bad, std::ostream& err)
{
    bad = false;
    const bool messageBase = stageTemplate(staging, messageBaseRule, staging.messageHead, bad, err);
    std::string icons;
    const bool iconsStaged = stageTemplate(staging, iconsRule, icons, bad, err);
    staging.iconsHead = icons.substr(0, bitmapHeaderBytes);
    return messageBase && iconsStaged;
}

bool checkTemplates(const std::string& skinFolder, std::ostream& err)
{
    std::string bytes;
    const bool messageBase = readCheckedTemplate(skinFolder, messageBaseRule, bytes, err);
    return readCheckedTemplate(skinFolder, iconsRule, bytes, err) && messageBase;
}

void closeStaging(Staging& staging)
{
    removeFlatFolder(staging.folder);
    unlockFolder(staging.lock);
}
