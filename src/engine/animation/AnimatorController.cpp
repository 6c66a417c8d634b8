/*
 * Ties the states of an animation controller to the clips of a model, and finds the state that
 * fits a name, a trigger or a set of parameters. Describe must run first: it links each state to a
 * clip, then numbers the properties that the clips move as channels. After that the states have to
 * stay where they are, because the lookups hand out pointers and references into them. Share lets
 * animators with equal layouts use one copy.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

#include "engine/scene/Template.h"

namespace Engine {

void AnimatorController::State::Describe(Fields& fields) {
    fields.Required("name", name);
    fields("clip", clipName);
    fields("loop", loop);
    fields("hold", hold);
    fields("randomPhase", randomPhase);
    fields("speed", speed);
    fields("fade", fade);
    fields("when", when);
    fields("triggers", triggers);
    fields("next", next);
}

void AnimatorController::Describe(Fields& fields) {
    Ref<Template> model;
    fields.Required("model", model);
    fields("fade", fade_);
    fields.Required("states", states_);

    const Handle<ClipLibrary> library = model ? model->Root().GetComponentInChildren<ClipLibrary>() : nullptr;
    // The code below dereferences the library, and PoseFor takes the front state without a check.
    if (!library || states_.empty()) {
        fields.Fail("expected a model with animations, and at least one state");
    }
    // Channels are gathered from the linked clips, so linking goes first. The model may be let go
    // afterwards, since each state holds a Ref to its clip.
    LinkClips(*library, fields);
    ListChannels();
    // With 65535 channels the last index is 65534, so Layout::kUnbound, which is 65535, never
    // names a real channel.
    if (channels_.size() > kMostChannels) {
        fields.Fail(fmt::format("the clips move {} properties, more than {}", channels_.size(), kMostChannels));
    }
}

void AnimatorController::LinkClips(const ClipLibrary& library, const Fields& fields) {
    for (State& state : states_) {
        const std::string& wanted = state.clipName.empty() ? state.name : state.clipName;
        const auto clip = std::ranges::find(library.clips, wanted, &AnimationClip::name);
        if (clip == library.clips.end()) {
            fields.Fail(fmt::format(R"(state "{}": the model has no animation "{}")", state.name, wanted));
        }
        if (!state.next.empty() && FindState(state.next) == nullptr) {
            fields.Fail(fmt::format(R"(state "{}": there is no next state "{}")", state.name, state.next));
        }

        state.clip = *clip;
        // States that share a clip add it once, at the place of the first of them.
        if (std::ranges::find(clips_, *clip) == clips_.end()) {
            clips_.push_back(*clip);
        }
    }
}

void AnimatorController::ListChannels() {
    for (State& state : states_) {
        for (const AnimationClip::Track& track : state.clip->tracks) {
            const Channel channel{track.path, track.property};
            const std::size_t index = std::ranges::find(channels_, channel) - channels_.begin();
            if (index == channels_.size()) {
                channels_.push_back(channel);
            }
            // The channel list only grows, so this never cuts off a track; new places are null.
            state.tracks.resize(channels_.size());
            state.tracks[index] = &track;
        }
    }
    // An early state knows only the channels found up to its turn. With 3 channels then and 5 at
    // the end, its list grows to 5, the last two null.
    for (State& state : states_) {
        state.tracks.resize(channels_.size());
    }
}

const AnimatorController::State* AnimatorController::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states_, name, &State::name);
    return found != states_.end() ? &*found : nullptr;
}

const AnimatorController::State* AnimatorController::FindTriggered(std::string_view trigger) const {
    const auto found = std::ranges::find_if(
        states_, [&](const State& state) { return std::ranges::count(state.triggers, trigger) > 0; });
    return found != states_.end() ? &*found : nullptr;
}

const AnimatorController::State& AnimatorController::PoseFor(const Parameters& parameters) const {
    const auto holds = [&](const auto& condition) {
        return parameters.GetOrDefault(condition.first) == condition.second;
    };

    const State* best = &states_.front();
    std::size_t mostConditions = 0;
    for (const State& state : states_) {
        // The strict comparison leaves a tie to the earlier state. If one state wants a=1 and
        // another a=1 and b=2, then a=1 with b=2 picks the second, and a=1 alone picks the first.
        if (state.when.size() > mostConditions && std::ranges::all_of(state.when, holds)) {
            best = &state;
            mostConditions = state.when.size();
        }
    }
    return *best;
}

Ref<const AnimatorController::Layout> AnimatorController::Share(const Ref<Layout>& layout) const {
    // Alike to the bit, so that sharing never turns a -0 into a 0.
    const auto alike = [&](const Weak<Layout>& other) {
        // The sizes must match before memcmp, which reads the same number of bytes from both.
        return other->channels == layout->channels && other->rest.size() == layout->rest.size() &&
               std::memcmp(other->rest.data(), layout->rest.data(), layout->rest.size() * sizeof(Vec4)) == 0;
    };
    // Expired entries go first, so that the comparison dereferences living layouts only.
    std::erase_if(layouts_, [](const Weak<Layout>& other) { return !other; });
    if (const auto found = std::ranges::find_if(layouts_, alike); found != layouts_.end()) {
        return found->Lock();
    }
    layouts_.emplace_back(layout);
    return layout;
}

}  // namespace Engine
