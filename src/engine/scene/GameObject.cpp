/*
 * Keeps the scene as a tree under a hidden stage object, where parents hold their children by Ref
 * and children point back with a plain pointer. A change of activity first settles the flags down
 * the tree and then lets the touched components run their hooks. Pose setters only mark a subtree
 * as moved, and matrices are rebuilt when read. Destruction requests wait in a list until
 * DestroyPending, which runs the hooks, detaches the object and marks its subtree destroyed.
 * Cloning copies the tree first and redirects handles afterwards.
 */
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

struct PendingDestruction {
    Handle<GameObject> object;
    double dueGameTime;
};

Ref<GameObject> stage;
std::vector<PendingDestruction> pendingDestructions;
int liveCount = 0;

}  // namespace

GameObject::GameObject(std::string name) : name(std::move(name)) {
    ++liveCount;
}

GameObject::~GameObject() {
    --liveCount;
    // Other Refs may keep a child or component alive longer than this object, so their plain
    // pointers back to it are cleared.
    for (const Ref<GameObject>& child : children_) {
        child->parent_ = nullptr;
    }
    for (const Ref<Component>& component : components_) {
        component->owner_ = nullptr;
    }
}

Handle<GameObject> GameObject::Create(std::string name, const Handle<GameObject>& parent) {
    const Ref<GameObject> object = CreateOutsideScene(std::move(name));
    object->SetParent(parent);
    return object;
}

Ref<GameObject> GameObject::CreateOutsideScene(std::string name) {
    return new GameObject(std::move(name));
}

int GameObject::LiveCount() {
    return liveCount;
}

GameObject& GameObject::Stage() {
    if (!stage) {
        stage = CreateOutsideScene("");
        // The stage has no parent, so SpreadActivity would work out false for it. Setting the flag
        // by hand is what lets the objects below become active.
        stage->activeInHierarchy_ = true;
    }
    return *stage;
}

void GameObject::SetLayerRecursively(Layer newLayer) {
    layer = newLayer;
    for (const Ref<GameObject>& child : children_) {
        child->SetLayerRecursively(newLayer);
    }
}

// Activity

void GameObject::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActivity();
}

bool GameObject::IsInScene() const {
    return stage && IsChildOf(*stage);
}

void GameObject::RefreshActivity() {
    // Settle every flag before any hook runs, so that no hook sees a half-switched tree.
    std::vector<Ref<Component>> touched;
    SpreadActivity(touched);
    // The Refs in `touched` keep a component alive if an earlier hook removes it. Refresh looks at
    // the state of the moment, so a component that a nested change has already settled is left
    // alone.
    for (const Ref<Component>& component : touched) {
        component->Refresh();
    }
}

