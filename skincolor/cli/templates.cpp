#include "cli/templates.h"

#include "utils/quoted.h"
#include "checks/template_check.h"
#include "cli/report.h"
#include "platform/folder_path.h"
#include "driver/skin_files.h"


namespace {

// Where a missing template was looked for, and how to give the right folder.
std::string notFoundIn(FileSystem& fs, const std::string& skinFolder)
{
    const std::string where = skinFolder.empty() ? "the current folder " + quoted(fs.currentFolder())
                                                 : "the folder " + quoted(skinFolder);
    return "not found in " + where + "; give the skin folder that holds the templates with --skin DIR";
}

// Reads what the painters use of a template, and one byte more to tell a
// file that is too long, and which file it is (its size too), all from one
// open. Empty, or why it cannot be read.
std::string readTemplate(FileSystem& fs, const std::string& skinFolder, const TemplateRule& rule, std::string& bytes,
                         TemplateFile& file)
{
    const std::string& path = file.path;
    const FileError read = fs.readIdentified(path, static_cast<size_t>(rule.used) + 1, bytes, file.identity);
    if (read == FileError::notFound)
        return notFoundIn(fs, skinFolder);
    if (read == FileError::notAFile)
        return "is not a file";
    if (read != FileError::none) {
        const EntryFacts facts = fs.entryFacts(path, true); // Windows opens no folder to say so
        if (facts.kind == EntryKind::folder || facts.kind == EntryKind::other)
            return "is not a file";
        return "cannot be read (" + fileErrorText(read) + ")";
    }
    file.known = true;
    if (bytes.size() > static_cast<size_t>(rule.used))
        bytes.resize(static_cast<size_t>(rule.used));
    return std::string();
}

// Reads and checks one template of the skin folder: bad input for an
// unusable one.
Outcome readCheckedTemplate(FileSystem& fs, const std::string& skinFolder, const TemplateRule& rule,
                            std::string& bytes, TemplateFile& file)
{
    file.path = pathInFolder(skinFolder, rule.name);
    std::string problem = readTemplate(fs, skinFolder, rule, bytes, file);
    if (problem.empty())
        problem = rule.check(bytes, file.identity.size).text;
    return problem.empty() ? fine() : failure(Fault::badInput, quoted(file.path), problem);
}

} // namespace

Outcome loadTemplates(FileSystem& fs, const std::string& skinFolder, SkinTemplates& templates, TemplateFiles& files)
{
    Outcome outcome = readCheckedTemplate(fs, skinFolder, messageBaseRule, templates.messageHead, files[0]);
    addOutcome(outcome, readCheckedTemplate(fs, skinFolder, iconsRule, templates.icons, files[1]));
    return outcome;
}
