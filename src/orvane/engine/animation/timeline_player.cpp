/*
 * Moves a clip's time on each frame and poses the object through Seek.
 */
#include "orvane/engine/animation/timeline_player.h"

#include "orvane/engine/host/clock.h"

namespace Orvane {

ORVANE_REGISTER(TimelinePlayer);

void TimelinePlayer::Play() {
    Seek(0);
}

void TimelinePlayer::OnFrame() {
    if (isPlaying_) Seek(time_ + Clock::deltaTime());
}

void TimelinePlayer::Seek(double time) {
    time_ = time;
    // Apply still runs on the frame that passes the end, which leaves the last keys' pose.
    isPlaying_ = clip && (clip->loops() || time < clip->length());
    if (clip) clip->Apply(transform(), clip->TimeAt(time));
}

}  // namespace Orvane
