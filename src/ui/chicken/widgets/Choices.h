#pragma once

#include <algorithm>
#include <initializer_list>

#include "engine/ui/Widgets.h"
#include "game/player/PlayerComponent.h"

/// Widgets that show one of several things, and the settings in which the player's choice is remembered.
namespace Kivo::Choices {

/// A tab has two buttons under its keys: "check" shows while it is selected, and "uncheck" while it is not.
void SetTabCheckState(const Handle<GameObject>& tab, bool check);

template <class Owner, class Action>
void SetTabOnClick(const Handle<GameObject>& tab, Owner& owner, Action action) {
    Engine::OnClick(KeysOf(*tab).Require("check"), owner, action);
    Engine::OnClick(KeysOf(*tab).Require("uncheck"), owner, action);
}

/// Of the children "1" to "5", shows that of `quality` alone, and returns it. Quality 0 shows none.
Handle<GameObject> ShowQuality(const Handle<GameObject>& looks, int quality);

/// The captions "lv", "pj" and "time" of a sort button, which stand for the orders 0, 1 and 2.
struct OrderMarks {
    OrderMarks() = default;
    explicit OrderMarks(const Engine::ReferenceCollector& keys);

    template <class Order>
    void Show(Order order) const {
        for (size_t i = 0; i < marks.size(); ++i) {
            marks[i]->SetActive(order == static_cast<Order>(i));
        }
    }

    std::array<Handle<GameObject>, 3> marks;
};

/// The stored choice if it is one of `allowed`, else `fallback`.
template <class Choice>
Choice Recall(const Entity& screen, int settingID, std::initializer_list<Choice> allowed, Choice fallback) {
    const auto stored = PlayerComponentSystem::GetSetting(*PlayerComponentUtility::PlayerOf(screen), settingID);
    const auto found =
        std::ranges::find_if(allowed, [&](Choice choice) { return stored == static_cast<int64_t>(choice); });
    return found != allowed.end() ? *found : fallback;
}

template <class Choice>
void Remember(const Entity& screen, int settingID, Choice choice) {
    PlayerComponentSystem::SetSetting(*PlayerComponentUtility::PlayerOf(screen), settingID,
                                      static_cast<int64_t>(choice));
}

}  // namespace Kivo::Choices
