#pragma once

#include <atomic>

#include "orvane/core/managers/scene_singleton.h"
#include "orvane/engine/host/application.h"

namespace Orvane::Net {

/// Polls the device's reachability in scaled game time, and tells its listeners when that changes.
/// Main thread only, but for isNet.
class NetManager : public Core::SceneSingleton<NetManager> {
public:
    using SceneSingleton::Init;
    /// Records the state of the moment, and leaves the process as it is.
    Core::AsyncProcess Init(Core::AsyncProcess process) override;
    void Dispose() override { onNetSateChanged_.Clear(); }

    /// False until Init or the first poll, also on a connected device.
    bool isNet() const { return curNetState_ != Reachability::None; }

    void AddOnNetStateChangedListener(const Action<Reachability>& listener) {
        onNetSateChanged_.Add(listener);
    }
    void RemoveOnNetStateChangedListener(const Action<Reachability>& listener) {
        onNetSateChanged_.Remove(listener);
    }

    /// In seconds; 0 polls every frame.
    void SetCheckNetStateInterval(float interval) { checkInterval_ = interval; }

protected:
    void OnFrame() override;

private:
    float timer_ = 0;
    float checkInterval_ = 1;
    std::atomic<Reachability> curNetState_ = Reachability::None;
    Event<Reachability> onNetSateChanged_;
};

}  // namespace Orvane::Net
