#include "cli/run_cli.h"

#include "utils/quoted.h"
#include "cli/arguments.h"
#include "checks/batch_file.h"
#include "cli/help_text.h"
#include "cli/inexact_arguments.h"
#include "cli/install.h"
#include "cli/plan_skins.h"
#include "cli/report.h"
#include "cli/skin_folder_check.h"
#include "cli/skin_writer.h"
#include "cli/templates.h"
#include "platform/folder_path.h"
#include "driver/skin_files.h"
#include "platform/file_system.h"
#include "platform/platform_rules.h"

#include <cctype>
#include <cstring>
#include <memory>
#include <utility>

namespace {

// Takes whatever is put out and keeps none of it (for --quiet).
struct Discard : TextSink {
    bool write(const char*, size_t) override { return true; }
};

// The exit code of a check's outcome.
int exitCodeOf(Fault fault)
{
    switch (fault) {
    case Fault::none:
        return exitDone;
    case Fault::outputFailed:
        return exitOutputFailed;
    case Fault::badInput:
        break;
    }
    return exitBadInput;
}

// Each problem on `err`, a line each; the exit code they come to.
int reported(const Outcome& outcome, TextOutput& err)
{
    for (const Problem& problem : outcome.problems)
        report(err, problemLine(problem));
    return exitCodeOf(outcome.fault);
}

Outcome badInput(const std::string& subject, const std::string& text)
{
    return failure(Fault::badInput, subject, text);
}

// The skins of a batch read whole, moved out of it, or its problems.
Outcome checkedBatch(BatchFile batch, std::vector<SkinRequest>& skins)
{
    skins = std::move(batch.skins);
    return std::move(batch.outcome);
}

// The batch file, checked line by line.
Outcome readBatch(FileSystem& fs, const std::string& path, ByteSource& in, std::vector<SkinRequest>& skins)
{
    if (path == "-")
        return checkedBatch(readBatchFile(path, in), skins);
    const EntryFacts facts = fs.entryFacts(path, true);
    if (facts.kind == EntryKind::missing)
        return badInput(quoted(path), facts.error == FileError::notFound ? "not found" : "cannot be read");
    if (facts.kind != EntryKind::file)
        return badInput(quoted(path), "is not a file");
    FileError opened = FileError::none;
    const std::unique_ptr<ByteSource> file = fs.openForReading(path, opened);
    if (file == nullptr)
        return badInput(quoted(path), "cannot be read");
    return checkedBatch(readBatchFile(path, *file), skins);
}

// A folder given relative to a drive's current folder, refused on Windows
// (see platform_rules.h), or fine.
Outcome driveRelative(const char* option, const std::string& folder)
{
    const bool letter = folder.size() >= 2 && std::isalpha(static_cast<unsigned char>(folder[0])) && folder[1] == ':';
    if (!driveRelativeFolders || !letter || (folder.size() > 2 && std::strchr("\\/", folder[2]) != nullptr))
        return fine();
    const std::string drive = folder.substr(0, 2);
    return badInput(option, quoted(folder) + " is relative to drive " + drive + "'s current folder; write " + drive +
                                "\\ for the drive's root or the full path");
}

// The folder of a pack dropped on the program, when it is to be the skin
// folder: a drop names the pack by its full path and starts the program in
// a folder of Explorer's choosing, so without --skin the pack's own folder
// is the skin folder when both templates are there. Empty otherwise.
std::string droppedPackFolder(FileSystem& fs, const CliArguments& arguments)
{
    if (!arguments.batchFromLoneArgument || !arguments.skinFolder.empty())
        return std::string();
    const std::string& pack = arguments.batchFile;
    const size_t separator = pack.find_last_of(folderSeparators);
    if (separator == std::string::npos)
        return std::string();
    // The root keeps its separator: "C:" alone is another folder.
    const bool root = separator == 0 || pack[separator - 1] == ':';
    const std::string folder = pack.substr(0, root ? separator + 1 : separator);
    for (const char* name : {messageBaseName, iconsTemplateName}) {
        if (fs.entryFacts(pathInFolder(folder, name), true).kind != EntryKind::file)
            return std::string();
    }
    return folder;
}

// The skins to write and a skin folder that can be looked into.
Outcome collectSkins(FileSystem& fs, const CliArguments& arguments, ByteSource& in, std::vector<SkinRequest>& skins)
{
    Outcome outcome = fine();
    if (arguments.action == CliAction::generate)
        skins.push_back(arguments.skin);
    else
        outcome = readBatch(fs, arguments.batchFile, in, skins);

    const std::string& folder = arguments.skinFolder;
    if (folder.empty())
        return outcome;
    const Outcome relative = driveRelative("--skin", folder);
    if (!isFine(relative)) {
        addOutcome(outcome, relative);
        return outcome;
    }
    // One call on every run; what is wrong is looked into only when it fails.
    if (fs.folderIsReadable(folder))
        return outcome;
    const EntryFacts facts = fs.entryFacts(folder, true);
    addOutcome(outcome, badInput("--skin", quoted(folder) + (facts.kind == EntryKind::folder ||
                                                                     (facts.kind == EntryKind::missing &&
                                                                      facts.error != FileError::notFound)
                                                                 ? " cannot be read"
                                                                 : " is not a folder")));
    return outcome;
}

// The skins, the skin folder and the Corvane skin folder to install into.
Outcome collectFolders(FileSystem& fs, const CliArguments& arguments, ByteSource& in, std::vector<SkinRequest>& skins)
{
    const Outcome outcome = collectSkins(fs, arguments, in, skins);
    if (!isFine(outcome) || arguments.installFolder.empty())
        return outcome;
    const Outcome relative = driveRelative("--install", arguments.installFolder);
    if (!isFine(relative))
        return relative;
    const Outcome folder = checkInstallFolder(fs, arguments.skinFolder, arguments.installFolder);
    return isFine(folder) ? checkIsSkinFolder(fs, arguments.installFolder, arguments.newSkin) : folder;
}

// Where the run's skins go.
RunFolders runFolders(const CliArguments& arguments)
{
    return RunFolders{arguments.skinFolder, arguments.installFolder, arguments.activate,
                      arguments.action == CliAction::generateBatch};
}

// The templates read and checked, then every skin planned.
Outcome checkAndPlan(FileSystem& fs, const RunFolders& folders, const std::vector<SkinRequest>& skins,
                     SkinTemplates& templates, std::vector<SkinPlan>& plans)
{
    TemplateFiles files;
    const Outcome loaded = loadTemplates(fs, folders.skin, templates, files);
    if (!isFine(loaded))
        return loaded;
    return planSkins(fs, folders, files, skins, plans);
}

// Every skin in turn, each moved into its folder whole; the first that
// cannot be written ends the run.
int writeSkins(FileSystem& fs, const RunFolders& folders, const std::vector<SkinRequest>& skins, TextOutput& out,
               TextOutput& err)
{
    WorkFolder work;
    Outcome opened = lockWorkFolder(fs, writtenFolder(folders), work, err);
    if (isFine(opened))
        opened = prepareWorkFolder(fs, work);
    if (!isFine(opened))
        return reported(opened, err);
    SkinTemplates templates;
    std::vector<SkinPlan> plans;
    Outcome checked = checkAndPlan(fs, folders, skins, templates, plans);
    if (isFine(checked))
        checked = makeWorkFolder(fs, work);
    if (!isFine(checked))
        return reported(checked, err);
    for (size_t i = 0; i < plans.size(); ++i) {
        const Outcome written = writeSkin(fs, work, templates, i + 1 == plans.size(), plans[i]);
        if (!isFine(written)) {
            const int code = reported(written, err);
            if (i + 1 < plans.size())
                report(err, "stopped; " + std::to_string(plans.size() - i - 1) + " more skins not written");
            return code;
        }
        out << plannedLines(plans[i], "wrote");
        plans[i].bytes = SkinFiles(); // the next skin's are made in their place
    }
    return exitDone;
}

// Whether every folder a run would change takes new entries: the folder
// it writes (which takes the work folder) and, when installing, Imagez
// and Color where they are. What cannot be told is said on `out`, and not
// promised.
Outcome checkFoldersTakeEntries(FileSystem& fs, const CliArguments& arguments, TextOutput& out)
{
    std::vector<std::string> folders{writtenFolder(runFolders(arguments))};
    if (!arguments.installFolder.empty()) {
        for (const char* subfolder : {imagesFolderName, colorsFolderName}) {
            const std::string path = pathInFolder(arguments.installFolder, subfolder);
            if (fs.entryFacts(path, true).kind == EntryKind::folder)
                folders.push_back(path);
        }
    }
    for (const std::string& folder : folders) {
        bool known = true;
        const FileError taken = fs.takesNewEntries(folder, known);
        const std::string shown = quoted(folderOrCurrent(folder));
        if (!known)
            out << "cannot tell whether " << shown << " takes new files; the run will find out\n";
        else if (taken != FileError::none)
            return failure(Fault::outputFailed, shown, "no skin can be written there (" + fileErrorText(taken) + ")");
    }
    return fine();
}

// Every check that writing makes, and what would be written, a line a
// file; nothing is written, not even the lock.
int dryRun(FileSystem& fs, const CliArguments& arguments, const std::vector<SkinRequest>& skins, TextOutput& out,
           TextOutput& err)
{
    SkinTemplates templates;
    std::vector<SkinPlan> plans;
    Outcome outcome = checkAndPlan(fs, runFolders(arguments), skins, templates, plans);
    if (isFine(outcome))
        outcome = checkFoldersTakeEntries(fs, arguments, out);
    if (!isFine(outcome))
        return reported(outcome, err);
    for (const SkinPlan& plan : plans)
        out << plannedLines(plan, "would write");
    return exitDone;
}

// What was said on standard output must have arrived (a full disk, a
// closed pipe): otherwise the run failed, whatever it wrote.
int confirmedOutput(int code, TextOutput& out, TextOutput& err)
{
    if (!flushOutput(out)) {
        report(err, "standard output could not be written");
        return code == exitDone ? exitOutputFailed : code;
    }
    return code;
}

} // namespace

