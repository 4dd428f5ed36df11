#pragma once

#include <memory>
#include <string_view>

namespace Orvane {

/// The share of a sound that reaches each ear, from 0 to 1.
struct StereoGain {
    float left = 1;
    float right = 1;

    bool operator==(const StereoGain&) const = default;
};

/// What decodes and mixes sound. Its back end is in the platform layer. Main thread only.
class SoundOutput {
public:
    /// Decoded samples, in the back end's own form.
    class Sound {
    public:
        virtual ~Sound() = default;

        /// In seconds.
        virtual float length() const = 0;
    };

    /// One playing of a sound, which ends with this object at the latest.
    class Voice {
    public:
        virtual ~Voice() = default;

        virtual void SetGain(StereoGain gain) = 0;
        virtual void SetPaused(bool isPaused) = 0;
    };

    virtual ~SoundOutput() = default;

    /// Raises a FormatError.
    virtual std::shared_ptr<Sound> Decode(std::string_view bytes) = 0;
    /// `sound` came from Decode.
    virtual std::unique_ptr<Voice> Play(std::shared_ptr<Sound> sound, bool loops,
                                        StereoGain gain) = 0;

    /// Null until the host sets one, which it keeps alive until it sets null again.
    static SoundOutput* current();
    static void SetCurrent(SoundOutput* output);
};

}  // namespace Orvane
