// Panels that report each step on the bus, as "Test" / "Step" with a text such as "A.view.open".
// Every step of a part, reported or not, is also sent as "Test" / "Hook", for a test to act on.
#include "orvane/core/events/event_center.h"
#include "orvane/ui/panels/panel_view.h"

namespace Game::UI {

using namespace Orvane;
using namespace Orvane::UIKit;

// The bound panel's name goes in front of the step, so the same step of two panels stays distinct:
// "model.show" on panel A is sent as "A.model.show".
void Touch(const MVC& part, std::string_view step) {
    EventKit::EventCenter::SendEvent("Test", "Hook",
                                     Format("{0}.{1}", part.BindPanel()->PanelInfo.name, step));
}

// Step goes out before Hook, so a step is already reported when a test acts on its hook and sets
// off further steps.
void Report(const MVC& part, std::string_view step) {
    EventKit::EventCenter::SendEvent("Test", "Step",
                                     Format("{0}.{1}", part.BindPanel()->PanelInfo.name, step));
    Touch(part, step);
}

struct ReportingModel : PanelModel {
    void OnOpen(const Values&) override { Report(*this, "model.open"); }
    void OnUnRegistEvent() override { Touch(*this, "model.unregist"); }
    void OnShowStart(TransitionType) override { Touch(*this, "model.show"); }
    void OnHideStart(TransitionType, UICloseMode) override { Touch(*this, "model.hide"); }
    void OnFreeze() override { Touch(*this, "model.freeze"); }
    void OnReShow() override { Touch(*this, "model.reshow"); }
    void OnDestroy() override { Report(*this, "model.destroy"); }
    void OnGetResult(const std::string& commandID, const Values&) override {
        // The command ID is passed on as the name of the changed property, which is how a result
        // gets to the view: the controller's "answer" comes out as "A.view.answer".
        OnPropertyChanged(commandID);
    }
};

struct ReportingCtrl : PanelCtrl {
    void OnOpen(const Values&) override { Report(*this, "ctrl.open"); }
    void OnHideStart(TransitionType, UICloseMode) override { Touch(*this, "ctrl.hide"); }
    void OnGetCommand(const std::string& commandID, const Values&) override {
        Report(*this, "ctrl." + commandID);
        // Only a command equal to the panel's own name is answered. Opening A with "A" reports
        // "A.ctrl.A" and then sends the result, while another command ends with its report.
        if (commandID == BindPanel()->PanelInfo.name) SendCommandResult("answer");
    }
};

struct ReportingView : PanelView {
    void OnOpen(const Values& args) override {
        Report(*this, "view.open");
        // The first argument, which must hold a string, becomes the command. Without arguments
        // none is sent, and the panel just opens.
        if (!args.empty()) SendCommand(args[0].As<std::string>());
    }
    void OnOpenSubPage(const std::string& page) override { Report(*this, "view.page." + page); }
    void OnShowComplete() override { Report(*this, "view.shown"); }
    void OnHideComplete(UICloseMode mode) override {
        Touch(*this, "view.hidden");
        // The base still has to finish the hiding, so it is called here, after the hook has had
        // its turn.
        PanelView::OnHideComplete(mode);
    }
    void OnFreeze() override { Report(*this, "view.freeze"); }
    void OnModlePropertyChanged(PanelModel&, const PropertyChange& change) override {
        Report(*this, "view." + change.propertyName);
    }
};

// clang-format off
#define DEFINE_PANEL(Name)                                                                   \
    struct Name##Panel : Panel { using Panel::Panel; };                                      \
    struct Name##PanelModel : ReportingModel {};                                             \
    struct Name##PanelCtrl : ReportingCtrl {};                                               \
    struct Name##PanelView : ReportingView {};                                               \
    const bool has##Name = TypeRegistry::Register<Name##Panel, std::string>(ORVANE_ASSEMBLY) && \
                           TypeRegistry::Register<Name##PanelModel>(ORVANE_ASSEMBLY) &&      \
                           TypeRegistry::Register<Name##PanelCtrl>(ORVANE_ASSEMBLY) &&       \
                           TypeRegistry::Register<Name##PanelView>(ORVANE_ASSEMBLY)
// clang-format on

DEFINE_PANEL(A);
// Each use defines the panel with its model, controller and view, and registers the four during
// static initialisation. The && chain stops at the first registration that returns false.
DEFINE_PANEL(B);
DEFINE_PANEL(C);
DEFINE_PANEL(D);
DEFINE_PANEL(E);

}  // namespace Game::UI
