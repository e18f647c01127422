#include "cli/skin_writer.h"

#include "checks/expected_outputs.h"
#include "cli/report.h"
#include "platform/folder_path.h"

#include <vector>

bool writeSkin(FileSystem& fs, const WorkFolder& work, const SkinTemplates& templates, const SkinRequest& skin,
               const OutputPlaces& places, const InstallRun* install, std::ostream& out, std::ostream& err)
{
    const SkinFiles files = makeSkin(templates, skin);
    Publication publication;
    for (Output output : publishingOrder) {
        const bool replaces = places[static_cast<size_t>(output)].kind != EntryKind::missing;
        publication.files.push_back(
            PublishedFile{0, outputName(output, skin.title), &skinFile(files, output), false, replaces});
    }
    std::vector<PlacedFile> placed;
    if (install != nullptr && !stageInstall(fs, files, *install, skin.title, publication, placed, err))
        return false;
    if (!publish(fs, work, install != nullptr ? install->work : nullptr, publication, err))
        return false;

    for (const ExpectedOutput& output : expectedOutputs(skin.title))
        out << fileLine("wrote", pathInFolder(work.folder, output.name), output.size, std::string());
    for (const PlacedFile& file : placed)
        out << fileLine("wrote", file.path, file.size, file.note);
    return true;
}
