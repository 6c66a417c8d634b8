/*
 * Switches objects on and off so that the look matching a state or a quality is the one on view.
 */
#include "ui/chicken/widgets/Choices.h"

namespace Kivo::Choices {

void SetTabCheckState(const Handle<GameObject>& tab, bool check) {
    KeysOf(*tab).Require("check")->SetActive(check);
    KeysOf(*tab).Require("uncheck")->SetActive(!check);
}

Handle<GameObject> ShowQuality(const Handle<GameObject>& looks, int quality) {
    // The children are found by name: quality 3 picks "3", and all the others are switched off
    // below.
    const Handle<GameObject> chosen = looks->Find(std::to_string(quality));
    for (const Handle<GameObject>& look : looks->Children()) {
        look->SetActive(look == chosen);
    }
    return chosen;
}

OrderMarks::OrderMarks(const Engine::ReferenceCollector& keys)
    : marks{keys.Require("lv"), keys.Require("pj"), keys.Require("time")} {}

}  // namespace Kivo::Choices
