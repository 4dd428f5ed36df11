#include "orvane/platform/sdl/mixer.h"

#include <condition_variable>
#include <mutex>

#include <SDL2/SDL_mixer.h>

#include "orvane/engine/assets/folder_assets.h"
#include "orvane/engine/audio/audio_source.h"
#include "orvane/engine/host/application.h"
#include "orvane/engine/render/camera.h"

#include "support/expect_error.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/memory_assets.h"

namespace Orvane::Testing {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;
using testing::Pair;

/// Both files hold half a second of 440 Hz at half of the full level.
std::shared_ptr<AudioClip> Tone(const std::string& file) {
    return FolderAssets(ORVANE_TEST_SOUNDS).Load<AudioClip>(file);
}

auto Levels(int left, int right) {
    const auto near = [](int percent) {
        return AllOf(Ge(percent * 9 / 10), Le(percent * 12 / 10));
    };
    return Pair(near(left), near(right));
}

class Mixing : public testing::Test {
protected:
    Mixing() {
        Mix_SetPostMix(
            [](void* self, Uint8* bytes, int size) {
                static_cast<Mixing*>(self)->Hear(
                    {reinterpret_cast<Sint16*>(bytes), size / sizeof(Sint16)});
            },
            this);
    }
    ~Mixing() override {
        Engine::Shutdown();
        Mix_SetPostMix(nullptr, nullptr);
    }

    AudioSource& Looping(float volume = 1) {
        auto& source = SceneObject::Create("Source").AddComponent<AudioSource>();
        source.clip = Tone("tone.ogg");
        source.loop = true;
        source.volume = volume;
        return source;
    }

    /// The peaks, in percent of the full level, of a buffer mixed wholly after the next frame.
    std::pair<int, int> Listen() {
        StepFrames();
        std::unique_lock lock(mutex_);
        heard_.wait(lock, [this, wanted = buffers_ + 2] { return buffers_ >= wanted; });
        return {peaks_[0] * 100 / 32768, peaks_[1] * 100 / 32768};
    }

private:
    void Hear(std::span<const Sint16> samples) {
        std::scoped_lock lock(mutex_);
        peaks_ = {};
        for (std::size_t at = 0; at < samples.size(); ++at) {
            peaks_[at % 2] = std::max(peaks_[at % 2], std::abs(samples[at]));
        }
        ++buffers_;
        heard_.notify_all();
    }

    Mixer mixer_{MixerMode::Silent};
    std::mutex mutex_;
    std::condition_variable heard_;
    std::array<int, 2> peaks_{};
    int buffers_ = 0;
};

TEST_F(Mixing, VolumeMutePauseAndStopAreHeard) {
    auto& source = Looping();
    source.Play();
    EXPECT_THAT(Listen(), Levels(50, 50));
    source.volume = 0.5f;
    EXPECT_THAT(Listen(), Levels(25, 25));
    source.mute = true;
    EXPECT_THAT(Listen(), Levels(0, 0));
    source.mute = false;
    source.Pause();
    EXPECT_THAT(Listen(), Levels(0, 0));
    source.Resume();
    EXPECT_THAT(Listen(), Levels(25, 25));
    Application::SetPaused(true);
    EXPECT_THAT(Listen(), Levels(0, 0));
    Application::SetPaused(false);
    EXPECT_THAT(Listen(), Levels(25, 25));
    Destroy(&source.sceneObject());
    EXPECT_THAT(Listen(), Levels(0, 0));
}

TEST_F(Mixing, APositionalSourceFadesWithDistanceAndComesFromItsSide) {
    auto& source = Looping();
    source.isPositional = true;
    source.minDistance = 2;
    source.maxDistance = 4;
    source.transform().SetPosition({0, 0, 1});
    source.Play();
    EXPECT_THAT(Listen(), Levels(50, 50));
    source.transform().SetPosition({0, 0, 100});
    EXPECT_THAT(Listen(), Levels(25, 25));
    source.transform().SetPosition({4, 0, 0});
    EXPECT_THAT(Listen(), Levels(0, 25));
}

TEST_F(Mixing, NoVoiceIsDroppedAndOnlyALoopOutlastsItsClip) {
    for (int i = 0; i < 40; ++i) Looping(0).Play();
    auto& loop = Looping();
    loop.isPositional = true;
    loop.transform().SetPosition({-1, 0, 0});
    loop.Play();
    auto& once = Looping();
    once.loop = false;
    once.Play();
    EXPECT_TRUE(once.isPlaying());

    // Each turn is at least two buffers, so these are well over the clip's half second.
    for (int turn = 0; turn < 13; ++turn) Listen();
    EXPECT_THAT(Listen(), Levels(50, 0));
    StepFrames(1, 0.5f);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(loop.isPlaying());
}

TEST(Mixer, WithoutADeviceClipsKeepTheirLengths) {
    setenv("SDL_AUDIODRIVER", "missing", 1);
    LogCapture log;
    Mixer mixer;
    EXPECT_THAT(log.warnings(), testing::ElementsAre(testing::HasSubstr("no sound device")));
    EXPECT_NEAR(Tone("tone.ogg")->length(), 0.5, 0.01);
    EXPECT_NEAR(Tone("tone.mp3")->length(), 0.5, 0.1);

    MemoryAssets assets;
    assets.files = {{"empty.ogg", ""}, {"cut.ogg", "OggS and no more"}, {"text.mp3", "words"}};
    for (const auto& file : assets.files) {
        EXPECT_ERROR(assets.Load<AudioClip>(file.first), FormatError, file.first);
    }
}

}  // namespace
}  // namespace Orvane::Testing
