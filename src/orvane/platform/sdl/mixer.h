#pragma once

#include "orvane/engine/audio/sound_output.h"

namespace Orvane {

enum class MixerMode { Audible, Silent };

/// The engine's SoundOutput for as long as it lives: SDL2_mixer, at 44.1 kHz in stereo, with as
/// many voices as are asked for. Without a sound device it warns and runs silently. One at a time.
class Mixer : public SoundOutput {
public:
    explicit Mixer(MixerMode mode = MixerMode::Audible);
    ~Mixer() override;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    std::shared_ptr<Sound> Decode(std::string_view bytes) override;
    std::unique_ptr<Voice> Play(std::shared_ptr<Sound> sound, bool loops, StereoGain gain) override;

private:
    class Device;
    class Channel;

    /// Shared with the voices, which may outlive the mixer.
    std::shared_ptr<Device> device_;
};

}  // namespace Orvane
