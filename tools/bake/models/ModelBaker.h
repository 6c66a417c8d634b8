#pragma once

#include "bake/core/Baker.h"

namespace Bake {

/// Bakes content/models: chicken sets, rigs with their clips, and props ("Models/<recipe>").
class ModelBaker final : public Baker {
public:
    std::string Name() const override { return "models"; }
    std::vector<Job> Plan(const ContentFolder& content) override;
    void Check(const ContentFolder& content, const Catalogue& catalogue) override;
};

}  // namespace Bake
