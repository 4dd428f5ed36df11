#pragma once

#include <string>

#include "orvane/engine/animation/animator.h"

namespace Orvane::AnimKit {

/// Drives an animator, with one pending trigger at a time. Without an animator its operations
/// raise a NullError.
class AnimCtrl : public Component {
public:
    Handle<Animator> animator;

    void EnableAnim(bool value) { animator->SetEnabled(value); }
    void SetLayerWeight(int layerIndex, float weight) {
        animator->SetLayerWeight(layerIndex, weight);
    }
    /// One that is not finite raises an ArgumentError, also when Play stretches a state so.
    void SetSpeed(float speed);

    /// Withdraws the trigger that it set before.
    void SetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetFloat(const std::string& name, float value) { animator->SetParameter(name, value); }
    void SetInteger(const std::string& name, int value) {
        SetFloat(name, static_cast<float>(value));
    }

    /// Sets that trigger, and gives the length of the clip of the same name.
    float Play(const std::string& name);
    /// Plays a state of the first layer from its start, stretched to `time` seconds when that is
    /// above 0. Gives the seconds that it will take.
    float Play(const std::string& animFullName, float time);

    /// The seconds of the clip that is named like the part after the last dot; 0 without one.
    float GetLengthByName(const std::string& fullName);

private:
    std::string lastTrigger_;
    TextMap<float> animLenthDic_;

    ORVANE_DESCRIBE(AnimCtrl, (Component), (animator));
};

}  // namespace Orvane::AnimKit
