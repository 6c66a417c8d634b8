/*
 * Shows above a building how far its slots have come. Once a second Poll turns the player's slots
 * into Ripening records, and EarliestOf picks the one that is ready first. Its progress then
 * drives either the clock or the icon, and with no occupied slot both are hidden. The loop starts
 * in Awake and runs until Destroy cancels the token kept in the widget.
 */
#include "view/widgets/BuildingWidgets.h"

#include <algorithm>

#include "config/Lookups.h"
#include "framework/timer/TimerComponent.h"
#include "game/player/PlayerComponent.h"
#include "view/widgets/CountDown.h"

namespace Kivo {
namespace {

constexpr int kPollMs = 1000;
constexpr double kSecondsPerAdvert = 3600;

/// Times are doubles, which the numbers of a damaged save cannot overflow.
struct Ripening {
    int contentId = 0;
    double ripeTime = 0;
    int duration = 0;
};

// Each advert takes an hour off: a slot begun at 1000 with a duration of 7200 and one advert is
// ripe at 1000 + 7200 - 3600 = 4600. A speeded slot gets time 0, which is long past, so it also
// sorts first.
Ripening RipeningOf(const auto& slot, int contentId, int duration) {
    const double ripeTime = static_cast<double>(slot.BeginTime) + duration - slot.AdTimes * kSecondsPerAdvert;
    return {contentId, slot.Speeded ? 0 : ripeTime, duration};
}

std::optional<SlotProgress> EarliestOf(const std::vector<Ripening>& slots) {
    if (slots.empty()) {
        return std::nullopt;
    }
    // The list must not be empty here, as the result of min_element is dereferenced.
    const Ripening& first = *std::ranges::min_element(slots, {}, &Ripening::ripeTime);
    const double left = first.ripeTime - static_cast<double>(TimeHelper::ClientNowSeconds());
    // Progress is measured against the full duration, so an advert makes it jump. With a duration
    // of 7200 and a ripe time of 4600, at 2800 there are 1800 seconds left, which gives 1 - 0.25 =
    // 0.75. A duration of 0 counts as done and is never divided by. An overdue slot comes out
    // above 1 and is clamped to exactly 1, the value that IsReady tests for.
    const double progress = first.duration > 0 ? 1 - left / first.duration : 1;
    return SlotProgress{first.contentId, Engine::Clamp01(static_cast<float>(progress))};
}

void RefreshCountDown(BuildingWidget& self, const std::optional<SlotProgress>& slot) {
    // The old flag is kept so that Hide runs only on the change from shown to hidden. It also
    // proves that the component was added before, so GetComponent can be dereferenced.
    const bool wasShown = std::exchange(self.showTime, slot && slot->progress < 1);
    if (self.showTime) {
        const auto clock = self.AddComponent<UIUnitCountDownComponent>(WorldWidgetSystem::GetTop(self));
        UIUnitCountDownComponentSystem::Show(*clock, slot->progress);
    } else if (wasShown) {
        UIUnitCountDownComponentSystem::Hide(*self.GetComponent<UIUnitCountDownComponent>());
    }
}

/// `resPath` is unset while nothing is ready.
void RefreshPopIcon(BuildingWidget& self, const std::optional<std::string>& resPath) {
    const bool wasShown = std::exchange(self.showIcon, resPath.has_value());
    if (self.showIcon) {
        const auto icon = self.AddComponent<UIUnitTopIconComponent>(WorldWidgetSystem::GetTop(self), *resPath);
        // Show gets the path again because an icon made on an earlier pass may now stand for
        // another slot.
        UIUnitTopIconComponentSystem::Show(*icon, *resPath);
    } else if (wasShown) {
        UIUnitTopIconComponentSystem::Hide(*self.GetComponent<UIUnitTopIconComponent>());
    }
}

// The exact opposite of the clock's test `progress < 1`, so clock and icon are not up together.
bool IsReady(const std::optional<SlotProgress>& slot) {
    return slot && slot->progress >= 1;
}

void RefreshUI(UIIncubatorUnitComponent& self, const Infos::Player& player) {
    using namespace UIIncubatorUnitComponentSystem;
    const std::optional<SlotProgress> slot = GetTimeProgress(player);
    RefreshCountDown(self, slot);
    RefreshPopIcon(self, IsReady(slot) ? std::optional(GetResPath(slot->contentId)) : std::nullopt);
}

void RefreshUI(UICloneUnitComponent& self, const Infos::Player& player) {
    using namespace UICloneUnitComponentSystem;
    const std::optional<SlotProgress> slot = GetTimeProgress(player);
    RefreshCountDown(self, slot);
    // `at` finds its record, since GetTimeProgress skips slots whose DNA the player does not have.
    RefreshPopIcon(self, IsReady(slot) ? std::optional(GetResPath(*player.DNAs.at(slot->contentId))) : std::nullopt);
}

template <class Widget>
DromTask<> Poll(Widget& self) {
    // The token is stored before the first wait, so Destroy can end any of the waits. A cancelled
    // wait gives false, and the loop then ends without touching the widget, which may be gone.
    self.timer = MakeRef<DromCancellationToken>();
    bool running = co_await TimerComponent::Instance->WaitFrameAsync(self.timer);
    while (running) {
        RefreshUI(self, *PlayerComponentUtility::PlayerOf(self)->Player);
        running = co_await TimerComponent::Instance->WaitAsync(kPollMs, self.timer);
    }
}

template <class Widget>
struct StartPolling : AwakeSystem<Widget> {
    void Awake(Widget& self) override { Poll(self).Coroutine(); }
};

template <class Widget>
struct StopPolling : DestroySystem<Widget> {
    void Destroy(Widget& self) override { CancelAndClear(self.timer); }
};

struct UIIncubatorUnitComponentAwakeSystem final : StartPolling<UIIncubatorUnitComponent> {};
struct UIIncubatorUnitComponentDestroySystem final : StopPolling<UIIncubatorUnitComponent> {};
struct UICloneUnitComponentAwakeSystem final : StartPolling<UICloneUnitComponent> {};
struct UICloneUnitComponentDestroySystem final : StopPolling<UICloneUnitComponent> {};

}  // namespace

std::optional<SlotProgress> UIIncubatorUnitComponentSystem::GetTimeProgress(const Infos::Player& player) {
    std::vector<Ripening> slots;
    for (const auto& [id, slot] : player.IncubatorSlots) {
        if (const auto egg = slot->EggID != 0 ? Infos::Find(player.IncubatorEggs, slot->EggID) : nullptr) {
            const auto config = EggConfigUtility::GetConfigs().GetOrDefault(egg->ConfigId);
            // An egg without a table row gets duration 0 and therefore counts as ready. A slot
            // whose egg record is missing is left out altogether.
            slots.push_back(config ? RipeningOf(*slot, config->Id, config->AutoOpenTime) : RipeningOf(*slot, 0, 0));
        }
    }
    return EarliestOf(slots);
}

std::string UIIncubatorUnitComponentSystem::GetResPath(int eggConfigID) {
    const auto config = EggConfigUtility::GetConfigs().GetOrDefault(eggConfigID);
    if (!config) {
        Log::Warning("egg icon not found: {}", eggConfigID);
        return "";
    }
    return config->EggIcon;
}

std::optional<SlotProgress> UICloneUnitComponentSystem::GetTimeProgress(const Infos::Player& player) {
    std::vector<Ripening> slots;
    for (const auto& [id, slot] : player.CloneSlots) {
        if (slot->DnaId != 0 && player.DNAs.contains(slot->DnaId)) {
            // With duration 0 progress is 1 at once. Among several slots the one with the smallest
            // BeginTime, less its adverts, supplies the icon.
            slots.push_back(RipeningOf(*slot, slot->DnaId, 0));
        }
    }
    return EarliestOf(slots);
}

// The first part stands for the whole record, and its model row holds the icon. A record without
// parts is looked up under part id 0.
std::string UICloneUnitComponentSystem::GetResPath(const Infos::DNA& dna) {
    const int partID = dna.Parts.empty() ? 0 : dna.Parts.front().Id;
    const auto part = PartConfigUtility::GetConfig(partID);
    if (!part) {
        Log::Warning("part config not found: {}", partID);
        return "";
    }
    const auto model = PartmodelConfigUtility::GetConfig(part->ModelId);
    if (!model) {
        Log::Warning("model config not found: {}", partID);
        return "";
    }
    return model->PartIcon;
}

void RegisterBuildingWidgets(TypeList& types) {
    // Awake and destroy systems belong together: without the second, polling would go on after the
    // widget is gone.
    types.Add<UIIncubatorUnitComponentAwakeSystem, UIIncubatorUnitComponentDestroySystem>();
    types.Add<UICloneUnitComponentAwakeSystem, UICloneUnitComponentDestroySystem>();
}

}  // namespace Kivo
