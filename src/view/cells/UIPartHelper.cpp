/*
 * Fills part cells from the config tables and the player's collection. A part leads to its model
 * and quality: the quality picks the frame, and the model gives the icon, the name and the level.
 * The overloads that take a player look these values up, then pass them to plainer ones that only
 * write to the widgets. Widgets are reached by their keys, so a cell must carry the keys used
 * here.
 */
#include "view/cells/UIPartHelper.h"

#include "config/Language.h"
#include "config/Lookups.h"
#include "engine/ui/Widgets.h"
#include "game/player/Collections.h"

namespace Kivo::UIPartHelper {
namespace {

using Engine::KeysOf;

/// The nodes whose children "1" to "5" are the looks of the qualities.
constexpr std::array kQualityKeys{"pj", "lvbg"};

// The stored level counts from 0 and the shown one from 1. A model that is not in the collection
// shows 1, like one stored at level 0.
int LevelOf(const PlayerComponent& player, int modelID) {
    const auto collection = Infos::Find(player.Player->Collections, modelID);
    return collection ? collection->Level + 1 : 1;
}

PartmodelConfigUtility::Row FindModel(int modelID) {
    const auto model = PartmodelConfigUtility::GetConfig(modelID);
    if (!model) {
        Log::Warning("part model config not foud: {}", modelID);
    }
    return model;
}

void ShowQuality(const GameObject& frames, int quality, bool shown) {
    // A quality without a child of that name is passed over.
    if (const Handle<GameObject> frame = frames.Find(std::to_string(quality))) {
        frame->SetActive(shown);
    }
}

}  // namespace

void SetPartIcon(const PlayerComponent& player, const Handle<GameObject>& cell, int modelID, int pj) {
    const auto model = FindModel(modelID);
    if (!model) {
        return;
    }

    // The frame is handled only after the model is found, so an unknown model leaves the whole
    // cell as it was.
    if (pj > 0) {
        SetPartPjBg(cell, pj);
    }
    UpdateModelIcon(cell, LevelOf(player, modelID));
    if (const auto icon = Engine::Assets::Load<Engine::Sprite>(model->PartIcon)) {
        KeysOf(*cell).Require<Engine::Image>("icon")->sprite = icon;
    } else {
        Log::Warning("part icon not found: {}", model->PartIcon);
    }
    Engine::SetText(KeysOf(*cell).Require("name"), Language::GetString(model->Nameid));
}

void SetPartIcon(const PlayerComponent& player, const Handle<GameObject>& cell, int partID) {
    const auto part = PartConfigUtility::GetConfig(partID);
    if (!part) {
        Log::Warning("part config not found: {}", partID);
        return;
    }
    // The level belongs to the model, so parts that share a model show the same level whatever
    // their quality.
    SetPartIcon(player, cell, part->ModelId, static_cast<int>(part->PartQuality));
}

void UpdatePartIcon(const PlayerComponent& player, const Handle<GameObject>& cell, int partID) {
    const auto part = PartConfigUtility::GetConfig(partID);
    if (!part) {
        Log::Warning("part config not foud: {}", partID);
        return;
    }
    // Needed on a used cell, because `SetPartPjBg` turns off quality 1 alone: going from 3 to 2
    // would leave both frames showing.
    HidePartBg(cell);
    SetPartPjBg(cell, static_cast<int>(part->PartQuality));
    UpdateModelIcon(player, cell, part->ModelId);
}

void SetPartPjBg(const Handle<GameObject>& cell, int pj) {
    for (const char* key : kQualityKeys) {
        const GameObject& frames = *KeysOf(*cell).Require(key);
        // Hidden before the wanted frame is shown, so that `pj` 1 ends up visible.
        ShowQuality(frames, 1, false);
        ShowQuality(frames, pj, true);
    }
}

void HidePartBg(const Handle<GameObject>& cell) {
    for (const char* key : kQualityKeys) {
        for (const Handle<GameObject>& frame : KeysOf(*cell).Require(key)->Children()) {
            frame->SetActive(false);
        }
    }
}

void UpdateModelIcon(const PlayerComponent& player, const Handle<GameObject>& cell, int modelID) {
    // The row itself is not used; the lookup only keeps an unknown model from changing the level.
    if (FindModel(modelID)) {
        UpdateModelIcon(cell, LevelOf(player, modelID));
    }
}

void UpdateModelIcon(const Handle<GameObject>& cell, int level) {
    Engine::SetText(KeysOf(*cell).Require("lvNum"), level);
}

void SetPartProgress(const PlayerComponent& player, const Handle<GameObject>& cell, int modelID) {
    const auto collection = Infos::Find(player.Player->Collections, modelID);
    // A model not yet collected counts as 0 parts, and the bar is still drawn.
    const int count = collection ? CollectionHelper::GetMutationCount(*collection) : 0;
    const int level = LevelOf(player, modelID);
    const PartLevelSums sums = PartlevelConfigUtility::GetSums(level);
    SetPartProgress(cell, level, sums.maxLevel, count, sums.prevLevelNeed, sums.currLevelNeed);
}

void SetPartProgress(const Handle<GameObject>& cell, int level, int maxLevel, int mutationCount, int prevNeed,
                     int currNeed) {
    // Count and needs are totals over the levels, so the earlier need is taken off both. With 7
    // parts and needs of 5 and 10 the text is "2/5" and the bar stands at 0.4.
    const int have = mutationCount - prevNeed;
    const int need = currNeed - prevNeed;
    // At the highest level the arrow stays away however many parts there are.
    const bool ready = mutationCount >= currNeed && level < maxLevel;

    const Engine::ReferenceCollector& keys = KeysOf(*cell);
    Engine::SetText(keys.Require("num"), fmt::format("{}/{}", have, need));
    keys.Require<Engine::Image>("progress")->SetFillAmount(1);
    // When the two needs are equal, the bar is full instead of dividing by zero.
    keys.Require<Engine::Image>("blueprogress")
        ->SetFillAmount(need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 1);
    keys.Require("arrow")->SetActive(ready);
    // Only one bar shows at a time: the full one when ready, otherwise the partly filled one.
    keys.Require("progress")->SetActive(ready);
    keys.Require("blueprogress")->SetActive(!ready);
}

}  // namespace Kivo::UIPartHelper
