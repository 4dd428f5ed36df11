#pragma once

#include <string>

#include "orvane/engine/controls/control.h"
#include "orvane/ui/overlays/ui_component.h"

namespace Orvane::UIKit {

/// One look of tip, on an object under the UITips.
class UITipStyle : public Component {
public:
    std::string styleName;

    /// Fills itself in, and shows itself.
    virtual void OnShowStyle(const Values& args) = 0;

    ORVANE_DESCRIBE(UITipStyle, (Component), (styleName));
};

/// Knows the styles that are active under it when it is created.
class UITips : public UIComponent {
public:
    /// An unknown name is logged, and shows the style before it again.
    void ShowUITips(NameKey styleName, const Values& args = {});
    void HideUITips();
    UITipStyle* currentStyle() const { return currentStyle_.get(); }

protected:
    void OnCreated() override;

private:
    OrderedMap<std::string, Handle<UITipStyle>> dic_;
    Handle<UITipStyle> currentStyle_;
};

/// A skip button that is lent to a cut scene.
class UITimeLine : public UIComponent {
public:
    Handle<Button> skinButton;

    /// Callbacks add up until Reset, which also comes by itself just before `parent` is destroyed.
    void Show(Transform& parent, const Action<>& callBack);
    /// Hides the button, and takes it back to where it was first.
    void Reset();

private:
    Handle<Transform> home_;

    ORVANE_DESCRIBE(UITimeLine, (Component), (skinButton));
};

}  // namespace Orvane::UIKit
