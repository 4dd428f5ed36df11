#include "orvane/services/vibration/vibrations.h"

#include "orvane/core/events/event_center.h"
#include "orvane/core/logging/log_util.h"

namespace Orvane::VibrationKit {

Core::AsyncProcess VibrationsManager::Init(Core::AsyncProcess process) {
    process.SetCompelete(true);
    return process;
}

void VibrationsManager::OnVibrations(VibrationsType type) const {
    if (isOn_) Core::LogUtil::LogFormat("VibrationsSystem", "震动：{0}", type);
}

ORVANE_REGISTER(VibrationsEventReceiver);

void VibrationsEventReceiver::Vibrations(int args) const {
    using namespace EventKit;
    EventCenter::SendEvent(OvEventType::Common, OvEventID::Vibrations, VibrationsType{args});
}

}  // namespace Orvane::VibrationKit
