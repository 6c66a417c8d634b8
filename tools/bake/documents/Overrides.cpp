/*
 * Lays one map over another: Override sends each change to the rule for its key, and the rules
 * call Override again for maps that meet. Changes apply in the order they are written, so an
 * `edit` can reach children added by an earlier key, and `without` can remove a member that was
 * only just set.
 */
#include "bake/documents/Overrides.h"

#include <span>

#include <fmt/format.h>

namespace Bake {
namespace {

/// An object without a name is called after its key.
std::string NameOf(const Value& object) {
    for (const char* key : {"name", "key"}) {
        if (const Value* name = object.Find(key); name && !name->IsNull()) {
            return name->Spelling();
        }
    }
    return "";
}

Value* FindNamed(std::span<Value> objects, std::string_view name) {
    for (Value& object : objects) {
        // Objects without a name match nothing, so a nameless change is always appended.
        if (!name.empty() && NameOf(object) == name) {
            return &object;
        }
    }
    return nullptr;
}

void OverrideChildren(Value::List& children, const Value::List& changes) {
    // Only inherited children can be matched. Two new changes that share a name therefore both
    // become children instead of merging into one.
    const size_t inherited = children.size();
    for (const Value& change : changes) {
        if (Value* namesake = FindNamed(std::span(children).first(inherited), NameOf(change))) {
            Override(*namesake, change);
        } else {
            children.push_back(change);
        }
    }
}

/// A path starts at the children of `object`; a bare name may lie anywhere below it.
Value* FindDescendant(Value& object, std::string_view path) {
    Value* children = object.Find("children");
    if (!children) {
        return nullptr;
    }
    const size_t slash = path.find('/');
    // In "panel/icon", `panel` must be a direct child, while `icon`, the last step, may lie at any
    // depth below it.
    Value* found = FindNamed(children->AsList(), path.substr(0, slash));
    if (slash != path.npos) {
        return found ? FindDescendant(*found, path.substr(slash + 1)) : nullptr;
    }
    for (Value& child : children->AsList()) {
        // Direct children were tried first; after that, the first match in depth-first order wins.
        found = found ? found : FindDescendant(child, path);
    }
    return found;
}

void OverrideMember(Value& base, const std::string& key, const Value& change) {
    Value* existing = base.Find(key);
    if (existing && existing->IsMap() && change.IsMap()) {
        Override(*existing, change);
    } else if (existing && key == "children") {
        OverrideChildren(existing->AsList(), change.AsList());
    } else if (!existing || !existing->IsMap() || !change.IsNull()) {
        base.Set(key, change);
    }
}

void OverrideDescendants(Value& base, const Value& changesByPath) {
    Value notFound(Value::Map{}, changesByPath.Where());
    for (const auto& [path, changes] : changesByPath.AsMap()) {
        if (Value* descendant = FindDescendant(base, path)) {
            Override(*descendant, changes);
        } else {
            notFound.Set(path, changes);
        }
    }
    if (!notFound.AsMap().empty()) {
        // Merged instead of set, so that leftovers from several layers add up under `edit`.
        OverrideMember(base, "edit", notFound);
    }
}

void RemoveMembers(Value& base, const Value& keys) {
    for (const Value& key : keys.AsList()) {
        // Removing a key that the base lacks is an error, so a misspelt key does not pass
        // unnoticed.
        if (!base.Take(key.AsText())) {
            key.Fail(fmt::format("there is no '{}' to go without", key.AsText()));
        }
    }
}

}  // namespace

void Override(Value& base, const Value& changes) {
    for (const auto& [key, change] : changes.AsMap()) {
        if (key == "edit") {
            OverrideDescendants(base, change);
        } else if (key == "without") {
            RemoveMembers(base, change);
        } else {
            OverrideMember(base, key, change);
        }
    }
}

}  // namespace Bake
