/*
 * Decodes sound files and plays them on SDL2_mixer channels. Decode turns bytes into a Chunk, and
 * Play pairs a Chunk with a channel taken from the Device, in a voice that steers that channel
 * until it is destroyed. The Mixer and its voices share the Device, so the audio system closes
 * when the last of them is gone.
 */
#include "orvane/platform/sdl/mixer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "orvane/base/errors.h"
#include "orvane/base/text/format.h"
#include "orvane/engine/host/log.h"

namespace Orvane {
namespace {

constexpr int sampleRate = 44'100;
constexpr int ears = 2;
// 44,100 samples a second for 2 ears at 2 bytes each make 176,400.
constexpr int bytesPerSecond = sampleRate * ears * static_cast<int>(sizeof(Sint16));
/// About 23 ms.
constexpr int samplesPerBuffer = 1024;

struct Chunk : SoundOutput::Sound {
    explicit Chunk(Mix_Chunk* decoded) : samples(decoded, &Mix_FreeChunk) {}

    // The samples are already in the device's format after decoding, so bytes convert directly to
    // seconds: 88,200 bytes last 0.5 s.
    float length() const override { return static_cast<float>(samples->alen) / bytesPerSecond; }

    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples;
};

bool TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, ears, samplesPerBuffer, nullptr, 0) == 0) {
        return true;
    }
    // Undoes the successful start, so that the next attempt initialises audio afresh and can
    // choose another driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// Expects a gain from 0 to 1, since a Uint8 holds no more than 255. A gain of 0.5 gives 127.5,
// rounded to 128.
Uint8 ToLevel(float gain) {
    return static_cast<Uint8>(std::lround(gain * 255));
}

}  // namespace

class Mixer::Device {
public:
    explicit Device(MixerMode mode) {
        if (mode == MixerMode::Audible) {
            if (TryOpen()) return;
            Log::Warning(Format("There is no sound device, so all is silent: {0}", SDL_GetError()));
        }
        // SDL2_mixer decodes only while a device is open, and this one plays to nobody.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // Reached in Silent mode, and in Audible mode after the first attempt has failed. If even
        // the dummy driver does not open, nothing could be decoded, so this is an error.
        if (!TryOpen()) throw IoError(Format("sound cannot be started: {0}", SDL_GetError()));
    }

    ~Device() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// A channel stays taken after its sound has ended, so that no voice steers another's.
    int TakeChannel() {
        // Returned channels are used first. Otherwise the next unused number is taken, and the
        // channels are doubled once all are in use: with 8 allocated and 8 used, there are 16
        // before number 8 is handed out.
        if (free_.empty()) {
            if (used_ == Mix_AllocateChannels(-1)) Mix_AllocateChannels(2 * used_);
            return used_++;
        }
        const int channel = free_.back();
        free_.pop_back();
        return channel;
    }

    void GiveBack(int channel) { free_.push_back(channel); }

private:
    // Counts the channels ever handed out, so it does not fall when one is returned; those wait in
    // free_.
    int used_ = 0;
    std::vector<int> free_;
};

class Mixer::Channel : public Voice {
public:
    Channel(std::shared_ptr<Device> device, std::shared_ptr<Chunk> chunk)
        : device_(std::move(device)), chunk_(std::move(chunk)), number_(device_->TakeChannel()) {}

    // Halting comes before the channel is returned and before the members are released, so the
    // samples are not freed while they play and the next voice gets a quiet channel.
    ~Channel() override {
        Mix_HaltChannel(number_);
        device_->GiveBack(number_);
    }

    // SDL2_mixer takes the number of repeats: -1 repeats without end, 0 plays once.
    void Start(bool loops) { Mix_PlayChannel(number_, chunk_->samples.get(), loops ? -1 : 0); }

    void SetGain(StereoGain gain) override {
        Mix_SetPanning(number_, ToLevel(gain.left), ToLevel(gain.right));
    }

    void SetPaused(bool isPaused) override { (isPaused ? Mix_Pause : Mix_Resume)(number_); }

private:
    // Declared before number_, whose initialiser takes a channel from it.
    std::shared_ptr<Device> device_;
    std::shared_ptr<Chunk> chunk_;
    int number_;
};

Mixer::Mixer(MixerMode mode) : device_(std::make_shared<Device>(mode)) {
    SetCurrent(this);
}

Mixer::~Mixer() {
    SetCurrent(nullptr);
}

std::shared_ptr<SoundOutput::Sound> Mixer::Decode(std::string_view bytes) {
    // SDL_RWFromConstMem takes the size as an int, so larger input is refused before the cast.
    if (bytes.empty() || !std::in_range<int>(bytes.size())) throw FormatError("it is no sound");
    // Closed here, since SDL2_mixer forgets to for some files that it refuses.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose);
    // The 0 leaves closing to the unique_ptr; a 1 would have the stream closed twice.
    auto* decoded = Mix_LoadWAV_RW(stream.get(), 0);
    if (!decoded) throw FormatError(Format("it is no sound: {0}", Mix_GetError()));
    return std::make_shared<Chunk>(decoded);
}

std::unique_ptr<SoundOutput::Voice> Mixer::Play(std::shared_ptr<Sound> sound, bool loops,
                                                StereoGain gain) {
    // The cast is unchecked: the sound must come from Decode of this class.
    auto voice = std::make_unique<Channel>(device_, std::static_pointer_cast<Chunk>(sound));
    // First, or a muted sound would begin with a burst.
    voice->SetGain(gain);
    voice->Start(loops);
    return voice;
}

}  // namespace Orvane
