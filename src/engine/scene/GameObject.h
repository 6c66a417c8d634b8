#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Engine {

/// What stays the same when an object moves to another parent.
enum class Keep { LocalPose, WorldPose };

/// A node of the scene: a name, a pose, components and children.
///
/// A parent owns its children and the scene owns the roots; everything else points at an object with a `Handle`.
/// A destroyed object stays readable until the frame ends, so a plain reference is good for the length of a call.
/// An object outside the scene (a template, or a clone being put together) is never active.
class GameObject final : public Object {
public:
    /// A new object in the scene, under `parent` or at the top.
    static Handle<GameObject> Create(std::string name, const Handle<GameObject>& parent = nullptr);

    /// A new object outside the scene, owned by the caller until it is given a parent.
    static Ref<GameObject> CreateOutsideScene(std::string name);

    /// How many objects exist, templates included.
    static int LiveCount();

    GameObject(const GameObject&) = delete;
    ~GameObject() override;

    std::string name;
    std::string tag;
    Layer layer = Layer::Default;

    void SetLayerRecursively(Layer newLayer);

    // Activity

    bool IsActiveSelf() const { return activeSelf_; }
    /// This object and all above it are active, and it is in the scene.
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsInScene() const;

    // Hierarchy

    /// Empty at the top of the scene.
    Handle<GameObject> Parent() const;
    /// Appends this object to the children of `parent`; an empty handle moves it to the top of the scene.
    void SetParent(const Handle<GameObject>& parent, Keep keep = Keep::LocalPose);
    /// True for the object itself too.
    bool IsChildOf(const GameObject& ancestor) const;

    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Throws when there is no such child.
    Handle<GameObject> Child(int index) const;
    /// A snapshot: the hierarchy may change while it is walked.
    std::vector<Handle<GameObject>> Children() const;
    /// The live list, for walks that run no game code.
    const std::vector<Ref<GameObject>>& ChildList() const { return children_; }

    int SiblingIndex() const;
    /// An index past the end means last.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    /// Follows child names, "panel/title", active or not. ".." is the parent and "." the object itself.
    Handle<GameObject> Find(std::string_view path) const;
    /// The first object of that name anywhere below this one, depth first.
    Handle<GameObject> FindDescendant(std::string_view descendantName) const;
    /// "/Global/UI", for messages.
    std::string Path() const;

    // Pose

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    /// The product of the scales down to this object; exact as long as nothing on the way is sheared.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    /// Turns +z towards a point of the world; stays as it is when it stands on that point.
    void LookAt(Vec3 point);

    const Mat4& WorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Differs from its earlier values whenever the world pose may have changed.
    uint32_t PoseVersion() const;

    // Components

    /// On an active object the component wakes inside this call.
    template <std::derived_from<Component> T>
    Handle<T> AddComponent() {
        return static_cast<T&>(AddComponent(ComponentTypeOf<T>()));
    }
    Component& AddComponent(const ComponentType& type);

    /// The first component that is a `T` or derives from it.
    template <class T>
    Handle<T> GetComponent() const {
        return FindComponent<T>();
    }

    /// `GetComponent` as a plain pointer, for inner loops and for interfaces that are no components.
    template <class T>
    T* FindComponent() const {
        for (const Ref<Component>& component : components_) {
            if (T* match = component->As<T>()) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    Handle<T> GetOrAddComponent() {
        const Handle<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    /// On this object or the nearest above it.
    template <class T>
    Handle<T> GetComponentInParent() const {
        T* match = FindComponent<T>();
        return match != nullptr || parent_ == nullptr ? match : parent_->GetComponentInParent<T>();
    }

    /// On this object or the first below it, depth first, active or not.
    template <class T>
    Handle<T> GetComponentInChildren() const {
        Handle<T> match = GetComponent<T>();
        for (size_t i = 0; !match && i < children_.size(); ++i) {
            match = children_[i]->GetComponentInChildren<T>();
        }
        return match;
    }

    /// On this object and all below it, depth first, active or not.
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren() const {
        std::vector<Handle<T>> matches;
        CollectComponents(matches);
        return matches;
    }

    const std::vector<Ref<Component>>& ComponentList() const { return components_; }

    // Copying and destroying

    /// A deep copy outside the scene. Handles that point inside the original point inside the copy.
    Ref<GameObject> Clone() const;

    /// Destroys the object and all below it when the frame ends. Destroying twice is harmless.
    void Destroy();
    /// The same after `seconds` of game time.
    void DestroyAfter(float seconds);
    void DestroyImmediate();
    /// Destroys every child when the frame ends.
    void DestroyChildren();
    /// Takes one of this object's components away, at once.
    void RemoveComponent(Component& component);

    /// Loading a scene destroys every object at the top but those marked with this.
    void KeepAcrossScenes() { keptAcrossScenes_ = true; }
    bool IsKeptAcrossScenes() const { return keptAcrossScenes_; }

    /// The nameless object above the top of the scene.
    static GameObject& Stage();
    /// Carries out the destructions that are due; the runtime calls it when a frame ends.
    static void DestroyPending();
    /// Destroys the whole scene, kept objects too.
    static void DestroyAll();

private:
    using CloneMap = std::unordered_map<const Object*, Object*>;

    explicit GameObject(std::string name);

    template <class T>
    void CollectComponents(std::vector<Handle<T>>& matches) const {
        for (const Ref<Component>& component : components_) {
            if (T* match = component->As<T>()) {
                matches.emplace_back(match);
            }
        }
        for (const Ref<GameObject>& child : children_) {
            child->CollectComponents(matches);
        }
    }

    Ref<GameObject> CopyTree(CloneMap& clones) const;
    void LeaveParent();
    void Notify(void (Component::*hook)());
    void MarkMoved();
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& touched);
    void TearDown();
    void Bury();

    GameObject* parent_ = nullptr;
    std::vector<Ref<GameObject>> children_;
    std::vector<Ref<Component>> components_;

    Vec3 localPosition_{0};
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_{1};
    mutable Mat4 worldMatrix_{1};
    mutable uint32_t poseVersion_ = 0;
    mutable bool moved_ = true;  ///< Set on an object, it is set on all below it.

    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool keptAcrossScenes_ = false;
    bool dying_ = false;
};

/// Puts a copy of `original` into the scene, under `parent` or at the top, with the original's name and local pose.
Handle<GameObject> Instantiate(const GameObject& original, const Handle<GameObject>& parent = nullptr);

/// Destroys the object when the frame ends; does nothing for an empty handle.
void Destroy(const Handle<GameObject>& object);

}  // namespace Engine
