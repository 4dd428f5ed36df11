/*
 * Runs the caption and the pointer of the guide layer. The caption is hidden by its own timer. The
 * pointer is lent to other parents: Show moves it out, and Reset or the rescue callback brings it
 * home.
 */
#include "orvane/ui/guide/ui_guide.h"

#include "orvane/core/scene/scene_object_extender.h"
#include "orvane/ui/localization/localization.h"
#include "orvane/ui/panels/ui_mgr.h"

namespace Orvane::UIKit {

ORVANE_REGISTER(UIGuide);
ORVANE_REGISTER(GuideFilmTips);
ORVANE_REGISTER(GuideImageTips);

void GuideFilmTips::Show(std::string_view tips, float duration) {
    LocalizationExtension::SetContent(*guideContent, tips);
    sceneObject().SetActive(true);
    // The old timer would otherwise hide the new caption: one of 5 seconds, replaced after 3,
    // would cut its successor off 2 seconds in.
    if (timeTask_) timeTask_->Stop();
    timeTask_ = TimeKit::TimeTask::Allocate(duration);
    timeTask_->AddEndListener({this, &GuideFilmTips::HideAll})->Start();
}

void GuideFilmTips::HideAll() {
    guideContent->SetText("");
    sceneObject().SetActive(false);
}

void GuideImageTips::Show(std::string_view guideImageTipsType, Transform& parent, Vector2 offset,
                          Vector3 dir) {
    HideAll();
    home_ = UIRoot::MGuideRoot();
    for (const auto& tip : tipArr) {
        if (tip->name() != guideImageTipsType) continue;
        tip->sceneObject().SetActive(true);
        Core::SceneObjectExtender::SetParentZero(*this, parent);
        sceneObject().rectTransform().SetAnchoredPosition(offset);
        transform().SetLocalEulerAngles(dir);
    }
    // Tested after the loop, which may have changed the parent. A pointer still in the guide layer
    // needs no rescue.
    if (transform().parent() != home_.get()) {
        sceneObject().SetRescue({this, &GuideImageTips::ComeHome});
    }
    sceneObject().SetActive(true);
}

void GuideImageTips::Reset() {
    Core::SceneObjectExtender::SetParentZero(*this, UIRoot::MGuideRoot());
    sceneObject().SetRescue({});
    HideAll();
}

void GuideImageTips::ComeHome() {
    // Without asking the UI manager, which may be going too.
    if (home_) Core::SceneObjectExtender::SetParentZero(*this, home_);
    HideAll();
}

// Every image is turned off, so that Show can turn on the matching one alone.
void GuideImageTips::HideAll() {
    for (const auto& tip : tipArr) tip->sceneObject().SetActive(false);
    transform().SetLocalPosition({});
    sceneObject().SetActive(false);
}

}  // namespace Orvane::UIKit
