/*
 * Does the work that all the breeding panels share: finding their widgets, showing the bubble at a
 * place, and writing hints and short messages.
 */
#include "ui/home/breeding/HomePanel.h"

#include "config/Lookups.h"
#include "framework/screen/UI.h"
#include "ui/home/breeding/SpeechBubble.h"
#include "view/cells/UITextHelper.h"
#include "view/popups/Tips.h"

namespace Kivo::HomePanelSystem {

const Engine::ReferenceCollector& FindWidgets(HomePanel& self, std::string_view containerKey,
                                              std::string_view confirmKey) {
    // The container comes first, since both buttons are looked up among its own keys. Each panel's
    // container therefore needs an "autoClose" entry.
    self.UI = ScreenKeys(self).Require(containerKey);
    const Engine::ReferenceCollector& keys = KeysOf(*self.UI);
    self.ConfirmButton = keys.Require(confirmKey);
    self.CloseButton = keys.Require("autoClose");
    return keys;
}

void Show(const HomePanel& self, Vec3 subject) {
    self.UI->SetActive(true);
    self.UI->GetComponent<SpeechBubble>()->PointAt(subject);
}

void SetRandTips(const Handle<GameObject>& text) {
    UITextHelper::SetRandTips(text, GlobalConfigUtility::Setup().IncubatorTips);
}

void Tip(const HomePanel& self, int languageID) {
    // The message runs on by itself, and the caller does not wait for it.
    TipsHelper::CreateTips(self.DomainScene(), languageID).Coroutine();
}

}  // namespace Kivo::HomePanelSystem
