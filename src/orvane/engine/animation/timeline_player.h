#pragma once

#include "orvane/engine/animation/animation_clip.h"

namespace Orvane {

/// Plays one clip on its own object, in scaled time. Being disabled stops it.
class TimelinePlayer : public Component {
public:
    /// From the beginning.
    void Play();
    bool isPlaying() const { return isPlaying_; }

    std::shared_ptr<AnimationClip> clip;

protected:
    void OnFrame() override;
    void OnDisabled() override { isPlaying_ = false; }

private:
    void Seek(double time);

    double time_ = 0;
    bool isPlaying_ = false;

    ORVANE_DESCRIBE(TimelinePlayer, (Component), (clip));
};

}  // namespace Orvane
