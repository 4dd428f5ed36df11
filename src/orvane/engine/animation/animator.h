#pragma once

#include <map>
#include <optional>
#include <set>

#include "orvane/engine/animation/animation_clip.h"

namespace Orvane {

struct AnimatorState {
    std::string name;
    /// Null for a state that moves nothing.
    std::shared_ptr<AnimationClip> clip;
    ORVANE_DESCRIBE(AnimatorState, (), (name, clip));
};

/// A cut from one state to another, taken once all that it names holds.
struct AnimatorTransition {
    /// Empty for any state.
    std::string from;
    std::string to;
    /// Used up by the cut.
    std::string trigger;
    /// The clip of the state that is left must have played through.
    bool atEnd = false;
    /// A parameter, and its bounds. A flag is 0 or 1.
    std::string parameter;
    std::optional<float> atLeast;
    std::optional<float> atMost;
    ORVANE_DESCRIBE(AnimatorTransition, (), (from, to, trigger, atEnd, parameter, atLeast, atMost));
};

struct AnimatorLayer {
    std::string name;
    /// From 0 to 1.
    float weight = 1;
    /// It starts in the first.
    std::vector<AnimatorState> states;
    /// Of those that hold, the first is taken; one a frame.
    std::vector<AnimatorTransition> transitions;
    ORVANE_DESCRIBE(AnimatorLayer, (), (name, weight, states, transitions));
};

/// Plays one state's clip per layer on its own object, in scaled time. Each layer is blended over
/// those before it by its weight. Being disabled holds it where it is.
class Animator : public Component {
public:
    /// "State" or "Layer.State", from a share of its clip's length. Raises a RangeError for an
    /// unknown layer; an unknown state is logged as a warning and changes nothing.
    void Play(std::string_view state, int layer = 0, float startShare = 0);
    const AnimatorState& currentState(int layer = 0) const;
    /// Kept from 0 to 1; one that is not a number raises an ArgumentError.
    void SetLayerWeight(int layer, float weight);

    /// A parameter is 0 until it is set.
    void SetParameter(const std::string& name, float value) { parameters_[name] = value; }
    float parameter(const std::string& name) const;
    /// A trigger waits until a transition uses it.
    void SetTrigger(const std::string& name) { triggers_.insert(name); }
    void ClearTrigger(const std::string& name) { triggers_.erase(name); }
    bool IsTriggerSet(const std::string& name) const { return triggers_.contains(name); }

    std::vector<AnimatorLayer> layers;
    /// Under 0 it plays backwards.
    float speed = 1;

    void CheckFields() const override;

protected:
    void OnFrame() override;

private:
    struct Playhead {
        std::size_t state = 0;
        double time = 0;
    };

    void CheckLayer(int layer) const;
    Playhead PlayheadOf(int layer) const;
    bool Holds(const AnimatorTransition& transition, int layer) const;

    std::vector<Playhead> playheads_;
    std::map<std::string, float> parameters_;
    std::set<std::string> triggers_;

    ORVANE_DESCRIBE(Animator, (Component), (layers, speed));
};

}  // namespace Orvane
