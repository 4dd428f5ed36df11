/*
 * Measures the frame rate in two independent ways and reads the heap's figures on request.
 * FPSManager averages the rates of single frames over an interval of scaled time, while FpsShow
 * counts frames over at least a second of real time and stores the result where all its instances
 * share it.
 */
#include "orvane/ui/tools/frame_rate.h"

#include <malloc.h>

#include "orvane/base/time/time_span.h"
#include "orvane/engine/debug/immediate.h"

namespace Orvane::UIKit {

ORVANE_REGISTER(FPSManager);

Core::AsyncProcess FPSManager::Init(Core::AsyncProcess process) {
    process.SetCompelete(true);
    return process;
}

void FPSManager::UpdateUsed() {
    const auto heap = mallinfo2();
    const auto millions = [](std::size_t bytes) {
        return static_cast<std::uint32_t>(bytes / 1'000'000);
    };
    // Blocks mapped on their own are not part of the arena, so they are added to both sums.
    memory_ = {.used = millions(heap.uordblks + heap.hblkhd),
               .allocated = millions(heap.arena + heap.hblkhd),
               .unused = millions(heap.fordblks)};
}

void FPSManager::OnStarted() {
    OnMemoryGUI = true;
    timeleft_ = updateInterval;
}

void FPSManager::OnFrame() {
    // While time is stopped nothing is counted, and the label keeps the last value.
    if (Clock::deltaTime() > 0) CountFrame();
    if (OnMemoryGUI) Immediate::Label({100, 100, 200, 60}, ToText(fps_), 30);
}

void FPSManager::CountFrame() {
    timeleft_ -= Clock::deltaTime();
    accum_ += 1 / Clock::unscaledDeltaTime();
    frames_ += 1;
    if (timeleft_ > 0) return;

    // A mean of rates: frames of 10 and 40 ms give (100 + 25) / 2 = 62.5.
    fps_ = std::exchange(accum_, 0) / std::exchange(frames_, 0);
    if (const int target = Clock::targetFrameRate(); target > 0) {
        fps_ = std::min(fps_, static_cast<float>(target));
    }
    timeleft_ = updateInterval;
}

}  // namespace Orvane::UIKit

namespace {

std::int64_t lastFps = 0;

}  // namespace

ORVANE_REGISTER(FpsShow);

std::int64_t FpsShow::mLastFps() {
    return lastFps;
}

void FpsShow::OnFrame() {
    ++frameCount_;
    const auto now = TickToMilliSec(
        static_cast<std::int64_t>(Orvane::Clock::realTime() * Orvane::TimeSpan::ticksPerSecond));
    if (!lastFrameTime_) lastFrameTime_ = now;
    const auto elapsed = now - *lastFrameTime_;
    if (elapsed < 1000) return;

    // Multiplying first keeps the integer division useful: 61 frames in 1016 ms give 60.
    lastFps = std::exchange(frameCount_, 0) * 1000 / elapsed;
    lastFrameTime_ = now;
    if (text_) text_->SetText(Orvane::ToText(lastFps));
}
