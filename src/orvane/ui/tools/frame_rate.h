#pragma once

#include <cstdint>
#include <optional>

#include "orvane/core/managers/scene_singleton.h"
#include "orvane/engine/canvas/text.h"

namespace Orvane::UIKit {

/// Shows the frame rate over everything else, no higher than the target rate when there is one.
class FPSManager : public Core::SceneSingleton<FPSManager> {
public:
    /// In millions of bytes.
    struct Memory {
        std::uint32_t used = 0;
        std::uint32_t allocated = 0;
        std::uint32_t unused = 0;
    };

    /// Whether the label shows; on from the start.
    bool OnMemoryGUI = false;
    /// Scaled seconds over which it averages.
    float updateInterval = 0.5f;

    using SceneSingleton::Init;
    Core::AsyncProcess Init(Core::AsyncProcess process) override;

    float fps() const { return fps_; }
    /// The heap, as of the last UpdateUsed.
    const Memory& memory() const { return memory_; }
    void UpdateUsed();

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    void CountFrame();

    Memory memory_;
    float accum_ = 0;
    float frames_ = 0;
    float timeleft_ = 0;
    float fps_ = 0;

    ORVANE_DESCRIBE(FPSManager, (Component), (updateInterval));
};

}  // namespace Orvane::UIKit

/// Writes the frames per second of real time into the text on its object, once a second.
class FpsShow : public Orvane::Component {
public:
    /// As last measured, by any of them.
    static std::int64_t mLastFps();
    static constexpr std::int64_t TickToMilliSec(std::int64_t tick) { return tick / 10'000; }

protected:
    void OnCreated() override { text_ = GetComponent<Orvane::Text>(); }
    void OnFrame() override;

private:
    Orvane::Handle<Orvane::Text> text_;
    std::int64_t frameCount_ = 0;
    /// In milliseconds.
    std::optional<std::int64_t> lastFrameTime_;
};
