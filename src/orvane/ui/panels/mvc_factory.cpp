#include "orvane/ui/panels/mvc_factory.h"

#include "orvane/content/config/app_config.h"

namespace Orvane::UIKit::MVCFactory {
namespace {

template <class T>
std::shared_ptr<T> Create(std::string_view pattern, const std::string& panelName,
                          const Values& args = {}) {
    const auto typeText =
        Format(pattern, UIHelper::NameSpace, panelName, Config::AppConfig::Loaded().gameAssembly);
    const auto* registered = TypeRegistry::Find(typeText);
    if (!registered) throw MissingKeyError("The class " + typeText + " is not registered");
    auto made = registered->Create(args).Share<T>();
    if (!made) throw CastError(Format("The class {0} is no {1}", typeText, TypeOf<T>().name));
    return made;
}

}  // namespace

std::shared_ptr<IPanel> CreatePanel(const std::string& panelName) {
    return Create<IPanel>("{0}.{1}Panel,{2}", panelName, {panelName});
}

std::shared_ptr<PanelModel> CreateModle(IPanel& panel) {
    auto model = Create<PanelModel>("{0}.{1}PanelModel,{2}", panel.PanelInfo.name);
    model->InitLifeCycle(panel);
    return model;
}

std::shared_ptr<PanelCtrl> CreateCtrl(IPanel& panel) {
    auto ctrl = Create<PanelCtrl>("{0}.{1}PanelCtrl,{2}", panel.PanelInfo.name);
    ctrl->InitLifeCycle(panel);
    return ctrl;
}

Task<std::shared_ptr<PanelView>> CreateView(std::shared_ptr<IPanel> panel) {
    auto view = Create<PanelView>("{0}.{1}PanelView,{2}", panel->PanelInfo.name);
    co_await view->Init(panel);
    co_return view;
}

}  // namespace Orvane::UIKit::MVCFactory
