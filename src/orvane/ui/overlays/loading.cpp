#include "orvane/ui/overlays/loading.h"

#include <algorithm>
#include <cmath>

namespace Orvane::UIKit {

ORVANE_REGISTER(UILoading);

bool UILoading::IsLoading() const {
    return std::ranges::any_of(loadings,
                               [](const auto& loading) { return loading && loading->IsLoading(); });
}

ORVANE_REGISTER(NormaLoading);

NormaLoading& NormaLoading::Open() {
    sceneObject().SetActive(true);
    isClosing_ = false;
    tweener_.Kill();
    canvasGroup->SetAlpha(openDuration_ > 0 ? 0 : 1);
    if (continueBtnCG) continueBtnCG->SetAlpha(0);
    ShowProgress(0);
    if (openDuration_ > 0) {
        tweener_ = Fade(*canvasGroup, 1, openDuration_)
                       .SetUnscaled()
                       .OnComplete({this, &NormaLoading::OnOpenComplete});
    } else {
        OnOpenComplete();
    }
    return *this;
}

void NormaLoading::OnOpenComplete() {
    if (continueBtn) {
        continueBtn->sceneObject().SetActive(true);
        continueBtn->onClick.Clear();
        // It is there, but unseen, until the bar is full.
        continueBtn->onClick.Add(this, [this] {
            if (progress_ == 1) OnContinueBtnClick();
        });
    }
    state_ = UILoadingState::Loading;
}

NormaLoading& NormaLoading::Close() {
    if (std::exchange(isClosing_, true)) return *this;
    tweener_.Kill();
    if (closeDuration_ <= 0) {
        OnCloseComplete();
    } else {
        canvasGroup->SetAlpha(1);
        sceneObject().SetActive(true);
        tweener_ = Fade(*canvasGroup, 0, closeDuration_)
                       .SetUnscaled()
                       .OnComplete({this, &NormaLoading::OnCloseComplete});
    }
    return *this;
}

void NormaLoading::OnCloseComplete() {
    isAutoClose_ = isClosing_ = isUpdateProgress_ = false;
    state_ = UILoadingState::None;
    if (continueBtn) continueBtn->sceneObject().SetActive(false);
    if (continueBtnCG) {
        Tween::KillAllOf(*continueBtnCG);
        continueBtnCG->SetAlpha(0);
    }
    loadingTips->sceneObject().SetActive(false);
    canvasGroup->SetAlpha(0);
    ShowProgress(0);
    sceneObject().SetActive(false);
    std::exchange(onLoadingComplete_, {})();
}

NormaLoading& NormaLoading::SetProgress(float value) {
    ShowProgress(value < 1 ? value : 1);
    if (progress_ < 1) return *this;
    if (isAutoClose_) return Close();
    if (continueBtnCG && continueBtnCG->alpha() == 0) Fade(*continueBtnCG, 1, 0.5f);
    return *this;
}

void NormaLoading::ShowProgress(float value) {
    progress_ = value;
    barTween_.Kill();
    barTween_ =
        Tweens::Property(*progressImage, &Image::fillAmount, &Image::SetFillAmount, value, 0.25f);
    // As the bar keeps it; a share beyond any int would have no whole number of percent.
    progressValue->SetText(Format("{0}%", static_cast<int>(std::clamp(value, 0.0f, 1.0f) * 100)));
}

void NormaLoading::UpdateProgress() {
    ++nowLoadedCount_;
    SetProgress(totalLoadingCount_ > 0
                    ? static_cast<float>(nowLoadedCount_) / static_cast<float>(totalLoadingCount_)
                    : 1);
}

NormaLoading& NormaLoading::UpdateProgress(float min, float max, float updateValue) {
    updateValue_ = updateValue;
    maxProgress_ = std::min(max, 1.0f);
    isUpdateProgress_ = true;
    return SetProgress(min);
}

void NormaLoading::OnFrame() {
    if (!isUpdateProgress_) return;
    // From the value that was set, not from the bar, which trails it and would pull it back.
    const float next = std::min(progress_ + updateValue_, maxProgress_);
    isUpdateProgress_ = next < maxProgress_;
    if (next > progress_) SetProgress(next);
}

NormaLoading& NormaLoading::SetDuration(float open, float close) {
    openDuration_ = open;
    closeDuration_ = close;
    return *this;
}

NormaLoading& NormaLoading::SetAutoClose(bool isAutoClose) {
    isAutoClose_ = isAutoClose;
    return *this;
}

NormaLoading& NormaLoading::AddOnLoadingCompleteCallBack(const Action<>& callback) {
    onLoadingComplete_.Add(callback);
    return *this;
}

NormaLoading& NormaLoading::SetLoadingTips(std::string tips) {
    loadingTips->SetText(std::move(tips));
    loadingTips->sceneObject().SetActive(true);
    return *this;
}

ORVANE_REGISTER(LoadingText);

void LoadingText::OnEnabled() {
    startTime_ = Clock::time();
    ShowDots(0);
}

void LoadingText::OnFrame() {
    ShowDots(interval > 0
                 ? static_cast<float>(std::fmod((Clock::time() - startTime_) / interval, 3))
                 : 3);
}

void LoadingText::ShowDots(float count) {
    for (const auto& dot : {p1, p2, p3}) {
        if (dot) dot->SetColor(Color::white().WithAlpha(ApplyEase(defaultEase, count)));
        count -= 1;
    }
}

}  // namespace Orvane::UIKit
