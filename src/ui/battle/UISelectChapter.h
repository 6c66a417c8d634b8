#pragma once

#include "framework/Game.h"

namespace Kivo {

/// The battle home's panel of chapters. It shows how far the player has come; the main line allows no choice.
struct UISelectChapterComponent final : Entity, IAwake<> {
    Handle<GameObject> UI;
    Handle<GameObject> Chapters;  ///< A child for each chapter, with the same three states as a level.
};

namespace UISelectChapterComponetSystem {

void ShowUI(const UISelectChapterComponent& self);
void HideUI(const UISelectChapterComponent& self);

/// Its return button.
void OnBackHome(const UISelectChapterComponent& self);

}  // namespace UISelectChapterComponetSystem

void RegisterUISelectChapter(TypeList& types);

}  // namespace Kivo
