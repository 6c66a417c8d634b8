#include "engine/core/Layers.h"

#include <fmt/format.h>

#include "engine/core/Fields.h"

namespace Engine {
namespace {

constexpr auto kNames =
    std::to_array<std::string_view>({"Default", "UI", "Ground", "Obstacles", "AirWall", "Unit", "Map", "Enemy",
                                     "Hidden", "Preview", "MapTriggers", "MapIndicators"});

}  // namespace

Layer LayerNamed(std::string_view name) {
    const auto* found = std::ranges::find(kNames, name);
    if (found == kNames.end()) {
        throw std::invalid_argument(fmt::format("unknown layer \"{}\"", name));
    }
    return static_cast<Layer>(found - kNames.begin());
}

std::string_view NameOf(Layer layer) {
    return kNames.at(static_cast<size_t>(layer));
}

Layer ReadLayer(const FieldValue& field) {
    try {
        return LayerNamed(field.Text());
    } catch (const std::invalid_argument& error) {
        field.Fail(error.what());
    }
}

void LayerMask::ReadFrom(const FieldValue& field) {
    if (field.IsText() && field.Text() == "all") {
        *this = All();
        return;
    }
    bits_ = 0;
    for (const FieldValue& item : field.Items()) {
        bits_ |= LayerMask(ReadLayer(item)).bits_;
    }
}

}  // namespace Engine
