#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/Names.h"

namespace Kivo {

/// The tags of the units' scene objects.
namespace UnitTags {
inline constexpr std::string_view Hole = "Hole";
inline constexpr std::string_view Coop = "Coop";
inline constexpr std::string_view CurseCoop = "CurseCoop";
inline constexpr std::string_view Egg = "Egg";
inline constexpr std::string_view Hero = "Hero";
}  // namespace UnitTags

/// What the farm's designer has placed. The scene has one; the `ReferenceCollector` beside it holds the widget
/// templates "countdown_item" and "battleing_item".
struct StaticObjects final : Engine::Component {
    std::vector<Handle<GameObject>> Coops;  ///< Saved eggs name their coop by its place here: never reorder.
    std::vector<Handle<GameObject>> CurseCoops;
    Handle<GameObject> Hole;
    Handle<GameObject> Cloner;
    Handle<GameObject> Incubator;
    Handle<GameObject> House;
    Handle<GameObject> ResearchCenter;
    Handle<GameObject> LeftMostCameraPos;
    Handle<GameObject> RightMostCameraPos;
    Handle<GameObject> WorldCanvas;  ///< Holds the clocks and name plates.
    Handle<GameObject> ScreenCanvas;

    /// That of the loaded scene; empty when it has none.
    static Handle<StaticObjects> Find();

    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Kivo
