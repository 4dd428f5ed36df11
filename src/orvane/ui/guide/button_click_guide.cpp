#include "orvane/ui/guide/button_click_guide.h"

#include <algorithm>
#include <limits>

#include "orvane/base/text/parse.h"
#include "orvane/base/text/strings.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/core/text/splite_key.h"
#include "orvane/services/time/time_manager.h"
#include "orvane/ui/guide/guide_object.h"
#include "orvane/ui/panels/ui_mgr.h"
#include "orvane/ui/widgets/disable_out_screen_ui.h"
#include "orvane/ui/widgets/ov_button.h"

namespace Orvane::UIKit {
namespace {

/// Just above the UI canvas, the least a lifted button gets.
constexpr int liftedOrder = 1;
constexpr float captionSeconds = 1;
/// Of real time: a panel that is being made shows its button well before this.
constexpr double missingSeconds = 5;

/// From "x_y_z". A number that is missing is zero.
Vector3 ReadNumbers(std::string_view text) {
    const auto pieces = Strings::Split(text, Core::SpliteKey::splite1);
    Vector3 numbers;
    for (int i = 0; i < 3 && i < std::ssize(pieces); ++i) {
        numbers[i] = ParseNumber<float>(pieces[i]).value_or(0);
    }
    return numbers;
}

/// Of the canvas that draws what lies at `at`: the nearest above it that sorts itself, or the root.
int DrawingOrder(const Transform* at) {
    auto* canvas = at ? at->GetComponentInParents<Canvas>() : nullptr;
    while (canvas && !canvas->hasOwnSorting() && &canvas->root() != canvas) {
        const auto* parent = canvas->transform().parent();
        canvas = parent ? parent->GetComponentInParents<Canvas>() : nullptr;
    }
    return canvas ? canvas->sortingOrder() : 0;
}

/// Above its panel and both masks, wherever those are drawn; level with one that a template has
/// put at the very top.
int LiftedOrder(const Transform& button) {
    const auto topMask = UIRoot::MTopMask();
    const auto above = [](const Transform* at) {
        return std::min<long long>(DrawingOrder(at) + 1LL, std::numeric_limits<int>::max());
    };
    return static_cast<int>(std::max({static_cast<long long>(liftedOrder), above(button.parent()),
                                      above(&UIRoot::MGuideMask()->transform()),
                                      above(topMask ? &topMask->mask->transform() : nullptr)}));
}

/// The steps that lift a button, of any guide. Of several on one button, the one that lifted it
/// first keeps what it found, and the last one to end puts that back.
std::vector<Handle<ButtonClickGuide>>& Lifters() {
    static std::vector<Handle<ButtonClickGuide>> lifters;
    std::erase_if(lifters, [](const auto& lifter) { return !lifter; });
    return lifters;
}

}  // namespace

Handle<Button> ButtonClickGuide::HighLightBtn() {
    if (button_) return button_;
    if (auto* object = SceneObject::Find(config.highLightBtnPath)) {
        button_ = object->GetComponent<Button>();
    }
    return button_;
}

void ButtonClickGuide::Start() {
    run_ = Core::CoroutineMgr::CreatCoroutine(Run());
}

Routine ButtonClickGuide::Run() {
    // A button that is destroyed before its press, as when its panel is rebuilt, is sought again.
    for (bool isFirst = true; !isDone(); isFirst = false) {
        co_yield WaitUntil([] { return !UIManager::Instance()->isTranslating; });
        const double giveUp = Clock::unscaledTime() + missingSeconds;
        co_yield WaitUntil([this, giveUp] {
            return HighLightBtn() || (!isMissingLogged_ && Clock::unscaledTime() >= giveUp);
        });
        if (!button_) {
            // The search goes on, but the top mask holds the game meanwhile.
            isMissingLogged_ = true;
            Core::LogUtil::LogErrorFormat(
                "GuideStep", "Guide {0}, step {1}: there is no button at {2}, and the game waits",
                guide ? guide->data.id : 0, name(), config.highLightBtnPath);
            co_yield WaitUntil([this] { return static_cast<bool>(HighLightBtn()); });
        }
        Lift();
        PointOut();
        if (isFirst) GuideStep::Start();
        co_yield WaitUntil([this] { return !button_ || isDone(); });
    }
}

ButtonClickGuide* ButtonClickGuide::OtherLifter() const {
    for (const auto& lifter : Lifters()) {
        if (lifter.get() != this && lifter->button_ && lifter->button_ == button_)
            return lifter.get();
    }
    return nullptr;
}

void ButtonClickGuide::Lift() {
    auto& object = button_->sceneObject();
    ownSorting_.reset();
    raycaster_ = {};
    std::erase(Lifters(), this);
    if (const auto* other = OtherLifter()) {
        // Already lifted by another guide's step, whose canvas and raycaster both then share.
        canvas_ = other->canvas_;
        isFirstLifter_ = false;
    } else {
        isFirstLifter_ = true;
        canvas_ = object.GetComponent<Canvas>();
        if (canvas_) {
            ownSorting_ = {canvas_->hasOwnSorting(), canvas_->sortingOrder()};
        } else {
            canvas_ = object.AddComponent<Canvas>();
        }
        raycaster_ = object.AddComponent<CanvasRaycaster>();
    }
    Lifters().emplace_back(this);
    const int order = LiftedOrder(object.transform());
    canvas_->SetOwnSorting(true);
    canvas_->SetSortingOrder(isFirstLifter_ ? order : std::max(order, canvas_->sortingOrder()));

    if (auto* ovButton = dynamic_cast<OvButton*>(button_.get())) {
        ovButton->AddOnDownListener({this, &ButtonClickGuide::OnPressHighLightBtn});
    } else {
        button_->onClick.Add(this, &ButtonClickGuide::OnClickHighLightBtn);
    }
}

void ButtonClickGuide::PointOut() {
    if (!config.effectName.empty()) {
        effect_ = UIEffect::Allocate(config.effectName);
        if (effect_) effect_->Play(button_->transform(), true);
    }
    // It comes back to the guide layer when the button goes, and is shown again at the new one.
    if (const auto pointer = UIRoot::MGuideImageTips()) {
        pointer->Show(config.imageTipsType, button_->transform(),
                      Vector2(ReadNumbers(config.imageTipsOffset)),
                      ReadNumbers(config.imageTipsDir));
    }
    if (!config.filmTips.empty()) UIRoot::MGuideFilmTips()->Show(config.filmTips, captionSeconds);
}

void ButtonClickGuide::Stop() {
    if (isDone()) return;
    run_.Kill();
    TimeKit::TimeManager::Instance()->SetTimeScale(1);
    // Another guide's step may have taken the pointer to its own button meanwhile.
    if (const auto pointer = UIRoot::MGuideImageTips()) {
        const auto* at = pointer->transform().parent();
        if (at == UIRoot::MGuideRoot().get() || (button_ && at == &button_->transform())) {
            pointer->Reset();
        }
    }
    if (button_ && canvas_) Lower();
    if (effect_) effect_->Recycle();
    GuideStep::Stop();
}

void ButtonClickGuide::Lower() {
    if (auto* ovButton = dynamic_cast<OvButton*>(button_.get())) {
        ovButton->RemoveOnDownListener({this, &ButtonClickGuide::OnPressHighLightBtn});
    } else {
        button_->onClick.Remove(this, &ButtonClickGuide::OnClickHighLightBtn);
    }

    std::erase(Lifters(), this);
    if (auto* other = OtherLifter()) {
        if (isFirstLifter_) {
            other->isFirstLifter_ = true;
            other->raycaster_ = raycaster_;
            other->ownSorting_ = ownSorting_;
        }
        return;
    }
    // At once, since the next step may lift the same button within this call.
    DestroyImmediately(raycaster_);
    if (!ownSorting_) return DestroyImmediately(canvas_);
    if (const auto* culler = button_->GetComponent<DisableOutScreenUI>()) culler->Hide();
    canvas_->SetOwnSorting(ownSorting_->isOwn);
    canvas_->SetSortingOrder(ownSorting_->order);
}

}  // namespace Orvane::UIKit
