#pragma once

#include <string>
#include <vector>

#include "orvane/engine/assets/asset.h"
#include "orvane/engine/scene/scene_object.h"

namespace Orvane {

/// The keys of one property, joined by straight lines and level beyond both ends.
struct PropertyTrack {
    /// From the animated object to the one that this moves; empty for itself.
    std::string path;
    /// Empty for "position", "rotation", "scale" and "active".
    std::string component;
    std::string property;
    /// Each is a time and one to four numbers, by ascending time.
    std::vector<std::vector<float>> keys;
    ORVANE_DESCRIBE(PropertyTrack, (), (path, component, property, keys));

    Vector4 Evaluate(float time) const;
};

/// Keyed properties. As an asset it is an ".anim" file (docs/formats/animation.md).
class AnimationClip : public Asset {
public:
    /// Raises an ArgumentError for a track without keys, with keys out of order, or with a number
    /// in a key that is not finite.
    AnimationClip(std::vector<PropertyTrack> tracks, bool loops);
    static std::shared_ptr<AnimationClip> Decode(const AssetFile& file);

    /// The time of its last key.
    float length() const { return length_; }
    /// Where a playhead that has run `time` seconds is in it: for a looping clip, within one pass.
    /// Found in doubles, in which the time of a playhead of hours still moves by each frame.
    float TimeAt(double time) const;
    bool loops() const { return loops_; }

    /// Poses `root` and what is below it. A weight under 1 moves each property only that share of
    /// the way; one over 1 counts as 1. A track whose object or component is absent is skipped; an
    /// unknown property raises a MissingKeyError.
    void Apply(Transform& root, float time, float weight = 1) const;

private:
    std::vector<PropertyTrack> tracks_;
    float length_ = 0;
    bool loops_;
};

}  // namespace Orvane
