/*
 * Shows the progress, price and attributes of a part model, and raises its level for payment.
 * Create opens the screen, where Awake gathers the handles and binds the buttons, and then calls
 * SetUI for a bare model or for one particular part. RefreshUI works everything out from the
 * player's record, both at first and after an upgrade. OnUpgrade takes the payment, raises the
 * level, publishes an event for other screens and opens the success screen.
 */
#include "ui/chicken/research/UIStructurPop.h"

#include "engine/ui/Widgets.h"
#include "game/player/FightPower.h"
#include "game/player/PartProgress.h"
#include "ui/chicken/research/UIUpSuc.h"
#include "ui/chicken/widgets/Dialogs.h"
#include "view/cells/UIAttrsHelper.h"
#include "view/cells/UIPartHelper.h"

namespace Kivo {
namespace UIStructurPopComponentSystem {
namespace {

using PlayerComponentUtility::PlayerOf;

void RefreshUI(const UIStructurPopComponent& self) {
    const Ref<PlayerComponent> player = PlayerOf(self);
    const PartProgress progress(*player->Player, self.modelID);
    UIPartHelper::SetPartProgress(*player, self.ui, self.modelID);
    UIPartHelper::UpdateModelIcon(self.partGo, progress.level);

    // If there is no cost, an empty one is passed; where no level config exists, the next line
    // hides the whole price.
    Dialogs::ShowPrice(self.cost, progress.sums.cost.value_or(cfg::goods::cost{}));
    self.cost->Parent()->SetActive(progress.sums.exists);
    self.upBtn->SetActive(progress.CanUpgrade());
    self.noupBtn->SetActive(!progress.CanUpgrade());

    // A particular part has attributes of its own at this level. When the screen was opened by
    // model id alone, `part` is empty and the model's attributes are shown.
    const Infos::AttributeMap attrs = self.part ? PlayerUtility::GetPartAttrs(*self.part, progress.level)
                                                : PlayerUtility::GetModelAttrs(self.modelID, progress.level);
    UIAttrsHelper::SetAttrs(self.attribute, self.item, attrs, 0);
}

void SetUI(UIStructurPopComponent& self, int modelID) {
    self.modelID = modelID;
    UIPartHelper::SetPartIcon(*PlayerOf(self), self.partGo, modelID, self.pj);
    RefreshUI(self);
}

void SetUI(UIStructurPopComponent& self, const Infos::Part& part) {
    const auto config = PartConfigUtility::GetConfig(part.Id);
    if (!config) {
        Log::Warning("part config not found: {}", part.Id);
        return;
    }
    // Both are set before the other SetUI runs, because it reads `pj` for the icon and its
    // RefreshUI reads `part`.
    self.part = part;
    self.pj = static_cast<int>(config->PartQuality);
    SetUI(self, config->ModelId);
}

void OnUpgrade(UIStructurPopComponent& self) {
    const Ref<PlayerComponent> player = PlayerOf(self);
    // Worked out anew at the click, so that the player's record decides and not the button that
    // happens to be visible.
    const PartProgress progress(*player->Player, self.modelID);
    if (!progress.sums.exists) {
        Log::Warning("part level config not found: {}", progress.level);
    }
    if (!progress.CanUpgrade()) {
        return;
    }
    // value() throws on an empty optional, so this relies on CanUpgrade being true only where
    // there is a price.
    const cfg::goods::cost price = progress.sums.cost.value();
    // Pay runs only if CanAfford agrees, and the level rises only if Pay succeeds.
    if (!Dialogs::CanAfford(self, price) || !Dialogs::Pay(self, price)) {
        return;
    }

    // The record changes before the event goes out, because the research center redraws its cell
    // from it. `progress` was built before the upgrade, so RefreshUI builds its own.
    PlayerComponentSystem::UpgradeCollectionLevel(*player, self.modelID, 1);
    Game::EventSystem().Publish(Events::PartUpgrade{self.DomainScene(), self.modelID});
    RefreshUI(self);
    UIUpSucHelper::Create(self.DomainScene(), self.modelID, self.pj, self.part).Coroutine();
}

void OnClose(UIStructurPopComponent& self) {
    UIHelper::Remove(self.DomainScene(), UIType::UIStructurPop);
}

}  // namespace
}  // namespace UIStructurPopComponentSystem

namespace {

using namespace UIStructurPopComponentSystem;

using UIStructurPopEvent = ScreenCreator<UIType::UIStructurPop, UIStructurPopComponent>;

struct UIStructurPopComponentAwakeSystem final : AwakeSystem<UIStructurPopComponent> {
    void Awake(UIStructurPopComponent& self) override {
        const Engine::ReferenceCollector& keys = ScreenKeys(self);
        self.ui = keys.Owner();
        self.partGo = keys.Require("part");
        self.attribute = keys.Require("attribute");
        self.item = keys.Require("attribute_item");
        self.upBtn = keys.Require("upBtn");
        self.noupBtn = keys.Require("notupBtn");
        self.cost = keys.Require("cost");

        Engine::OnClick(keys.Require("closeBtn"), self, OnClose);
        Engine::OnClick(self.upBtn, self, OnUpgrade);
    }
};

}  // namespace

DromTask<Ref<UI>> StructurPopHelper::Create(Ref<Scene> scene, int modelID) {
    const Ref<UI> ui = co_await UIHelper::Create(scene, UIType::UIStructurPop, UILayer::Mid);
    SetUI(*ui->GetComponent<UIStructurPopComponent>(), modelID);
    co_return ui;
}

// The part is taken by value because the coroutine uses it after the wait, when a reference to the
// caller's part might no longer be valid.
DromTask<Ref<UI>> StructurPopHelper::Create(Ref<Scene> scene, Infos::Part part) {
    const Ref<UI> ui = co_await UIHelper::Create(scene, UIType::UIStructurPop, UILayer::Mid);
    SetUI(*ui->GetComponent<UIStructurPopComponent>(), part);
    co_return ui;
}

void RegisterUIStructurPop(TypeList& types) {
    types.Add<UIStructurPopEvent, UIStructurPopComponentAwakeSystem>();
}

}  // namespace Kivo
