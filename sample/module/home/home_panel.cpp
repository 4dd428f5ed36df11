// The first screen. The framework finds a panel's four classes by its name, and its looks in
// "Home.prefab".
#include "orvane/ui/panels/panel_view.h"

namespace Game::UI {

using namespace Orvane::UIKit;

class HomePanel : public Panel {
public:
    using Panel::Panel;
};

class HomePanelModel : public PanelModel {};
class HomePanelCtrl : public PanelCtrl {};
class HomePanelView : public PanelView {};

ORVANE_REGISTER(HomePanel, std::string);
ORVANE_REGISTER(HomePanelModel);
ORVANE_REGISTER(HomePanelCtrl);
ORVANE_REGISTER(HomePanelView);

}  // namespace Game::UI
