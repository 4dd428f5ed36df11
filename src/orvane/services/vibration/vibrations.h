#pragma once

#include "orvane/core/managers/singleton.h"
#include "orvane/engine/scene/scene_object.h"

namespace Orvane::VibrationKit {

enum class VibrationsType { Light, Heavy };
ORVANE_DESCRIBE_ENUM(VibrationsType, Light, Heavy)

/// The player's choice. The game makes the device vibrate, by listening to OvEventID::Vibrations.
class VibrationsManager : public Core::Singleton<VibrationsManager> {
public:
    using Singleton::Init;
    Core::AsyncProcess Init(Core::AsyncProcess process) override;

    bool isOn() const { return isOn_; }
    void On(bool value) { isOn_ = value; }

    /// Logs the request while the switch is on. Not on the bus unless the game adds it.
    void OnVibrations(VibrationsType type) const;

private:
    bool isOn_ = false;
};

/// Turns a trigger that carries a number into a vibration request on the bus.
class VibrationsEventReceiver : public Component {
public:
    void Vibrations(int args) const;
};

}  // namespace Orvane::VibrationKit
