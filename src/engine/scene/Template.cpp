/*
 * Turns the MessagePack bytes of a template into a tree of objects outside the scene. Build makes
 * an object for each node and Apply sets what its keys say, while collector keys and component
 * fields are only queued. Once the whole tree stands, Read lists the keys in their collectors and
 * then fills the components, with ObjectLinks resolving paths to objects. RegisterScene has to run
 * before the first template is loaded.
 */
#include "engine/scene/Template.h"

#include <cctype>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/scene/ReferenceCollector.h"

namespace Engine {
namespace {

/// Resolves the paths in a component's fields, starting at the object that carries it.
class ObjectLinks final : public FieldLinks {
public:
    ObjectLinks(const GameObject& root, const GameObject& from) : root_(root), from_(from) {}

    // The object itself is preferred to its components, and among those the first accepted one
    // wins. On an object at "/panel/ok", the path "icon" means "/panel/ok/icon", while "/icon"
    // starts at the template's root.
    Object* FindObject(std::string_view path, Accepts accepts) const override {
        GameObject* object = (path.starts_with('/') ? root_.Find(path.substr(1)) : from_.Find(path)).Get();
        if (object == nullptr || accepts(*object)) {
            return object;
        }
        for (const Ref<Component>& component : object->ComponentList()) {
            if (accepts(*component)) {
                return component.Get();
            }
        }
        return nullptr;
    }

    Ref<RefCounted> LoadAsset(std::string_view path) const override { return Assets::LoadAny(path); }

private:
    const GameObject& root_;
    const GameObject& from_;
};

/// Builds all objects first and reads the components' fields afterwards, so that a field may point at any of them.
class TemplateReader {
public:
    Ref<GameObject> Read(const FieldValue& node) {
        const Ref<GameObject> root = Build(node, nullptr);
        // A collector may be written after the children that list themselves in it, so keys wait
        // until every component exists.
        for (const auto& [object, key] : keys_) {
            ListUnderKey(*object, key);
        }
        for (const auto& [component, fields] : components_) {
            ReadFields(*root, *component, fields);
        }
        return root;
    }

private:
    static std::optional<FieldValue> Member(const FieldValue& node, std::string_view name) {
        for (const auto& [key, value] : node.Members()) {
            if (key == name) {
                return value;
            }
        }
        return std::nullopt;
    }

    Ref<GameObject> Build(const FieldValue& node, GameObject* parent) {
        const std::optional<FieldValue> base = Member(node, "template");
        const Ref<GameObject> object =
            base ? base->As<Ref<Template>>()->Root().Clone() : GameObject::CreateOutsideScene("");
        if (parent != nullptr) {
            object->SetParent(parent);
            // Runs before Apply, so a layer that the node itself names still wins, even Default
            // under a parent on another layer. An object that `template` brought on a layer other
            // than Default keeps it.
            if (object->layer == Layer::Default && parent->layer != Layer::Default) {
                object->SetLayerRecursively(parent->layer);
            }
        }
        Apply(node, *object);
        return object;
    }

    void Apply(const FieldValue& node, GameObject& object) {
        // Children take their layer from this object, so it is set before them whatever the order of the keys.
        if (const std::optional<FieldValue> layer = Member(node, "layer")) {
            object.SetLayerRecursively(ReadLayer(*layer));
        }
        for (const auto& [key, value] : node.Members()) {
            // The cast is needed because isupper is undefined for negative char values.
            if (!key.empty() && std::isupper(static_cast<unsigned char>(key.front())) != 0) {
                components_.emplace_back(&ComponentNamed(object, key, value), value);
            } else if (key != "layer" && key != "template") {
                ApplyKey(key, value, object);
            }
        }
    }

    void ApplyKey(std::string_view key, const FieldValue& value, GameObject& object) {
        if (key == "name") {
            value.Read(object.name);
        } else if (key == "tag") {
            value.Read(object.tag);
        } else if (key == "active") {
            object.SetActive(value.Bool());
        } else if (key == "position") {
            object.SetLocalPosition(value.As<Vec3>());
        } else if (key == "rotation") {
            object.SetLocalRotation(value.As<Quat>());
        } else if (key == "scale") {
            object.SetLocalScale(value.As<Vec3>());
        } else if (key == "key") {
            for (const FieldValue& name : value.IsList() ? value.Items() : std::vector{value}) {
                keys_.emplace_back(&object, name);
            }
        } else if (key == "children") {
            for (const FieldValue& child : value.Items()) {
                Build(child, &object);
            }
        } else if (key == "edit") {
            Edit(value, object);
        } else {
            value.Fail(fmt::format("unknown key \"{}\"", key));
        }
    }

    void Edit(const FieldValue& edits, GameObject& object) {
        // A path from this object is tried first, then a descendant at any depth. The node goes
        // through Apply, so an edit can also add components, children or further edits.
        for (const auto& [path, node] : edits.Members()) {
            Handle<GameObject> target = object.Find(path);
            if (!target) {
                target = object.FindDescendant(path);
            }
            if (!target) {
                node.Fail(fmt::format("no object \"{}\" to edit", path));
            }
            Apply(node, *target);
        }
    }

    static Component& ComponentNamed(GameObject& object, std::string_view name, const FieldValue& where) {
        const ComponentType* type = ComponentRegistry::Find(name);
        if (type == nullptr) {
            where.Fail(fmt::format("unknown component \"{}\"", name));
        }
        // A component of this exact type that is already there is reused, which lets a node change
        // one that `template` brought; of two, the first is taken.
        for (const Ref<Component>& component : object.ComponentList()) {
            if (&component->Type() == type) {
                return *component;
            }
        }
        return object.AddComponent(*type);
    }

    static void ListUnderKey(GameObject& object, const FieldValue& key) {
        // The search starts at the parent, so an object with both a collector and a key is listed
        // in the collector above, not in its own. The root has no parent and starts at itself.
        const Handle<GameObject> above = object.Parent() ? object.Parent() : object;
        const Handle<ReferenceCollector> collector = above->GetComponentInParent<ReferenceCollector>();
        if (!collector) {
            key.Fail("there is no ReferenceCollector above this object");
        }
        if (const auto name = key.As<std::string>(); !collector->Add(name, object)) {
            key.Fail(fmt::format("duplicate key \"{}\"", name));
        }
    }

    static void ReadFields(const GameObject& root, Component& component, const FieldValue& node) {
        const ObjectLinks links(root, component.Owner());
        const FieldValue linked(node.Raw(), links, node.Where());
        Fields fields(linked);
        // The current state goes in as the default, so a node without `enabled` leaves it
        // unchanged.
        bool enabled = component.IsEnabled();
        fields("enabled", enabled);
        component.SetEnabled(enabled);
        component.Describe(fields);
        // Comes last, since Describe is what names the fields that the component knows.
        fields.RejectUnknownKeys();
    }

    // The raw pointers hold because Read keeps the root, and with it the tree, until both lists
    // are worked through.
    std::vector<std::pair<GameObject*, FieldValue>> keys_;
    std::vector<std::pair<Component*, FieldValue>> components_;
};

}  // namespace

Ref<Template> Template::Read(const Json& node) {
    // Each template gets a new reader, as the lists in it are not cleared after a read.
    return MakeRef<Template>(TemplateReader().Read(FieldValue(node, Assets::Links())));
}

void RegisterScene() {
    ComponentRegistry::Add<ReferenceCollector>();
    Assets::RegisterLoader(".template", [](std::string_view /*path*/, const std::string& bytes) {
        return Template::Read(Json::from_msgpack(bytes));
    });
}

}  // namespace Engine
