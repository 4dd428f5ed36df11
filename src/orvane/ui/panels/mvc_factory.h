#pragma once

#include <memory>
#include <string>

#include "orvane/ui/panels/panel_view.h"

/// Makes the panel "Shop" from the game module's registered classes Game.UI.ShopPanel (with its
/// name as the argument), ShopPanelModel, ShopPanelCtrl and ShopPanelView. A class that is missing,
/// or has another base or constructor, raises an error that names it.
namespace Orvane::UIKit::MVCFactory {

std::shared_ptr<IPanel> CreatePanel(const std::string& panelName);

/// These two are bound to the panel at once.
std::shared_ptr<PanelModel> CreateModle(IPanel& panel);
std::shared_ptr<PanelCtrl> CreateCtrl(IPanel& panel);

/// Done when the view has loaded its template and bound itself.
Task<std::shared_ptr<PanelView>> CreateView(std::shared_ptr<IPanel> panel);

}  // namespace Orvane::UIKit::MVCFactory

namespace Orvane::UIKit::UIHelper {

/// Of the game's panel classes.
inline constexpr std::string_view NameSpace = "Game.UI";
/// Where a game's tools keep its panels' templates and sources.
inline constexpr std::string_view PrefabSavePath = "AssetPackages/HotUpdate/UI/Prefabs/Panels";
inline constexpr std::string_view UIScriptsSavePath = "Assets/Scripts/HotUpdate/Game/UI/Panels";

}  // namespace Orvane::UIKit::UIHelper
