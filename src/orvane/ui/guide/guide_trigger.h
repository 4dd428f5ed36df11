#pragma once

#include <string>

#include "orvane/base/lifetime/handle.h"
#include "orvane/engine/routines/routine.h"

namespace Orvane::UIKit {

class GuideObject;

/// Decides when a guide starts. A game's trigger inherits the constructor, and registers with it:
/// `ORVANE_REGISTER(LevelReached, std::string);` Main thread only.
class GuideTrigger : public Tracked {
public:
    explicit GuideTrigger(std::string args) : args_(std::move(args)) {}

    /// Not yet set during Init.
    Handle<GuideObject> OwnerGuide;
    /// The derived class sets it when the guide is to start.
    bool IsTrigger = false;

    /// Right after construction, also for a guide that is finished.
    virtual void Init(const std::string& args) = 0;
    /// When the guide stops.
    virtual void Dispose() = 0;

    void Run();
    /// Waits for IsTrigger, opens the top mask and starts the guide.
    Routine RunTrigger();
    bool IsPreGuideDone() const;

private:
    friend class GuideObject;

    std::string args_;
};

}  // namespace Orvane::UIKit
