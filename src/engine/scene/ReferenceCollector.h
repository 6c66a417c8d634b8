#pragma once

#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "engine/scene/GameObject.h"

namespace Engine {

/// The keys by which code finds the objects of a screen or a scene, wherever the designer has put them.
/// In content an object lists itself with `key: okBtn`, or the collector names it: `keys: {okBtn: panel/ok}`.
class ReferenceCollector final : public Component {
public:
    /// The object under `key`, or its component `T`. Empty when there is none.
    template <class T = GameObject>
    Handle<T> Get(std::string_view key) const {
        const Handle<GameObject> object = GetObject(key);
        if constexpr (std::same_as<T, GameObject>) {
            return object;
        } else {
            return object ? object->GetComponent<T>() : nullptr;
        }
    }

    /// Like `Get`, but a miss throws and names the key.
    template <class T = GameObject>
    Handle<T> Require(std::string_view key) const {
        Handle<T> found = Get<T>(key);
        if (!found) {
            ThrowMissing(key, TypeName<T>());
        }
        return found;
    }

    Handle<GameObject> GetObject(std::string_view key) const { return keys_.GetOrDefault(key); }

    /// The first object added under a key keeps it; false for a later one.
    bool Add(std::string key, Handle<GameObject> target);

    const OrderedMap<std::string, Handle<GameObject>>& Keys() const { return keys_; }

    void Describe(Fields& fields) override { fields("keys", keys_); }

private:
    [[noreturn]] void ThrowMissing(std::string_view key, std::string_view typeName) const;

    OrderedMap<std::string, Handle<GameObject>> keys_;
};

/// The collector on `object`; throws, naming the object, when it has none.
ReferenceCollector& KeysOf(const GameObject& object);

}  // namespace Engine
