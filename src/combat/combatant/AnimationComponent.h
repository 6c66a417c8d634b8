#pragma once

#include "combat/combatant/CombatTypes.h"
#include "engine/animation/Animator.h"

namespace Fraymo::Combat {

namespace AnimatorName {

inline constexpr auto Idle = "Idle";
inline constexpr auto Walk = "Walk";
inline constexpr auto Run = "Run";
inline constexpr auto Hatch = "Hatch";
inline constexpr auto Waving = "Waving";
inline constexpr auto Jump = "Jump";
inline constexpr auto Spell = "Spell";
inline constexpr auto Skill1 = "Skill01";
inline constexpr auto Skill2 = "Skill02";
inline constexpr auto Skill3 = "Skill03";
inline constexpr auto Skill4 = "Skill04";
inline constexpr auto Attack = "Attack01";
inline constexpr auto Attack1 = "Attack01";
inline constexpr auto Attack2 = "Attack02";
inline constexpr auto Die = "Die";

/// The animation of a basic attack.
constexpr const char* AttackAnmation() {
    return Attack1;
}

}  // namespace AnimatorName

/// Sets the animator parameters of a combatant's model, if it has an animator.
class AnimationComponent final : public CombatantComponent {
public:
    void Setup();

    void Idle();
    void Walk();
    void Run();
    /// Walks or runs, as the combatant's kind does.
    void Move();
    void Fly(bool on);

    /// Any of the three attacks.
    void Attack();
    void Attack(const std::string& trigger);
    void Spell();

    /// Milliseconds.
    int AnimationClipLength(const std::string& name) const;
    /// Milliseconds from the start of that attack to its hit.
    int AttackClipLength(const std::string& name) const;

private:
    void Strike(void (*pose)(Engine::Animator&));

    Handle<Engine::Animator> animator_;
    OrderedMap<std::string, int> atkAnimationClipLengths_;
};

}  // namespace Fraymo::Combat
