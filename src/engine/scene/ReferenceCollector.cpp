/*
 * Fills a collector with keyed objects and fetches the collector of an object. A key that misses
 * and an object without a collector both end in a std::runtime_error whose text starts with that
 * object's path.
 */
#include "engine/scene/ReferenceCollector.h"

#include <fmt/format.h>

namespace Engine {

bool ReferenceCollector::Add(std::string key, Handle<GameObject> target) {
    return keys_.emplace(std::move(key), std::move(target)).second;
}

void ReferenceCollector::ThrowMissing(std::string_view key, std::string_view typeName) const {
    throw std::runtime_error(fmt::format("{} has no {} under the key \"{}\"", Owner().Path(), typeName, key));
}

ReferenceCollector& KeysOf(const GameObject& object) {
    auto* collector = object.FindComponent<ReferenceCollector>();
    if (collector == nullptr) {
        throw std::runtime_error(fmt::format("{} has no ReferenceCollector", object.Path()));
    }
    return *collector;
}

}  // namespace Engine
