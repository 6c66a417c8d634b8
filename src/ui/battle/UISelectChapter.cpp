/*
 * Marks every chapter of a panel with a state object that depends on the player's main line level.
 * Awake looks up the panel and its chapter list once; ShowUI works the states out afresh at every
 * opening, since nothing here updates them while the panel is shown.
 */
#include "ui/battle/UISelectChapter.h"

#include "framework/screen/UI.h"
#include "game/player/PlayerComponent.h"
#include "ui/battle/UIBattleHome.h"

namespace Kivo {
namespace {

struct UISelectChapterComponentAwakeSystem final : AwakeSystem<UISelectChapterComponent> {
    void Awake(UISelectChapterComponent& self) override {
        self.UI = ScreenKeys(self).Require("chooseChapter");
        self.Chapters = KeysOf(*self.UI).Require("chapters");
        Engine::OnClick(KeysOf(*self.UI).Require("returnBtn"), self, UISelectChapterComponetSystem::OnBackHome);
    }
};

}  // namespace

void UISelectChapterComponetSystem::ShowUI(const UISelectChapterComponent& self) {
    using namespace UIBattleHomeComponentSystem;
    // Level ids count from 1, so 1 is taken off before the division: ids 1 to kLevelsPerChapter
    // give chapter 0, and the next id gives 1.
    const int current = (PlayerComponentUtility::PlayerOf(self)->Player->MainLine.levelId - 1) / kLevelsPerChapter;
    for (int chapter = 0; chapter < self.Chapters->ChildCount(); ++chapter) {
        for (const Handle<GameObject>& state : self.Chapters->Child(chapter)->Find("state")->Children()) {
            // States are matched by name, so a renamed child stays switched off.
            state->SetActive(state->name == LevelStateAssetPath(current, chapter));
        }
    }
    self.UI->SetActive(true);
}

void UISelectChapterComponetSystem::HideUI(const UISelectChapterComponent& self) {
    self.UI->SetActive(false);
}

void UISelectChapterComponetSystem::OnBackHome(const UISelectChapterComponent& self) {
    HideUI(self);
}

void RegisterUISelectChapter(TypeList& types) {
    types.Add<UISelectChapterComponentAwakeSystem>();
}

}  // namespace Kivo
