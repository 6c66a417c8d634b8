/*
 * Picks the class for a status by looking up its config's ID in two constant tables of function
 * pointers. AttachPermanent searches kPermanentKinds first and hands what it doesn't find to
 * AttachTimed, which searches kAnyTimeKinds and otherwise attaches a plain status. So Reborn
 * becomes a StatusReborn through AttachPermanent but a plain status through AttachTimed, while
 * Shield becomes a StatusShield through both.
 */
#include "combat/status/StatusFactory.h"

#include "combat/status/kinds/AttackStatuses.h"
#include "combat/status/kinds/DeathStatuses.h"
#include "combat/status/kinds/DefenceStatuses.h"
#include "combat/status/kinds/PlagueStatuses.h"
#include "combat/status/kinds/PushStatuses.h"
#include "combat/status/kinds/StatusInvisible.h"
#include "combat/status/kinds/SummonStatuses.h"

namespace Fraymo::Combat::inline Status {
namespace {

// Wraps the owner's member template in a free function, so that the pointers for all status
// classes have the same type and fit into one table.
template <class T>
Ref<StatusAbility> Attach(CombatEntity& owner, const Ref<StatusConfigObject>& config) {
    return owner.AttachStatus<T>(config);
}

struct StatusKind {
    std::string_view id;
    decltype(&Attach<StatusAbility>) attach;
};

// Clone and MulClone both give a StatusClone, so code that has to tell them apart must look at the
// ID and not at the class.
constexpr StatusKind kAnyTimeKinds[] = {
    {StatusAbilityType::Call, Attach<StatusCall>},           {StatusAbilityType::Clone, Attach<StatusClone>},
    {StatusAbilityType::Crit, Attach<StatusCrit>},           {StatusAbilityType::Invisible, Attach<StatusInvisible>},
    {StatusAbilityType::KnockBack, Attach<StatusKnockBack>}, {StatusAbilityType::MulClone, Attach<StatusClone>},
    {StatusAbilityType::Rebound, Attach<StatusRebound>},     {StatusAbilityType::Shield, Attach<StatusShield>},
};

// Only AttachPermanent reads this table. An ID listed both here and above would take its class
// from here when permanent and from the other table when timed.
constexpr StatusKind kPermanentKinds[] = {
    {StatusAbilityType::Bash, Attach<StatusBash>},
    {StatusAbilityType::Bleeding, Attach<StatusBleeding>},
    {StatusAbilityType::BloodSuck, Attach<StatusBloodSuck>},
    {StatusAbilityType::BloodThirsty, Attach<StatusBloodThirsty>},
    {StatusAbilityType::DieFly, Attach<StatusDieFly>},
    {StatusAbilityType::EarthQuake, Attach<StatusEarthQuake>},
    {StatusAbilityType::InfiniteReborn, Attach<StatusReborn>},
    {StatusAbilityType::Kill, Attach<StatusKill>},
    {StatusAbilityType::Plague, Attach<StatusPlague>},
    {StatusAbilityType::PlagueHurt, Attach<StatusPlagueHurt>},
    {StatusAbilityType::Ranged, Attach<StatusRanged>},
    {StatusAbilityType::Reborn, Attach<StatusReborn>},
    {StatusAbilityType::SelfExplosion, Attach<StatusSelfExplosion>},
    {StatusAbilityType::Swing, Attach<StatusSwing>},
};

}  // namespace

Ref<StatusAbility> StatusFactory::AttachPermanent(CombatEntity& owner, const Ref<StatusConfigObject>& config) {
    const auto kind = std::ranges::find(kPermanentKinds, config->ID, &StatusKind::id);
    return kind != std::end(kPermanentKinds) ? kind->attach(owner, config) : AttachTimed(owner, config);
}

Ref<StatusAbility> StatusFactory::AttachTimed(CombatEntity& owner, const Ref<StatusConfigObject>& config) {
    const auto kind = std::ranges::find(kAnyTimeKinds, config->ID, &StatusKind::id);
    return kind != std::end(kAnyTimeKinds) ? kind->attach(owner, config) : owner.AttachStatus(config);
}

}  // namespace Fraymo::Combat::inline Status
