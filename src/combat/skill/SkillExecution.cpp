/*
 * Plays a cast's time line against the wall clock. `Awake` loads the skill's template and fills
 * two lists of pending markers and clips, `BeginExecute` takes the caster's place and lets the
 * clock count, and each `Update` takes out what has come due. A marker becomes a homing projectile
 * or a collision trigger, and both apply the skill's effects through callbacks. `Awake` has to run
 * first, since the later steps read the time line it finds.
 */
#include "combat/skill/SkillExecution.h"

#include "combat/ability/HomingTasks.h"
#include "combat/ability/TriggerTasks.h"
#include "combat/combatant/CombatContext.h"
#include "combat/core/Rounding.h"
#include "framework/timer/TimeHelper.h"

namespace Fraymo::Combat::inline Skill {
namespace {

constexpr float kShortestExecution = 0.5f;
constexpr float kShortestFlyTime = 0.05f;

/// Takes those that are due out of `pending`.
template <class T, class Test>
std::vector<T> TakeDue(std::vector<T>& pending, Test isDue) {
    // Entries leave `pending` before the caller acts on them, so none comes up twice. With times
    // 0.1, 0.4 and 0.9 and a clock at 0.5, the first two are returned in their order and 0.9
    // stays. `isDue` is asked twice about an entry and must answer the same both times.
    std::vector<T> due;
    std::ranges::copy_if(pending, std::back_inserter(due), isDue);
    std::erase_if(pending, isDue);
    return due;
}

}  // namespace

void SkillExecution::Awake(Skill::SkillAbility& skill) {
    AbilityExecution::Awake(skill);
    AddComponent<UpdateComponent>();
    originTime_ = Drom::TimeHelper::Now();

    asset_ = Engine::Assets::Load<Engine::Template>(SkillConfigObject::ExecutionPath(skill.SkillConfig->Id));
    timeline_ = asset_ ? asset_->Root().GetComponent<Engine::Timeline>() : nullptr;
    if (timeline_) {
        // A time line of 0.2 s still keeps the execution going for 0.5 s. With no time line the
        // value stays 0.
        skillExecuteTime_ = std::max(timeline_->duration, kShortestExecution);
        dueMarkers_ = timeline_->Markers<ColliderSpawnEmitter>();
        std::ranges::copy_if(timeline_->clips, std::back_inserter(dueAnimations_),
                             [](const Engine::TimelineClip& clip) { return !clip.animation.empty(); });
    }
}

void SkillExecution::BeginExecute() {
    Occupy();
    // Set before the time line is checked: with none, `skillExecuteTime_` is 0, so the next
    // `Update` reaches `EndExecute` and the caster's place does not stay taken.
    spelling_ = true;
    if (!timeline_) {
        Log::Error("SkillExecution.BeginExecute: {} is null.", asset_ ? "TimelineAsset" : "SkillExecutionAsset");
        return;
    }

    const Ref<GameObject> show = asset_->Root().Clone();
    show->SetLocalPose(OwnerEntity()->Position, Engine::FromEuler({0, OwnerEntity()->Direction, 0}),
                       show->LocalScale());
    show->SetParent(nullptr);
    // not used
    show->DestroyAfter(timeline_->duration);
}

void SkillExecution::Update() {
    // The clock has been running since `Awake`, but nothing is taken out before the cast begins.
    // After a wind-up of 0.3 s, the first update past this check sends out all markers up to 0.3
    // together.
    if (!spelling_) {
        return;
    }

    // A clock that was set back must not stall the cast.
    originTime_ = std::min(originTime_, Drom::TimeHelper::Now());
    // The subtraction is done on integers and only the small difference becomes a float, which
    // could not hold a whole time stamp exactly.
    const float time = ToSeconds(static_cast<float>(Drom::TimeHelper::Now() - originTime_));

    for (const auto& marker : TakeDue(dueMarkers_, [&](const auto& marker) { return marker->time <= time; })) {
        // Spawning or publishing can end this execution in the middle of the batch, so this is
        // asked again before each entry.
        if (!IsDisposed()) {
            SpawnCollider(*marker);
        }
    }
    for (const auto& clip : TakeDue(dueAnimations_, [&](const auto& clip) { return clip.clipIn <= time; })) {
        if (!IsDisposed()) {
            OwnerEntity()->Publish(AnimationClipEvent{clip.animation});
        }
    }
    if (time >= skillExecuteTime_) {
        EndExecute();
    }
}

void SkillExecution::OnDestroy() {
    // Another execution may have taken the place since, and that one must not be cleared.
    if (OwnerEntity()->CurrentSkillExecution == this) {
        OwnerEntity()->CurrentSkillExecution = nullptr;
    }
    SkillTargets.clear();
}

void SkillExecution::Hold() {
    Occupy();
    // Has to follow `Occupy`, which resets the flag. `BeginExecute` calls `Occupy` too, and so
    // turns a held place into a running one.
    held_ = true;
}

void SkillExecution::Occupy() {
    // Replaces whatever execution was there without ending it.
    OwnerEntity()->CurrentSkillExecution = this;
    held_ = false;
}

Handle<GameObject> SkillExecution::Prefab(std::string_view name) const {
    const Handle<GameObject> prefab = asset_->Root().Find(name);
    if (!prefab) {
        throw std::runtime_error(fmt::format("{} has no child \"{}\"", asset_->Path(), name));
    }
    return prefab;
}

void SkillExecution::SpawnCollider(const ColliderSpawnEmitter& emitter) {
    const ColliderType type = emitter.ColliderType;
    Log::Debug("SkillExecution::SpawnCollider: SeatNumber = {}, ColliderType = {}, ColliderName = {}",
               OwnerEntity()->SeatNumber, EnumNames(type).at(static_cast<size_t>(type)).first, emitter.ColliderName);
    if (type == ColliderType::TargetFly || type == ColliderType::MultipleTargetsFly) {
        SpawnHoming(emitter);
    } else {
        SpawnTrigger(emitter);
    }
}

// A projectile outlives the execution, so the callbacks below hold on to the skill alone.

void SkillExecution::SpawnHoming(const ColliderSpawnEmitter& emitter) {
    const Handle<GameObject> prefab = Prefab(emitter.ColliderName);
    // An `ExistTime` of 0 gives a flight of 0.05 s.
    const float flyTime = std::max(kShortestFlyTime, emitter.ExistTime);
    const auto hit = [skill = Weak(SkillAbility())](CombatEntity& target) { skill->ApplyAbilityEffectsTo(target); };

    if (emitter.ColliderType == ColliderType::TargetFly) {
        const auto task =
            OwnerEntity()->CreateChild<CastTargetFlyProjectileTask>(HomingProjectileData{InputTarget, prefab, flyTime});
        // This callback gets no argument, so the target is captured at launch. The task for
        // several targets passes in the one it reached.
        task->OnEnterCallback = [hit, target = InputTarget] { hit(*target); };
        task->ExecuteTaskAsync().Coroutine();
    } else {
        const auto task = OwnerEntity()->CreateChild<CastMutipleTargetsFlyProjectileTask>(
            CastMultipleTargetsFlyProjectileTaskData{{SkillTargets.begin(), SkillTargets.end()}, prefab, flyTime});
        task->OnEnterCallback = hit;
        task->ExecuteTaskAsync().Coroutine();
    }
}

void SkillExecution::SpawnTrigger(const ColliderSpawnEmitter& emitter) {
    CombatEntity& caster = *OwnerEntity();
    const Handle<GameObject> prefab = Prefab(emitter.ColliderName);
    const int lifeTime = TruncateToMilliseconds(emitter.ExistTime);

    Ref<TriggerTask> task;
    // The projectile is a child of the caster and gets no life time. The volumes in the other
    // branches are children of this execution.
    if (emitter.ColliderType == ColliderType::ForwardFly) {
        task = caster.CreateChild<CastDirectFlyProjectileTask>(CastDirectFlyProjectileTaskData{prefab, InputDirection});
    } else if (emitter.ColliderType == ColliderType::FixedPosition) {
        task = CreateChild<CreateColliderTask>(CreateColliderTaskData{InputPoint, 0, prefab, lifeTime});
    } else {
        // Every remaining type stands where the caster is, and faces as it does, when the marker
        // comes due, not when the cast was aimed.
        task = CreateChild<CreateColliderTask>(
            CreateColliderTaskData{caster.Position, caster.Direction, prefab, lifeTime});
    }

    // Set before the task starts, so that no collision goes unheard. The touched collider's owner
    // is looked up to find the combatant it stands for.
    task->OnCollisionCallback = [skill = Weak(SkillAbility())](Engine::Collider& touched) {
        skill->ApplyAbilityEffectsTo(CombatContext::Instance->GameObject2Entitys.GetOrDefault(&touched.Owner()));
    };
    task->ExecuteTaskAsync().Coroutine();
}

}  // namespace Fraymo::Combat::inline Skill
