#include "cli/skin_writer.h"

#include "checks/expected_outputs.h"
#include "cli/report.h"
#include "driver/folder_path.h"

#include <vector>

bool writeSkin(FileSystem& fs, const WorkFolder& work, const SkinTemplates& templates, const SkinRequest& skin,
               const OutputPlaces& places, const InstallRun* install, std::ostream& out, std::ostream& err)
{
    const SkinFiles files = makeSkin(templates, skin);
    Publication publication;
    PlacedSkin placed;
    Outcome outcome = fine();
    if (install != nullptr) {
        outcome = stageInstall(fs, files, *install, skin.title, publication, placed);
    } else {
        for (Output output : publishingOrder) {
            const EntryFacts& place = places[static_cast<size_t>(output)];
            publication.files.push_back(PublishedFile{placeKind(output, false), skin.title, &skinFile(files, output),
                                                      place.kind != EntryKind::missing, place.size, nullptr, place});
        }
        for (const ExpectedOutput& output : expectedOutputs(skin.title))
            placed.files.push_back(PlacedFile{pathInFolder(work.folder, output.name), output.size, std::string()});
    }
    if (isFine(outcome))
        outcome = publish(fs, work, publication);
    if (!isFine(outcome)) {
        for (const Problem& problem : outcome.problems)
            report(err, problemLine(problem));
        return false;
    }
    for (const PlacedFile& file : placed.files)
        out << fileLine("wrote", file.path, file.size, file.note);
    if (!placed.colorsNote.empty())
        out << placed.colorsNote << '\n';
    return true;
}
