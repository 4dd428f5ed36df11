#pragma once

#include "orvane/core/managers/scene_singleton.h"

namespace Game {

/// The developer's aids: the log, its console, and a "GM" button that opens the game's pop-up
/// "PopGM". That pop-up must run its request's callbacks when it closes, or it opens only once.
class DebugManager : public Orvane::Core::SceneSingleton<DebugManager> {
public:
    using SceneSingleton::Init;
    /// The console is the built-in resource "LogConsole.prefab", or else a plain LogConsole.
    Orvane::Core::AsyncProcess Init(Orvane::Core::AsyncProcess process) override;

protected:
    void OnFrame() override;

private:
    bool isPopGMOpen_ = false;
};

}  // namespace Game
