#pragma once

#include <string>
#include <vector>

#include "orvane/core/managers/async_process.h"
#include "orvane/engine/canvas/image.h"
#include "orvane/engine/canvas/text.h"
#include "orvane/engine/controls/control.h"
#include "orvane/ui/overlays/ui_component.h"

namespace Orvane::UIKit {

class IGameLoading {
public:
    virtual ~IGameLoading() = default;

    virtual bool IsLoading() const = 0;
};

/// Base of the loading screens.
class GameLoading : public UIComponent, public IGameLoading {};

class UILoading : public UIComponent {
public:
    std::vector<Handle<GameLoading>> loadings;

    /// The first that is a T, or null.
    template <class T>
    T* GetLoading() const {
        for (const auto& loading : loadings) {
            if (auto* match = dynamic_cast<T*>(loading.get())) return match;
        }
        return nullptr;
    }

    bool IsLoading() const;

    ORVANE_DESCRIBE(UILoading, (Component), (loadings));
};

enum class UILoadingState { None, Loading };
ORVANE_DESCRIBE_ENUM(UILoadingState, None, Loading)

/// A bar with its percentage. When full it closes by itself, or offers its continue button.
class NormaLoading : public GameLoading, public Core::ILoadingFlow {
public:
    Handle<Text> loadingTips;
    Handle<Text> progressValue;
    Handle<Image> progressImage;
    /// Both optional.
    Handle<Button> continueBtn;
    Handle<CanvasGroup> continueBtnCG;
    Handle<CanvasGroup> canvasGroup;

    NormaLoading& Open();
    NormaLoading& Close();
    /// At most 1.
    NormaLoading& SetProgress(float value);
    /// From `min`, moves the bar on by `updateValue` each frame, up to `max`.
    NormaLoading& UpdateProgress(float min, float max, float updateValue);
    /// Of the two fades, in unscaled seconds.
    NormaLoading& SetDuration(float open, float close);
    /// Until it has closed.
    NormaLoading& SetAutoClose(bool isAutoClose);
    /// Runs once, when it has closed.
    NormaLoading& AddOnLoadingCompleteCallBack(const Action<>& callback);
    NormaLoading& SetLoadingTips(std::string tips);

    bool IsLoading() const override { return state_ == UILoadingState::Loading; }

    /// The counts are never reset.
    int nowLoadedCount() const override { return nowLoadedCount_; }
    int totalLoadingCount() const override { return totalLoadingCount_; }
    void UpdateProgress() override;

protected:
    void OnSetTotalLoading(int count) override { totalLoadingCount_ = count; }
    void OnFrame() override;
    virtual void OnContinueBtnClick() { Close(); }
    virtual void OnOpenComplete();

private:
    void OnCloseComplete();
    void ShowProgress(float value);

    Event<> onLoadingComplete_;
    Tween tweener_;
    Tween barTween_;
    UILoadingState state_ = UILoadingState::None;
    bool isAutoClose_ = false;
    bool isClosing_ = false;
    float openDuration_ = 0;
    float closeDuration_ = 0;
    float progress_ = 0;
    float maxProgress_ = 1;
    float updateValue_ = 0;
    bool isUpdateProgress_ = false;
    int totalLoadingCount_ = 0;
    int nowLoadedCount_ = 0;

    ORVANE_DESCRIBE(NormaLoading, (Component),
                    (isAutoClose_, openDuration_, closeDuration_, loadingTips, progressValue,
                     progressImage, continueBtn, continueBtnCG, canvasGroup));
};

/// Three dots that appear one after another, over and over.
class LoadingText : public Component {
public:
    float interval = 0.2f;
    Handle<Text> p1;
    Handle<Text> p2;
    Handle<Text> p3;

protected:
    void OnEnabled() override;
    void OnDisabled() override { ShowDots(0); }
    void OnFrame() override;

private:
    /// A fraction is a dot on its way in.
    void ShowDots(float count);

    double startTime_ = 0;

    ORVANE_DESCRIBE(LoadingText, (Component), (interval, p1, p2, p3));
};

}  // namespace Orvane::UIKit
