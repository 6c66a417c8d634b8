/*
 * Builds the battlefield of the combat tests from the registered game types and baked assets, with
 * frames that the tests step themselves. The constructor makes a driver, the entity root, the
 * context and its arena. Seat puts fighters on the field, and the arena's summons go through it
 * too. Two event listeners note deaths and the result in static fields; the result stops
 * FightToTheEnd, and NextFight clears both.
 */
#include "FightTest.h"

#include <nlohmann/json.hpp>

#include "combat/CombatantSetup.h"
#include "combat/Register.h"
#include "combat/core/MasterEntity.h"
#include "config/NumericType.h"
#include "engine/core/Random.h"
#include "view/Register.h"

namespace Fraymo::Combat {
namespace {

using Kivo::Infos::Hero;

// Passes the frame on to the entity tree. The check is needed because the driver lives on when a
// test destroys the root.
struct Driver final : Engine::Behaviour {
    void Update() override {
        if (MasterEntity::Instance) {
            MasterEntity::Instance->Update();
        }
    }
};

template <class Config>
Ref<Config> ReadConfig(std::string_view text) {
    const Engine::Json json = Engine::Json::parse(text);
    const Ref<Config> config = MakeRef<Config>();
    Engine::FieldValue(json, Engine::Assets::Links()).Read(*config);
    return config;
}

}  // namespace

// Decides the winner at a death: heroes win with at least one of them left and no monster, so a
// field where both sides are wiped out is a loss. It is registered as a type and has no fixture at
// hand, hence the static counter.
struct FightTest::CountDeath final : Drom::AEvent<Kivo::Events::BattleUnitDie> {
    void Run(const Kivo::Events::BattleUnitDie& /*event*/) {
        ++deaths;
        CombatContext& battle = *CombatContext::Instance;
        // A death after the end must not turn the result.
        if (!battle.IsGameOver()) {
            battle.Win = battle.HeroAliveCount() > 0 && battle.MonsterAliveCount() == 0;
        }
    }
};

struct FightTest::NoteResult final : Drom::AEvent<Kivo::Events::BattleFinish> {
    void Run(const Kivo::Events::BattleFinish& event) { won = event.Win; }
};

class FightTest::TestArena final : public Combat::Arena {
public:
    explicit TestArena(FightTest& test) : test_(test) {}

    Engine::Rect Field() const override { return kField; }
    bool IsVaildArea(Vec3 center, int /*side*/) const override { return kField.Contains({center.x, center.z}); }
    bool IsVaildCricleArea(Vec3 center, float /*radius*/) const override { return IsVaildArea(center, 1); }
    int UnitCount(bool isHero) const override { return static_cast<int>(test_.context->SideOf(isHero).size()); }
    Ref<Hero> BuildNpc(int /*id*/, int /*rank*/, int /*type*/, int /*skeleton*/) override { return MakeRef<Hero>(); }
    void AddHealthBar(CombatEntity& /*combatant*/) override {}

    // A "cell" is simply a place on the field.
    Vec3 WorldPosition(Engine::Vec2 cell, int /*side*/) const override { return {cell.x, 0, cell.y}; }

    std::optional<Engine::Vec2> SearchCloseUsableNode(CombatEntity& near, int /*side*/) override {
        // One cell towards the middle, which keeps the place on the field: x 3 becomes 1.5, and x
        // -3 becomes -1.5.
        const Engine::Vec2 beside(near.Position.x + (near.Position.x > 0 ? -kCell : kCell), near.Position.z);
        return test_.hasFreeCells ? std::optional(beside) : std::nullopt;
    }

    Ref<Hero> GetInfo(const CombatEntity& combatant) override {
        const auto record = MakeRef<Hero>();
        record->Attributes[Kivo::NumericType::Attack].Value = combatant.Attributes().AttackPower().baseValue;
        record->Attributes[Kivo::NumericType::Hp].Value = combatant.Attributes().HealthPoint().baseValue;
        return record;
    }

    Ref<CombatEntity> Summon(bool isHero, const Ref<Hero>& record) override {
        // Heroes appear at z -6 and monsters at 6, between x -1.5 and 1.5. The draw comes from the
        // seeded generator, so a repeated fight repeats it.
        const Engine::Vec2 cell(Engine::Random::Range(-kCell, kCell), (isHero ? -4 : 4) * kCell);
        return test_.hasFreeCells ? SummonAt(isHero, record, cell) : nullptr;
    }

