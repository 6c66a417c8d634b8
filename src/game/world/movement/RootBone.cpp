#include "game/world/movement/RootBone.h"

#include "game/world/Farm.h"
#include "game/world/movement/Move.h"
#include "view/TweenHelper.h"

namespace Kivo {
namespace {

constexpr float kTuckSeconds = 0.1f;
constexpr float kNoHeight = 1e-5f;

/// Tweens the root bone to this share of its resting height; nothing when it has none.
Ref<Engine::Tween> TweenTo(const Unit& chicken, float share) {
    const Handle<GameObject> bone = Farm::TemplateOf(chicken).RootBone;
    const float height = chicken.GetComponent<MoveComponent>()->height;
    return bone && std::abs(height) > kNoHeight ? Engine::Tweens::MoveLocalY(*bone, height * share, kTuckSeconds)
                                                : nullptr;
}

}  // namespace

DromTask<> RootBone::Lower(Unit& chicken) {
    if (Ref<Engine::Tween> tween = TweenTo(chicken, 0)) {
        co_await TweenHelper::WaitTween(std::move(tween));
    }
}

void RootBone::Restore(const Unit& chicken) {
    TweenTo(chicken, 1);
}

}  // namespace Kivo
