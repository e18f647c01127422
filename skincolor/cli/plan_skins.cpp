#include "cli/plan_skins.h"

#include "cli/install.h"
#include "cli/output_checks.h"

Outcome planSkins(FileSystem& fs, const RunFolders& folders, const TemplateFiles& templates,
                  const std::vector<SkinRequest>& skins, std::vector<SkinPlan>& plans)
{
    plans.clear();
    plans.reserve(skins.size());
    for (const SkinRequest& skin : skins)
        plans.push_back(SkinPlan{skin, {}, {}, false, std::string(), std::string(), {}});
    Outcome outcome = fine();
    if (folders.install.empty()) {
        outcome = planSkinFolder(fs, folders.skin, templates, plans);
    } else {
        outcome = checkTemplatesApart(templates);
        if (isFine(outcome))
            outcome = planInstall(fs, folders, plans);
    }
    if (!isFine(outcome))
        return outcome;
    // A place that an earlier skin of the run publishes (the strip, which
    // carries no title) holds that skin's file when this one comes, with
    // the permissions of what it replaced, or those any new file gets.
    for (size_t i = 1; i < plans.size(); ++i) {
        for (PlannedFile& file : plans[i].files) {
            std::uintmax_t size = 0;
            const PlannedFile* earlier = publishedBefore(plans, i, file.place, size);
            if (earlier == nullptr)
                continue;
            file.standing = earlier->standing.kind == EntryKind::file ? earlier->standing
                                                                      : EntryFacts{EntryKind::file, false, 0, FileError::none};
            file.standing.size = size;
            file.like = file.standing;
        }
    }
    return fine();
}
