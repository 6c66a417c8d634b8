#pragma once

#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/Game.h"

namespace Kivo {

/// The settings: name plates and volume. Both apply at once; the volume is stored when the screen goes.
struct UISetComponent final : Entity, IAwake<>, IDestroy {
    Handle<GameObject> closeButton;
    Handle<Engine::Toggle> showName;
    Handle<Engine::Slider> musicVolume;
    Handle<Engine::Slider> soundVolume;  ///< Hidden: there are no sounds but the music.
    float volume = 1;                    ///< Kept here too, because at quit the sound component goes first.
};

namespace UISetHelper {

DromTask<> Create(Ref<Scene> domainScene);

}  // namespace UISetHelper

void RegisterUISet(TypeList& types);

}  // namespace Kivo
