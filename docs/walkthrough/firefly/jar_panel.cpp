// The panel "Jar": its looks are the template "Jar.prefab", and the four classes below are found
// by its name. The view sends a command, the controller answers it, and the model keeps the count
// and tells the view.
#include "orvane/base/errors.h"
#include "orvane/engine/canvas/text.h"
#include "orvane/engine/controls/control.h"
#include "orvane/engine/host/log.h"
#include "orvane/ui/panels/ui_mgr.h"

namespace Game::UI {

using namespace Orvane;
using namespace Orvane::UIKit;

/// Every panel hears every command, so the name says whose it is.
constexpr auto catchOne = "Jar.Catch";

/// On the template's root: the parts that the view uses, filled in by path.
class JarParts : public PanelViewComponent {
public:
    Handle<Text> title;
    Handle<Text> count;
    Handle<Button> catchButton;
    ORVANE_DESCRIBE(JarParts, (PanelViewComponent), (title, count, catchButton));
};

class JarPanel : public Panel {
public:
    using Panel::Panel;
};

class JarPanelModel : public PanelModel {
public:
    int caught = 0;

protected:
    void OnGetResult(const std::string& commandID, const Values& args) override {
        if (commandID != catchOne) return;
        caught = args.at(0).As<int>();
        OnPropertyChanged("caught");
    }
};

class JarPanelCtrl : public PanelCtrl {
protected:
    void OnGetCommand(const std::string& commandID, const Values& args) override {
        if (commandID != catchOne) return;
        const auto& model = static_cast<JarPanelModel&>(*Model());
        SendCommandResult(catchOne, {model.caught + 1});
    }
};

class JarPanelView : public PanelView {
public:
    void OnInit(PanelInfo& info) override {
        PanelView::OnInit(info);
        parts().catchButton->onClick.Add({this, [this] { SendCommand(catchOne); }});
    }
    void OnShowComplete() override { Log::Info("The jar is open: " + parts().title->text()); }

protected:
    void OnModlePropertyChanged(PanelModel& model, const PropertyChange&) override {
        const int caught = static_cast<JarPanelModel&>(model).caught;
        parts().count->SetText(Format("{0} caught", caught));
    }

private:
    JarParts& parts() const {
        if (auto* parts = GetViewComponent<JarParts>()) return *parts;
        throw MissingKeyError(assetName() + " lacks its JarParts");
    }
};

ORVANE_REGISTER(JarParts);
ORVANE_REGISTER(JarPanel, std::string);
ORVANE_REGISTER(JarPanelModel);
ORVANE_REGISTER(JarPanelCtrl);
ORVANE_REGISTER(JarPanelView);

}  // namespace Game::UI
