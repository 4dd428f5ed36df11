/*
 * Holds what the steps share at their start and end. Start applies the mask, voice-over and pause
 * from the record; Stop undoes the pause and the sound, tells the guide that the step has ended,
 * and then hands control to its NextStep.
 */
#include "orvane/ui/guide/guide_step.h"

#include "orvane/core/events/event_center.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/ui/guide/guide_manager.h"

namespace Orvane::UIKit {
namespace {

constexpr float maskOpacity = 0.78f;

void SendPause(bool isPaused) {
    using namespace EventKit;
    EventCenter::SendEvent(OvEventType::Common, OvEventID::GuidePause, isPaused);
}

}  // namespace

void GuideStepBase::Start() {
    using AudioKit::Audio;
    if (common().isShowMask) {
        GuideManager::Instance().ShowGuideMask(maskOpacity);
    } else {
        GuideManager::Instance().SetGuideMaskActive(false);
    }
    if (!common().audio.empty()) {
        audio_ = Audio::Allocate(common().audio + ".mp3", AssetsKit::RecycleMode::Destroy);
        audio_->SetVolume(Audio::volume).Play();
    }
    if (common().isPauseGame) SendPause(true);
}

void GuideStepBase::Stop() {
    if (std::exchange(isDone_, true)) return;
    // The guide may let go of this step while it is told of the end, and the lines below still
    // read the record.
    const auto self = shared_from_this();
    if (common().isPauseGame) SendPause(false);
    if (audio_) audio_->Stop();
    if (guide) guide->StopCurStep();

    const float delay = common().delay;
    Core::LogUtil::LogFormat("GuideStep", "停止执行引导步骤:{0},下一步延迟：{1}", name(), delay);
    // Checked again, since a listener called by StopCurStep may have released the guide.
    if (!guide) return;
    if (delay > 0) {
        TimeKit::TimeTask::Allocate(delay)
            ->AddEndListener({guide, &GuideObject::NextStep})
            ->Start();
    } else {
        guide->NextStep();
    }
}

}  // namespace Orvane::UIKit