void GameObject::SpreadActivity(std::vector<Ref<Component>>& touched) {
    const bool active = activeSelf_ && !dying_ && parent_ != nullptr && parent_->activeInHierarchy_;
    // Everything below depends on this flag, so an unchanged node ends the walk. A child that is
    // switched off itself stays off when its parent comes on, and its subtree is skipped.
    if (active == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = active;
    touched.insert(touched.end(), components_.begin(), components_.end());
    for (const Ref<GameObject>& child : children_) {
        child->SpreadActivity(touched);
    }
}

// Hierarchy

Handle<GameObject> GameObject::Parent() const {
    // Hides the stage, so that an object at the top reports no parent.
    return stage == parent_ ? nullptr : parent_;
}

void GameObject::SetParent(const Handle<GameObject>& parent, Keep keep) {
    GameObject& newParent = parent ? *parent : Stage();
    if (&newParent == parent_ || dying_) {
        return;
    }
    if (newParent.IsChildOf(*this)) {
        throw std::logic_error(fmt::format("{} cannot become a child of itself", Path()));
    }

    // LeaveParent drops the old parent's Ref, which may be the last one.
    const Ref self(this);
    // The world pose must be read while the old parent is still in place. With a world scale of 2
    // under a new parent of scale 4, the local scale becomes 0.5; a parent with a zero scale on
    // some axis cannot be divided by, so the local scale stays.
    if (keep == Keep::WorldPose) {
        const Vec3 parentScale = newParent.WorldScale();
        const bool flat = parentScale.x * parentScale.y * parentScale.z == 0;
        SetLocalPose(newParent.InverseTransformPoint(Position()), glm::inverse(newParent.Rotation()) * Rotation(),
                     flat ? localScale_ : WorldScale() / parentScale);
    }
    GameObject* oldParent = parent_;
    LeaveParent();
    parent_ = &newParent;
    newParent.children_.push_back(self);
    // The cached matrices of this subtree were built through the old parent.
    MarkMoved();

    RefreshActivity();
    Notify(&Component::OnParentChanged);
    if (oldParent != nullptr) {
        oldParent->Notify(&Component::OnChildrenChanged);
    }
    newParent.Notify(&Component::OnChildrenChanged);
}

// Leaves activity and cached matrices as they were, so the caller has to bring them up to date.
// The caller must also hold the object, because the erased Ref may be its last.
void GameObject::LeaveParent() {
    if (GameObject* parent = std::exchange(parent_, nullptr)) {
        std::erase(parent->children_, this);
    }
}

void GameObject::Notify(void (Component::*hook)()) {
    // Walks by index because a hook may add components and so move the vector's storage.
    // Components that have not woken are passed over, which keeps these hooks off templates and
    // unfinished clones.
    for (size_t i = 0; i < components_.size(); ++i) {
        if (Component* component = components_[i].Get(); component->awake_ && !component->dying_) {
            Guarded([&] { (component->*hook)(); });
        }
    }
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    return this == &ancestor || (parent_ != nullptr && parent_->IsChildOf(ancestor));
}

Handle<GameObject> GameObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    }
    return children_[index];
}

std::vector<Handle<GameObject>> GameObject::Children() const {
    return {children_.begin(), children_.end()};
}

int GameObject::SiblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (parent_ == nullptr) {
        return;
    }
    const Ref self(this);
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The object is already out of the list, so the index counts among the others. With three
    // children, index 5 is clamped to 2, which puts the object last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), self);
    parent_->Notify(&Component::OnChildrenChanged);
}

