#include "orvane/ui/overlays/tips.h"

#include "orvane/core/logging/log_util.h"

namespace Orvane::UIKit {

ORVANE_REGISTER(UITips);

void UITips::OnCreated() {
    for (auto* style : GetComponentsInChildren<UITipStyle>()) {
        if (dic_.contains(style->styleName)) {
            Core::LogUtil::LogError("UITips", "ui tips style name 重复！！！检查配置！！！");
        } else {
            dic_.Add(style->styleName, style);
        }
    }
}

void UITips::ShowUITips(NameKey styleName, const Values& args) {
    if (const auto* style = dic_.Find(styleName.view())) {
        currentStyle_ = *style;
    } else {
        Core::LogUtil::LogErrorFormat("UITips", "没有找到styleName={0}的UITipStyle", styleName);
    }
    if (currentStyle_) currentStyle_->OnShowStyle(args);
}

void UITips::HideUITips() {
    if (currentStyle_) currentStyle_->sceneObject().SetActive(false);
}

ORVANE_REGISTER(UITimeLine);

void UITimeLine::Show(Transform& parent, const Action<>& callBack) {
    if (!home_.isSet()) home_ = skinButton->transform().parent();
    skinButton->onClick.Add(callBack);
    skinButton->transform().SetParent(&parent);
    skinButton->sceneObject().SetActive(true);
    // A cut scene that goes, even from the button's own callback, gives the button back first.
    skinButton->sceneObject().SetRescue({this, &UITimeLine::Reset});
}

void UITimeLine::Reset() {
    skinButton->sceneObject().SetRescue({});
    skinButton->onClick.Clear();
    skinButton->sceneObject().SetActive(false);
    if (home_) skinButton->transform().SetParent(home_.get());
}

}  // namespace Orvane::UIKit
