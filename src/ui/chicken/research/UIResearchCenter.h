#pragma once

#include <vector>

#include "ui/chicken/widgets/Choices.h"

namespace Kivo {

/// The screen that lists the part models of one slot: those the player has, to be upgraded, and then the shadows of
/// the others. Each change of tab builds both lists anew.
struct UIResearchCenterComponent final : Entity, IAwake<> {
    enum class ResearchCenterOrder : int64_t { Level = 0, Quality = 1, GetTime = 2 };

    /// A model that the player has.
    struct PartItem {
        Ref<Infos::Collection> collection;
        Handle<GameObject> view;
    };

    Handle<GameObject> PartNum;
    Choices::OrderMarks OrderMarks;
    Handle<GameObject> HaveList;
    Handle<GameObject> HaveItem;
    Handle<GameObject> NoHaveView;
    Handle<GameObject> NoHaveList;
    Handle<GameObject> NoHaveItem;

    std::vector<PartItem> PartOrders;  ///< In the order shown.
    int PartType = 0;                  ///< The slot shown.
    ResearchCenterOrder OrderType = ResearchCenterOrder::Level;
};

namespace UIResearchCenterHelper {

DromTask<> CreateResearchCenter(Ref<Scene> scene);
Ref<UIResearchCenterComponent> GetResearchCenter(const Ref<Scene>& scene);

}  // namespace UIResearchCenterHelper

void RegisterUIResearchCenter(TypeList& types);

}  // namespace Kivo
