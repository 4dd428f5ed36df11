#pragma once

#include <memory>
#include <vector>

#include "orvane/base/containers/ordered_map.h"
#include "orvane/core/managers/singleton.h"
#include "orvane/ui/guide/guide_object.h"

namespace Orvane::UIKit {

enum class GuideType { ALL, UnFinished, Finished };

/// Keeps the tutorials that the player has not finished. The game calls Init and then StartUp, once
/// each. Main thread only.
class GuideManager : public Core::Singleton<GuideManager> {
public:
    using GuidePtr = std::shared_ptr<GuideObject>;

    Event<GuideObject&> onGuidStart;
    Event<GuideObject&> onGuidStop;
    Event<IGuideStep&> onGuidStepStart;
    Event<IGuideStep&> onGuidSetpStop;
    /// The one that has started and not yet stopped; of several, the latest started.
    GuidePtr curGuid;
    /// For the game; Init sets it.
    bool isOpenGuide = false;

    using Singleton::Init;
    Core::AsyncProcess Init(Core::AsyncProcess process) override;
    /// Sets every guide's trigger watching.
    void StartUp();
    /// Without its trigger, and so without the top mask during its first step.
    void TryTiggerGuide(int id);

    /// Built anew from their files, in the list's order. One that cannot be read, or whose id is
    /// taken, is logged and left out.
    std::vector<GuidePtr> GetGuides(GuideType type) const;
    /// Null unless it is unfinished.
    GuidePtr GetGuide(int id) const;
    /// Also true for an id that is not listed.
    bool IsGuideDone(int id) const { return !GetGuide(id); }
    bool IsAllGuideDone() const { return guides_.empty(); }
    bool IsAnyGuideRunning() const;

    /// A mask that is showing keeps its opacity.
    void ShowGuideMask(float maskAlpha);
    void SetGuideMaskActive(bool value);
    void ClearAllGuidListener();

private:
    void InitUnFisnishedGuides();
    /// Logs each ring of guides that wait on each other, by preID, and so can never start.
    void LogWaitingRings() const;
    void OnGuidStart(GuideObject& guide);
    void OnGuidStop(GuideObject& guide);
    void OnStepStart(IGuideStep& step);
    void OnStepStop(IGuideStep& step);

    OrderedMap<int, GuidePtr> guides_;
    /// Those that have started and not yet stopped, the latest last; curGuid is its back.
    std::vector<GuidePtr> running_;
};

}  // namespace Orvane::UIKit
