#include "cli/run_cli.h"

#include "cli/arguments.h"
#include "cli/batch_file.h"
#include "checks/expected_outputs.h"
#include "platform/file_system.h"
#include "cli/help_text.h"
#include "cli/install.h"
#include "cli/output_checks.h"
#include "checks/quoted.h"
#include "cli/report.h"
#include "cli/skin_writer.h"
#include "cli/staging.h"
#include "driver/folder_path.h"

#include <fstream>

namespace {

// Takes whatever is put out and keeps none of it (for --quiet).
class Discard : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

// The skins of a batch read whole, or its problems on `err`.
bool checkedBatch(const BatchFile& batch, const std::string& path, std::vector<SkinRequest>& skins,
                  std::ostream& err)
{
    const std::string shown = shownBatchName(path);
    if (batch.readError) {
        report(err, shown + ": cannot be read");
        return false;
    }
    for (const std::string& problem : batch.problems)
        report(err, problem);
    if (batch.problems.empty() && batch.skins.empty())
        report(err, shown + ": names no skin");
    skins = batch.skins;
    return batch.problems.empty() && !batch.skins.empty();
}

// The batch file, checked line by line; false when it cannot be used.
bool readBatch(const std::string& path, std::istream& in, std::vector<SkinRequest>& skins, std::ostream& err)
{
    if (path == "-")
        return checkedBatch(readBatchFile(path, in), path, skins, err);
    const EntryFacts facts = entryFacts(path, true);
    if (facts.kind == EntryKind::missing) {
        report(err, quoted(path) + (facts.error == FileError::notFound ? ": not found" : ": cannot be read"));
        return false;
    }
    if (facts.kind != EntryKind::file) {
        report(err, quoted(path) + ": is not a file");
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        report(err, quoted(path) + ": cannot be read");
        return false;
    }
    return checkedBatch(readBatchFile(path, file), path, skins, err);
}

// The skins to write and a skin folder that can be looked into.
bool collectSkins(const CliArguments& arguments, std::istream& in, std::vector<SkinRequest>& skins,
                  std::ostream& err)
{
    bool usable = true;
    if (arguments.action == CliAction::generate)
        skins.push_back(arguments.skin);
    else
        usable = readBatch(arguments.batchFile, in, skins, err);

    const std::string& folder = arguments.skinFolder;
    if (folder.empty())
        return usable;
    const EntryFacts facts = entryFacts(folder, true);
    if (facts.kind != EntryKind::folder) {
        report(err, "--skin: " + quoted(folder) +
                        (facts.kind == EntryKind::missing && facts.error != FileError::notFound ? " cannot be read"
                                                                                                  : " is not a folder"));
        return false;
    }
    if (!folderIsReadable(folder)) {
        report(err, "--skin: " + quoted(folder) + " cannot be read");
        return false;
    }
    return usable;
}

// The skins, the skin folder and the Corvane skin folder to install into.
bool collectFolders(const CliArguments& arguments, std::istream& in, std::vector<SkinRequest>& skins,
                    std::ostream& err)
{
    if (!collectSkins(arguments, in, skins, err))
        return false;
    return arguments.installFolder.empty() || checkInstallFolder(arguments.skinFolder, arguments.installFolder, err);
}

// Whether folder `a` comes before folder `b` in the order in which runs
// lock folders: by device and index, the same for every name of a folder.
bool locksFirst(const std::string& a, const std::string& b)
{
    FileIdentity first{0, 0, 0, 0}, second{0, 0, 0, 0};
    fileIdentity(a, first);
    fileIdentity(folderOrCurrent(b), second);
    return first.device != second.device ? first.device < second.device : first.index < second.index;
}

// Every skin in turn, each moved into the skin folder whole; the first that
// cannot be written ends the run.
int writeSkins(const CliArguments& arguments, const std::vector<SkinRequest>& skins, std::ostream& out,
               std::ostream& err)
{
    const std::string& folder = arguments.skinFolder;
    const bool installing = !arguments.installFolder.empty();
    Staging staging;
    Staging installStaging;
    // Two folders are locked in one order, whatever the arguments, so that
    // two runs that name them the other way round cannot wait for each
    // other.
    const bool installFirst = installing && locksFirst(arguments.installFolder, folder);
    if (installFirst && !openStaging(arguments.installFolder, installStaging, err))
        return exitOutputFailed;
    if (!openStaging(folder, staging, err)) {
        if (installFirst)
            closeStaging(installStaging);
        return exitOutputFailed;
    }
    if (installing && !installFirst && !openStaging(arguments.installFolder, installStaging, err)) {
        closeStaging(staging);
        return exitOutputFailed;
    }
    bool badTemplate = false;
    std::vector<OutputPlaces> places;
    int code = exitDone;
    if (!stageTemplates(staging, badTemplate, err))
        code = badTemplate ? exitBadInput : exitOutputFailed;
    else
        code = checkOutputPlaces(folder, skins, places, err);
    if (code == exitDone && installing)
        code = checkInstallPlaces(arguments.installFolder, skins, arguments.activate, err);
    for (size_t i = 0; code == exitDone && i < skins.size(); ++i) {
        const bool last = i + 1 == skins.size();
        const InstallRun install{&installStaging, arguments.activate && last,
                                 last && arguments.action == CliAction::generateBatch};
        if (!writeSkin(staging, skins[i], places[i], installing ? &install : nullptr, out, err)) {
            code = exitOutputFailed;
            if (i + 1 < skins.size())
                report(err, "stopped; " + std::to_string(skins.size() - i - 1) + " more skins not written");
        }
        // The strip carries no title: the next skin finds this one's.
        if (i + 1 < skins.size())
            places[i + 1][iconStripOutput].kind = EntryKind::file;
    }
    if (installing)
        closeStaging(installStaging);
    closeStaging(staging);
    return code;
}

// Every check that writing makes, and what would be written, a line a
// file; nothing is written, not even the lock.
int dryRun(const CliArguments& arguments, const std::vector<SkinRequest>& skins, std::ostream& out,
           std::ostream& err)
{
    const std::string& folder = arguments.skinFolder;
    if (!checkTemplates(folder, err))
        return exitBadInput;
    std::vector<OutputPlaces> places;
    int code = checkOutputPlaces(folder, skins, places, err);
    if (code == exitDone && !arguments.installFolder.empty())
        code = checkInstallPlaces(arguments.installFolder, skins, arguments.activate, err);
    if (code != exitDone)
        return code;
    for (size_t i = 0; i < skins.size(); ++i) {
        for (const ExpectedOutput& output : expectedOutputs(skins[i].title))
            out << fileLine("would write", pathInFolder(folder, output.name), output.size, std::string());
        if (arguments.installFolder.empty())
            continue;
        const bool last = i + 1 == skins.size();
        for (const PlacedFile& file : installedFiles(arguments.installFolder, skins[i].title,
                                                     arguments.activate && last,
                                                     last && arguments.action == CliAction::generateBatch))
            out << fileLine("would write", file.path, file.size, file.note);
    }
    return exitDone;
}

// What was said on standard output must have arrived (a full disk, a
// closed pipe): otherwise the run failed, whatever it wrote.
int confirmedOutput(int code, std::ostream& out, std::ostream& err)
{
    out.flush();
    if (out.fail()) {
        report(err, "standard output could not be written");
        return code == exitDone ? exitOutputFailed : code;
    }
    return code;
}

} // namespace

