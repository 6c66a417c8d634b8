/*
 * Drives two world widgets built from one template: a clock with a fill and a hand, and a bubble
 * with a picture. Awake creates the template's object and turns it to the camera, and Update keeps
 * it turned. Show and Hide only switch that object on and off, so a hidden widget can be shown
 * again without being rebuilt.
 */
#include "view/widgets/CountDown.h"

#include "engine/ui/Widgets.h"

namespace Kivo {
namespace {

using Engine::KeysOf;
using namespace WorldWidgetSystem;

constexpr std::string_view kTemplateKey = "countdown_item";

struct UICountDownComponentAwakeSystem final : AwakeSystem<UIUnitCountDownComponent, Handle<GameObject>> {
    void Awake(UIUnitCountDownComponent& self, Handle<GameObject> target) override {
        Create(self, kTemplateKey, target);
        // Done here as well as in Update, so the widget already faces the camera before its first
        // update.
        FaceCameraAtTarget(self);
    }
};

struct UIUnitTopIconComponentAwakeSystem final : AwakeSystem<UIUnitTopIconComponent, Handle<GameObject>, std::string> {
    void Awake(UIUnitTopIconComponent& self, Handle<GameObject> target, std::string resPath) override {
        Create(self, kTemplateKey, target);
        FaceCameraAtTarget(self);
        // Needs the object that Create makes, because SetIcon looks its keys up in `self.ui`.
        UIUnitTopIconComponentSystem::SetIcon(self, resPath);
    }
};

template <class Widget>
struct FaceCamera : UpdateSystem<Widget> {
    void Update(Widget& self) override { FaceCameraAtTarget(self); }
};

struct UICountDownComponentUpdateSystem final : FaceCamera<UIUnitCountDownComponent> {};
struct UIUnitTopIconComponentUpdateSystem final : FaceCamera<UIUnitTopIconComponent> {};
struct UICountDownComponentDestroySystem final : DestroyWidget<UIUnitCountDownComponent> {};
struct UIUnitTopIconComponentDestroySystem final : DestroyWidget<UIUnitTopIconComponent> {};

}  // namespace

namespace UIUnitCountDownComponentSystem {

// The angle falls as the value rises: 0 gives 540, which wraps to 180, so the hand points up. A
// value of 0.25 gives 450, which wraps to 90, and 0.5 gives 360, which wraps to 0, the hand as
// drawn.
void SetValue(const UIUnitCountDownComponent& self, float value) {
    KeysOf(*self.ui).Require<Engine::Image>("clockprogress")->SetFillAmount(value);

    // The hand is drawn pointing down. It turns in the plane of the face, which leans back towards the camera.
    const float degrees = std::fmod((1 - value) * 360 + 180, 360.0f);
    KeysOf(*self.ui).Require("pointer")->SetLocalRotation(Engine::FromEuler({0, 0, degrees}));
}

void Show(const UIUnitCountDownComponent& self, float value) {
    self.ui->SetActive(true);
    SetValue(self, value);
}

void Hide(const UIUnitCountDownComponent& self) {
    self.ui->SetActive(false);
}

}  // namespace UIUnitCountDownComponentSystem

namespace UIUnitTopIconComponentSystem {

void SetIcon(const UIUnitTopIconComponent& self, std::string_view resPath) {
    // Two objects share this name: the frame under the key, and its child that holds the image.
    const Handle<GameObject> frame = KeysOf(*self.ui).Require("egg");
    if (const auto sprite = Engine::Assets::Load<Engine::Sprite>(resPath)) {
        frame->Find("egg")->GetComponent<Engine::Image>()->sprite = sprite;
    } else {
        Log::Warning("icon not load: {}", resPath);
    }
    // The template carries both faces, so the clock's has to be switched off. This happens even
    // when the sprite did not load.
    KeysOf(*self.ui).Require("clockbg")->SetActive(false);
    frame->SetActive(true);
}

// Loads the sprite on every call, also when the path is the same as before.
void Show(const UIUnitTopIconComponent& self, std::string_view resPath) {
    self.ui->SetActive(true);
    SetIcon(self, resPath);
}

void Hide(const UIUnitTopIconComponent& self) {
    self.ui->SetActive(false);
}

}  // namespace UIUnitTopIconComponentSystem

void RegisterCountDown(TypeList& types) {
    types.Add<UICountDownComponentAwakeSystem, UICountDownComponentUpdateSystem, UICountDownComponentDestroySystem>();
    types.Add<UIUnitTopIconComponentAwakeSystem, UIUnitTopIconComponentUpdateSystem,
              UIUnitTopIconComponentDestroySystem>();
}

}  // namespace Kivo
