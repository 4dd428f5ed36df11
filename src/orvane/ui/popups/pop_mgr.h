#pragma once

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

}  // namespace Orvane::UIKit::PopMgr
