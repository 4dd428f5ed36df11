#pragma once

#include "orvane/engine/audio/audio_clip.h"
#include "orvane/engine/scene/scene_object.h"

namespace Orvane {

/// Plays one clip at a time, whatever the time scale. It stops when it is disabled, and waits while
/// the app is in the background. Changes to its loudness are heard from the end of the frame.
class AudioSource : public Component {
public:
    /// These two count from the next Play.
    std::shared_ptr<AudioClip> clip;
    bool loop = false;

    /// From 0 to 1.
    float volume = 1;
    bool mute = false;
    bool playsOnEnable = false;

    /// A positional source is heard from the main camera: from its side, at full volume within
    /// `minDistance` and at half of that for each doubling of the distance up to `maxDistance`.
    bool isPositional = false;
    float minDistance = 1;
    float maxDistance = 500;

    /// From the beginning. Does nothing without a clip, or while the source is not live.
    void Play();
    void Stop();
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }

    /// False while paused. It goes by the frames' time, and so is the same without a sound device.
    bool isPlaying() const { return secondsLeft_ > 0 && !isPaused_; }

private:
    void OnEnabled() override;
    void OnLateFrame() override;
    void OnPauseChanged(bool isPaused) override;
    void OnDisabled() override { Stop(); }

    void SetPaused(bool isPaused);
    StereoGain Gain() const;

    std::unique_ptr<SoundOutput::Voice> voice_;
    StereoGain gain_;
    // A double, in which an hour of frames is counted away without rounding.
    double secondsLeft_ = 0;
    bool isPaused_ = false;

    ORVANE_DESCRIBE(AudioSource, (Component),
                    (clip, loop, volume, mute, playsOnEnable, isPositional, minDistance,
                     maxDistance));
};

}  // namespace Orvane
