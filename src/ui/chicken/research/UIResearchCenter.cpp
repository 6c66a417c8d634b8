/*
 * Shows the part models of one slot, the owned ones in the player's chosen order and the missing
 * ones by id. Awake restores the saved slot and order and lets ShowPanel fill the lists; a tab
 * goes through SetPanel, which empties them first. The functions share PartOrders: SetPartItems
 * fills it, ResortItems arranges the cells by it, and the counter reads its size. A click on an
 * owned model opens a popup, and an upgrade comes back as a PartUpgrade event, which redraws that
 * cell and sorts again.
 */
#include "ui/chicken/research/UIResearchCenter.h"

#include "config/Lookups.h"
#include "game/player/Ids.h"
#include "ui/chicken/research/UIStructurPop.h"
#include "ui/chicken/widgets/PartCells.h"
#include "view/cells/UIPartHelper.h"
#include "view/cells/UITextHelper.h"

namespace Kivo {
namespace UIResearchCenterComponentSystem {
namespace {

using PlayerComponentUtility::PlayerOf;
using Order = UIResearchCenterComponent::ResearchCenterOrder;
using PartItem = UIResearchCenterComponent::PartItem;

/// The models that the parts of a slot use, each once and in table order.
std::vector<int> ModelsOf(int slot) {
    std::vector<int> modelIDs;
    // Several parts can share a model, which is added at its first part: two parts of model 7 and
    // then one of model 9 give {7, 9}. A part whose model has no config is logged and passed over.
    for (const cfg::part::Part& part : PartConfigUtility::GetConfigs()) {
        const auto model = PartmodelConfigUtility::GetConfig(part.ModelId);
        if (!model) {
            Log::Warning("part model config not found: {}", part.Id);
        } else if (PartType::GetPart(static_cast<int>(model->PartType)) == slot &&
                   std::ranges::count(modelIDs, model->Id) == 0) {
            modelIDs.push_back(model->Id);
        }
    }
    return modelIDs;
}

/// The lowest comes first. An order that the game does not know ranks all models the same.
std::pair<int64_t, int> RankOf(const Infos::Collection& model, Order order) {
    switch (order) {
        case Order::Level:
            // Negated so that the highest level comes first: level 5 gives -5, which sorts before
            // the -3 of level 3. Equal levels go by id.
            return {-model.Level, model.Id};
        case Order::Quality:
            return {0, model.Id};
        case Order::GetTime:
            // The model obtained earliest comes first, and equal times go by id.
            return {model.GetTime, model.Id};
    }
    return {};
}

void ResortItems(UIResearchCenterComponent& self) {
    std::ranges::stable_sort(self.PartOrders, {},
                             [&](const PartItem& item) { return RankOf(*item.collection, self.OrderType); });
    // Each view in turn moves to the end of its siblings, so after the loop they stand in the
    // order of PartOrders.
    for (const PartItem& item : self.PartOrders) {
        item.view->SetAsLastSibling();
    }
    self.OrderMarks.Show(self.OrderType);
}

// Only Level and GetTime take turns. From any other order, such as a saved Quality, the first
// click leads to Level.
void NextSortType(UIResearchCenterComponent& self) {
    self.OrderType = self.OrderType == Order::Level ? Order::GetTime : Order::Level;
    ResortItems(self);
    Choices::Remember(self, SettingIDs::ResearchCenterOrder, self.OrderType);
}

void OnHavePartClick(const UIResearchCenterComponent& self, int modelID) {
    StructurPopHelper::Create(self.DomainScene(), modelID).Coroutine();
}

// Runs for a new cell and again after an upgrade. The click is therefore bound in
// CreateHavePartItem, so that a redraw does not bind it a second time.
void SetHavePartItem(const UIResearchCenterComponent& self, const PartItem& item) {
    const Handle<GameObject> cell = KeysOf(*item.view).Require("have");
    UIPartHelper::SetPartIcon(*PlayerOf(self), cell, item.collection->Id, 0);
    UIPartHelper::SetPartProgress(*PlayerOf(self), cell, item.collection->Id);
}

void CreateHavePartItem(UIResearchCenterComponent& self, const Ref<Infos::Collection>& collection) {
    const PartItem item{collection, Engine::Instantiate(*self.HaveItem, self.HaveList)};
    item.view->SetActive(true);
    SetHavePartItem(self, item);
    Engine::OnClick(
        KeysOf(*item.view).Require("button"), self,
        [modelID = collection->Id](UIResearchCenterComponent& center) { OnHavePartClick(center, modelID); });
    self.PartOrders.push_back(item);
}

void CreateNoHavePartItem(const UIResearchCenterComponent& self, int modelID) {
    const Handle<GameObject> view = Engine::Instantiate(*self.NoHaveItem, self.NoHaveList);
    view->SetActive(true);

    // The config is used without a check, which holds because these ids come from ModelsOf, where
    // each config was found. An icon that does not load is logged, and the cell still appears.
    const std::string& path = PartmodelConfigUtility::GetConfig(modelID)->PartIcon;
    if (const auto icon = Engine::Assets::Load<Engine::Sprite>(path)) {
        KeysOf(*KeysOf(*view).Require("nohave")).Require<Engine::Image>("icon")->sprite = icon;
    } else {
        Log::Warning("part icon not found: {}, {}", modelID, path);
    }
}

// Only adds, so both lists and PartOrders must be empty beforehand. They are when the screen
// opens, and ClearPanel empties them at a change of tab.
void SetPartItems(UIResearchCenterComponent& self) {
    const std::vector<int> modelIDs = ModelsOf(self.PartType);
    std::vector<int> missing;
    for (const int modelID : modelIDs) {
        if (const auto collection = Infos::Find(PlayerOf(self)->Player->Collections, modelID)) {
            CreateHavePartItem(self, collection);
        } else {
            missing.push_back(modelID);
        }
    }
    ResortItems(self);

    std::ranges::sort(missing);
    for (const int modelID : missing) {
        CreateNoHavePartItem(self, modelID);
    }

    // Both numbers count models and not parts: 2 owned out of 5 gives "2/5".
    SetText(self.PartNum, fmt::format("{}/{}", self.PartOrders.size(), modelIDs.size()));
    ScreenKeys(self).Require("empty")->SetActive(self.PartOrders.empty());
    self.NoHaveView->SetActive(!missing.empty());
}

// Every child of both lists is destroyed, so the templates HaveItem and NoHaveItem have to live
// outside them. The scroll goes back to its start because the next slot has other contents.
void ClearPanel(UIResearchCenterComponent& self) {
    self.PartOrders.clear();
    for (const Handle<GameObject>& list : {self.HaveList, self.NoHaveList}) {
        for (const Handle<GameObject>& item : list->Children()) {
            item->DestroyImmediate();
        }
    }
    self.HaveList->GetComponentInParent<Engine::ScrollRect>()->ScrollToStart();
}

void ShowPanel(UIResearchCenterComponent& self, int partType) {
    self.PartType = partType;
    const Engine::ReferenceCollector& keys = ScreenKeys(self);
    for (const int slot : PartType::kSlots) {
        const std::string_view key = PartCells::KeyOf(slot);
        Choices::SetTabCheckState(KeysOf(*keys.Require("tab")).Require(key), slot == partType);
        KeysOf(*keys.Require("collection")).Require(key)->SetActive(slot == partType);
    }
    SetPartItems(self);
}

void SetPanel(UIResearchCenterComponent& self, int next) {
    // A tap on the open tab leaves the cells and the scroll position alone. ShowPanel overwrites
    // PartType, so the comparison has to come before it.
    if (next != self.PartType) {
        ClearPanel(self);
        ShowPanel(self, next);
        Choices::Remember(self, SettingIDs::ResearchCenterPart, next);
    }
}

void OnPartUpgrade(UIResearchCenterComponent& self, int modelID) {
    const auto item =
        std::ranges::find(self.PartOrders, modelID, [](const PartItem& listed) { return listed.collection->Id; });
    // The upgraded model may belong to a slot that is not shown, and then there is no cell to
    // redraw. Otherwise its new level may also move it to another place, hence the sorting.
    if (item != self.PartOrders.end()) {
        SetHavePartItem(self, *item);
        ResortItems(self);
    }
}

void OnReturn(UIResearchCenterComponent& self) {
    UIHelper::Remove(self.DomainScene(), UIType::UIResearchCenter);
}

// Without a saved order, Level is used. A saved number is taken as it is; for one that RankOf does
// not know, the stable sort leaves the cells in the order they had.
void InitSetting(UIResearchCenterComponent& self) {
    const auto order = PlayerComponentSystem::GetSetting(*PlayerOf(self), SettingIDs::ResearchCenterOrder);
    self.OrderType = order ? static_cast<Order>(*order) : Order::Level;
    self.PartType = Choices::Recall(self, SettingIDs::ResearchCenterPart,
                                    {PartType::Body, PartType::Wing, PartType::Tail}, PartType::Head);
}

}  // namespace
}  // namespace UIResearchCenterComponentSystem

namespace {

using namespace UIResearchCenterComponentSystem;

using UIResearchCenterEvent = ScreenCreator<UIType::UIResearchCenter, UIResearchCenterComponent>;

struct UIResearchCenterComponentAwakeSystem final : AwakeSystem<UIResearchCenterComponent> {
    void Awake(UIResearchCenterComponent& self) override {
        const Engine::ReferenceCollector& keys = ScreenKeys(self);
        const Engine::ReferenceCollector& collection = KeysOf(*keys.Require("collection"));
        self.PartNum = collection.Require("collect");
        self.OrderMarks = Choices::OrderMarks(collection);
        self.HaveList = keys.Require("havelist");
        self.HaveItem = keys.Require("haveItem");
        self.NoHaveView = keys.Require("nohave");
        self.NoHaveList = keys.Require("nohavelist");
        self.NoHaveItem = keys.Require("nohaveItem");

        Engine::OnClick(keys.Require("returnBtn"), self, OnReturn);
        Engine::OnClick(collection.Require("classify"), self, NextSortType);
        for (const int slot : PartType::kSlots) {
            Choices::SetTabOnClick(KeysOf(*keys.Require("tab")).Require(PartCells::KeyOf(slot)), self,
                                   [slot](UIResearchCenterComponent& center) { SetPanel(center, slot); });
        }
        UITextHelper::SetRandTips(collection.Require("text"), GlobalConfigUtility::Setup().LvupLoopTips);
        InitSetting(self);
        // SetPanel would not do here: InitSetting has just stored this slot in PartType, so it
        // would look open already and nothing would be drawn.
        ShowPanel(self, self.PartType);
    }
};

// The event may come while the screen is closed, and is then ignored.
struct PartUpgrade_RefreshResearchCenter final : AEvent<Events::PartUpgrade> {
    void Run(const Events::PartUpgrade& event) {
        if (const auto center = UIResearchCenterHelper::GetResearchCenter(event.Scene)) {
            OnPartUpgrade(*center, event.modelID);
        }
    }
};

}  // namespace

DromTask<> UIResearchCenterHelper::CreateResearchCenter(Ref<Scene> scene) {
    co_await UIHelper::Create(scene, UIType::UIResearchCenter, UILayer::Mid);
}

Ref<UIResearchCenterComponent> UIResearchCenterHelper::GetResearchCenter(const Ref<Scene>& scene) {
    return UIHelper::Find<UIResearchCenterComponent>(scene, UIType::UIResearchCenter);
}

void RegisterUIResearchCenter(TypeList& types) {
    types.Add<UIResearchCenterEvent, UIResearchCenterComponentAwakeSystem, PartUpgrade_RefreshResearchCenter>();
}

}  // namespace Kivo
