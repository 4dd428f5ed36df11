/*
 * Keeps a single backdrop below whichever window needs the blur. BlurUIManager switches its canvas
 * and the render blur together, while BlurBg remembers the blurred pop-ups and moves itself in the
 * hierarchy. When a pop-up or the guide's window closes, ServeLastPopUp puts the backdrop below
 * the last remaining pop-up or sends it home, and its result decides whether the blur goes off.
 * The guide's window is not in that list.
 */
#include "orvane/ui/blur/blur_ui_manager.h"

#include "orvane/ui/render/render_manager.h"

namespace Orvane::UIKit {

ORVANE_REGISTER(BlurBg);
ORVANE_REGISTER(BlurUIManager);

void BlurBg::ShowBlurEffectAfterPopPanel(PopPanel& popPanel) {
    popPanels_.emplace_back(popPanel);
    ShowBelow(popPanel, *popTrans);
}

bool BlurBg::TryCloseBlurEffect(const PopPanel* closing) {
    if (!closing && !popPanels_.empty()) popPanels_.pop_back();
    // Removes each entry of the closing pop-up, so one that was opened twice is gone after one
    // close. With null it matches only empty handles.
    std::erase_if(popPanels_, [&](const auto& one) { return one.get() == closing; });
    return ServeLastPopUp();
}

bool BlurBg::CloseBlurEffectOnCloseGuidePanel() {
    return ServeLastPopUp();
}

bool BlurBg::ServeLastPopUp() {
    // Empty handles go first, since the last entry is dereferenced below.
    std::erase_if(popPanels_, [](const auto& one) { return !one; });
    if (popPanels_.empty()) {
        GoHome();
    } else {
        ShowBelow(*popPanels_.back(), *popTrans);
    }
    return popPanels_.empty();
}

void BlurBg::ShowBlurEffectAfterGuidePanel(const Component& guidePanel) {
    ShowBelow(guidePanel, *guideTrans);
}

void BlurBg::ShowBelow(const Component& window, Transform& parent) {
    // From the last place, so that the window's index does not count the backdrop.
    transform().SetParent(&parent, Keep::LocalPose);
    transform().SetAsLastSibling();
    // For a window at index 2 the backdrop takes 2 and pushes the window to 3, just above it. This
    // counts on the window being a child of the same parent.
    transform().SetSiblingIndex(window.transform().siblingIndex());
    sceneObject().SetActive(true);
}

void BlurBg::GoHome() {
    transform().SetParent(rootTrans.get(), Keep::LocalPose);
    transform().SetAsFirstSibling();
    sceneObject().SetActive(false);
}

Core::AsyncProcess BlurUIManager::Init(Core::AsyncProcess process) {
    process.SetCompelete(false);
    canvas()->SetEnabled(false);
    process.SetCompelete(true);
    return process;
}

void BlurUIManager::OpenBlurEffectAfterPopPanel(PopPanel& popPanel) {
    blurBg->ShowBlurEffectAfterPopPanel(popPanel);
    SetBlur(true);
}

bool BlurUIManager::TryCloseBlurEffectOnClosePopPanel(const PopPanel* closing) {
    if (!blurBg->TryCloseBlurEffect(closing)) return false;
    SetBlur(false);
    return true;
}

void BlurUIManager::OpenBlurEffectAfterGuidePanel(Component& guidePanel) {
    // Comes first because ShowBelow reads the window's sibling index, which depends on its parent.
    guidePanel.transform().SetParent(guide.get(), Keep::LocalPose);
    blurBg->ShowBlurEffectAfterGuidePanel(guidePanel);
    SetBlur(true);
}

bool BlurUIManager::CloseBlurEffectOnCloseGuidePanel() {
    if (!blurBg->CloseBlurEffectOnCloseGuidePanel()) return false;
    SetBlur(false);
    return true;
}

void BlurUIManager::SetBlur(bool isOn) {
    canvas()->SetEnabled(isOn);
    RenderKit::RenderManager::Instance()->SetRenderBlur(isOn);
}

}  // namespace Orvane::UIKit
