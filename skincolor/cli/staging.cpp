#include "cli/staging.h"

#include "checks/quoted.h"
#include "checks/template_check.h"
#include "cli/report.h"
#include "driver/folder_path.h"
#include "driver/skin_files.h"

#include <fstream>
#include <utility>

namespace {

const char stagingName[] = ".skincolor-staging";

typedef std::string (*TemplateCheck)(const std::string& head, std::uintmax_t fileSize);

struct TemplateRule {
    const char* name;
    std::uintmax_t copied; // what the generator reads of it
    TemplateCheck check;
};

const TemplateRule messageBaseRule = {messageBaseName, messageHeaderCopy, messageBaseProblem};
const TemplateRule iconsRule = {iconsTemplateName, iconStripSize, iconsProblem};

// Where a missing template was looked for, and how to give the right folder.
std::string notFoundIn(const std::string& skinFolder)
{
    const std::string where = skinFolder.empty() ? "the current folder " + quoted(currentFolder())
                                                 : "the folder " + quoted(skinFolder);
    return "not found in " + where + "; give the skin folder that holds the templates with --skin DIR";
}

// Reads what the generator will read of a template, and one byte more to
// tell a file that is too long. Empty, or why it cannot be read.
std::string readTemplate(const std::string& skinFolder, const std::string& path, const TemplateRule& rule,
                         std::string& bytes, std::uintmax_t& size)
{
    const EntryFacts facts = entryFacts(path, true);
    if (facts.kind == EntryKind::missing)
        return facts.error == FileError::notFound ? notFoundIn(skinFolder)
                                                  : "cannot be read (" + fileErrorText(facts.error) + ")";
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

// Reads and checks one template of the skin folder: bad input for an
// unusable one.
Outcome readCheckedTemplate(const std::string& skinFolder, const TemplateRule& rule, std::string& bytes)
{
    const std::string source = pathInFolder(skinFolder, rule.name);
    std::uintmax_t size = 0;
    std::string problem = readTemplate(skinFolder, source, rule, bytes, size);
    if (problem.empty())
        problem = rule.check(bytes, size);
    return problem.empty() ? fine() : failure(Fault::badInput, quoted(source), problem);
}

// Copies one template into the staging folder.
Outcome stageTemplate(const Staging& staging, const TemplateRule& rule, std::string& bytes)
{
    const Outcome read = readCheckedTemplate(staging.skinFolder, rule, bytes);
    if (!isFine(read))
        return read;
    std::ofstream copy(pathInFolder(staging.folder, rule.name), std::ios::binary | std::ios::trunc);
    copy.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    copy.close();
    if (!copy)
        return failure(Fault::outputFailed, quoted(pathInFolder(staging.skinFolder, rule.name)),
                       "could not be copied for this run (" + writeFailure(staging.folder, bytes.size()) + ")");
    return fine();
}

} // namespace

Staging::Staging(Staging&& other) noexcept
    : skinFolder(std::move(other.skinFolder)), folder(std::move(other.folder)), lock(std::move(other.lock)),
      messageHead(std::move(other.messageHead)), iconsHead(std::move(other.iconsHead)),
      made(std::exchange(other.made, false))
{
}

Staging& Staging::operator=(Staging&& other) noexcept
{
    if (this != &other) {
        if (made)
            removeFlatFolder(folder);
        skinFolder = std::move(other.skinFolder);
        folder = std::move(other.folder);
        lock = std::move(other.lock);
        messageHead = std::move(other.messageHead);
        iconsHead = std::move(other.iconsHead);
        made = std::exchange(other.made, false);
    }
    return *this;
}

// The folder goes first, while the lock (released after this) still keeps
// other runs out.
Staging::~Staging()
{
    if (made)
        removeFlatFolder(folder);
}

Outcome openStaging(const std::string& skinFolder, Staging& staging, std::ostream& err)
{
    staging.skinFolder = skinFolder;
    staging.folder = pathInFolder(skinFolder, stagingName);
    const std::string shownFolder = quoted(folderOrCurrent(skinFolder));
    FileError locked = lockFolder(skinFolder, false, staging.lock);
    if (locked == FileError::busy) {
        report(err, shownFolder + ": another run is writing skins there; waiting for it to finish");
        locked = lockFolder(skinFolder, true, staging.lock);
    }
    if (locked != FileError::none)
        return failure(Fault::outputFailed, shownFolder, "no skin can be written there (" + fileErrorText(locked) + ")");
    FileError made = makeHiddenFolder(staging.folder);
    if (made != FileError::none && entryFacts(staging.folder, false).kind != EntryKind::missing) {
        removeFlatFolder(staging.folder); // left by a run that was killed
        made = makeHiddenFolder(staging.folder);
    }
    if (made != FileError::none) {
        unlockFolder(staging.lock);
        return failure(Fault::outputFailed, shownFolder, "no skin can be written there (" + fileErrorText(made) + ")");
    }
    staging.made = true;
    return fine();
}

Outcome stageTemplates(Staging& staging)
{
    Outcome outcome = stageTemplate(staging, messageBaseRule, staging.messageHead);
    std::string icons;
    addOutcome(outcome, stageTemplate(staging, iconsRule, icons));
    staging.iconsHead = icons.substr(0, bitmapHeaderBytes);
    return outcome;
}

Outcome checkTemplates(const std::string& skinFolder)
{
    std::string bytes;
    Outcome outcome = readCheckedTemplate(skinFolder, messageBaseRule, bytes);
    addOutcome(outcome, readCheckedTemplate(skinFolder, iconsRule, bytes));
    return outcome;
}
