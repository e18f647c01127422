#include "cli/skin_writer.h"

#include "transaction/publish.h"

namespace {

// The plan as one publication, pointing at the plan's bytes: those the run
// reads in the check phase and those it makes next.
Publication publicationOf(const SkinPlan& plan)
{
    Publication publication;
    for (const std::string& folder : plan.folders)
        publication.folders.push_back(JournalFolder{installFolderSide, folder});
    for (const PlannedFile& file : plan.files)
        publication.files.push_back(PublishedFile{file.side, file.place, &plannedBytes(plan, file), file.durable,
                                                  file.standing.kind != EntryKind::missing});
    return publication;
}

} // namespace

Outcome writeSkin(FileSystem& fs, const WorkFolder& work, const WorkFolder* install, const SkinTemplates& templates,
                  SkinPlan& plan, std::ostream& err)
{
    const Publication publication = publicationOf(plan);
    plan.bytes = makeSkin(templates, plan.skin);
    if (!publish(fs, work, install, publication, err))
        return Outcome{Fault::outputFailed, {}};
    return fine();
}
