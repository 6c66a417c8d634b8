#pragma once

#include "app/platform/PlatformSdk.h"
#include "framework/Game.h"
#include "game/player/Analytics.h"

namespace Kivo {

namespace EventType {

/// The platform has refused the user, or sent them away.
struct OnSdkAntiAddiction {
    Ref<Scene> ZoneScene;
    int AntiCode = 0;
    std::string AntiTips;
};

struct OnSdkRemainTimeEmpty {
    Ref<Scene> ZoneScene;
};

}  // namespace EventType

enum class PlatformSdkStatus { Idle, Working, Success, Error };

/// The session with the game platform, on the zone scene from the first platform login until quit.
/// It also answers the back key.
struct PlatformSdkComponent final : Entity, Analytics, IAwake<>, IUpdate, IDestroy {
    static inline Weak<PlatformSdkComponent> Instance;

    Ref<PlatformSdk> Sdk;
    PlatformSdkStatus Status = PlatformSdkStatus::Idle;
    int Logins = 0;            ///< The logins started so far; each later one replaces the session of those before.
    bool AsksTheUser = false;  ///< The platform shows its own screens, which ask the user to log in.
    Weak<Scene> ZoneScene;
    std::optional<PlatformSdk::AccessToken> Token;
    std::optional<PlatformSdk::Profile> UserProfile;
    std::optional<PlatformSdk::Extras> Extras;

    float TimeCounter = 0;  ///< Seconds that a minor has played past their time.
    int AgeLimit = -1;      ///< Read at a successful login.
    int RemainTime = 999;

    /// A failure of these is logged, and never stops the game's own step.
    void EventLevelUp(int level) override;
    void EventMissionPass(int mission, int gold, int yuanbao, int level) override;
};

namespace PlatformSdkComponentSystem {

/// Ignored while a login is under way. Success is published as `LoginFinish`.
void Login(PlatformSdkComponent& self, Scene& zoneScene, bool autoLogin);
void Logout(PlatformSdkComponent& self);
void ResetStatus(PlatformSdkComponent& self);

bool IsWorking(const PlatformSdkComponent& self);
/// The user is a minor without play time.
bool AgeLimitTimeout(const PlatformSdkComponent& self);

/// The two callbacks of the anti-addiction kit.
void OnAnitAddictionCallback(PlatformSdkComponent& self, const PlatformSdk::AntiAddictionResult& result);
void OnAntiAddictionException(PlatformSdkComponent& self, const std::string& message);

}  // namespace PlatformSdkComponentSystem

void RegisterPlatformSdk(TypeList& types);

}  // namespace Kivo
