#include "cli/skin_writer.h"

#include "checks/expected_outputs.h"
#include "checks/quoted.h"
#include "cli/report.h"
#include "driver/folder_path.h"

#include <vector>

bool writeSkin(FileSystem& fs, const Staging& staging, const SkinTemplates& templates, const SkinRequest& skin,
               const OutputPlaces& places, const InstallRun* install, std::ostream& out, std::ostream& err)
{
    const SkinFiles files = makeSkin(templates, skin);
    std::vector<Move> moves;
    for (Output output : publishingOrder) {
        const std::string name = outputName(output, skin.title);
        const size_t index = static_cast<size_t>(output);
        moves.push_back(plannedMove(pathInFolder(staging.folder, name), pathInFolder(staging.skinFolder, name),
                                    staging.folder, moves.size(), places[index].kind != EntryKind::missing));
        const FileError written = fs.writeFile(moves.back().staged, skinFile(files, output));
        if (written != FileError::none) {
            report(err, quoted(moves.back().place) + ": could not be written (" + fileErrorText(written) + ")");
            removeStaged(fs, moves);
            return false;
        }
    }

    std::vector<PlacedFile> placed;
    std::vector<std::string> madeFolders;
    if (install != nullptr && !stageInstall(fs, files, *install, skin.title, moves, placed, madeFolders, err)) {
        removeStaged(fs, moves);
        return false;
    }
    if (!makeMoves(fs, moves, err)) {
        removeMadeFolders(fs, madeFolders);
        return false;
    }

    for (const ExpectedOutput& output : expectedOutputs(skin.title))
        out << fileLine("wrote", pathInFolder(staging.skinFolder, output.name), output.size, std::string());
    for (const PlacedFile& file : placed)
        out << fileLine("wrote", file.path, file.size, file.note);
    return true;
}
