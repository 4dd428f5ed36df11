/*
 * Poses a scene object and its descendants from keyed tracks. The constructor refuses malformed
 * keys, which lets Evaluate and its helpers index them without checks. Apply wraps the time, finds
 * the object of each track, evaluates the track there and hands the numbers to MoveTransform or,
 * for a named component, to MoveMember, which writes through reflection. Both blend from the value
 * the property has at that moment, so the result depends on what was applied before.
 */
#include "orvane/engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "orvane/base/math/color.h"

namespace Orvane {
namespace {

struct ClipData {
    bool loops = false;
    std::vector<PropertyTrack> tracks;
    ORVANE_DESCRIBE(ClipData, (), (loops, tracks));
};

float TimeOf(const std::vector<float>& key) {
    return key.front();
}

// Numbers that the key leaves out stay 0: {0.5, 2} gives (2, 0, 0, 0). The copy fits because the
// constructor allows at most five floats in a key, the time included.
Vector4 NumbersOf(const std::vector<float>& key) {
    Vector4 numbers(0);
    std::copy(key.begin() + 1, key.end(), &numbers.x);
    return numbers;
}

[[noreturn]] void RefuseProperty(const PropertyTrack& track) {
    throw MissingKeyError(Format("A clip cannot animate {0}.{1}", track.component, track.property));
}

void MoveTransform(Transform& target, const PropertyTrack& track, Vector3 to, float weight) {
    if (track.property == "position") {
        // A rect is moved by its anchored position, which takes only x and y; the z of the keys is
        // dropped.
        if (auto* rect = target.asRect()) {
            rect->SetAnchoredPosition(glm::mix(rect->anchoredPosition(), Vector2(to), weight));
        } else {
            target.SetLocalPosition(glm::mix(target.localPosition(), to, weight));
        }
    } else if (track.property == "rotation") {
        target.SetLocalRotation(glm::slerp(target.localRotation(), Math::FromEuler(to), weight));
    } else if (track.property == "scale") {
        target.SetLocalScale(glm::mix(target.localScale(), to, weight));
    } else if (track.property == "active") {
        // On or off cannot be blended, so any weight above 0 switches it fully.
        target.sceneObject().SetActive(to.x >= 0.5f);
    } else {
        RefuseProperty(track);
    }
}

/// Null for a type that has no numbers.
Value Blend(const Value& from, Vector4 to, float weight) {
    // Bools and ints take the key's value whatever the weight is. An int is rounded, so 2.4 gives
    // 2 and 2.5 gives 3.
    if (from.Is<bool>()) return to.x >= 0.5f;
    if (from.Is<int>()) return static_cast<int>(std::lround(to.x));
    if (from.Is<float>()) return glm::mix(from.As<float>(), to.x, weight);
    if (from.Is<Vector2>()) return glm::mix(from.As<Vector2>(), Vector2(to), weight);
    if (from.Is<Vector3>()) return glm::mix(from.As<Vector3>(), Vector3(to), weight);
    if (from.Is<Vector4>()) return glm::mix(from.As<Vector4>(), to, weight);
    if (!from.Is<Color>()) return {};
    return from.As<Color>() * (1 - weight) + Color{to.x, to.y, to.z, to.w} * weight;
}

void MoveMember(const Transform& target, const PropertyTrack& track, Vector4 to, float weight) {
    auto* component =
        target.sceneObject().GetComponent(*ComponentType::Named(track.component).type);
    // An absent component ends the work before the property is looked up, so a wrong property name
    // is raised only where the component exists.
    if (!component) return;
    const auto object = Reflect(*component);
    const auto* member = object.type->FindMember(track.property);
    if (!member || !member->set) RefuseProperty(track);
    const auto value = Blend(member->get(object.address), to, weight);
    // Tested before the write, so a member of a type that cannot be blended keeps its value.
    if (value.isNull()) RefuseProperty(track);
    member->set(object.address, value);
    component->OnFieldsWritten();
}

}  // namespace

Vector4 PropertyTrack::Evaluate(float time) const {
    // The first key later than the time. Of several keys at the same time the last one counts,
    // which makes a jump, and the division below cannot be by zero, since the next key is later
    // than the one before it. With keys at 1 and 3, time 1.5 gives a share of 0.25.
    const auto next = std::ranges::upper_bound(keys, time, {}, TimeOf);
    if (next == keys.begin()) return NumbersOf(keys.front());
    if (next == keys.end()) return NumbersOf(keys.back());
    const auto& last = *(next - 1);
    const float share = (time - TimeOf(last)) / (TimeOf(*next) - TimeOf(last));
    return glm::mix(NumbersOf(last), NumbersOf(*next), share);
}

ORVANE_REGISTER(AnimationClip);

AnimationClip::AnimationClip(std::vector<PropertyTrack> tracks, bool loops)
    : tracks_(std::move(tracks)), loops_(loops) {
    const auto isKey = [](const auto& key) { return key.size() >= 2 && key.size() <= 5; };
    for (const auto& [path, component, property, keys] : tracks_) {
        for (std::size_t at = 0; at < keys.size(); ++at) {
            // A time that is not a number passes any test of order.
            const auto isFinite = [](float number) { return std::isfinite(number); };
            if (std::ranges::all_of(keys[at], isFinite)) continue;
            throw ArgumentError(
                Format("the key {0} of {1} holds a number that is not finite", at, property));
        }
        // The order of the tests matters: an empty key passes the finite test above and must be
        // refused by isKey before is_sorted reads its front. Equal times count as sorted.
        if (keys.empty() || !std::ranges::all_of(keys, isKey) ||
            !std::ranges::is_sorted(keys, {}, TimeOf)) {
            throw ArgumentError(
                Format("the keys of {0} must be times, in order, with 1 to 4 numbers", property));
        }
        // The clip is as long as its longest track; shorter tracks hold their last key until then.
        length_ = std::max(length_, TimeOf(keys.back()));
    }
}

std::shared_ptr<AnimationClip> AnimationClip::Decode(const AssetFile& file) {
    ClipData data;
    file.ReadInto(data);
    return std::make_shared<AnimationClip>(std::move(data.tracks), data.loops);
}

void AnimationClip::Apply(Transform& root, float time, float weight) const {
    // Written as a negation so that a weight that is not a number also returns here.
    if (!(weight > 0)) return;
    // Beyond 1 each frame would move further past the clip's own values.
    weight = std::min(weight, 1.0f);
    // Floor also brings negative times into the pass: with a length of 2, 5 becomes 1 and -0.5
    // becomes 1.5. A time that TimeAt has already wrapped stays as it is. A looping clip of length
    // 0 is left out, as it would divide by zero.
    if (loops_ && length_ > 0) time -= std::floor(time / length_) * length_;
    for (const auto& track : tracks_) {
        auto* target = track.path.empty() ? &root : root.Find(track.path);
        if (!target) continue;
        if (track.component.empty()) {
            MoveTransform(*target, track, track.Evaluate(time), weight);
        } else {
            MoveMember(*target, track, track.Evaluate(time), weight);
        }
    }
}

float AnimationClip::TimeAt(double time) const {
    if (loops_ && length_ > 0) time -= std::floor(time / length_) * length_;
    return static_cast<float>(time);
}

}  // namespace Orvane
