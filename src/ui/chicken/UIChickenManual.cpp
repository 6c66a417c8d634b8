/*
 * Fills the manual panel with the configured sets and shows how far the player has come with them.
 * On waking, InitSuits works out the best part count per set from the player's DNA records; the
 * pictures, the collected total and the name bar are then drawn from that list. Afterwards only
 * the name bar changes, when the arrow buttons move suitIndex. Showing or hiding the panel reads
 * nothing anew.
 */
#include "ui/chicken/UIChickenManual.h"

#include <algorithm>

#include "config/Language.h"
#include "config/Lookups.h"
#include "engine/ui/Widgets.h"
#include "framework/screen/UI.h"
#include "game/player/Ids.h"
#include "game/player/PlayerComponent.h"
#include "view/cells/UITextHelper.h"

namespace Kivo {
namespace UIChickenManualComponentSystem {
namespace {

using SuitItem = UIChickenManualComponent::SuitItem;

/// The picture of an incomplete set is a shadow behind a veil, and each part brightens it by this much.
constexpr float kLightPerPart = 0.1f;

bool IsCollected(const SuitItem& suit) {
    return suit.parts >= PartType::MaxPart;
}

// Counts the record's parts whose id is among the set's models. Slots are not compared, so a model
// counts wherever it stands in the record.
int CountParts(const Infos::DNA& dna, const cfg::chicken::Chicken& suit) {
    const auto models = suit.ModelId.BySlot();
    return static_cast<int>(
        std::ranges::count_if(dna.Parts, [&](Infos::PartDNA part) { return std::ranges::count(models, part.Id) > 0; }));
}

// Appends to suits without clearing it, so a second call would list the sets twice.
void InitSuits(UIChickenManualComponent& self) {
    const Infos::Player& player = *PlayerComponentUtility::PlayerOf(self)->Player;
    for (const auto& [id, config] : ChickenConfigUtility::GetConfigs().DataMap()) {
        SuitItem suit{.id = id};
        for (const auto& [dnaID, dna] : player.DNAs) {
            // The best single record counts and records are not added up: one with 2 matching
            // parts and another with 3 give 3, not 5.
            suit.parts = std::max(suit.parts, CountParts(*dna, *config));
        }
        self.suits.push_back(suit);
    }
}

void SetSuitName(const SuitItem& suit, const Handle<GameObject>& text) {
    SetText(text, Language::GetString(ChickenConfigUtility::GetConfig(suit.id)->Name));
}

void SetSuitView(const UIChickenManualComponent& self, const SuitItem& suit) {
    const Engine::ReferenceCollector& manual = KeysOf(*self.ui);
    const Handle<GameObject> view = Engine::Instantiate(*manual.Require("UIModelItem"), manual.Require("content"));
    view->SetActive(true);

    const Engine::ReferenceCollector& keys = KeysOf(*view);
    SetText(keys.Require("lvNum"), suit.level);
    SetSuitName(suit, keys.Require("name"));

    Engine::Image& model = *keys.Require<Engine::Image>("model");
    if (const auto picture = Engine::Assets::Load<Engine::Sprite>(ChickenConfigUtility::GetConfig(suit.id)->Res)) {
        model.sprite = picture;
    } else {
        // A missing picture is only logged. The entry stays, with the template's own sprite, and
        // is tinted and veiled like the others.
        Log::Error("chicken icon not found: {}", suit.id);
    }
    // Three parts give 0.3, while the fourth completes the set and jumps to full brightness. With
    // no part the picture is black.
    const float light = IsCollected(suit) ? 1 : static_cast<float>(suit.parts) * kLightPerPart;
    model.color = {light, light, light, 1};
    keys.Require("veil")->SetActive(!IsCollected(suit));
}

void SetCollectNum(const UIChickenManualComponent& self) {
    SetText(KeysOf(*self.ui).Require("collectNum"),
            fmt::format("{}/{}", std::ranges::count_if(self.suits, IsCollected), self.suits.size()));
}

/// Turns the name bar by `step` sets, round in a circle.
void SetBarInfo(UIChickenManualComponent& self, int step) {
    const int count = static_cast<int>(self.suits.size());
    // Without sets the remainder below would divide by zero, and there would be no name to show.
    if (count == 0) {
        return;
    }
    // Adding count keeps the index from going negative. With 5 sets, index 0 and a step of -1, (0
    // - 1 + 5) % 5 is 4. The lambda reads suitIndex afresh, so after the assignment the neighbours
    // are taken from the new middle: 3 on the left and 0 on the right.
    const auto indexAt = [&](int offset) { return (self.suitIndex + offset + count) % count; };
    self.suitIndex = indexAt(step);

    const Engine::ReferenceCollector& keys = KeysOf(*self.ui);
    SetSuitName(self.suits.at(indexAt(-1)), keys.Require("leftName"));
    SetSuitName(self.suits.at(indexAt(0)), keys.Require("name"));
    SetSuitName(self.suits.at(indexAt(1)), keys.Require("rightName"));
}

void OnLeft(UIChickenManualComponent& self) {
    SetBarInfo(self, -1);
}

void OnRight(UIChickenManualComponent& self) {
    SetBarInfo(self, 1);
}

void SetUI(UIChickenManualComponent& self) {
    const Engine::ReferenceCollector& keys = KeysOf(*self.ui);
    Engine::OnClick(keys.Require("leftBtn"), self, OnLeft);
    Engine::OnClick(keys.Require("rightBtn"), self, OnRight);
    UITextHelper::SetRandTips(keys.Require("text"), GlobalConfigUtility::Setup().ManualLoopTips);

    // The list has to be complete before the views, the total and the name bar, which all read it.
    InitSuits(self);
    for (const SuitItem& suit : self.suits) {
        SetSuitView(self, suit);
    }
    SetCollectNum(self);
    // A step of 0 fills in the three names without turning the bar.
    SetBarInfo(self, 0);
}

}  // namespace

void SetActive(const UIChickenManualComponent& self, bool active) {
    self.ui->SetActive(active);
}

}  // namespace UIChickenManualComponentSystem

namespace {

struct UIChickenManualComponentAwakeSystem final : AwakeSystem<UIChickenManualComponent> {
    void Awake(UIChickenManualComponent& self) override {
        // The parent is itself a component of the screen, so the keys are looked up through it.
        self.ui = ScreenKeys(*self.Parent()).Require("Manual");
        UIChickenManualComponentSystem::SetUI(self);
    }
};

}  // namespace

void RegisterUIChickenManual(TypeList& types) {
    types.Add<UIChickenManualComponentAwakeSystem>();
}

}  // namespace Kivo
