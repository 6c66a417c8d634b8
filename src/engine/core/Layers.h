#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Engine {

class FieldValue;

/// Every scene object is on one layer. Cameras and rays choose what they see by layer.
enum class Layer : uint8_t {
    Default,
    UI,
    Ground,
    Obstacles,
    AirWall,
    Unit,
    Map,
    Enemy,
    Hidden,
    Preview,
    MapTriggers,
    MapIndicators
};

/// Throws when no layer has that name.
Layer LayerNamed(std::string_view name);
std::string_view NameOf(Layer layer);

/// A set of layers. In content: a list of names, or "all".
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : bits_(1u << static_cast<int>(layer)) {}
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) {
            bits_ |= LayerMask(layer).bits_;
        }
    }

    static constexpr LayerMask All() { return ~LayerMask(); }

    constexpr bool Contains(Layer layer) const { return (bits_ & LayerMask(layer).bits_) != 0; }
    constexpr LayerMask operator~() const {
        LayerMask others;
        others.bits_ = ~bits_;
        return others;
    }
    bool operator==(const LayerMask&) const = default;

    void ReadFrom(const FieldValue& field);

private:
    uint32_t bits_ = 0;
};

/// The layer that a value in content names.
Layer ReadLayer(const FieldValue& field);

}  // namespace Engine
