#include "cli/skin_writer.h"

#include "transaction/journal.h"
#include "transaction/publish.h"

#include <utility>

namespace {

// The plan as one publication, pointing at the plan's bytes: the colors
// the run read when it looked, and the outputs it makes next.
Publication publicationOf(const SkinPlan& plan)
{
    Publication publication;
    publication.folders = plan.folders;
    publication.durable = plan.durable;
    publication.files.reserve(plan.files.size());
    bool keeps = false; // the skin's own colors, read to be kept
    for (const PlannedFile& file : plan.files) {
        keeps = keeps || file.kept;
        const bool earlierRead = keeps && file.kind == activeColorsKind() && file.standing.kind == EntryKind::file;
        publication.files.push_back(PublishedFile{file.kind, file.title, &file.place, &file.path,
                                                  &plannedBytes(plan, file), file.standing.kind != EntryKind::missing,
                                                  file.standing.size, earlierRead ? &plan.keptColors : nullptr,
                                                  file.like});
    }
    return publication;
}

} // namespace

Outcome writeSkin(FileSystem& fs, const WorkFolder& work, SkinTemplates& templates, bool last, SkinPlan& plan)
{
    const Publication publication = publicationOf(plan);
    plan.bytes = last ? makeSkin(std::move(templates), plan.skin) : makeSkin(templates, plan.skin);
    return publish(fs, work, publication);
}
