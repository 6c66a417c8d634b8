#pragma once

#include <string>
#include <vector>

#include "combat/skill/SkillConfigObject.h"

/// What would go wrong in a fight with a skill or status that loads well enough. Each finding names its field.
namespace Bake::SkillChecks {

using Findings = std::vector<std::string>;

Findings Check(const Fraymo::Combat::SkillConfigObject& skill);

/// The status as it is once `placeholders` are filled in.
Findings Check(Fraymo::Combat::StatusConfigObject& status, const Fraymo::Combat::Placeholders& placeholders);

}  // namespace Bake::SkillChecks