// Takes one step off the path and hands the rest to the object it leads to: "panel/title" looks
// for "panel" here and for "title" there. From an object at the top, ".." reaches the stage, so
// "../other" finds another object at the top.
Handle<GameObject> GameObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);

    // The path is used up, so this is the object it names. A trailing slash ends here too.
    if (path.empty()) {
        return const_cast<GameObject*>(this);
    }
    if (step == ".") {
        return Find(rest);
    }
    if (step == "..") {
        return parent_ != nullptr ? parent_->Find(rest) : nullptr;
    }
    for (const Ref<GameObject>& child : children_) {
        // Several children may share a name: if the first "panel" has no "title", the next "panel"
        // is tried.
        if (Handle<GameObject> found = child->name == step ? child->Find(rest) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

Handle<GameObject> GameObject::FindDescendant(std::string_view descendantName) const {
    for (const Ref<GameObject>& child : children_) {
        if (child->name == descendantName) {
            return child;
        }
        if (Handle<GameObject> found = child->FindDescendant(descendantName)) {
            return found;
        }
    }
    return nullptr;
}

std::string GameObject::Path() const {
    // The stage's empty name gives paths in the scene their leading slash; a path outside the
    // scene starts with the name of its topmost object.
    return parent_ != nullptr ? parent_->Path() + '/' + name : name;
}

// Pose

void GameObject::SetLocalPosition(Vec3 position) {
    SetLocalPose(position, localRotation_, localScale_);
}

void GameObject::SetLocalRotation(Quat rotation) {
    SetLocalPose(localPosition_, rotation, localScale_);
}

void GameObject::SetLocalScale(Vec3 scale) {
    SetLocalPose(localPosition_, localRotation_, scale);
}

void GameObject::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    // Setting the same pose again keeps the cached matrices below and leaves PoseVersion
    // unchanged.
    if (position == localPosition_ && rotation == localRotation_ && scale == localScale_) {
        return;
    }
    localPosition_ = position;
    localRotation_ = rotation;
    localScale_ = scale;
    MarkMoved();
}

void GameObject::MarkMoved() {
    // A marked node has everything below it marked already, so repeated moves between two reads
    // cost one step. WorldMatrix keeps this true by bringing the parent up to date before it
    // clears the flag here.
    if (std::exchange(moved_, true)) {
        return;
    }
    for (const Ref<GameObject>& child : children_) {
        child->MarkMoved();
    }
}

Quat GameObject::Rotation() const {
    return parent_ != nullptr ? parent_->Rotation() * localRotation_ : localRotation_;
}

Vec3 GameObject::WorldScale() const {
    return parent_ != nullptr ? parent_->WorldScale() * localScale_ : localScale_;
}

void GameObject::SetPosition(Vec3 position) {
    // At the top of the scene, world and local position are the same.
    SetLocalPosition(Parent() ? parent_->InverseTransformPoint(position) : position);
}

void GameObject::SetRotation(Quat rotation) {
    SetLocalRotation(Parent() ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

void GameObject::LookAt(Vec3 point) {
    if (const Vec3 direction = Normalized(point - Position()); direction != Vec3(0)) {
        SetRotation(LookRotation(direction));
    }
}

const Mat4& GameObject::WorldMatrix() const {
    if (moved_) {
        // Scales first, then turns, then moves: with scale 2, no turn and position (5, 0, 0), the
        // local point (1, 0, 0) lands on (7, 0, 0) in the parent's space.
        const glm::mat3 turn = glm::mat3_cast(localRotation_);
        const Mat4 local(Vec4(turn[0] * localScale_.x, 0), Vec4(turn[1] * localScale_.y, 0),
                         Vec4(turn[2] * localScale_.z, 0), Vec4(localPosition_, 1));
        worldMatrix_ = parent_ != nullptr ? parent_->WorldMatrix() * local : local;
        moved_ = false;
        // Counts rebuilds, not moves: two moves with no read between them raise it by one.
        ++poseVersion_;
    }
    return worldMatrix_;
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    // An object that is scaled to nothing, as a popup is when it starts to grow, has no inverse.
    const glm::mat3 axes(WorldMatrix());
    return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * (world - Position());
}

uint32_t GameObject::PoseVersion() const {
    // Brings a pending move into the count; without this call the old version would be returned.
    WorldMatrix();
    return poseVersion_;
}

// Components

Component& GameObject::AddComponent(const ComponentType& type) {
    // Type and owner must be set before Refresh, because the hooks it runs may ask for them. This
    // Ref holds the component through those hooks, even if one of them removes it.
    const Ref<Component> component = type.create();
    component->type_ = &type;
    component->owner_ = this;
    components_.push_back(component);
    component->Refresh();
    return *component;
}

void GameObject::RemoveComponent(Component& component) {
    if (component.owner_ != this || component.dying_) {
        return;
    }
    // The erase below drops this object's Ref, so the component is kept for callers still using
    // it. The owner is cleared last, since OnDisable and OnDestroy may still reach it.
    KeepUntilEndOfFrame(component);
    component.TearDown();
    component.MarkDestroyed();
    std::erase(components_, &component);
    component.owner_ = nullptr;
}

// Copying

Ref<GameObject> GameObject::Clone() const {
    // Handles can be redirected only once the whole tree is copied, because a component may point
    // at an object that is copied after it. A handle to a child of the original then leads to that
    // child's copy, while one to an object outside the tree stays as it is.
    CloneMap clones;
    const Ref<GameObject> copy = CopyTree(clones);

    const Fields::Remapper remapper = [&clones](Object* object) {
        const auto found = clones.find(object);
        return found != clones.end() ? found->second : object;
    };
    Fields fields(remapper);
    for (const Handle<Component>& component : copy->GetComponentsInChildren<Component>()) {
        component->Describe(fields);
    }
    return copy;
}

// Links the copies directly instead of through SetParent, so no activity spreads and no hook runs
// while the tree is incomplete. Each original and its copy go into `clones` for the redirection in
// Clone. The mark for staying across scenes is not carried over.
Ref<GameObject> GameObject::CopyTree(CloneMap& clones) const {
    const Ref<GameObject> copy = CreateOutsideScene(name);
    clones[this] = copy.Get();
    copy->tag = tag;
    copy->layer = layer;
    copy->activeSelf_ = activeSelf_;
    copy->SetLocalPose(localPosition_, localRotation_, localScale_);

    for (const Ref<Component>& component : components_) {
        const Ref<Component>& added = copy->components_.emplace_back(component->type_->copy(*component));
        added->owner_ = copy.Get();
        clones[component.Get()] = added.Get();
    }
    for (const Ref<GameObject>& child : children_) {
        copy->children_.emplace_back(child->CopyTree(clones))->parent_ = copy.Get();
    }
    return copy;
}

Handle<GameObject> Instantiate(const GameObject& original, const Handle<GameObject>& parent) {
    const Ref<GameObject> copy = original.Clone();
    // Hooks of the clone first run inside this call, when its handles already point at the copies.
    copy->SetParent(parent);
    return copy;
}

// Destroying

void GameObject::Destroy() {
    DestroyAfter(0);
}

void GameObject::DestroyAfter(float seconds) {
    // An object may be listed more than once. The earliest due entry destroys it, and the others
    // are dropped once their handles are empty.
    pendingDestructions.push_back({.object = this, .dueGameTime = Time::GameTime() + seconds});
}

void GameObject::DestroyChildren() {
    for (const Ref<GameObject>& child : children_) {
        child->Destroy();
    }
}

void GameObject::DestroyImmediate() {
    if (dying_) {
        return;
    }
    // LeaveParent may drop the last Ref while this function and its callers still use the object.
    // The hooks run before it is detached and marked, so they still find the tree connected.
    KeepUntilEndOfFrame(this);
    TearDown();
    GameObject* oldParent = parent_;
    LeaveParent();
    Bury();
    if (oldParent != nullptr) {
        oldParent->Notify(&Component::OnChildrenChanged);
    }
}

// Marking the object as dying switches off the whole subtree first, so OnDisable has run
// throughout before the first OnDestroy. After that, an object's own components go before its
// children.
void GameObject::TearDown() {
    dying_ = true;
    RefreshActivity();
    // Walks copies of both lists, because the hooks may change the originals.
    for (const Ref<Component>& component : std::vector(components_)) {
        component->TearDown();
    }
    for (const Ref<GameObject>& child : std::vector(children_)) {
        // A hook may have moved the child to another parent, and then it is spared.
        if (child->parent_ == this) {
            child->TearDown();
        }
    }
}

// Walks the live lists, so a child that a hook added during TearDown is marked as well.
void GameObject::Bury() {
    dying_ = true;
    MarkDestroyed();
    for (const Ref<Component>& component : components_) {
        component->MarkDestroyed();
    }
    for (const Ref<GameObject>& child : children_) {
        child->Bury();
    }
}

void GameObject::DestroyPending() {
    // A destroy hook may ask for more destructions.
    for (size_t i = 0; i < pendingDestructions.size(); ++i) {
        // A copy, because a hook that asks for another destruction may move the vector's storage.
        // New entries that are already due are reached in this same loop.
        const PendingDestruction pending = pendingDestructions[i];
        if (pending.object && pending.dueGameTime <= Time::GameTime()) {
            pending.object->DestroyImmediate();
        }
    }
    // Entries that are not due yet keep their handle and wait for a later frame.
    std::erase_if(pendingDestructions, [](const PendingDestruction& pending) { return !pending.object; });
}

void GameObject::DestroyAll() {
    // Looks at the list anew each round, since destroy hooks may add or remove objects at the top.
    while (stage && stage->ChildCount() > 0) {
        stage->children_.back()->DestroyImmediate();
    }
    pendingDestructions.clear();
    // The next call of Stage makes a fresh one.
    stage = nullptr;
}

void Destroy(const Handle<GameObject>& object) {
    if (object) {
        object->Destroy();
    }
}

}  // namespace Engine
