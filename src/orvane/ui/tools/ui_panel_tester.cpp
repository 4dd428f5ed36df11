/*
 * Starts the panel manager from a routine, which then waits a fifth of a second before it ends.
 */
#include "orvane/ui/tools/ui_panel_tester.h"

#include "orvane/ui/panels/ui_mgr.h"

namespace Orvane::UIKit {
namespace {

Routine StartPanels() {
    co_yield UIMgr::Init(Core::AsyncProcess());
    co_yield WaitSeconds(0.2);
}

}  // namespace

ORVANE_REGISTER(UIPanelTester);

void UIPanelTester::OnStarted() {
    StartRoutine(StartPanels());
}

}  // namespace Orvane::UIKit
