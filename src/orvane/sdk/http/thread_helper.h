#pragma once

#include "orvane/engine/scene/scene_object.h"

namespace SDK {

/// Runs actions on the main thread, once per frame and in the order queued.
class ThreadHelper : public Orvane::Component {
public:
    /// Any thread may ask for one that lives, as it does after SDKManager::Init. Only the main
    /// thread can make one; another gets an InvalidOperationError then.
    static ThreadHelper& Instance();

    /// Any thread, also through a reference taken before the helper was destroyed. An action that
    /// raises is logged, and the others still run. While no helper lives, the action is dropped
    /// with a warning, as are those still queued when it goes.
    static void CallInMain(Orvane::Action<> action);

    /// Does nothing: `Instance().Create()` is a way to make the helper early.
    void Create() {}

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;
};

}  // namespace SDK
