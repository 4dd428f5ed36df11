#pragma once

#include "orvane/engine/controls/control.h"
#include "orvane/ui/panels/ui_mgr.h"

namespace Game::UI {

using namespace Orvane;
using namespace Orvane::UIKit;

/// Base of the game's views.
class ScreenView : public PanelView {
protected:
    /// The component at that path in the view's template.
    template <class T>
    T& Part(std::string_view path) const {
        const auto* child = Transform().Find(path);
        if (auto* part = child ? child->sceneObject().GetComponent<T>() : nullptr) return *part;
        throw MissingKeyError(Format("{0} lacks its part {1}", assetName(), path));
    }

    void OnClick(std::string_view path, const Action<>& listener) const {
        Part<Button>(path).onClick.Add(listener);
    }
};

}  // namespace Game::UI
