#include "cli/skin_folder_check.h"

#include "utils/quoted.h"
#include "platform/folder_path.h"
#include "driver/skin_files.h"
#include "platform/disk_names.h"

#include <vector>

Outcome checkIsSkinFolder(FileSystem& fs, const std::string& folder, bool makeNew)
{
    if (makeNew)
        return fine();
    const std::string colors = pathInFolder(colorsFolderName, activeColorsName);
    for (const std::string& inside : {colors, std::string(imagesFolderName)}) {
        const EntryFacts facts = fs.entryFacts(pathInFolder(folder, inside), false);
        if (facts.kind != EntryKind::missing || facts.error != FileError::notFound)
            return fine();
    }
    // The work folder of a run cut short is a skin's too: one that was
    // activating may have set files.xml aside there before Imagez was made.
    // Left empty, it is only what any run leaves for the next.
    std::vector<std::string> names;
    const FileError listed = fs.listFolder(pathInFolder(folder, workFolderName), names);
    if (listed != FileError::notFound && (listed != FileError::none || !names.empty()))
        return fine();
    return failure(Fault::badInput, "--install",
                   quoted(folder) + " is not a Corvane skin folder, which holds " + colors + " or an " +
                       imagesFolderName + " folder; give the skin's own folder, or add --new-skin to make one there");
}
