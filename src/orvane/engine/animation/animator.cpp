/*
 * Runs a small state machine for each layer and poses the object with the result. Each frame, a
 * layer with states takes the first transition that holds, moves its playhead on and applies the
 * clip of its current state. Layers are applied in order, so a later one blends over the pose that
 * earlier ones left. The playheads are kept apart from the public layers and grow on demand; one
 * not made yet counts as state 0 at time 0.
 */
#include "orvane/engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "orvane/base/math/number_bounds.h"
#include "orvane/engine/host/clock.h"
#include "orvane/engine/host/log.h"

namespace Orvane {
namespace {

float LengthOf(const AnimatorState& state) {
    return state.clip ? state.clip->length() : 0;
}

}  // namespace

ORVANE_REGISTER(Animator);

void Animator::Play(std::string_view state, int layer, float startShare) {
    CheckLayer(layer);
    CheckNumber<ArgumentError>("A share of a clip", startShare);
    const auto& states = layers[layer].states;
    // Only this layer's own name is taken off. For a layer "Base", "Base.Run" becomes "Run", while
    // "Arms.Run" is searched for whole.
    if (const auto prefix = layers[layer].name + "."; state.starts_with(prefix)) {
        state.remove_prefix(prefix.size());
    }
    const auto found = std::ranges::find(states, state, &AnimatorState::name);
    if (found == states.end()) {
        return Log::Warning(Format("{0} has no state {1}", transform().path(), state));
    }
    playheads_.resize(layers.size());
    // The playhead is replaced even when the state is already the current one, so Play restarts
    // it. A share of 0.5 of a clip of 4 seconds starts at 2.
    playheads_[layer] = {static_cast<std::size_t>(found - states.begin()),
                         startShare * LengthOf(*found)};
}

const AnimatorState& Animator::currentState(int layer) const {
    CheckLayer(layer);
    const auto state = PlayheadOf(layer).state;
    // Reached for a layer without states, or when the list has become shorter than the playhead's
    // index.
    if (state >= layers[layer].states.size()) {
        throw RangeError(Format("Layer {0} of {1} is in no state", layer, transform().path()));
    }
    return layers[layer].states[state];
}

void Animator::SetLayerWeight(int layer, float weight) {
    CheckLayer(layer);
    // Clamp would let a value that is not a number through, so it is refused first.
    if (std::isnan(weight)) throw ArgumentError(Format("A layer's weight cannot be {0}", weight));
    layers[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::CheckFields() const {
    for (const auto& layer : layers) {
        CheckNumber(Format("layers.{0}.weight", layer.name), layer.weight, 0, 1);
    }
}

float Animator::parameter(const std::string& name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? 0 : found->second;
}

void Animator::OnFrame() {
    for (int layer = 0; std::cmp_less(layer, layers.size()); ++layer) {
        if (layers[layer].states.empty()) continue;
        for (const auto& transition : layers[layer].transitions) {
            if (!Holds(transition, layer)) continue;
            ClearTrigger(transition.trigger);
            Play(transition.to, layer);
            // The new state may have transitions that hold too; they wait for the next frame.
            break;
        }
        // Play may never have run for this layer, so its playhead may not exist yet.
        playheads_.resize(layers.size());
        // This also moves a state entered just now, so its first pose is one frame in, not at 0.
        playheads_[layer].time += Clock::deltaTime() * speed;
        // A copy, since what the clip shows or hides may run hooks that change the layers.
        if (const auto clip = currentState(layer).clip) {
            clip->Apply(transform(), clip->TimeAt(playheads_[layer].time), layers[layer].weight);
        }
    }
}

void Animator::CheckLayer(int layer) const {
    if (layer < 0 || std::cmp_greater_equal(layer, layers.size())) {
        throw RangeError(Format("{0} has no animator layer {1}", transform().path(), layer));
    }
}

Animator::Playhead Animator::PlayheadOf(int layer) const {
    return std::cmp_less(layer, playheads_.size()) ? playheads_[layer] : Playhead();
}

bool Animator::Holds(const AnimatorTransition& transition, int layer) const {
    const auto& state = currentState(layer);
    const bool needsTrigger = !transition.trigger.empty();
    // Without a trigger, a cut from any state would restart its own goal every frame.
    const bool isFromHere = transition.from.empty() ? needsTrigger || transition.to != state.name
                                                    : transition.from == state.name;
    if (!isFromHere || (needsTrigger && !IsTriggerSet(transition.trigger))) return false;
    // The playhead's time is not wrapped, so a looping clip of 2 seconds counts as played through
    // from second 2 on. A state without a clip has length 0 and need not wait.
    if (transition.atEnd && PlayheadOf(layer).time < LengthOf(state)) return false;
    const float value = parameter(transition.parameter);
    // A bound that is absent is replaced by the value itself and so holds. With only atLeast = 1,
    // a value of 0.5 fails and 3 passes.
    return value >= transition.atLeast.value_or(value) &&
           value <= transition.atMost.value_or(value);
}

}  // namespace Orvane
