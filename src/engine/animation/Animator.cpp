#include "engine/animation/Animator.h"

#include <deque>

#include "engine/asset/Document.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ActiveSet.h"

namespace Engine {
namespace {

using Property = AnimationClip::Property;

/// The model may hang anywhere below the animator. The shallowest match wins, because attached parts bring namesakes
/// of the bones.
Handle<GameObject> FindNearest(GameObject& root, const std::string& path) {
    if (path.empty()) {
        return root;
    }
    for (std::deque<const GameObject*> open{&root}; !open.empty(); open.pop_front()) {
        if (const Handle<GameObject> found = open.front()->Find(path)) {
            return found;
        }
        for (const Ref<GameObject>& child : open.front()->ChildList()) {
            open.push_back(child.Get());
        }
    }
    return nullptr;
}

Vec4 ReadProperty(const GameObject& object, Property property) {
    if (property == Property::Rotation) {
        const Quat rotation = object.LocalRotation();
        return {rotation.x, rotation.y, rotation.z, rotation.w};
    }
    return {property == Property::Position ? object.LocalPosition() : object.LocalScale(), 0};
}

void WriteProperty(GameObject& object, Property property, Vec4 value) {
    switch (property) {
        case Property::Position:
            object.SetLocalPosition(value);
            break;
        case Property::Rotation:
            object.SetLocalRotation({value.w, value.x, value.y, value.z});
            break;
        case Property::Scale:
            object.SetLocalScale(value);
            break;
    }
}

}  // namespace

void Animator::Describe(Fields& fields) {
    fields("controller", controller);
    fields("speed", speed);
}

void Animator::OnEnable() {
    ActiveSet<Animator>::Add(*this);
    Prepare();
}

void Animator::OnDisable() {
    ActiveSet<Animator>::Remove(*this);
}

bool Animator::Prepare() {
    if (!controller || run_->controller == controller) {
        return static_cast<bool>(controller);
    }

    run_->controller = controller;
    run_->bindings.clear();
    for (const AnimatorController::Channel& channel : controller->Channels()) {
        const Handle<GameObject> object = FindNearest(Owner(), channel.path);
        const Vec4 rest = object ? ReadProperty(*object, channel.property) : Vec4(0, 0, 0, 1);
        run_->bindings.push_back({object, rest, rest, rest});
    }

    constexpr std::uint64_t kSeedsPerTick = 1000;
    run_->random = RandomStream(Time::FrameCount() * kSeedsPerTick + ActiveSet<Animator>::Count());
    Enter(controller->PoseFor(run_->parameters), 0);
    return true;
}

// Choosing the state

void Animator::SetInteger(std::string_view name, int value) {
    run_->parameters[std::string(name)] = value;
    run_->parametersWritten = true;
}

void Animator::SetTrigger(std::string_view name) {
    if (const State* state = Prepare() ? controller->FindTriggered(name) : nullptr) {
        Enter(*state);
    }
}

void Animator::Play(std::string_view state) {
    const State* found = controller ? controller->FindState(state) : nullptr;
    CrossFade(state, found != nullptr ? controller->FadeInto(*found) : 0);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    const State* found = Prepare() ? controller->FindState(state) : nullptr;
    if (found == nullptr) {
        Log::Warning("the animator of {} has no state \"{}\"", Owner().Path(), state);
        return;
    }
    Enter(*found, seconds);
}

std::string_view Animator::CurrentState() const {
    return run_->current.state != nullptr ? std::string_view(run_->current.state->name) : std::string_view();
}

float Animator::StateLength() const {
    return run_->current.state != nullptr ? run_->current.state->clip->length : 0;
}

/// Fades from the pose that is shown, so that a fade may be cut short by another without a jump.
void Animator::Enter(const State& state, float fadeSeconds) {
    Run& run = *run_;
    run.current = {&state, state.randomPhase ? run.random.Range(0.0f, state.clip->length) : 0};
    run.parametersWritten = false;
    run.fadeSeconds = fadeSeconds;
    run.fadeElapsed = 0;
    for (Binding& binding : run.bindings) {
        binding.fadeFrom = binding.shown;
    }
}

/// Once a step and not at each write, because the game writes its parameters in pairs.
void Animator::FollowParameters() {
    if (!std::exchange(run_->parametersWritten, false) || !run_->current.state->loop) {
        return;
    }
    const State& pose = controller->PoseFor(run_->parameters);
    if (&pose != run_->current.state) {
        Enter(pose);
    }
}

// Playing

void Animator::UpdateAll() {
    ActiveSet<Animator>::ForEach([](Animator& animator) { animator.Advance(Time::DeltaTime()); });
}

void Animator::Advance(float seconds) {
    if (!Prepare() || speed <= 0) {
        return;
    }
    FollowParameters();
    MovePlayhead(seconds * speed);
    ApplyPose();
}

void Animator::MovePlayhead(float seconds) {
    Playhead& playhead = run_->current;
    const State& state = *playhead.state;
    const float length = state.clip->length;
    playhead.time += seconds * state.speed;
    run_->fadeElapsed += seconds;
    if (playhead.time < length) {
        return;
    }

    if (state.loop) {
        playhead.time = length > 0 ? std::fmod(playhead.time, length) : 0;
    } else if (state.hold) {
        playhead.time = length;
    } else {
        Enter(state.next.empty() ? controller->PoseFor(run_->parameters) : *controller->FindState(state.next));
    }
}

void Animator::ApplyPose() {
    Run& run = *run_;
    const float share = run.fadeElapsed < run.fadeSeconds ? run.fadeElapsed / run.fadeSeconds : 1;
    for (std::size_t channel = 0; channel < run.bindings.size(); ++channel) {
        Binding& binding = run.bindings[channel];
        const Property property = controller->Channels()[channel].property;
        const AnimationClip::Track* track = run.current.state->tracks[channel];
        const Vec4 value = track != nullptr ? track->Sample(run.current.time) : binding.rest;

        binding.shown = share < 1 ? AnimationClip::Mix(property, binding.fadeFrom, value, share) : value;
        if (binding.object) {
            WriteProperty(*binding.object, property, binding.shown);
        }
    }
}

void RegisterAnimation() {
    ComponentRegistry::Add<Animator>();
    RegisterDocumentLoader<AnimatorController>(".animator");
}

}  // namespace Engine
