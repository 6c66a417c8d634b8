/*
 * Edits a string of whole characters, with the caret as an index into it, and rewrites the label
 * after each change. Text that an input method is still composing is kept apart: it is shown at
 * the caret but is not part of the value. A press starts editing; the enter key or the loss of
 * focus ends it. The caret must never exceed the text's length, or the insertion in Show throws.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/ui/text/Font.h"
#include "engine/ui/text/Utf8.h"

namespace Engine {

std::string InputField::GetText() const {
    return Utf8::Encode(text_);
}

// Skips the character limit and the filter, which hold for typing only. Setting an equal text
// tells no listener and leaves the caret alone.
void InputField::SetText(std::string_view text) {
    std::u32string characters = Utf8::Decode(text);
    if (characters != text_) {
        text_ = std::move(characters);
        caret_ = text_.size();
        Changed();
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::OnDisable() {
    StopEditing();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (IsUsable()) {
        *isEditing_ = true;
        caret_ = text_.size();
        Input::SetTypingArea(Owner().GetComponent<RectTransform>()->ScreenRect());
        Show();
    }
}

void InputField::OnSubmit() {
    // While the input method composes, the keys are its own.
    if (composition_.empty()) {
        // The widget keeps the focus in WidgetInput. When that is lost later, editing is already
        // over, so onEndEdit is not sent twice.
        OnFocusLost();
    }
}

void InputField::OnFocusLost() {
    if (IsEditing()) {
        StopEditing();
        Show();
        onEndEdit.Emit(GetText());
    }
}

void InputField::StopEditing() {
    // Only a field that was editing clears the typing area, so disabling an idle one does not take
    // it from another.
    if (std::exchange(*isEditing_, false)) {
        composition_.clear();
        Input::SetTypingArea(std::nullopt);
    }
}

void InputField::OnKey(Key key) {
    if (!IsEditing() || !composition_.empty()) {
        return;
    }
    if (key == Key::Backspace && caret_ > 0) {
        // Steps back first: in "abc" with the caret at 2, this erases index 1 and leaves "ac" with
        // the caret at 1.
        Erase(--caret_);
    } else if (key == Key::Delete && caret_ < text_.size()) {
        Erase(caret_);
    } else if (key == Key::Left && caret_ > 0) {
        --caret_;
    } else if (key == Key::Right && caret_ < text_.size()) {
        ++caret_;
    } else if (key == Key::Home) {
        caret_ = 0;
    } else if (key == Key::End) {
        caret_ = text_.size();
    }
    Show();
}

void InputField::OnText(std::string_view text) {
    if (!IsEditing()) {
        return;
    }
    // Committed text takes the place of the composition.
    composition_.clear();
    const size_t lengthBefore = text_.size();
    for (const char32_t character : Utf8::Decode(text)) {
        if (Accepts(character)) {
            text_.insert(caret_++, 1, character);
        }
    }
    // Typing only inserts, so an equal length means that nothing was accepted. The label still has
    // to lose the composition.
    if (text_.size() == lengthBefore) {
        Show();
    } else {
        Changed();
    }
}

void InputField::OnComposition(std::string_view text) {
    if (IsEditing()) {
        composition_ = Utf8::Decode(text);
        Show();
    }
}

bool InputField::Accepts(char32_t character) const {
    if (characterLimit > 0 && std::ssize(text_) >= characterLimit) {
        return false;
    }
    if (!integerOnly) {
        return character >= U' ' && Font::Default()->Has(character);
    }
    // Nothing may go in front of an existing minus, neither a digit nor a second minus.
    if (caret_ == 0 && text_.starts_with(U'-')) {
        return false;
    }
    return (character >= U'0' && character <= U'9') || (character == U'-' && caret_ == 0);
}

void InputField::Erase(size_t index) {
    text_.erase(index, 1);
    Changed();
}

void InputField::Changed() {
    Show();
    onValueChanged.Emit(GetText());
}

void InputField::Show() const {
    // With "abcd", the caret at 2 and "xy" composed, this shows "abxycd", underlined from 2 with
    // the caret at 4. Masking keeps the length, so these indices still hold.
    const std::u32string shown = std::u32string(text_).insert(caret_, composition_);
    label_->SetText(Utf8::Encode(masked ? std::u32string(shown.size(), U'●') : shown));
    label_->cursor.reset();
    if (IsEditing()) {
        label_->cursor = {.underlineFrom = caret_, .caret = caret_ + composition_.size()};
    }
    if (placeholder_) {
        placeholder_->SetActive(shown.empty());
    }
}

void InputField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("characterLimit", characterLimit);
    fields("integerOnly", integerOnly);
    fields("masked", masked);
    fields("label", label_);
    fields("placeholder", placeholder_);
}

}  // namespace Engine
