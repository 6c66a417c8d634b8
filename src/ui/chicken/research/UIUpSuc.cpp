/*
 * Fills the popup that follows a part upgrade. Awake binds the widgets, stores its arguments and
 * then calls SetUI, which places the 3D model, marks the slot, colours the title and writes the
 * rows and the progress from one PartProgress. The player's record already holds the new level at
 * that point, so gains are worked out backwards from it. PlayAttrs runs apart from this and
 * reveals the rows in turn, waiting on the Timer token that Destroy cancels.
 */
#include "ui/chicken/research/UIUpSuc.h"

#include "config/NumericType.h"
#include "engine/scene/Template.h"
#include "framework/screen/UIHelper.h"
#include "framework/timer/TimerComponent.h"
#include "game/player/FightPower.h"
#include "game/player/Ids.h"
#include "game/player/PartProgress.h"
#include "ui/chicken/widgets/Choices.h"
#include "ui/chicken/widgets/PartCells.h"
#include "view/cells/UITextHelper.h"
#include "view/stage/UIHomeIconUtility.h"

namespace Kivo {
namespace UIUpSucComponentSystem {
namespace {

// Waited before each row, the first included, so the rows appear after about 800, 1600 and 2400
// ms.
constexpr int64_t kAttrStepMs = 800;

/// The places on the stage, by part type.
constexpr std::array kSlotKeys{"head", "body", "wing", "tail", "curseHead", "curseBody", "curseWing", "curseTail"};

// A model that does not load costs only a warning, so the rest of the popup is still filled.
void PlaceModel(const UIUpSucComponent& self, const std::string& path, const Handle<GameObject>& place) {
    if (const auto model = Engine::Assets::Load<Engine::Template>(path)) {
        UIHomeIconUtility::SetGoUILayer(*Engine::Instantiate(*model, place));
    } else {
        Log::Warning("part model not found: {}, {}", self.modelID, path);
    }
}

/// A model of a type that has no place on the stage is left out.
void SetPartModel(const UIUpSucComponent& self, const cfg::partmodel::Partmodel& model) {
    const int type = static_cast<int>(model.PartType);
    if (type < PartType::HeadType || type > PartType::MaxPartType) {
        return;
    }
    // The index counts from HeadType, so that type gives 0, which is "head". The range check above
    // must come first, as it keeps the index from going negative.
    const Handle<GameObject> slot = KeysOf(*self.show3d->ui).Require(kSlotKeys.at(type - PartType::HeadType));
    // A wing is made of two assets: the path "x" is loaded as "x_left" and "x_right", each into
    // its own place.
    if (PartType::GetPart(type) == PartType::Wing) {
        PlaceModel(self, model.PartModel + "_left", KeysOf(*slot).Require("left"));
        PlaceModel(self, model.PartModel + "_right", KeysOf(*slot).Require("right"));
    } else {
        PlaceModel(self, model.PartModel, KeysOf(*slot).Require("part"));
    }
}

// The plus sign is added here, so callers pass the bare number: "1" is shown as "+1".
void SetRow(const GameObject& row, std::string value, const std::string& gain) {
    SetText(KeysOf(row).Require("lvnum"), std::move(value));
    SetText(KeysOf(row).Require("add"), "+" + gain);
}

/// The gains come from the level table: two samples of the model would also differ by chance. Made from a chicken's
/// part, it shows that part's own values, as the upgrade popup behind it does.
void SetAttrs(const UIUpSucComponent& self, const PartProgress& now) {
    const Infos::AttributeMap attrs = self.part ? PlayerUtility::GetPartAttrs(*self.part, now.level)
                                                : PlayerUtility::GetModelAttrs(self.modelID, now.level);
    // Value and gain go through the same formatter under the same id, so both read in the same
    // unit.
    const auto setAttr = [&](const Handle<GameObject>& row, int id, int gain) {
        using UIChickenTextHelper::FormatAttrValue;
        SetRow(*row, FormatAttrValue(id, FightAttrsCalc::AttrValue(attrs, id)),
               FormatAttrValue(id, static_cast<float>(gain)));
    };

    // The sums add up over the levels, so the difference from the level below is what this one
    // upgrade gave. With addAttack at 30 now and 22 one level lower, the row shows a gain of 8.
    const PartLevelSums before = PartlevelConfigUtility::GetSums(now.level - 1);
    SetRow(*self.LvAttr, std::to_string(now.level), "1");
    setAttr(self.AtkAttr, NumericType::Attack, now.sums.addAttack - before.addAttack);
    setAttr(self.HealthAttr, NumericType::Hp, now.sums.addHp - before.addHp);
}

// Count and needs are running totals, so what the earlier levels took is subtracted from both. A
// count of 25 with needs of 20 and 30 gives "5/10" and a bar filled by half.
void SetProgress(const Engine::ReferenceCollector& keys, const PartProgress& progress) {
    const int have = progress.count - progress.sums.prevLevelNeed;
    const int need = progress.sums.currLevelNeed - progress.sums.prevLevelNeed;
    SetText(keys.Require("progressNum"), fmt::format("{}/{}", have, need));
    keys.Require("arrow")->SetActive(progress.CanUpgrade());
    keys.Require("blue")->SetActive(progress.CanUpgrade());
    keys.Require("green")->SetActive(!progress.CanUpgrade());
    // With nothing left to collect, the bar is full, which also avoids a division by zero.
    KeysOf(*keys.Require("green"))
        .Require<Engine::Image>("progress")
        ->SetFillAmount(need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 1);
}

// Without a config the popup stays open, but its model, slot marks, title, rows and progress are
// left untouched.
void SetUI(const UIUpSucComponent& self) {
    const auto model = PartmodelConfigUtility::GetConfig(self.modelID);
    if (!model) {
        Log::Warning("model config not found: {}", self.modelID);
        return;
    }
    SetPartModel(self, *model);

    const Engine::ReferenceCollector& keys = ScreenKeys(self);
    for (const int slot : PartType::kSlots) {
        keys.Require(PartCells::KeyOf(slot))->SetActive(slot == PartType::GetPart(static_cast<int>(model->PartType)));
    }
    Choices::ShowQuality(keys.Require("title"), self.pj);

    // Rows and progress share this one reading, so both speak of the same level.
    const PartProgress progress(*PlayerComponentUtility::PlayerOf(self)->Player, self.modelID);
    SetAttrs(self, progress);
    SetProgress(keys, progress);
}

void OnClose(UIUpSucComponent& self) {
    UIHelper::Remove(self.DomainScene(), UIType::UIUpSuc);
}

}  // namespace

DromTask<> PlayAttrs(UIUpSucComponent& self) {
    for (const Handle<GameObject>& row : {self.LvAttr, self.AtkAttr, self.HealthAttr}) {
        // The wait gives false once Destroy has cancelled the token. The loop must end there,
        // because another pass would read the component again.
        if (!co_await TimerComponent::Instance->WaitAsync(kAttrStepMs, self.Timer)) {
            co_return;
        }
        row->SetActive(true);
    }
}

}  // namespace UIUpSucComponentSystem

namespace {

using UIUpSucEvent = ScreenCreator<UIType::UIUpSuc>;

struct UIUpSucComponentAwakeSystem final : AwakeSystem<UIUpSucComponent, int, int, std::optional<Infos::Part>> {
    void Awake(UIUpSucComponent& self, int modelID, int pj, std::optional<Infos::Part> part) override {
        const Engine::ReferenceCollector& keys = ScreenKeys(self);
        Engine::OnClick(keys.Require("button"), self, UIUpSucComponentSystem::OnClose);
        self.LvAttr = keys.Require("lv");
        self.AtkAttr = keys.Require("atk");
        self.HealthAttr = keys.Require("health");
        self.show3d.emplace(keys.Require("3Dshow"), "3dshow");

        self.modelID = modelID;
        self.pj = pj;
        self.part = std::move(part);
        self.Timer = MakeRef<DromCancellationToken>();
        // Comes last, since it reads the rows, the 3D view, modelID, pj and part set above.
        UIUpSucComponentSystem::SetUI(self);
    }
};

struct UIUpSucComponentDestroySystem final : DestroySystem<UIUpSucComponent> {
    void Destroy(UIUpSucComponent& self) override {
        // Ends a PlayAttrs that is still waiting between two rows.
        CancelAndClear(self.Timer);
        if (self.show3d) {
            self.show3d->Destroy();
        }
    }
};

}  // namespace

// Opens and fills the popup, but does not start PlayAttrs.
DromTask<> UIUpSucHelper::Create(Ref<Scene> scene, int modelID, int pj, std::optional<Infos::Part> part) {
    co_await UIHelper::Create<UIUpSucComponent>(scene, UIType::UIUpSuc, UILayer::Mid, modelID, pj, std::move(part));
}

void RegisterUIUpSuc(TypeList& types) {
    types.Add<UIUpSucEvent, UIUpSucComponentAwakeSystem, UIUpSucComponentDestroySystem>();
}

}  // namespace Kivo
