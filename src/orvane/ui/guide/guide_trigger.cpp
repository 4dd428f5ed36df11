/*
 * Waits in a coroutine until IsTrigger is set, then opens the top mask and starts the owning
 * guide.
 */
#include "orvane/ui/guide/guide_trigger.h"

#include "orvane/core/routines/coroutine_mgr.h"
#include "orvane/ui/guide/guide_manager.h"
#include "orvane/ui/panels/ui_manager.h"

namespace Orvane::UIKit {

void GuideTrigger::Run() {
    Core::CoroutineMgr::CreatCoroutine(RunTrigger());
}

Routine GuideTrigger::RunTrigger() {
    co_yield WaitUntil([this] { return IsTrigger; });
    UIManager::Instance()->OpenTopMask();
    OwnerGuide->Start();
}

bool GuideTrigger::IsPreGuideDone() const {
    const int preID = OwnerGuide->data.preID;
    // A preID of 0 or less means that no guide has to come first.
    return preID <= 0 || GuideManager::Instance().IsGuideDone(preID);
}

}  // namespace Orvane::UIKit
