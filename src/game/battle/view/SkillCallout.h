#pragma once

#include "config/cfg/Fighters.h"
#include "engine/ui/Image.h"
#include "game/battle/view/FighterWidget.h"

namespace Kivo {

/// Names a skill over the health bar of its caster, in place of the one before.
class SkillCallout final : public FighterWidget {
public:
    void Init(Combat::CombatEntity& caster, const cfg::skill::Skill& skill);

    void Describe(Engine::Fields& fields) override;

private:
    void LateUpdate() override { Follow(); }

    Handle<Engine::Image> icon_;
    Handle<GameObject> label_;
    Handle<GameObject> allyFace_;
    Handle<GameObject> enemyFace_;
    float seconds_ = 1;
};

}  // namespace Kivo