int runCli(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& err)
{
    const CliArguments parsed = parseArguments(arguments);
    switch (parsed.action) {
    case CliAction::showHelp:
        out << cliHelpText();
        return confirmedOutput(exitDone, out, err);
    case CliAction::showVersion:
        out << cliVersionText();
        return confirmedOutput(exitDone, out, err);
    case CliAction::usageError:
        for (const std::string& problem : parsed.problems)
            report(err, problem);
        return exitBadInput;
    case CliAction::generate:
    case CliAction::generateBatch:
        break;
    }
    // A pack file dropped on the program comes as its only argument; any
    // other lone word is what it always was.
    if (parsed.batchFromLoneArgument && entryFacts(parsed.batchFile, true).kind != EntryKind::file) {
        report(err, quotedValue(parsed.batchFile) + ": unexpected argument (options come as --NAME VALUE)");
        return exitBadInput;
    }

    Discard discard;
    std::ostream silent(&discard);
    std::ostream& said = parsed.quiet ? silent : out;
    std::vector<SkinRequest> skins;
    if (!collectFolders(parsed, in, skins, err))
        return exitBadInput;
    if (parsed.dryRun)
        return confirmedOutput(dryRun(parsed, skins, said, err), out, err);
    return confirmedOutput(writeSkins(parsed, skins, said, err), out, err);
}
