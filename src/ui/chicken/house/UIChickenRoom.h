#pragma once

#include "ui/chicken/house/HeroList.h"
#include "ui/chicken/widgets/Choices.h"

namespace Kivo {

/// The first tab of the chicken house, and a component of it: the housed chickens, and the sale of further slots.
struct UIChickenRoomComponent final : Entity, IAwake<> {
    enum class OrderType { Level = 0, Pj = 1, GetTime = 2 };

    Handle<GameObject> ui;
    Handle<GameObject> heroNum;
    Choices::OrderMarks orderMarks;
    HeroList heroItems;
    OrderType orderType = OrderType::Level;  ///< Never `Pj`.
};

namespace UIChickenRoomComponentSystem {

void SetActive(const UIChickenRoomComponent& self, bool active);

// The house passes these on. A chicken that does not concern the room changes nothing.
void OnPartUpgrade(UIChickenRoomComponent& self, int modelID);
void OnEnter(UIChickenRoomComponent& self, int heroID);
void OnLeave(UIChickenRoomComponent& self, int heroID);
void OnDead(UIChickenRoomComponent& self, int heroID);
void OnRename(UIChickenRoomComponent& self, int heroID);
void OnRecast(UIChickenRoomComponent& self, int heroID);

}  // namespace UIChickenRoomComponentSystem

void RegisterUIChickenRoom(TypeList& types);

}  // namespace Kivo
