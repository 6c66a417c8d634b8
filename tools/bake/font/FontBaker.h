#pragma once

#include "bake/core/Baker.h"

namespace Bake {

/// Cuts "Fonts/Default" out of an installed font as content/font.yaml says, and checks that it can draw every character
/// in the game's tables and screens.
class FontBaker final : public Baker {
public:
    std::string Name() const override { return "font"; }
    std::vector<Job> Plan(const ContentFolder& content) override;
    void Check(const ContentFolder& content, const Catalogue& catalogue) override;
};

}  // namespace Bake
