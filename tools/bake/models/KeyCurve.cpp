/*
 * Turns animation keys into a curve that can be read at any time. The constructor fills `keys_` in
 * rising order of time and, for a loop, repeats them before and after the round. At finds the two
 * keys around a time and joins them by a Hermite spline, with slopes from SlopeAt.
 */
#include "bake/models/KeyCurve.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include <fmt/format.h>
#include <glm/gtx/spline.hpp>

namespace Bake {

KeyCurve::KeyCurve(const Value& keys, float length, bool loops) {
    if (keys.IsMap()) {
        ReadTimedKeys(keys, length);
    } else {
        const Value::List values = keys.IsList() ? keys.AsList() : Value::List{keys};
        // Five values over 2 seconds lie 0.5 apart, the last at 2; in a loop they lie 0.4 apart,
        // the last at 1.6.
        const float spans = std::max(1.0f, static_cast<float>(values.size()) - (loops ? 0 : 1));
        for (const Value& value : values) {
            keys_.push_back({length * static_cast<float>(keys_.size()) / spans, value.AsFloat()});
        }
    }
    if (keys_.empty()) {
        keys.Fail("expected at least one key");
    }
    if (!loops) {
        return;
    }
    if (keys_.back().time >= keys_.front().time + length) {
        keys.Fail("a loop returns to its first key by itself; leave out the last");
    }

    // The round before and the round after give the seam its slopes.
    const std::vector<Key> round = std::exchange(keys_, {});
    // With a single key at 0, a time just before `length` runs towards the copy at `length`, whose
    // slope needs the one at twice the length.
    for (const float shift : {-length, 0.0f, length, 2 * length}) {
        for (const Key& key : round) {
            keys_.push_back({key.time + shift, key.value});
        }
    }
}

float KeyCurve::At(float time) const {
    const size_t next = std::ranges::upper_bound(keys_, time, {}, &Key::time) - keys_.begin();
    if (next == 0 || next == keys_.size()) {
        return next == 0 ? keys_.front().value : keys_.back().value;
    }
    const Key& from = keys_[next - 1];
    const Key& to = keys_[next];
    const float span = to.time - from.time;
    using glm::vec1;
    // The spline expects slopes per span, not per second, hence the factor.
    return glm::hermite(vec1(from.value), vec1(SlopeAt(next - 1) * span), vec1(to.value), vec1(SlopeAt(next) * span),
                        (time - from.time) / span)
        .x;
}

void KeyCurve::ReadTimedKeys(const Value& keys, float length) {
    for (const auto& [text, value] : keys.AsMap()) {
        float time = -1;
        const char* end = text.data() + text.size();
        const bool isNumber = std::from_chars(text.data(), end, time).ptr == end;
        if (!isNumber || time < 0 || time > length || (!keys_.empty() && time <= keys_.back().time)) {
            value.Fail(fmt::format("expected rising times from 0 to {}, found '{}'", length, text));
        }
        keys_.push_back({time, value.AsFloat()});
    }
}

float KeyCurve::SlopeAt(size_t index) const {
    if (index == 0 || index + 1 == keys_.size()) {
        return 0;
    }
    const auto slopeBefore = [&](size_t key) {
        return (keys_[key].value - keys_[key - 1].value) / (keys_[key].time - keys_[key - 1].time);
    };
    const float in = slopeBefore(index);
    const float out = slopeBefore(index + 1);
    // The harmonic mean leans towards the flatter side: slopes 1 and 3 give 1.5. At an extreme or
    // beside a flat stretch the product is not positive, and the curve passes the key level.
    return in * out > 0 ? 2 * in * out / (in + out) : 0;
}

}  // namespace Bake
