#include "orvane/ui/overlays/masks.h"

#include <algorithm>

#include "orvane/ui/panels/panel.h"
#include "orvane/ui/popups/pop_panel.h"

namespace Orvane::UIKit {

ORVANE_REGISTER(UIMask);

void UIMask::ShowMask(const IPanel& panel) {
    Show(panel.PanelInfo.uiLucenyType);
}

void UIMask::ShowMask(const PopPanel& panel) {
    Show(panel.UILucenyType);
}

void UIMask::HideMask() {
    holders_.clear();
    sceneObject().SetActive(false);
}

void UIMask::Hold(const Tracked& holder, UILucenyType look) {
    if (std::ranges::count(holders_, &holder) == 0) holders_.emplace_back(&holder);
    Show(look);
}

void UIMask::Release(const Tracked& holder) {
    std::erase(holders_, &holder);
    if (!IsHeld()) HideMask();
}

bool UIMask::IsHeld() {
    std::erase_if(holders_, [](const auto& holder) { return !holder; });
    return !holders_.empty();
}

void UIMask::Show(UILucenyType look) {
    if (sceneObject().isActiveInHierarchy()) return;
    if (look == UILucenyType::Lucency) image->SetColor(c1);
    if (look == UILucenyType::Translucence) image->SetColor(c2);
    if (look == UILucenyType::ImPenetrable) image->SetColor(c3);
    sceneObject().SetActive(true);
}

ORVANE_REGISTER(TopMask);

void TopMask::ShowMask(float alpha) {
    mask->SetAlpha(alpha);
    mask->sceneObject().SetActive(true);
}

ORVANE_REGISTER(UIBlackMask);

void UIBlackMask::OpenUIBlackMask(float duration, float endAlpha, const Action<>& callBack) {
    Begin(duration == 0 ? endAlpha : 0, true);
    const auto fade = fadeCount_;
    if (duration == 0) {
        callBack();
    } else {
        tweener_ = Fade(*canvasGroup, endAlpha, duration).SetUnscaled().OnComplete(callBack);
    }
    // Not when the callback has closed it again: that would leave a clear mask over the game.
    if (fade == fadeCount_ || tweener_) sceneObject().SetActive(true);
}

void UIBlackMask::CloseUIBlackMask(UIBlackMaskCloseMode closeMode, float duration, float delay,
                                   bool through, const Action<>& callBack) {
    if (closeMode == UIBlackMaskCloseMode::Active && !sceneObject().isActive()) return;
    Begin(duration == 0 ? 0 : 1, !through);
    const auto end = [this, callBack, fade = fadeCount_] {
        callBack();
        if (fade == fadeCount_) sceneObject().SetActive(false);
    };
    if (duration == 0) return end();
    tweener_ =
        Fade(*canvasGroup, 0, duration).SetUnscaled().SetDelay(delay).OnComplete({this, end});
}

void UIBlackMask::Begin(float alpha, bool catchesInput) {
    ++fadeCount_;
    tweener_.Kill();
    canvasGroup->SetAlpha(alpha);
    image->raycastTarget = canvasGroup->blocksPointers = catchesInput;
}

}  // namespace Orvane::UIKit