int runCli(const std::vector<std::string>& arguments, ByteSource& in, TextOutput& out, TextOutput& err)
{
    return runCli(systemFileSystem(), arguments, in, out, err);
}

int runCommandLine(std::vector<CommandLineArgument> arguments, ByteSource& in, TextOutput& out, TextOutput& err)
{
    const Outcome exact = inexactArgumentProblems(arguments);
    if (!isFine(exact))
        return reported(exact, err);
    return runCli(argumentTexts(std::move(arguments)), in, out, err);
}

int runCli(FileSystem& fs, const std::vector<std::string>& arguments, ByteSource& in, TextOutput& out,
           TextOutput& err)
{
    CliArguments parsed = parseArguments(arguments);
    switch (parsed.action) {
    case CliAction::showHelp:
        out << cliHelpText();
        return confirmedOutput(exitDone, out, err);
    case CliAction::showVersion:
        out << cliVersionText();
        return confirmedOutput(exitDone, out, err);
    case CliAction::usageError:
        return reported(parsed.outcome, err);
    case CliAction::generate:
    case CliAction::generateBatch:
        break;
    }
    // A pack file dropped on the program comes as its only argument; any
    // other lone word is what it always was.
    if (parsed.batchFromLoneArgument && fs.entryFacts(parsed.batchFile, true).kind != EntryKind::file)
        return reported(badInput(quotedValue(parsed.batchFile), "unexpected argument (options come as --NAME VALUE)"),
                        err);
    const std::string dropped = droppedPackFolder(fs, parsed);
    if (!dropped.empty())
        parsed.skinFolder = dropped;

    Discard discard;
    TextOutput silent;
    silent.sink = &discard;
    TextOutput& said = parsed.quiet ? silent : out;
    std::vector<SkinRequest> skins;
    const Outcome collected = collectFolders(fs, parsed, in, skins);
    if (!isFine(collected))
        return reported(collected, err);
    if (parsed.dryRun)
        return confirmedOutput(dryRun(fs, parsed, skins, said, err), out, err);
    return confirmedOutput(writeSkins(fs, runFolders(parsed), skins, said, err), out, err);
}
