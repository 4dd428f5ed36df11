#include "orvane/engine/audio/audio_source.h"

#include <gmock/gmock.h>

#include "support/frames.h"

namespace Orvane {
namespace {

struct Silence : SoundOutput::Sound {
    explicit Silence(float seconds) : seconds(seconds) {}
    float length() const override { return seconds; }
    float seconds;
};

TEST(AudioSource, ASoundOfAnHourPlaysUntilTheFrameInWhichItEnds) {
    auto& source = SceneObject::Create("Rain").AddComponent<AudioSource>();
    source.clip = std::make_shared<AudioClip>(std::make_shared<Silence>(3600));
    source.Play();
    int frames = 0;
    while (source.isPlaying()) {
        Testing::StepFrames();
        ++frames;
    }
    // A frame of 1/60 s is counted as 0.0166666675 s, which the end allows for.
    EXPECT_EQ(frames, 216'000);
}

}  // namespace
}  // namespace Orvane
