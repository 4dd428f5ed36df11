#pragma once

#include "orvane/engine/assets/asset.h"
#include "orvane/engine/audio/sound_output.h"

namespace Orvane {

/// An .ogg, .mp3 or .wav file, decoded whole by the SoundOutput.
class AudioClip : public Asset {
public:
    explicit AudioClip(std::shared_ptr<SoundOutput::Sound> sound)
        : sound_(std::move(sound)), length_(sound_->length()) {}
    static std::shared_ptr<AudioClip> Decode(const AssetFile& file);

    /// In seconds.
    float length() const { return length_; }
    /// Null once the clip is destroyed.
    const std::shared_ptr<SoundOutput::Sound>& sound() const { return sound_; }

private:
    void OnDestroyed() override { sound_.reset(); }

    std::shared_ptr<SoundOutput::Sound> sound_;
    float length_;
};

}  // namespace Orvane
