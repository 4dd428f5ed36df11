#pragma once

#include <mutex>
#include <string>

#include "orvane/ui/popups/pop_panel.h"

/// A queue of pop-ups for each panel. Those of the current panel open one at a time, by priority
/// and then in the order requested, while no other pop-up is open. Main thread only.
namespace Orvane::UIKit::PopMgr {

/// Joins the current panel's queue.
void Add2PopQueue(PopPanel& pop);

/// Makes that panel the current one; the others' pop-ups wait for theirs. Its first pop-up does not
/// wait for those that are open by now.
void SetUIFlag(const std::string& uiName);

/// Held while SetUIFlag starts the queue's routine, whose first step runs within. Recursive, since
/// a pop-up that opens in that step may open a panel in turn.
std::recursive_mutex& locker();

}  // namespace Orvane::UIKit::PopMgr