    Ref<CombatEntity> SummonAt(bool isHero, const Ref<Hero>& record, Engine::Vec2 cell) override {
        return test_.Seat(isHero, {.position = WorldPosition(cell, 1),
                                   .attack = record->Attributes[Kivo::NumericType::Attack].Value,
                                   .health = record->Attributes[Kivo::NumericType::Hp].Value});
    }

private:
    FightTest& test_;
};

FightTest::FightTest()
    : FrameworkTest(
          [](Drom::TypeList& types) {
              Kivo::RegisterView(types);
              Kivo::RegisterCombat(types);
              types.Add<CountDeath, NoteResult>();
          },
          Testing::BakedAssets()) {
    // Every cast that has to wait for another one is a warning, and long fights are full of them.
    Log::SetConsoleLevel(Log::Level::Error);

    GameObject::Create("driver")->AddComponent<Driver>();
    // The root comes before the context that lives under it, and NextFight comes last because it
    // resets that context.
    MasterEntity::Create();
    context = Entity::Create<CombatContext>();
    context->Arena = MakeRef<TestArena>(*this);
    context->DomainScene = scene;
    context->EnableTimeOut = true;
    NextFight();
}

FightTest::~FightTest() {
    // Takes the entities down while the members that the arena refers to still exist.
    MasterEntity::Destroy();
}

// The order matters: the health base is set before the health is filled, and onSeated runs before
// the basic attack and the skills, so that its listeners also hear what those set off while being
// attached. Heroes face +z, and monsters are turned round to face them.
CombatEntity& FightTest::Seat(bool isHero, const Build& build) {
    const auto model = Instantiate(*Engine::Assets::Require<Engine::Template>("Skeletons/basic"), models_);
    model->SetLocalPose(build.position, Engine::FromEuler({0, isHero ? 0 : 180, 0}), Vec3(1));

    CombatEntity& unit = *context->AddEntity(isHero, context->AutoSeatId(isHero));
    unit.ModelObject = model;
    unit.State = build.idle ? States::None : States::Idle;
    unit.Type = unit.AttackId = 1;
    unit.AttackType = build.ranged ? AttackType::Ranged : AttackType::Melee;
    unit.Update();
    context->GameObject2Entitys[model.Get()] = unit;

    AttributeComponent& attributes = unit.Attributes();
    attributes.AttackPower().SetBase(build.attack);
    attributes.HealthPoint().SetBase(build.health);
    attributes.CriticalProbability().SetBase(build.critical);
    attributes.AttackRange().SetBase((build.ranged ? 4 : 1) * kCell);
    attributes.AttackSpeed().SetBase(1100);
    attributes.MoveSpeed().SetBase(build.speed);
    unit.RefillHealth();

    CombatantSetup::RegisterReactions(unit);
    unit.ListenActionPoint(ActionPointType::PostGiveAttack, [&unit](ActionExecution&) { unit.Idle(); });
    unit.ListenActionPoint(ActionPointType::PostReceiveDamage, [&unit](ActionExecution&) { unit.Damage(); });
    CombatantSetup::InitComponents(unit);
    if (onSeated) {
        onSeated(unit);
    }
    CombatantSetup::InitBasicAttack(unit);
    for (const int skill : build.skills) {
        CombatantSetup::AttachTableSkill(unit, skill);
    }
    return unit;
}

bool FightTest::FightToTheEnd(const std::function<void()>& afterTick) {
    if (context->State == BattleState::None) {
        context->StartBattle();
    }
    // The optional is tested for having a value, so a lost fight stops the loop just as a won one
    // does. The extra second leaves room for the result of a battle that uses up its MaxTime: with
    // 60 seconds it ticks for at most 61.
    for (int tick = 0; tick < (context->MaxTime + 1) * Time::kTicksPerSecond && !won; ++tick) {
        Tick();
        afterTick();
    }
    return won.has_value();
}

void FightTest::NextFight() {
    context->Reset();
    models_->DestroyChildren();
    Tick();
    // Cleared after the tick, so that what is still heard while the field empties does not count
    // for the next fight.
    deaths = 0;
    won.reset();
}

Ref<StatusConfigObject> FightTest::Status(std::string_view json) {
    return ReadConfig<StatusConfigObject>(json);
}

Ref<SkillConfigObject> FightTest::Skill(std::string_view json) {
    return ReadConfig<SkillConfigObject>(json);
}

void FightTest::Give(CombatEntity& caster, CombatEntity& target, const Ref<StatusConfigObject>& status, uint32_t ms,
                     Placeholders params) {
    const auto effect = MakeRef<AddStatusEffect>();
    effect->AddStatus = status;
    effect->Duration = ms;
    effect->Params = std::move(params);
    caster.DamageActionAbility->ApplyEffectTo(target, effect);
}

void FightTest::Hurt(CombatEntity& attacker, CombatEntity& target, int damage) {
    const auto effect = MakeRef<DamageEffect>();
    // A formula of one constant, 100 becoming "100", keeps the attacker's attack value out of it.
    effect->DamageValueFormula = std::to_string(damage);
    attacker.DamageActionAbility->Hit(target, DamageSource::Skill, effect);
}

}  // namespace Fraymo::Combat
