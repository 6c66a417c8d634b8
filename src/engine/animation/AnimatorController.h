#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/asset/Assets.h"

namespace Engine {

/// The states that an animator can be in, and what leads to each: an ".animator" file (see docs/rendering.md).
class AnimatorController final : public Asset {
public:
    using Parameters = OrderedMap<std::string, int>;

    /// An animator keeps a channel's number in 16 bits.
    static constexpr std::uint16_t kMostChannels = UINT16_MAX;

    struct State {
        std::string name;
        std::string clipName;  ///< The state's own name when empty.
        bool loop = false;
        bool hold = false;
        bool randomPhase = false;
        float speed = 1;
        std::optional<float> fade;  ///< Into this state; the controller's when unset.
        Parameters when;
        std::vector<std::string> triggers;
        std::string next;

        Ref<AnimationClip> clip;
        std::vector<const AnimationClip::Track*> tracks;  ///< By channel; null where the clip has none.

        void Describe(Fields& fields);
    };

    /// One property of one object that some clip moves.
    struct Channel {
        std::string path;
        AnimationClip::Property property;

        bool operator==(const Channel&) const = default;
    };

    /// How the channels fall on the objects that an animator moves. Animators of one model share one, so that a crowd
    /// of chickens reads the same copy.
    struct Layout final : RefCounted {
        static constexpr std::uint16_t kUnbound = kMostChannels;

        /// By object, then by property; `kUnbound` where no channel moves it.
        std::vector<std::array<std::uint16_t, 3>> channels;
        std::vector<Vec4> rest;  ///< By channel: on objects that no clip has moved.
    };

    /// The clips of the states, in the states' order.
    const std::vector<Ref<AnimationClip>>& Clips() const { return clips_; }
    const std::vector<Channel>& Channels() const { return channels_; }
    float FadeInto(const State& state) const { return state.fade.value_or(fade_); }

    /// Null when there is none.
    const State* FindState(std::string_view name) const;
    const State* FindTriggered(std::string_view trigger) const;

    /// The state with the most conditions that all hold; the first state when no other fits. Unset parameters are 0.
    const State& PoseFor(const Parameters& parameters) const;

    /// The layout of some earlier animator when it is alike, to the bit; else `layout` itself.
    Ref<const Layout> Share(const Ref<Layout>& layout) const;

    void Describe(Fields& fields);

private:
    void LinkClips(const ClipLibrary& library, const Fields& fields);
    void ListChannels();

    float fade_ = 0.12f;
    std::vector<State> states_;
    std::vector<Ref<AnimationClip>> clips_;
    std::vector<Channel> channels_;
    mutable std::vector<Weak<Layout>> layouts_;  ///< Those that some animator holds.
};

}  // namespace Engine
