#include "cli/run_cli.h"

#include "cli/arguments.h"
#include "cli/batch_file.h"
#include "cli/expected_outputs.h"
#include "cli/file_system.h"
#include "cli/help_text.h"
#include "cli/output_checks.h"
#include "cli/quoted.h"
#include "cli/report.h"
#include "cli/skin_writer.h"
#include "cli/staging.h"

#include <fstream>

namespace {

// The batch file, checked line by line; false when it cannot be used.
bool readBatch(const std::string& path, std::vector<SkinRequest>& skins, std::ostream& err)
{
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
    const BatchFile batch = readBatchFile(path, file);
    if (batch.readError) {
        report(err, quoted(path) + ": cannot be read");
        return false;
    }
    for (const std::string& problem : batch.problems)
        report(err, problem);
    if (batch.problems.empty() && batch.skins.empty())
        report(err, quoted(path) + ": names no skin");
    skins = batch.skins;
    return batch.problems.empty() && !batch.skins.empty();
}

// The skins to write and a skin folder that can be looked into.
bool collectSkins(const CliArguments& arguments, std::vector<SkinRequest>& skins, std::ostream& err)
{
    bool usable = true;
    if (arguments.action == CliAction::generate)
        skins.push_back(arguments.skin);
    else
        usable = readBatch(arguments.batchFile, skins, err);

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

// Every skin in turn, each moved into the skin folder whole; the first that
// cannot be written ends the run.
int writeSkins(const std::string& folder, const std::vector<SkinRequest>& skins, std::ostream& out,
               std::ostream& err)
{
    Staging staging;
    if (!openStaging(folder, staging, err))
        return exitOutputFailed;
    bool badTemplate = false;
    std::vector<OutputPlaces> places;
    int code = exitDone;
    if (!stageTemplates(staging, badTemplate, err))
        code = badTemplate ? exitBadInput : exitOutputFailed;
    else
        code = checkOutputPlaces(folder, skins, places, err);
    for (size_t i = 0; code == exitDone && i < skins.size(); ++i) {
        if (!writeSkin(staging, skins[i], places[i], out, err)) {
            code = exitOutputFailed;
            if (i + 1 < skins.size())
                report(err, "stopped; " + std::to_string(skins.size() - i - 1) + " more skins not written");
        }
        // The strip carries no title: the next skin finds this one's.
        if (i + 1 < skins.size())
            places[i + 1][iconStripOutput].kind = EntryKind::file;
    }
    closeStaging(staging);
    return code;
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

int runCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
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

    std::vector<SkinRequest> skins;
    if (!collectSkins(parsed, skins, err))
        return exitBadInput;
    return confirmedOutput(writeSkins(parsed.skinFolder, skins, out, err), out, err);
}
