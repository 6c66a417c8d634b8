/*
 * On awaking, the component makes itself reachable through the static weak `Instance` and looks up
 * its two scene objects by path, once.
 */
#include "shell/GlobalComponent.h"

#include "engine/scene/Scenes.h"

namespace Kivo {
namespace {

struct GlobalComponentAwakeSystem final : AwakeSystem<GlobalComponent> {
    void Awake(GlobalComponent& self) override {
        GlobalComponent::Instance = self;
        self.Global = Engine::Scenes::Find("/Global");
        self.UI = Engine::Scenes::Find("/Global/UI");
    }
};

}  // namespace

void RegisterGlobal(TypeList& types) {
    types.Add<GlobalComponentAwakeSystem>();
}

}  // namespace Kivo
