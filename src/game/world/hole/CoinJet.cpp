/*
 * Computes launch velocities for coins and moves each coin along its arc until it is clear of the
 * hole. The position is worked out from the start point and the total time, so frame lengths add
 * up no error.
 */
#include "game/world/hole/CoinJet.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/Farm.h"
#include "game/world/hole/Coins.h"
#include "view/behaviours/CoinAutoDelete.h"

namespace Kivo {
namespace {

struct CoinJetComponentAwakeSystem final : AwakeSystem<CoinJetComponent, float> {
    void Awake(CoinJetComponent& self, float radius) override {
        const CoinUnit& coin = *self.GetParent<CoinUnit>();
        // The coin has to be in place before this component is added, since the arc starts
        // wherever it is now.
        self.initPos = CoinUnitSystem::GetPosition(coin);
        self.initVel = coin.initVel;
        self.radius = radius;

        // All coins of one jet start in the same spot, where the physics would scatter them.
        CoinUnitSystem::SetRigidbodyKinematic(coin, true);
    }
};

struct CoinJetComponentUpdateSystem final : UpdateSystem<CoinJetComponent> {
    void Update(CoinJetComponent& self) override {
        const CoinUnit& coin = *self.GetParent<CoinUnit>();
        self.time += Engine::Time::DeltaTime();
        const Vec3 flown = Farm::Thrown(self.initVel, self.time);
        CoinUnitSystem::SetPosition(coin, self.initPos + flown);
        // At 2 units a second sideways and a radius of 0.5, this ends at the first frame from 0.25
        // seconds on.
        if (glm::length(Farm::Level(flown)) < self.radius) {
            return;
        }

        // The body takes over with the speed the arc has at this moment, so the motion goes on
        // without a jolt.
        CoinUnitSystem::SetRigidbodyKinematic(coin, false);
        coin.gameObject->GetComponent<Engine::Rigidbody>()->velocity =
            self.initVel + Engine::Physics::kGravity * self.time;
        coin.gameObject->GetComponent<CoinAutoDelete>()->enable = true;
        self.Dispose();
    }
};

}  // namespace

Vec3 CoinMathHelper::RandVel(float height, float radius, float minShotHeight, float maxShotHeight, float landRadius,
                             float g) {
    // Both shot heights must lie above `height`, or the root for the rim is taken of a negative
    // number.
    const float apex = Engine::Random::Range(minShotHeight, maxShotHeight);
    const float up = std::sqrt(2 * apex * g);

    // The coin passes the height of the rim twice. It must be inside the first time, and outside the second.
    const float upAtRim = std::sqrt(up * up - 2 * g * height);
    const float fastest = radius / ((up - upAtRim) / g);
    // With g 10, apex 5, height 3.2 and radius 0.8, the coin starts at 10 and passes the rim at
    // speed 6, after 0.4 and 1.6 seconds. Sideways it may do 0.5 to 2. A landing radius of 3 over
    // the 2 seconds of flight lowers the top to 1.5.
    const float slowest = radius / ((up + upAtRim) / g);
    const float toLandRadius = landRadius / (2 * up / g);
    const float sideways = Engine::Random::Range(slowest, std::clamp(toLandRadius, slowest, fastest));
    return Farm::RandomDirection() * sideways + Engine::kUp * up;
}

void RegisterCoinJet(TypeList& types) {
    types.Add<CoinJetComponentAwakeSystem, CoinJetComponentUpdateSystem>();
}

}  // namespace Kivo
