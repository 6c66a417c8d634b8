/*
 * Runs a picker whose rows exist only while it is open, so a non-empty row list means open.
 * Opening copies the template row once for each option; a click on a row closes the picker and
 * then sets the value.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/controls/ScrollRect.h"

namespace Engine {

void Dropdown::Awake() {
    picker_->onClick.Add([self = Handle(this)] { self->Close(); });
    ShowValue();
}

// Once opened, the picker hangs below the canvas and no longer goes away with the dropdown's own
// object.
void Dropdown::OnDestroy() {
    if (picker_) {
        picker_->Owner().Destroy();
    }
}

// Closes first, since open rows hold indices into the old options. Listeners are not told of the
// new choice.
void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    options_ = std::move(options);
    value_ = 0;
    ShowValue();
}

// With three options, 7 becomes 2 and -1 becomes 0; without options the result is 0.
void Dropdown::SetValue(int value) {
    const int last = std::max(0, static_cast<int>(options_.size()) - 1);
    const int before = std::exchange(value_, std::clamp(value, 0, last));
    ShowValue();
    if (value_ != before) {
        onValueChanged.Emit(value_);
    }
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsUsable() && !options_.empty() && rows_->empty()) {
        Open();
    }
}

void Dropdown::Open() {
    GameObject& picker = picker_->Owner();
    // As the last child of the canvas, the picker comes first in the hit test among its siblings.
    picker.SetParent(Owner().GetComponentInParent<Canvas>()->Owner());
    picker.SetAsLastSibling();
    picker.SetActive(true);

    for (int index = 0; index < std::ssize(options_); ++index) {
        AddRow(index);
    }
    if (const Handle<ScrollRect> list = picker.GetComponentInChildren<ScrollRect>()) {
        list->ScrollTo(*rows_->at(value_));
    }
}

void Dropdown::AddRow(int index) {
    const Handle<GameObject> row = Instantiate(row_->Owner(), row_->Owner().Parent());
    row->SetActive(true);
    row->GetComponentInChildren<Text>()->SetText(options_.at(index));
    row->Find("chosen")->SetActive(index == value_);
    row->GetComponent<Button>()->onClick.Add([self = Handle(this), index] {
        // Closes before the value changes, so listeners find the picker closed.
        self->Close();
        self->SetValue(index);
    });
    rows_->push_back(row);
}

void Dropdown::Close() {
    // Empties the list as it is read, so closing again destroys nothing twice.
    for (const Handle<GameObject>& row : std::exchange(*rows_, {})) {
        Destroy(row);
    }
    if (picker_) {
        picker_->Owner().SetActive(false);
    }
}

void Dropdown::ShowValue() const {
    caption_->SetText(options_.empty() ? "" : options_.at(value_));
}

void Dropdown::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("options", options_);
    fields("caption", caption_);
    fields("picker", picker_);
    fields("row", row_);
}

}  // namespace Engine
