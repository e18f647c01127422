#include "cli/run_cli.h"

#include "cli/arguments.h"
#include "cli/batch_file.h"
#include "cli/expected_outputs.h"
#include "cli/help_text.h"
#include "cli/quoted.h"
#include "cli/template_check.h"
#include "driver/generate_skin.h"
#include "driver/skin_files.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const char programName[] = "skincolor-cli";

void report(std::ostream& err, const std::string& message)
{
    err << programName << ": " << message << '\n';
}

// A file of the skin folder, as the generator names it and as the messages
// show it.
std::string inFolder(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    const char last = folder.back();
    return last == '/' || last == '\\' ? folder + name : folder + "/" + name;
}

bool isFile(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(fs::path(path), error);
}

// The start of a template and its size, or why it cannot be read.
std::string readTemplate(const std::string& path, std::string& head, std::uintmax_t& size)
{
    std::error_code error;
    const fs::file_status status = fs::status(fs::path(path), error);
    if (!fs::exists(status))
        return "not found";
    if (!fs::is_regular_file(status))
        return "is not a file";
    size = fs::file_size(fs::path(path), error);
    std::ifstream file(path, std::ios::binary);
    char buffer[bitmapHeaderBytes];
    file.read(buffer, bitmapHeaderBytes);
    if (error || (!file && size >= static_cast<std::uintmax_t>(bitmapHeaderBytes)))
        return "cannot be read";
    head.assign(buffer, static_cast<size_t>(file.gcount()));
    return std::string();
}

typedef std::string (*TemplateCheck)(const std::string& head, std::uintmax_t fileSize);

bool templateIsUsable(const std::string& path, TemplateCheck check, std::ostream& err)
{
    std::string head;
    std::uintmax_t size = 0;
    std::string problem = readTemplate(path, head, size);
    if (problem.empty())
        problem = check(head, size);
    if (!problem.empty())
        report(err, path + ": " + problem);
    return problem.empty();
}

bool templatesAreUsable(const std::string& folder, std::ostream& err)
{
    const bool messageBase = templateIsUsable(inFolder(folder, messageBaseName), messageBaseProblem, err);
    const bool icons = templateIsUsable(inFolder(folder, iconsTemplateName), iconsProblem, err);
    return messageBase && icons;
}

bool readBatch(const std::string& path, std::string& text, std::ostream& err)
{
    if (!isFile(path)) {
        std::error_code error;
        report(err, path + (fs::exists(fs::path(path), error) ? ": is not a file" : ": not found"));
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (file.bad()) {
        report(err, path + ": cannot be read");
        return false;
    }
    return true;
}

// An output left from an earlier run would pass the size check even when
// this run could not write it, so it goes first. Only files are removed: a
// folder or anything else of that name is in the way and stays.
bool clearEarlierOutput(const std::string& path, std::ostream& err)
{
    std::error_code error;
    const fs::file_status status = fs::symlink_status(fs::path(path), error);
    if (!fs::exists(status))
        return true;
    if (!fs::is_regular_file(status) && !fs::is_symlink(status)) {
        report(err, path + ": could not be written (something other than a file is in the way)");
        return false;
    }
    if (!fs::remove(fs::path(path), error) || error) {
        report(err, path + ": could not be written (the earlier copy cannot be removed)");
        return false;
    }
    return true;
}

// Reads the output back: a file that is missing, unreadable or of the wrong
// size was not written as it should have been.
bool outputIsComplete(const std::string& path, std::uintmax_t expectedSize, std::ostream& err)
{
    std::error_code error;
    if (!isFile(path)) {
        report(err, path + ": could not be written");
        return false;
    }
    const std::uintmax_t size = fs::file_size(fs::path(path), error);
    if (error || size != expectedSize) {
        report(err, path + ": is " + std::to_string(size) + " bytes; expected " + std::to_string(expectedSize));
        return false;
    }
    return true;
}

bool generateOne(const std::string& folder, const SkinRequest& skin, std::ostream& out, std::ostream& err)
{
    const std::vector<ExpectedOutput> outputs = expectedOutputs(skin.title);
    std::vector<bool> cleared;
    for (const ExpectedOutput& output : outputs)
        cleared.push_back(clearEarlierOutput(inFolder(folder, output.name), err));

    generateSkinIn(folder, skin.fore.red, skin.fore.green, skin.fore.blue,
                   skin.back.red, skin.back.green, skin.back.blue, skin.title);

    bool allWritten = true;
    for (size_t i = 0; i < outputs.size(); ++i) {
        const std::string path = inFolder(folder, outputs[i].name);
        if (cleared[i] && outputIsComplete(path, outputs[i].size, err))
            out << "wrote " << path << " (" << outputs[i].size << " bytes)\n";
        else
            allWritten = false;
    }
    return allWritten;
}

// Every check that can fail before anything is written.
bool collectSkins(const CliArguments& arguments, std::vector<SkinRequest>& skins, std::ostream& err)
{
    bool usable = true;
    if (arguments.action == CliAction::generate) {
        skins.push_back(arguments.skin);
    } else {
        std::string text;
        if (readBatch(arguments.batchFile, text, err)) {
            const BatchFile batch = parseBatchFile(arguments.batchFile, text);
            for (const std::string& problem : batch.problems)
                report(err, problem);
            if (batch.problems.empty() && batch.skins.empty())
                report(err, arguments.batchFile + ": names no skin");
            usable = batch.problems.empty() && !batch.skins.empty();
            skins = batch.skins;
        } else {
            usable = false;
        }
    }

    const std::string& folder = arguments.skinFolder;
    std::error_code error;
    if (!folder.empty() && !fs::is_directory(fs::path(folder), error)) {
        report(err, "--skin: " + quoted(folder) + " is not a folder");
        return false;
    }
    const bool templatesUsable = templatesAreUsable(folder, err);
    return usable && templatesUsable;
}

} // namespace

int runCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    const CliArguments parsed = parseArguments(arguments);
    switch (parsed.action) {
    case CliAction::showHelp:
        out << cliHelpText();
        return exitDone;
    case CliAction::showVersion:
        out << cliVersionText();
        return exitDone;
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

    bool allWritten = true;
    for (const SkinRequest& skin : skins)
        allWritten = generateOne(parsed.skinFolder, skin, out, err) && allWritten;
    return allWritten ? exitDone : exitOutputFailed;
}
