/*
 * Puts copies of template widgets on the farm's world canvas and keeps them on a target. `Create`
 * has to come first, since it fills the two handles that `FaceCameraAtTarget` reads and the copy
 * that the destroy hook removes.
 */
#include "view/widgets/WorldWidget.h"

#include "engine/render/Camera.h"
#include "engine/scene/ReferenceCollector.h"
#include "game/unit/StaticObjects.h"
#include "view/model/FollowTop.h"
#include "view/unit/GameObjectComponent.h"

namespace Kivo::WorldWidgetSystem {

void Create(WorldWidget& self, std::string_view templateKey, const Handle<GameObject>& target) {
    const StaticObjects& farm = *StaticObjects::Find();
    self.ui = Engine::Instantiate(*Engine::KeysOf(farm.Owner()).Require(templateKey), *farm.WorldCanvas);
    self.ui->SetActive(true);
    self.target = target;
}

void FaceCameraAtTarget(const WorldWidget& self) {
    const Handle<Engine::Camera> camera = Engine::Camera::Main();
    if (self.ui && self.target && camera) {
        self.ui->SetPosition(self.target->Position());
        // The direction runs from the camera to the target, not back at the camera.
        self.ui->SetRotation(Engine::LookRotation(self.target->Position() - camera->Owner().Position()));
    }
}

Handle<GameObject> GetTop(const Entity& unitComponent) {
    return FollowTop::AnchorOf(*ObjectOf(*unitComponent.GetParent<Unit>()));
}

}  // namespace Kivo::WorldWidgetSystem
