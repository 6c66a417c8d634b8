/*
 * Flashes a model by changing one float on an extra material. `Active` sets the first power and
 * starts the countdown, `Update` swings the power until time is up, and both reach the material
 * through `BlinkMaterial`.
 */
#include "game/battle/view/HitBlinkEffect.h"

#include <numbers>

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

namespace Kivo {
namespace {

constexpr std::string_view kMaterial = "Materials/Battle/HitBlinkEffect";
constexpr std::string_view kPower = "_AllPower";

constexpr float kBlinkSeconds = 0.2f;
constexpr float kFirstPower = 0.9f;
constexpr float kMeanPower = 4;
constexpr float kRadiansPerSecond = 8 * std::numbers::pi_v<float>;

}  // namespace

void HitBlinkEffect::Active() {
    BlinkMaterial().SetFloat(kPower, kFirstPower);
    lifeTime_ = kBlinkSeconds;
}

void HitBlinkEffect::SetColor(Engine::Color color) {
    BlinkMaterial().SetColor("_InnerColor", color);
}

void HitBlinkEffect::Update() {
    if (lifeTime_ > 0) {
        lifeTime_ -= Engine::Time::DeltaTime();
        // The sine keeps the power between 3 and 5 at four swings a second. The final 0 is written
        // once, in the frame that ends the countdown.
        const float power = lifeTime_ > 0 ? std::sin((1 - lifeTime_) * kRadiansPerSecond) + kMeanPower : 0;
        BlinkMaterial().SetFloat(kPower, power);
    }
}

Engine::Material& HitBlinkEffect::BlinkMaterial() {
    if (!material_) {
        // A copy keeps the blink off the shared asset. The model's meshes all get this same copy,
        // so one `SetFloat` reaches them together.
        material_ = Engine::Assets::Require<Engine::Material>(kMaterial)->Copy();
        for (const auto& renderer : Owner().GetComponentsInChildren<Engine::SkinnedMeshRenderer>()) {
            renderer->materials.push_back(material_);
        }
    }
    return *material_;
}

}  // namespace Kivo
