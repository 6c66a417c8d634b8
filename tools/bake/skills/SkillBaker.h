#pragma once

#include "bake/documents/DocumentBaker.h"

namespace Bake {

/// Bakes the documents of content/skills, and refuses the skills and statuses that a fight could not use.
class SkillBaker final : public DocumentBaker {
public:
    SkillBaker() : DocumentBaker({"skills"}) {}

    void Check(const ContentFolder& content, const Catalogue& catalogue) override;
};

}  // namespace Bake
