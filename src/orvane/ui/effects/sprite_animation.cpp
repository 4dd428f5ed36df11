/*
 * Gathers scaled frame time and turns a page once more than 1 / FPS seconds have passed. The
 * public methods set the flags and position that OnFrame works from.
 */
#include "orvane/ui/effects/sprite_animation.h"

#include <algorithm>

namespace Orvane::UIKit {

ORVANE_REGISTER(SpriteAnimation);

void SpriteAnimation::SetSprite(int idx) const {
    if (idx < 0 || idx >= FrameCount()) {
        throw RangeError(Format("The flip-book {0} has no sprite {1}", name(), idx));
    }
    const Handle image(GetComponent<Image>());
    image->SetSprite(SpriteFrames[idx]);
    image->FitToSprite();
}

void SpriteAnimation::Play() {
    IsPlaying = Foward = true;
}

void SpriteAnimation::PlayReverse() {
    IsPlaying = true;
    Foward = false;
}

void SpriteAnimation::Stop() {
    curFrame_ = 0;
    IsPlaying = false;
    if (!SpriteFrames.empty()) SetSprite(0);
}

void SpriteAnimation::Rewind() {
    Stop();
    Play();
}

void SpriteAnimation::OnStarted() {
    AutoPlay ? Play() : Pause();
}

void SpriteAnimation::OnFrame() {
    if (!IsPlaying || SpriteFrames.empty()) return;
    delta_ += Clock::deltaTime();
    if (delta_ <= 1 / FPS) return;
    // The surplus is dropped: at 5 FPS, frames of 0.15 s turn a page every 0.3 s.
    delta_ = 0;

    const int last = FrameCount() - 1;
    const int next = curFrame_ + (Foward ? 1 : -1);
    curFrame_ = std::clamp(next, 0, last);
    // They differ only past an end: of 4 sprites, 4 is clamped to 3 and loops to 0, while -1 loops
    // to 3.
    if (curFrame_ != next) {
        if (Loop) curFrame_ = next < 0 ? last : 0;
        IsPlaying = Loop;
    }
    SetSprite(curFrame_);
}

}  // namespace Orvane::UIKit
