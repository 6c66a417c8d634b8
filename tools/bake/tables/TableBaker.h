#pragma once

#include "bake/core/Baker.h"

namespace Bake {

/// content/tables becomes the bundle "tables" and content/legacy the bundle "config", each file as it stands.
class TableBaker final : public Baker {
public:
    std::string Name() const override { return "tables"; }
    std::vector<Job> Plan(const ContentFolder& content) override;
    void Check(const ContentFolder& content, const Catalogue& catalogue) override;
};

}  // namespace Bake
