#include "orvane/ui/panels/mvc.h"

#include "orvane/core/events/event_center.h"

namespace Orvane::UIKit {

using EventKit::EventCenter;

void MVC::InitLifeCycle(IPanel& panel) {
    panel_ = panel;
    panel.OnInit.Add(this, &MVC::OnInit);
    panel.OnOpen.Add(this, &MVC::OnOpen);
    panel.OnOpenSubPage.Add(this, &MVC::OnOpenSubPage);
    panel.OnShowStart.Add(this, &MVC::OnShowStart);
    panel.OnShowComplete.Add(this, &MVC::OnShowComplete);
    panel.OnHideStart.Add(this, &MVC::OnHideStart);
    panel.OnHideComplete.Add(this, &MVC::OnHideComplete);
    panel.OnReShow.Add(this, &MVC::OnReShow);
    panel.OnFreeze.Add(this, &MVC::OnFreeze);
    panel.OnDestroy.Add(this, &MVC::OnDestroy);
    panel.OnRegistEvent.Add(this, &MVC::OnRegistEvent);
    panel.OnUnRegistEvent.Add(this, &MVC::OnUnRegistEvent);
}

void MVC::ListenTo(std::string_view channel, const Action<std::string, Values>& listener) {
    EventCenter::AddListener(channel, MVCEventID, listener);
    // Somebody may still hold the part, so its end cannot be waited for.
    panel_->OnDestroy.Add([=] { EventCenter::RemoveListener(channel, MVCEventID, listener); });
}

void PanelCtrl::SendCommandResult(const std::string& commandID, const Values& results) {
    EventCenter::SendEvent(MVCEventResult, MVCEventID, commandID, results);
}

}  // namespace Orvane::UIKit
