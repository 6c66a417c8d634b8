/*
 * Creates the coins of the curse hole, keeps the list of those that count, and takes them out
 * again. `AddUnit` makes each coin at the hole; `InitGolds` then moves it to a random place
 * around, while `JetGolds` gives it a `CoinJetComponent` to fly out. A coin and the list are tied
 * by `index`, which `RemoveUnit` keeps right. Leaving the list and being destroyed are separate
 * steps, joined in `Discard`.
 */
#include "game/world/hole/Coins.h"

#include <glm/gtx/norm.hpp>

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/Goods.h"
#include "game/world/Farm.h"
#include "game/world/WorldEvents.h"
#include "game/world/hole/CoinJet.h"
#include "view/behaviours/CoinAutoDelete.h"
#include "view/unit/UnitBehaviour.h"

namespace Kivo {
namespace {

using Engine::Random::Range;

constexpr float kScatterHeight = 10;
constexpr float kScatterDepth = 100;
constexpr float kScatterGap = 0.1f;
constexpr float kAtRestSquared = 1e-5f;

void OnCoinClick(const Weak<CoinComponent>& self) {
    if (IsAlive(self)) {
        Game::EventSystem().Publish(Events::CoinClick{self->DomainScene()});
    }
}

/// Makes a coin at the hole.
Ref<CoinUnit> AddUnit(CoinComponent& self, const HoleTemplate& hole) {
    const Handle<GameObject> object = Instantiate(*hole.GoldPrefab, self.gameObject);
    // `RandVel` wants a positive g, while the engine's gravity points down.
    const Vec3 launch =
        CoinMathHelper::RandVel(hole.GetEmitterLength(), hole.GetEmitterRadius(), hole.GetMinShotHeight(),
                                hole.GetMaxShotHeight(), hole.GetLanRadius(), -Engine::Physics::kGravity.y);
    const auto coin = self.AddChild<CoinUnit>(object, launch);
    // Placed before it is activated, so the coin never appears at the prefab's own position.
    object->SetPosition(hole.Owner().Position());
    object->SetActive(true);

    // The callbacks live on the scene object and hold weak references, so they keep neither the
    // coins nor their owner alive.
    const Weak<CoinComponent> coins = self;
    object->AddComponent<UnitBehaviour>()->OnClick = [coins](Engine::Ray) { OnCoinClick(coins); };
    const auto catcher = object->GetOrAddComponent<CoinAutoDelete>();
    catcher->autoHolds = hole.autoHolds;
    catcher->onHold = [coins, caught = Weak(coin)] {
        // A living coin implies a living `CoinComponent`, its parent, so `coins` needs no check of
        // its own.
        if (IsAlive(caught)) {
            CoinComponentSystem::RemoveUnit(*coins, *caught);
        }
    };

    coin->index = static_cast<int>(self.unitList.size());
    self.unitList.push_back(coin);
    return coin;
}

// Takes the reference by value. Callers pass an element of `unitList`, which `RemoveUnit` takes
// out, and the copy keeps the coin alive for `Dispose`.
void Discard(CoinComponent& self, Ref<CoinUnit> coin) {
    CoinComponentSystem::RemoveUnit(self, *coin);
    coin->Dispose();
}

struct CoinUnitAwakeSystem final : AwakeSystem<CoinUnit, Handle<GameObject>, Vec3> {
    void Awake(CoinUnit& self, Handle<GameObject> object, Vec3 launch) override {
        self.gameObject = object;
        self.initVel = launch;
    }
};

struct CoinUnitDestroySystem final : DestroySystem<CoinUnit> {
    void Destroy(CoinUnit& self) override { Engine::Destroy(self.gameObject); }
};

struct CoinComponentAwakeSystem final : AwakeSystem<CoinComponent> {
    void Awake(CoinComponent& self) override {
        self.gameObject = GameObject::Create("CoinViews", self.GetParent<UnitComponent>()->GameObject);
    }
};

struct CoinComponentDestroySystem final : DestroySystem<CoinComponent> {
    void Destroy(CoinComponent& self) override {
        self.unitList.clear();
        Engine::Destroy(self.gameObject);
    }
};

}  // namespace

namespace CoinComponentSystem {

void InitGolds(CoinComponent& self, PlayerComponent& player, int maxCount) {
    // Comes first, because the loop below reads the `CountGold` that this brings up to date.
    PlayerComponentSystem::CountOnlineReward(player);
    const HoleTemplate& hole = Farm::Hole(self);
    // The probe starts above the hole's level, so that it can also find ground that is higher than
    // the hole.
    const Vec3 top = hole.Owner().Position() + Engine::kUp * kScatterHeight;
    // The full diagonal of the prefab's bounds clears the surface however the coin is turned: a
    // size of 2, 1, 2 gives 3, plus the gap.
    const float lift =
        glm::length(hole.GoldPrefab->GetComponent<Engine::Collider>()->WorldBounds().Size()) + kScatterGap;

    // With 30 gold and a maximum of 20 this makes 20 coins; with no gold it makes none.
    for (int left = std::min(maxCount, player.Player->OnlineReward.CountGold); left > 0; --left) {
        const float radius = Range(hole.GetEmitterRadius(), hole.GetLanRadius());
        const Vec3 above = top + Farm::RandomDirection() * radius;
        // Probed before the coin is made, so the coin cannot be hit by its own probe. With no
        // surface found, it starts from the probe's height.
        const std::optional<Vec3> surface = Farm::SurfaceBelow(above, kScatterDepth);
        CoinUnitSystem::SetPosition(*AddUnit(self, hole), surface ? *surface + Engine::kUp * lift : above);
    }
}

void JetGolds(CoinComponent& self, int num) {
    const HoleTemplate& hole = Farm::Hole(self);
    for (int count = 0; count < num; ++count) {
        // The same radius goes into `RandVel`, so the physics takes over just where the arc leaves
        // the tube.
        AddUnit(self, hole)->AddComponent<CoinJetComponent>(hole.GetEmitterRadius());
    }
}

bool RemoveUnit(CoinComponent& self, const CoinUnit& coin) {
    const int index = coin.index;
    // A removed coin keeps its old index, which may now lie past the end or belong to another
    // coin. Comparing the coin itself tells them apart, so a second removal gives false.
    if (index >= std::ssize(self.unitList) || self.unitList[index] != &coin) {
        return false;
    }
    // The last coin fills the gap. Removing B from A, B, C, D gives D index 1 and leaves A, D, C.
    // The index is written before the swap, after which `back()` is the removed coin. If the coin
    // is itself the last, both steps change nothing.
    self.unitList.back()->index = index;
    std::swap(self.unitList[index], self.unitList.back());
    self.unitList.pop_back();
    return true;
}

// `maxCount` must not be negative, as an empty list has no coin to draw.
void ShrinkUnits(CoinComponent& self, int maxCount) {
    while (std::ssize(self.unitList) > maxCount) {
        Discard(self, self.unitList[Range(0, static_cast<int>(self.unitList.size()))]);
    }
}

void ClearUnits(CoinComponent& self) {
    while (!self.unitList.empty()) {
        // Taking the last coin each time means that no other has to change its place.
        Discard(self, self.unitList.back());
    }
}

}  // namespace CoinComponentSystem

namespace CoinUnitSystem {

Vec3 GetPosition(const CoinUnit& self) {
    return self.gameObject->Position();
}

void SetPosition(const CoinUnit& self, Vec3 position) {
    self.gameObject->SetPosition(position);
}

void SetRotation(const CoinUnit& self, Vec3 degrees) {
    self.gameObject->SetRotation(Engine::FromEuler(degrees));
}

void SetRigidbodyKinematic(const CoinUnit& self, bool kinematic) {
    self.gameObject->GetComponent<Engine::Rigidbody>()->isKinematic = kinematic;
}

bool IsStatic(const CoinUnit& self) {
    const auto body = self.gameObject->GetComponent<Engine::Rigidbody>();
    // Squared lengths save the roots; the limit is a speed of about 0.003. A coin spinning on the
    // spot does not count as at rest.
    return glm::length2(body->velocity) < kAtRestSquared && glm::length2(body->angularVelocity) < kAtRestSquared;
}

}  // namespace CoinUnitSystem

void RegisterCoins(TypeList& types) {
    types.Add<CoinUnitAwakeSystem, CoinUnitDestroySystem, CoinComponentAwakeSystem, CoinComponentDestroySystem>();
}

}  // namespace Kivo
