/*
 * Fills and opens the panel with a chicken and its two parents. InitFamily makes the three
 * pictures and binds the buttons, SetFamily then fills them for the shown chicken, and
 * DestroyFamily releases them. SetFamily dereferences the pictures, so InitFamily has to come
 * first.
 */
#include "ui/chicken/info/Family.h"

#include "config/Language.h"
#include "framework/screen/UI.h"
#include "game/player/Heroes.h"
#include "ui/chicken/widgets/PartCells.h"
#include "view/cells/UITextHelper.h"

namespace Kivo::UIChickenInfoComponentSystem {
namespace {

using PlayerComponentUtility::PlayerOf;

// Positions in the chicken's list of parents, the mother first.
constexpr size_t kMother = 0;
constexpr size_t kFather = 1;

/// "mother", "father" or "mine".
Handle<GameObject> Member(const UIChickenInfoComponent& self, std::string_view key) {
    return KeysOf(*ScreenKeys(self).Require("familyinfo")).Require(key);
}

void SetHero2D(const GameObject& member, UIHero2D& picture, const Infos::Hero& hero) {
    picture.Show2D(hero, false);
    SetText(KeysOf(member).Require("name"), UITextHelper::GetHeroName(hero));
}

void SetFamilyParent(const UIChickenInfoComponent& self, GameObject& parentGo, UIHero2D& picture, size_t parentIndex) {
    // Hidden first, so that the picture of an earlier chicken does not stay when this parent is
    // missing or gone.
    picture.Hide2D();
    parentGo.SetActive(parentIndex < self.hero->Parents.size());
    // Asks for the object's own flag, set just above, because the panel around it is usually
    // closed while it is being filled.
    if (!parentGo.IsActiveSelf()) {
        return;
    }

    const int parentID = self.hero->Parents.at(parentIndex);
    const Ref<Infos::Hero> parent = PlayerComponentSystem::GetHero(*PlayerOf(self), parentID);
    // A parent that has left the record keeps its place, marked as gone, under a default name made
    // from its id.
    KeysOf(parentGo).Require("gone")->SetActive(!parent);
    if (parent) {
        SetHero2D(parentGo, picture, *parent);
    } else {
        SetText(KeysOf(parentGo).Require("name"), Language::Format(LanguageID::DefaultChickenName, parentID));
    }
}

void ShowFamily(const UIChickenInfoComponent& self, bool show) {
    ScreenKeys(self).Require("familyClose")->SetActive(show);
    ScreenKeys(self).Require("familyinfo")->SetActive(show);
}

void OnFamily(UIChickenInfoComponent& self) {
    // For a chicken without parents this closes the panel instead of opening it empty.
    ShowFamily(self, !self.hero->Parents.empty());
}

void OnFamilyClose(UIChickenInfoComponent& self) {
    ShowFamily(self, false);
}

}  // namespace

void InitFamily(UIChickenInfoComponent& self) {
    self.mother2D.emplace(KeysOf(*Member(self, "mother")).Require("3Dshow"));
    self.father2D.emplace(KeysOf(*Member(self, "father")).Require("3Dshow"));
    self.mine2D.emplace(KeysOf(*Member(self, "mine")).Require("3Dshow"));
    Engine::OnClick(ScreenKeys(self).Require("familyBtn"), self, OnFamily);
    Engine::OnClick(ScreenKeys(self).Require("familyClose"), self, OnFamilyClose);
}

void DestroyFamily(UIChickenInfoComponent& self) {
    // Pointers, so that the component's own pictures are destroyed and not copies. One that was
    // never made is skipped.
    for (std::optional<UIHero2D>* picture : {&self.mother2D, &self.father2D, &self.mine2D}) {
        if (*picture) {
            (*picture)->Destroy();
        }
    }
}

void SetFamily(UIChickenInfoComponent& self) {
    const bool hasParents = !self.hero->Parents.empty();
    ScreenKeys(self).Require<Engine::Button>("familyBtn")->SetInteractable(hasParents);
    SetFamilyParent(self, *Member(self, "mother"), *self.mother2D, kMother);
    SetFamilyParent(self, *Member(self, "father"), *self.father2D, kFather);
    if (hasParents) {
        const Handle<GameObject> mine = Member(self, "mine");
        SetHero2D(*mine, *self.mine2D, *self.hero);
        PartCells::Show(*PlayerOf(self), KeysOf(*mine), *self.hero);
    }
}

}  // namespace Kivo::UIChickenInfoComponentSystem
