/*
 * Plays the states of an animator controller on a model. `Prepare` binds the controller's channels
 * to scene objects, and does so again when the controller has changed; a state is entered only
 * after that. `UpdateAll` then advances the active animators by the frame time: each follows
 * changed parameters, moves its playhead and writes the sampled pose, mixed with the pose it is
 * fading from. The methods share all of this through `run_`, where objects and their channel
 * entries have the same index.
 */
#include "engine/animation/Animator.h"

#include <deque>

#include "engine/asset/Document.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ActiveSet.h"

namespace Engine {
namespace {

using Layout = AnimatorController::Layout;
using Property = AnimationClip::Property;

/// The model may hang anywhere below the animator. The shallowest match wins, because attached parts bring namesakes
/// of the bones.
Handle<GameObject> FindNearest(GameObject& root, const std::string& path) {
    if (path.empty()) {
        return root;
    }
    // Goes breadth first, trying the whole path from the root, then from its children, then from
    // theirs, so that a shallower start wins over a deeper one.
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

// Packs the value as tracks store it, so that both can be mixed: a rotation as x, y, z, w, the
// others with a fourth component of 0.
Vec4 ReadProperty(const GameObject& object, Property property) {
    if (property == Property::Rotation) {
        const Quat rotation = object.LocalRotation();
        return {rotation.x, rotation.y, rotation.z, rotation.w};
    }
    return {property == Property::Position ? object.LocalPosition() : object.LocalScale(), 0};
}

}  // namespace

void Animator::Describe(Fields& fields) {
    fields("controller", controller);
    fields("speed", speed);
}

void Animator::OnEnable() {
    // Added before `Prepare`, whose random seed uses the count of active animators, so that this
    // one is included.
    ActiveSet<Animator>::Add(*this);
    Prepare();
}

void Animator::OnDisable() {
    ActiveSet<Animator>::Remove(*this);
}

bool Animator::Prepare() {
    // Returns false without a controller, and true at once when this controller is already bound.
    if (!controller || run_->controller == controller) {
        return static_cast<bool>(controller);
    }

    Run& run = *run_;
    run.controller = controller;
    run.objects.clear();
    const auto layout = MakeRef<Layout>();
    const std::vector<AnimatorController::Channel>& channels = controller->Channels();
    for (std::size_t channel = 0; channel < channels.size(); ++channel) {
        const Handle<GameObject> object = FindNearest(Owner(), channels[channel].path);
        // A rest value is stored even when no object is found, which keeps `rest` indexed by
        // channel.
        layout->rest.push_back(object ? ReadProperty(*object, channels[channel].property) : Vec4(0, 0, 0, 1));
        if (!object) {
            continue;
        }
        // Channels of one object share an entry. If channel 0 moves its position and channel 1 its
        // rotation, the entry becomes {0, 1, unbound}.
        const auto index = static_cast<std::size_t>(std::ranges::find(run.objects, object) - run.objects.begin());
        if (index == run.objects.size()) {
            run.objects.push_back(object);
            layout->channels.push_back({Layout::kUnbound, Layout::kUnbound, Layout::kUnbound});
        }
        // Of two paths to the same object, the later channel is the one that shows.
        layout->channels[index][static_cast<std::size_t>(channels[channel].property)] =
            static_cast<std::uint16_t>(channel);
    }
    run.layout = controller->Share(layout);
    run.fadeFrom.assign(channels.size(), Vec4(0));

    constexpr std::uint64_t kSeedsPerTick = 1000;
    // Animators prepared in the same tick get different streams as the count grows: in frame 12
    // with 3 active, the seed is 12003.
    run_->random = RandomStream(Time::FrameCount() * kSeedsPerTick + ActiveSet<Animator>::Count());
    // Entered without a fade, as nothing has been shown yet. From here on there is a current
    // state, which `FollowParameters` and `MovePlayhead` rely on.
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
    // An unknown state passes on a fade of 0, and `CrossFade` logs the warning.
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
    // The clip's own length, not adjusted for the speed of the state or of the animator.
    return run_->current.state != nullptr ? run_->current.state->clip->length : 0;
}

/// Fades from the pose that is shown, so that a fade may be cut short by another without a jump. Nothing but this
/// animator writes the channels it binds (clips never move what the game moves), so the objects still show what it
/// showed last, and no step has to keep a copy of it.
void Animator::Enter(const State& state, float fadeSeconds) {
    Run& run = *run_;
    run.current = {&state, state.randomPhase ? run.random.Range(0.0f, state.clip->length) : 0};
    // Parameters written before this call no longer count as a change, so the next step does not
    // replace the state just entered because of them.
    run.parametersWritten = false;
    run.fadeSeconds = fadeSeconds;
    run.fadeElapsed = 0;
    if (fadeSeconds <= 0) {
        return;
    }
    for (std::size_t index = 0; index < run.objects.size(); ++index) {
        if (const GameObject* object = run.objects[index].Get()) {
            const std::array<std::uint16_t, 3>& channels = run.layout->channels[index];
            for (std::size_t property = 0; property < channels.size(); ++property) {
                if (channels[property] != Layout::kUnbound) {
                    run.fadeFrom[channels[property]] = ReadProperty(*object, static_cast<Property>(property));
                }
            }
        }
    }
}

/// Once a step and not at each write, because the game writes its parameters in pairs.
void Animator::FollowParameters() {
    // The flag is cleared even when the state does not loop. A one-shot state is therefore not
    // interrupted by a write; the values are used when it ends and names no next state.
    if (!std::exchange(run_->parametersWritten, false) || !run_->current.state->loop) {
        return;
    }
    const State& pose = controller->PoseFor(run_->parameters);
    // Entering the state that already plays would restart it.
    if (&pose != run_->current.state) {
        Enter(pose);
    }
}

// Playing

void Animator::UpdateAll() {
    ActiveSet<Animator>::ForEach([](Animator& animator) { animator.Advance(Time::DeltaTime()); });
}

void Animator::Advance(float seconds) {
    // A stopped animator also leaves written parameters pending until it runs again.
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
    // The fade follows the animator's speed but not the state's, so a slow state still fades in at
    // the normal rate.
    run_->fadeElapsed += seconds;
    if (playhead.time < length) {
        return;
    }

    if (state.loop) {
        // Keeps the overshoot: with a length of 2, a time of 2.3 becomes 0.3. A clip of length 0
        // stays at 0, since `fmod` by zero gives NaN.
        playhead.time = length > 0 ? std::fmod(playhead.time, length) : 0;
    } else if (state.hold) {
        playhead.time = length;
    } else {
        // `next` has to name a state of this controller, because the result is dereferenced
        // unchecked. The overshoot is not carried into the new state.
        Enter(state.next.empty() ? controller->PoseFor(run_->parameters) : *controller->FindState(state.next));
    }
}

/// Each object once, with all of its properties in one write.
void Animator::ApplyPose() {
    const Run& run = *run_;
    // A fade of 0.4 seconds that has run for 0.1 gives a share of 0.25. Without a fade the
    // comparison fails and the share is 1, so nothing is divided by zero.
    const float share = run.fadeElapsed < run.fadeSeconds ? run.fadeElapsed / run.fadeSeconds : 1;
    const Layout& layout = *run.layout;
    const auto shown = [&](std::uint16_t channel, Property property, Vec4 unbound) {
        if (channel == Layout::kUnbound) {
            return unbound;
        }
        const AnimationClip::Track* track = run.current.state->tracks[channel];
        // A channel that this state does not animate goes back to the value read at binding,
        // rather than keeping what the last state left there.
        const Vec4 value = track != nullptr ? track->Sample(run.current.time) : layout.rest[channel];
        return share < 1 ? AnimationClip::Mix(property, run.fadeFrom[channel], value, share) : value;
    };

    for (std::size_t index = 0; index < run.objects.size(); ++index) {
        GameObject* object = run.objects[index].Get();
        // An object that is gone since binding is skipped; its entry stays, so the other indices
        // still match.
        if (object == nullptr) {
            continue;
        }
        // What no channel moves stays as the object has it, so that one write poses the whole object.
        const auto [position, rotation, scale] = layout.channels[index];
        const Vec4 newPosition = shown(position, Property::Position, ReadProperty(*object, Property::Position));
        const Vec4 newRotation = shown(rotation, Property::Rotation, ReadProperty(*object, Property::Rotation));
        const Vec4 newScale = shown(scale, Property::Scale, ReadProperty(*object, Property::Scale));
        // The quaternion is built with w first, while the sampled vector holds it last.
        object->SetLocalPose(newPosition, {newRotation.w, newRotation.x, newRotation.y, newRotation.z}, newScale);
    }
}

void RegisterAnimation() {
    ComponentRegistry::Add<Animator>();
    RegisterDocumentLoader<AnimatorController>(".animator");
}

}  // namespace Engine
