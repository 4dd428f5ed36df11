/*
 * Turns the component's fields into one voice of the current sound output. Play sets a countdown
 * and a first gain and then asks for the voice; OnLateFrame counts down and passes on a changed
 * gain, and Stop ends both. The countdown, not the voice, decides whether the source counts as
 * playing.
 */
#include "orvane/engine/audio/audio_source.h"

#include <algorithm>
#include <limits>

#include "orvane/engine/host/clock.h"
#include "orvane/engine/render/camera.h"

namespace Orvane {

ORVANE_REGISTER(AudioSource);

void AudioSource::Play() {
    Stop();
    if (!clip || !clip->sound() || !isLive()) return;
    // Infinity stays infinity whatever is taken from it, so a loop lasts until it is stopped.
    secondsLeft_ = loop ? std::numeric_limits<double>::infinity() : clip->length();
    gain_ = Gain();
    if (auto* output = SoundOutput::current()) voice_ = output->Play(clip->sound(), loop, gain_);
}

void AudioSource::Stop() {
    voice_.reset();
    secondsLeft_ = 0;
    isPaused_ = false;
}

void AudioSource::SetPaused(bool isPaused) {
    isPaused_ = isPaused;
    if (voice_) voice_->SetPaused(isPaused);
}

void AudioSource::OnEnabled() {
    if (playsOnEnable) Play();
}

void AudioSource::OnLateFrame() {
    if (secondsLeft_ <= 0) return;
    // The voice stays when the time is up: the device runs a little behind the frames.
    if (!isPaused_) secondsLeft_ -= Clock::unscaledDeltaTime();
    if (const auto gain = Gain(); voice_ && gain != gain_) voice_->SetGain(gain_ = gain);
}

void AudioSource::OnPauseChanged(bool isPaused) {
    // A return from the background must not wake a voice that was paused through SetPaused.
    if (voice_) voice_->SetPaused(isPaused || isPaused_);
}

StereoGain AudioSource::Gain() const {
    float gain = !mute && volume > 0 ? std::min(volume, 1.0f) : 0;
    if (!isPositional) return {gain, gain};

    const auto* camera = Camera::main();
    const auto offset =
        transform().position() - (camera ? camera->transform().position() : Vector3());
    const float distance = std::min(glm::length(offset), maxDistance);
    // With a near of 2 and a distance of 8, the gain falls to a quarter.
    if (const float near = std::max(minDistance, 0.0f); distance > near) gain *= near / distance;

    const float side =
        glm::dot(Math::Normalized(offset), camera ? camera->transform().right() : Math::right);
    // At a side of 0.5 the left ear gets half of the gain and the right ear all of it.
    return {gain * std::clamp(1 - side, 0.0f, 1.0f), gain * std::clamp(1 + side, 0.0f, 1.0f)};
}

}  // namespace Orvane
