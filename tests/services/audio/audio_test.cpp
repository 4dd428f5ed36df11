#include "orvane/services/audio/audio.h"

#include <functional>
#include <tuple>

#include <gmock/gmock.h>

#include "orvane/core/logging/log_util.h"
#include "orvane/engine/host/clock.h"
#include "orvane/platform/sdl/mixer.h"

#include "support/frames.h"
#include "support/log_capture.h"
#include "support/test_content.h"

namespace Orvane::AudioKit {
namespace {

using namespace Testing;
using AssetsKit::RecycleMode;

constexpr auto key = "Bell.wav";

/// A WAV file of 24,000 bytes of samples, at 8,000 a second.
std::string ThreeSeconds() {
    using namespace std::string_literals;
    return "RIFF\xE4\x5D\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\xC0\x5D\0\0"s +
           std::string(24'000, '\x80');
}

class AudioTest : public testing::Test {
protected:
    AudioTest() { content.Add(key, ThreeSeconds()).Start(); }

    static void Pass(float seconds) { StepFrames(static_cast<int>(seconds * 4), 0.25f); }

    void Play(Audio& player) {
        player.AddOnPlayCompleteListener([&heard = heard] { heard += "listener "; });
        player.Play([&heard = heard](Audio&) { heard += "callback"; });
    }

    Mixer mixer{MixerMode::Silent};
    TestContent content;
    std::string heard;
    LogCapture log;
};

TEST_F(AudioTest, EndsInUnscaledTimeLessItsPausesAndIsReused) {
    Clock::SetTimeScale(0);
    auto& player = Audio::Allocate(key);
    Play(player);
    Pass(1);
    player.Pause();
    Pass(2);
    player.UnPause();
    Pass(1.75f);
    EXPECT_TRUE(player.audioSource().isPlaying());
    EXPECT_EQ(heard, "");
    Pass(0.5f);
    EXPECT_EQ(std::exchange(heard, ""), "listener callback");

    ASSERT_EQ(&Audio::Allocate(key), &player);
    player.Play(Vector3(1, 2, 3));
    EXPECT_TRUE(player.audioSource().isPlaying());
    Pass(4);
    EXPECT_FALSE(player.isLive());
    EXPECT_EQ(heard, "");
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(AudioTest, ALoopPlaysUntilStopWhichCallsNobodyAndMayBeRepeated) {
    auto& player = Audio::Allocate(key).SetLoop(true);
    Play(player);
    Pass(10);
    EXPECT_TRUE(player.audioSource().isPlaying());
    player.Stop();
    player.Stop();
    Pass(4);
    EXPECT_FALSE(player.audioSource().isPlaying());
    EXPECT_EQ(heard, "");
}

TEST_F(AudioTest, AnEarlierPlayNeverEndsALaterOne) {
    auto& player = Audio::Allocate(key);
    Play(player);
    Pass(2);
    player.Play([](Audio& ended) {
        ended.Stop();
        Audio::Allocate(key).Play();
    });
    Pass(2);
    EXPECT_EQ(heard, "");
    Pass(2);
    EXPECT_EQ(heard, "listener ");
    EXPECT_TRUE(player.audioSource().isPlaying());
}

TEST_F(AudioTest, EachOperationFromTheEndListenerHolds) {
    // Whether the first play's callback runs, and whether a sound plays after the end.
    const std::vector<std::tuple<const char*, std::function<void(Audio&)>, bool, bool>> cases = {
        {"nothing", [](Audio&) {}, true, false},
        {"Stop", [](Audio& player) { player.Stop(); }, true, false},
        {"Pause", [](Audio& player) { player.Pause(); }, true, false},
        {"UnPause", [](Audio& player) { player.UnPause(); }, true, false},
        {"Play", [this](Audio& player) { player.Play([this](Audio&) { heard += "second"; }); },
         false, true},
        {"Stop and take the key again",
         [](Audio& player) {
             player.Stop();
             Audio::Allocate(key);
         },
         false, false},
        {"Stop and play the key again",
         [this](Audio& player) {
             player.Stop();
             Audio::Allocate(key).Play([this](Audio&) { heard += "second"; });
         },
         false, true},
    };
    for (const auto& [operation, operate, callsBack, plays] : cases) {
        SCOPED_TRACE(operation);
        heard.clear();
        auto& player = Audio::Allocate(key);
        player.AddOnPlayCompleteListener([&, operate = operate, once = true]() mutable {
            if (std::exchange(once, false)) operate(player);
        });
        // As users do, it stops the player that it is given.
        player.Play([this](Audio& ended) {
            heard += "first ";
            ended.Stop();
        });
        Pass(3.25f);
        EXPECT_EQ(heard, callsBack ? "first " : "");
        EXPECT_EQ(player.isLive() && player.audioSource().isPlaying(), plays);
        if (!plays) continue;
        Pass(3);
        EXPECT_EQ(heard, "second");
        EXPECT_FALSE(player.isLive());
    }
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(AudioTest, ADestroyedPlayerGivesBackNoReference) {
    AssetsKit::AssetsManager::Instance().LoadAssetSync<AudioClip>(key, false);
    const int held = HeldReferences();
    const Handle<Audio> player = &Audio::Allocate(key, RecycleMode::Destroy);
    player->Play([](Audio&) { throw Error("a faulty callback"); });
    Pass(4);
    EXPECT_FALSE(player);
    EXPECT_EQ(HeldReferences(), held);
}

TEST_F(AudioTest, AMissingClipIsLoggedAndEndsInTheNextFrame) {
    Core::LogUtil::Open();
    Play(Audio::Allocate("Missing.ogg").SetLoop(true));
    EXPECT_THAT(log.errors(), testing::Contains(testing::HasSubstr("no clip Missing.ogg")));
    EXPECT_EQ(heard, "");
    StepFrames();
    EXPECT_EQ(heard, "listener callback");
}

}  // namespace
}  // namespace Orvane::AudioKit
