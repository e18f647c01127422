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
// file that is too long, with the file's size. Empty, or why it cannot be
// read.
std::string readTemplate(FileSystem& fs, const std::string& skinFolder, const std::string& path,
                         const TemplateRule& rule, std::string& bytes, std::uintmax_t& size)
{
    const FileError read = fs.readStart(path, static_cast<size_t>(rule.used) + 1, bytes, size);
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
    if (bytes.size() > static_cast<size_t>(rule.used))
        bytes.resize(static_cast<size_t>(rule.used));
    return std::string();
}

// Reads and checks one template of the skin folder: bad input for an
// unusable one.
Outcome readCheckedTemplate(FileSystem& fs, const std::string& skinFolder, const TemplateRule& rule,
                            std::string& bytes)
{
    const std::string source = pathInFolder(skinFolder, rule.name);
    std::uintmax_t size = 0;
    std::string problem = readTemplate(fs, skinFolder, source, rule, bytes, size);
    if (problem.empty())
        problem = rule.check(bytes, size).text;
    return problem.empty() ? fine() : failure(Fault::badInput, quoted(source), problem);
}

} // namespace

Outcome loadTemplates(FileSystem& fs, const std::string& skinFolder, SkinTemplates& templates)
{
    Outcome outcome = readCheckedTemplate(fs, skinFolder, messageBaseRule, templates.messageHead);
    addOutcome(outcome, readCheckedTemplate(fs, skinFolder, iconsRule, templates.icons));
    return outcome;
}
