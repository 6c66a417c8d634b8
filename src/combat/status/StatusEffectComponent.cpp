/*
 * Shows and clears the visible signs of a combatant's statuses. AddEffect and RemoveEffect work
 * from the same config: the first hangs a copy of its particle effect on the model, the second
 * destroys it, and particles_ links the status ID to the copy. The Invisible status also swaps the
 * model's material through SetSeeThrough, whether or not a particle goes with it.
 */
#include "combat/status/StatusEffectComponent.h"

#include "combat/combatant/CombatEntity.h"
#include "view/model/HeroTemplate.h"

namespace Fraymo::Combat::inline Status {

void StatusEffectComponent::AddEffect(const StatusConfigObject& config) {
    if (config.ID == StatusAbilityType::Invisible) {
        SetSeeThrough(true);
    }

    // The material has changed by now, so a status without a particle, or whose attach point has
    // no parent, can leave here.
    const auto attach = config.ParticleEffect ? OwnerEntity()->AttachTypeData(config.AttachType) : std::nullopt;
    if (!attach || !attach->parent) {
        return;
    }

    const Vec3 offset = attach->localPosition;
    Log::Debug("StatusEffectComponent::AddEffect : Effect = {}, AttachType = {}, Position = {}: {}: {}", config.ID,
               static_cast<int>(config.AttachType), offset.x, offset.y, offset.z);
    // Adding an ID again keeps the first copy, and a single RemoveEffect then clears it, however
    // many adds came before.
    if (!particles_.contains(config.ID)) {
        const Ref<GameObject> particle = config.ParticleEffect->Root().Clone();
        particle->SetLocalPosition(offset);
        particle->SetParent(attach->parent);
        particles_.emplace(config.ID, particle);
    }
}

void StatusEffectComponent::RemoveEffect(const StatusConfigObject& config) {
    Engine::Destroy(particles_.GetOrDefault(config.ID));
    particles_.erase(config.ID);
    if (config.ID == StatusAbilityType::Invisible) {
        SetSeeThrough(false);
    }
}

void StatusEffectComponent::OnDestroy() {
    for (const auto& [id, particle] : particles_) {
        Engine::Destroy(particle);
    }
}

void StatusEffectComponent::SetSeeThrough(bool seeThrough) const {
    const CombatEntity& unit = *OwnerEntity();
    const auto skeleton = unit.ModelObject ? unit.ModelObject->GetComponent<Kivo::HeroTemplate>() : nullptr;
    if (!skeleton) {
        return;
    }

    const auto& solid = unit.IsHero ? skeleton->normalMaterial : skeleton->npcMaterial;
    skeleton->Wear(seeThrough ? skeleton->blendMaterial : solid);
}

}  // namespace Fraymo::Combat::inline Status
