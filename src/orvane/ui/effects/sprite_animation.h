#pragma once

#include <memory>
#include <vector>

#include "orvane/engine/canvas/image.h"

namespace Orvane::UIKit {

/// A flip-book on the image of its object. It turns at most one page a frame, on scaled time.
class SpriteAnimation : public Component {
public:
    float FPS = 5;
    std::vector<std::shared_ptr<Sprite>> SpriteFrames;
    bool IsPlaying = false;
    bool Foward = true;
    bool AutoPlay = false;
    /// Without it, it stops on the sprite at the end.
    bool Loop = false;

    int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }
    /// Shows that sprite at its own size, without moving the play position. Raises a RangeError.
    void SetSprite(int idx) const;

    void Play();
    void PlayReverse();
    void Pause() { IsPlaying = false; }
    void Resume() { IsPlaying = true; }
    /// Both go back to the first sprite.
    void Stop();
    void Rewind();

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    int curFrame_ = 0;
    float delta_ = 0;

    ORVANE_DESCRIBE(SpriteAnimation, (Component),
                    (FPS, SpriteFrames, IsPlaying, Foward, AutoPlay, Loop));
};

}  // namespace Orvane::UIKit
