#pragma once

#include "bake/core/Baker.h"

namespace Bake {

/// Draws the SVG files of each folder in content/sprites into one atlas. "icons/icon-gold.svg" becomes the sprite
/// "Sprites/icon-gold".
///
/// A drawing states its own slices on its <svg> element: data-slice="LEFT TOP RIGHT BOTTOM", or data-sides="WIDTH" for
/// one that scales to its height and stretches only sideways. With data-alias="PATH" the sprite has that path too.
class SpriteBaker final : public Baker {
public:
    std::string Name() const override { return "sprites"; }
    std::vector<Job> Plan(const ContentFolder& content) override;
};

}  // namespace Bake
