#pragma once

#include "bake/core/Baker.h"
#include "bake/documents/Composer.h"
#include "engine/core/Fields.h"

namespace Bake {

/// Bakes the YAML files of screens, scenes, effects and templates, and checks each asset by letting the engine load it.
class DocumentBaker : public Baker {
public:
    explicit DocumentBaker(std::vector<std::string> folders) : folders_(std::move(folders)) {}

    std::string Name() const override { return "documents"; }
    std::vector<Job> Plan(const ContentFolder& content) override;
    void Check(const ContentFolder& content, const Catalogue& catalogue) override;

private:
    std::vector<std::string> Files(const ContentFolder& content) const;

    std::vector<std::string> folders_;
};

/// A document as MessagePack. Its kind is the asset's extension, but for these two, which are templates in a bundle of
/// their own: `screen X` is "Screens/X" and `scene X` is "Scenes/X".
Asset ToAsset(Document document);

/// What the engine's reader found wrong with an asset made by `ToAsset`, at the line where it was written.
ContentError Locate(const Engine::ContentError& error, const Asset& asset, const ContentFolder& content);

}  // namespace Bake
