#pragma once

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace Engine {

/// One choice out of a list. A tap opens the picker over everything else on the canvas, with a copy of the row for
/// each option.
class Dropdown final : public Selectable {
public:
    Signal<int> onValueChanged;

    const std::vector<std::string>& Options() const { return options_; }
    /// Replaces the options and chooses the first.
    void SetOptions(std::vector<std::string> options);

    /// The index of the chosen option; 0 when there are none.
    int Value() const { return value_; }
    /// Clamps, and tells the listeners when the value changes.
    void SetValue(int value);

    void OnPointerClick(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void OnDisable() override { Close(); }
    void OnDestroy() override;

    void Open();
    void AddRow(int index);
    void Close();
    void ShowValue() const;

    std::vector<std::string> options_;
    int value_ = 0;

    Handle<Text> caption_;
    Handle<Button> picker_;  ///< Hidden until needed. Its own click closes it.
    Handle<Button> row_;     ///< Hidden, in a list inside the picker. It has a text, and a child "chosen".
    Transient<std::vector<Handle<GameObject>>> rows_;
};

}  // namespace Engine
