/*
 * Checks skills and statuses across documents, after the base class has done its own check. A
 * first pass over the catalogue collects the placeholders with which each status is given; a
 * second checks each skill once and each status once per collected set. The passes stay apart
 * because a status can come before the skill that gives it.
 */
#include "bake/skills/SkillBaker.h"

#include "bake/skills/SkillChecks.h"

namespace Bake {
namespace {

using namespace Fraymo::Combat;

/// By the path of a status: the placeholders of each skill and status that gives it.
using StatusUses = std::map<std::string, std::vector<Placeholders>>;

template <class Config>
void CollectUses(const Engine::Ref<Config>& config, StatusUses& uses) {
    // The asset was of another kind, so LoadIfOfKind gave null.
    if (!config) {
        return;
    }
    for (const ChildStatus& child : config->ChildrenStatuses) {
        uses[child.StatusConfigObject->Path()].push_back(child.Params);
    }
    for (const Engine::Ref<Effect>& effect : config->Effects) {
        // An addition without a status is passed over here, and SkillChecks reports it.
        if (const auto addition = effect.template As<AddStatusEffect>(); addition && addition->AddStatus) {
            uses[addition->AddStatus->Path()].push_back(addition->Params);
        }
    }
}

template <class Config>
Engine::Ref<Config> LoadIfOfKind(const Asset& asset) {
    return asset.extension == Config::kExtension ? Engine::Assets::Load<Config>(asset.path) : nullptr;
}

}  // namespace

void SkillBaker::Check(const ContentFolder& content, const Catalogue& catalogue) {
    DocumentBaker::Check(content, catalogue);

    StatusUses uses;
    for (const auto& [path, asset] : catalogue) {
        CollectUses(LoadIfOfKind<SkillConfigObject>(asset), uses);
        CollectUses(LoadIfOfKind<StatusConfigObject>(asset), uses);
    }

    std::vector<ContentError> errors;
    for (const auto& [path, asset] : catalogue) {
        const auto report = [&](const SkillChecks::Findings& findings) {
            for (const std::string& finding : findings) {
                errors.emplace_back(asset.source, fmt::format("{}: {}", path, finding));
            }
        };

        if (const auto skill = LoadIfOfKind<SkillConfigObject>(asset)) {
            report(SkillChecks::Check(*skill));
        } else if (const auto status = LoadIfOfKind<StatusConfigObject>(asset)) {
            // One that nothing gives comes from the skill table, as it is written.
            for (const Placeholders& placeholders : uses.try_emplace(path, 1).first->second) {
                // try_emplace adds a list of one default Placeholders only when the path has no
                // entry yet, so such a status is still checked once.
                report(SkillChecks::Check(*status, placeholders));
            }
        }
    }
    // Thrown after the loop, so that one bake shows the findings of all assets.
    ContentError::ThrowIfAny(errors);
}

}  // namespace Bake
