/*
 * Starts animations by trigger or by state name, and looks up clip lengths, which are cached under
 * the full name asked for and set the speed of a stretched Play.
 */
#include "orvane/gameplay/animation/anim_ctrl.h"

#include "orvane/base/math/number_bounds.h"

namespace Orvane::AnimKit {

ORVANE_REGISTER(AnimCtrl);

void AnimCtrl::SetSpeed(float speed) {
    CheckNumber<ArgumentError>("An animator's speed", speed);
    animator->speed = speed;
}

void AnimCtrl::SetTrigger(const std::string& name) {
    if (!lastTrigger_.empty()) animator->ClearTrigger(lastTrigger_);
    animator->SetTrigger(name);
    lastTrigger_ = name;
}

float AnimCtrl::Play(const std::string& name) {
    SetTrigger(name);
    return GetLengthByName(name);
}

float AnimCtrl::Play(const std::string& animFullName, float time) {
    EnableAnim(true);
    const float length = GetLengthByName(animFullName);
    // A clip of 3 seconds that is asked to take 1.5 runs at speed 2.
    SetSpeed(time > 0 ? length / time : 1);
    animator->Play(animFullName);
    return time > 0 ? time : length;
}

float AnimCtrl::GetLengthByName(const std::string& fullName) {
    if (const auto known = animLenthDic_.find(fullName); known != animLenthDic_.end()) {
        return known->second;
    }
    // Without a dot rfind gives npos, and adding 1 wraps to 0, so the whole name counts;
    // "Base.Run" gives "Run".
    const auto clipName = std::string_view(fullName).substr(fullName.rfind('.') + 1);
    for (const auto& layer : animator->layers) {
        for (const auto& [name, clip] : layer.states) {
            if (clip && clip->name() == clipName) return animLenthDic_[fullName] = clip->length();
        }
    }
    return 0;
}

}  // namespace Orvane::AnimKit
