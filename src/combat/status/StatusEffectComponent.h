#pragma once

#include "combat/status/StatusConfigObject.h"

namespace Fraymo::Combat::inline Status {

/// What a combatant's statuses look like: one particle effect for each status ID, and the fading of the invisible.
class StatusEffectComponent final : public CombatantComponent {
public:
    void AddEffect(const StatusConfigObject& config);
    void RemoveEffect(const StatusConfigObject& config);

    void OnDestroy() override;

private:
    void SetSeeThrough(bool seeThrough) const;

    OrderedMap<std::string, Handle<GameObject>> particles_;
};

}  // namespace Fraymo::Combat::inline Status
