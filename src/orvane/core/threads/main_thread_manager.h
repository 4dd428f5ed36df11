#pragma once

#include <mutex>
#include <vector>

#include "orvane/core/managers/scene_singleton.h"
#include "orvane/engine/routines/action_queue.h"

namespace Orvane::TreadKit {

/// A queue of actions for the main thread, which may also wait for a time.
/// Usable from any thread once the main thread has made the manager.
class MainThreadManager : public Core::SceneSingleton<MainThreadManager> {
public:
    static void Run(Action<> action, float time = 0) {
        Instance()->RunOnMainThread(std::move(action), time);
    }

    /// `time` is no delay: it is the game time, in seconds since start, from which the action may
    /// run. 0 means the next frame.
    void RunOnMainThread(Action<> action, float time = 0);

protected:
    void OnFrame() override;

private:
    struct DelayAction {
        float time;
        Action<> action;
    };

    ActionQueue actions_;
    std::mutex delayedMutex_;
    std::vector<DelayAction> delayed_;
};

}  // namespace Orvane::TreadKit
