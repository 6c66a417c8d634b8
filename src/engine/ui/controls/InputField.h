#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

/// One line of text that the player types, also through an input method. It takes only characters that it can draw.
class InputField final : public Selectable {
public:
    int characterLimit = 0;    ///< For typing; 0 is no limit.
    bool integerOnly = false;  ///< Digits, and a minus in front.
    bool masked = false;       ///< Shows a dot for every character.

    Signal<const std::string&> onValueChanged;
    /// The enter key, or a touch elsewhere.
    Signal<const std::string&> onEndEdit;

    std::string GetText() const;
    void SetText(std::string_view text);

    bool IsEditing() const { return *isEditing_; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnSubmit() override;
    void OnKey(Key key) override;
    void OnText(std::string_view text) override;
    void OnComposition(std::string_view text) override;
    void OnFocusLost() override;
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool Accepts(char32_t character) const;
    void StopEditing();
    void Erase(size_t index);
    void Changed();
    void Show() const;

    Handle<Text> label_;
    Handle<GameObject> placeholder_;  ///< Shown while the field is empty.

    std::u32string text_;
    std::u32string composition_;
    size_t caret_ = 0;
    Transient<bool> isEditing_;
};

}  // namespace Engine
