// The trigger of the first-run tutorial. Its steps are in "Configs/Guide/Guide_1.json".

#include "orvane/ui/guide/guide_trigger.h"
#include "orvane/ui/panels/ui_mgr.h"

namespace Game {

using namespace Orvane;
using namespace Orvane::UIKit;

/// Fires once the panel that its argument names has opened.
class PanelOpened : public GuideTrigger {
public:
    using GuideTrigger::GuideTrigger;

    void Init(const std::string& args) override {
        panelName_ = args;
        UIMgr::AddOnPanelOpenEndListener({this, &PanelOpened::OnOpened});
    }
    void Dispose() override { UIMgr::RemoveOnPanelOpenEndListener({this, &PanelOpened::OnOpened}); }

private:
    void OnOpened(IPanel& panel, const Values&) {
        if (UIMgr::GetUI<IPanel>(panelName_).get() == &panel) IsTrigger = IsPreGuideDone();
    }

    std::string panelName_;
};

ORVANE_REGISTER(PanelOpened, std::string);

}  // namespace Game
