#pragma once

#include "engine/asset/Assets.h"
#include "engine/core/Json.h"
#include "engine/scene/GameObject.h"

namespace Engine {

/// A tree of objects outside the scene, to be copied into it: a screen, a model, an effect, a whole scene.
///
/// A ".template" file is one node. Its lower-case keys describe the object:
///
///   name, tag, layer, active        a child without a layer is on its parent's
///   position, rotation, scale       local; rotation in degrees
///   template: PATH                  start as a copy of that template or model
///   key: NAME or [NAMES]            list the object in the nearest `ReferenceCollector` above it
///   children: [NODES]               appended to those that `template` brought
///   edit: {PATH: NODE}              change objects that `template` brought
///
/// Every capitalised key is a component with its fields, and any component takes `enabled`. A component that
/// `template` brought keeps the fields that are not named.
class Template final : public Asset {
public:
    explicit Template(Ref<GameObject> root) : root_(std::move(root)) {}

    /// Throws a `ContentError` for anything unknown or missing.
    static Ref<Template> Read(const Json& node);

    const GameObject& Root() const { return *root_; }

private:
    Ref<GameObject> root_;
};

inline Handle<GameObject> Instantiate(const Template& original, const Handle<GameObject>& parent = nullptr) {
    return Instantiate(original.Root(), parent);
}

/// Registers the ".template" loader and the components of this folder.
void RegisterScene();

}  // namespace Engine
