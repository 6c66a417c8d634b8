#pragma once

#include <vector>

#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "framework/Game.h"

namespace Kivo {

/// The debug panel, which changes the player's record by hand. It commits nothing: the top bar follows with the next
/// commit made elsewhere.
struct UIGMComponent final : Entity, IAwake<> {
    /// A dropdown, and the table id that each of its options stands for.
    struct Choice {
        Handle<Engine::Dropdown> dropdown;
        std::vector<int> ids;
    };

    Handle<Engine::InputField> SelectChapter;
    Handle<Engine::InputField> goldText;
    Handle<Engine::InputField> diamondText;
    Handle<Engine::InputField> expText;
    Choice partList;  ///< Part models.
    Choice eggList;
    Choice headPartList;
    Choice bodyPartList;
    Choice wingPartList;
    Choice tailPartList;
};

namespace UIGMHelper {

/// The first use also puts the frame-rate overlay on the screen, for good.
DromTask<> CreateGM(Ref<Scene> domainScene);

/// The open panel, if any.
Ref<UIGMComponent> GetResearchCenter(const Ref<Scene>& domainScene);

}  // namespace UIGMHelper

void RegisterUIGM(TypeList& types);

}  // namespace Kivo
