#pragma once

#include <vector>

#include "bake/core/Value.h"

namespace Bake {

/// A smooth curve through an animator's keys that never overshoots them: it eases into every extreme.
class KeyCurve {
public:
    /// `keys` is one number, a list spread evenly over `length`, or a map from seconds to values.
    /// In a loop the first key comes round again one `length` later, so a list does not repeat it.
    KeyCurve(const Value& keys, float length, bool loops);

    float At(float time) const;

private:
    struct Key {
        float time = 0;
        float value = 0;
    };

    void ReadTimedKeys(const Value& keys, float length);
    float SlopeAt(size_t index) const;

    std::vector<Key> keys_;
};

}  // namespace Bake
