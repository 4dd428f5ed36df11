/*
 * Opens, closes and orders the game's panels by name. WhenReady makes a panel when the pool has
 * none, and lets an open through once the parts are made and no hiding is under way. Show then
 * lists the panel in shown_, or in stack_ for ReverseChange; CloseByShowMode takes it out again
 * and re-shows what lay beneath. The names for going back are kept apart, in history_. Listeners
 * and parts may open or close panels in the middle of a step, so the lists are checked again after
 * calls that reach them.
 */
#include "orvane/ui/panels/ui_manager.h"

#include <algorithm>

#include "orvane/base/lifetime/on_scope_exit.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/services/time/time_task.h"
#include "orvane/ui/blur/blur_ui_manager.h"
#include "orvane/ui/panels/mvc_factory.h"
#include "orvane/ui/popups/pop_mgr.h"

namespace Orvane::UIKit {

using Core::LogUtil;

ORVANE_REGISTER(UIManager);

void UIManager::OnCreated() {
    for (const auto& bar : {leftMask_, rightMask_}) {
        if (bar) bar->SetSizeDelta({});
    }
}

Core::AsyncProcess UIManager::Init(Core::AsyncProcess process) {
    if (!_mCanvas) Log::Error("UIManager was made without its template, \"UIManager.prefab\"");
    stack_.clear();
    history_.clear();
    process.SetCompelete(true);
    return process;
}

void UIManager::SetResolution(int width, int height) {
    ForEachScaler([=](CanvasScaler& scaler) { scaler.referenceSize = {width, height}; });
}

void UIManager::SetMatchOnWidthOrHeight(float heightPercent) {
    ForEachScaler([=](CanvasScaler& scaler) { scaler.heightWeight = heightPercent; });
}

void UIManager::ForEachScaler(const Action<CanvasScaler&>& change) const {
    for (const auto& canvas : {_mCanvas, overlayCanvas_}) {
        if (auto* scaler = canvas ? canvas->GetComponent<CanvasScaler>() : nullptr) change(*scaler);
    }
}

Handle<Transform> UIManager::LayerOf(PanelLevel level) const {
    switch (level) {
        case PanelLevel::Bg: return _mBgLayer;
        case PanelLevel::AnimationUnderNormalPage: return _mAnimationUnderNormalLayer;
        case PanelLevel::Normal: return _mNormalLayer;
        case PanelLevel::AnimationOnNormalPage: return _mAnimationOnNormalLayer;
        case PanelLevel::PopUI: return _mPopUILayer;
        case PanelLevel::Guide: return _mGuideLayer;
        case PanelLevel::Const: return _mConstLayer;
        case PanelLevel::Toast: return _mToastLayer;
        case PanelLevel::Forward: return _mForwardLayer;
    }
    return {};
}

// The pool

UIManager::PanelPtr UIManager::Find(std::string_view uiName) const {
    const auto* pooled = pool_.Find(uiName);
    return pooled ? pooled->panel : nullptr;
}

// Hands over a panel whose parts are made, or nothing when the making fails or a close cancels the
// open. Opens that come during the making wait on the same task.
void UIManager::WhenReady(const std::string& uiName, Action<PanelPtr> use) {
    if (!pool_.contains(uiName)) {
        Log::Guarded("The panel " + uiName, [&] {
            const auto panel = std::dynamic_pointer_cast<Panel>(MVCFactory::CreatePanel(uiName));
            if (!panel) throw CastError("its class is no Panel");
            panel->PanelInfo.name = uiName;
            // In the pool before its parts are made, since they may already ask for it.
            const TaskSource<> made;
            pool_.Add(uiName, {panel, made.task()});
            // Make catches its own errors, so the task completes after a failure too; the opens
            // that wait then find the panel destroyed and end.
            Make(panel).Then([made] { made.Complete(); });
        });
    }
    if (const auto* pooled = pool_.Find(uiName)) {
        const auto [panel, making] = *pooled;
        // A part that opens its own panel while that hides comes after the hiding.
        const Action<> open(this, [this, panel, use, cancels = panel->openCancels_] {
            --panel->waitingOpens_;
            if (panel->isDestroyed()) return;
            // A close raises the count for the opens that wait: those that captured 0 no longer
            // match 1, while an open asked for after the close captures 1 and goes through.
            if (panel->openCancels_ == cancels) return use(panel);
            // Made for an open that a close has undone, it waits hidden as a closed panel does.
            if (const auto view = panel->View(); view && !IsOpen(panel))
                view->gameObject().SetActive(false);
        });
        ++panel->waitingOpens_;
        making.Then([panel, open] { panel->WhenNotHiding(open); });
    }
}

Task<> UIManager::Make(PanelPtr panel) {
    try {
        co_await panel->InitMVC();
        if (!panel->isDestroyed()) panel->Init();
    } catch (...) {
        Log::Escaped("The panel " + panel->PanelInfo.name);
        panel->Destroy();
    }
}

void UIManager::Forget(const Panel& panel) {
    const auto isIt = [&](const PanelPtr& one) { return one.get() == &panel; };
    std::erase_if(shown_, isIt);
    std::erase_if(stack_, isIt);
    // Only if the name still means this panel. One that left with a transition was forgotten
    // before, and a new panel may have its name by the time Destroy calls this again.
    if (isIt(Find(panel.PanelInfo.name))) pool_.erase(panel.PanelInfo.name);
}

// Opening

void UIManager::OpenUI(NameKey uiName, Action<IPanel&> callback, Values args) {
    const auto name = uiName.ToString();
    if (name != topMenuUIName) PopMgr::SetUIFlag(name);
    WhenReady(name, [this, callback = std::move(callback),
                     args = std::move(args)](const PanelPtr& panel) {
        if (DoOpenUI(panel, args) && !panel->isDestroyed()) callback(*panel);
    });
}

void UIManager::OpenUI(NameKey uiName, PanelLevel panelLevel, ShowMode showMode,
                       TransitionType openTransitionType, float transitionDuration,
                       UILucenyType uiLucenyType) {
    // Goes straight to Show, so the opening is not recorded in history_ and the start and end
    // callbacks don't run.
    WhenReady(uiName.ToString(), [=, this](const PanelPtr& panel) {
        panel->SetPanelLevel(panelLevel).View()->InitView(panel->PanelInfo);
        panel->SetShowMode(showMode).SetOpenTransitionType(openTransitionType);
        panel->SetTransitionDuration(transitionDuration).SetUILucenyType(uiLucenyType);
        Show(panel, {});
    });
}

bool UIManager::DoOpenUI(const PanelPtr& panel, const Values& args) {
    OnPanelOpenStartCallBack(*panel, args);
    Show(panel, args);
    // A listener or a part may have closed it again.
    if (!IsOpen(panel)) return false;
    if (panel->PanelInfo.isPushStack) {
        // A name stands in the history once, at its latest opening: with A, B, C recorded, opening
        // A again gives B, C, A.
        std::erase(history_, panel->PanelInfo.name);
        history_.push_back(panel->PanelInfo.name);
        LogPanelStack("OpenUI");
    }
    OnPanelOpenEndCallBack(*panel, args);
    return true;
}

bool UIManager::IsOpen(const PanelPtr& panel) const {
    return !panel->isDestroyed() &&
           (std::ranges::count(shown_, panel) > 0 || std::ranges::count(stack_, panel) > 0);
}

// The panel is listed before it is told to open, so that its parts find it open and can close it
// again.
void UIManager::Show(const PanelPtr& panel, const Values& args) {
    const auto& info = panel->PanelInfo;
    const bool isStacked = info.showMode == ShowMode::ReverseChange;
    if (!isStacked && std::ranges::count(shown_, panel) > 0) return;

    if (isStacked) FreezeTop();
    if (info.showMode == ShowMode::HideOther) {
        // The others keep their places in the lists while hidden, which is how the close of this
        // panel finds them to re-show.
        for (const auto& other : OpenPanels()) Hide(other, TransitionType::None, UICloseMode::Hide);
    }
    // A listener may have opened it, or closed it, since.
    if (!isStacked && std::ranges::count(shown_, panel) > 0) return;
    // Freezing or hiding the others may also have destroyed this panel, which has then left the
    // pool and must not be listed again.
    if (Find(info.name) != panel) {
        if (isStacked)
            LogUtil::LogErrorFormat("PopPanel", "{0} : 没有找到该界面，请检查！！！", info.name);
        return;
    }

    auto& open = isStacked ? stack_ : shown_;
    open.push_back(panel);
    if (info.showMode == ShowMode::HideOther) ++otherHidings_;
    panel->isFrozen_ = false;
    panel->Open(args);
    if (std::ranges::count(open, panel) > 0)
        Reveal(panel, [&] { panel->Show(info.openTransitionType); });
}

// isHidden_ is cleared first and Hide sets it, so after a close within the step the view's
// IsClosed holds and the view stays hidden. The earlier isShowing_ comes back at the end, since
// one reveal can run inside another.
void UIManager::Reveal(const PanelPtr& panel, const Action<>& step) {
    panel->isHidden_ = false;
    const bool wasShowing = std::exchange(panel->isShowing_, true);
    const OnScopeExit shown([&] { panel->isShowing_ = wasShowing; });
    step();
}

void UIManager::FreezeTop() {
    // Its listeners may stack another panel over it, which is then below the new one in turn.
    while (!stack_.empty() && !stack_.back()->isFrozen_) {
        const auto top = stack_.back();
        // Set before the call, so that a listener that leads back here passes over this panel
        // instead of freezing it twice.
        top->isFrozen_ = true;
        top->Freeze();
    }
}

// A copy, so that loops over it can go on while listeners change the lists. The stack comes last,
// from its top down.
std::vector<UIManager::PanelPtr> UIManager::OpenPanels() const {
    auto panels = shown_;
    panels.insert(panels.end(), stack_.rbegin(), stack_.rend());
    return panels;
}

// Closing

void UIManager::CloseUI(NameKey uiName, UICloseMode mode) {
    // Closing the panel that BackUI is waiting to reopen calls that reopening off.
    if (uiName.view() == reopenAfterBack_) reopenAfterBack_.clear();
    const auto panel = Find(uiName.view());
    if (!panel) return;
    // The opens that still wait are undone. For a ReverseChange panel such an open would have put
    // it on top, which is what this close would take away, so the stack stays as it is.
    const bool cancelsAnOpen = panel->waitingOpens_ > 0;
    if (cancelsAnOpen) ++panel->openCancels_;
    const auto closed = cancelsAnOpen && panel->PanelInfo.showMode == ShowMode::ReverseChange
                            ? nullptr
                            : CloseByShowMode(panel, mode);
    // One that is hidden goes at the end of its transition; any other has nothing to wait for.
    if (closed != panel && mode == UICloseMode::Destroy) panel->Destroy();
}

void UIManager::CloseUI(NameKey uiName, UICloseMode mode, TransitionType closeTransitionType,
                        float transitionDuration) {
    if (const auto panel = Find(uiName.view())) {
        panel->SetCloseTransitionType(closeTransitionType)
            .SetTransitionDuration(transitionDuration);
    }
    CloseUI(uiName, mode);
}

// For ReverseChange the top of the stack is closed, whichever such panel was named: with A below
// B, closing A takes B away and returns B. Null means that nothing was taken away.
UIManager::PanelPtr UIManager::CloseByShowMode(const PanelPtr& panel, UICloseMode mode) {
    const auto showMode = panel->PanelInfo.showMode;
    auto closed = panel;
    if (showMode == ShowMode::ReverseChange) {
        if (stack_.empty()) return nullptr;
        closed = stack_.back();
        stack_.pop_back();
    } else if (std::erase(shown_, panel) == 0) {
        return nullptr;
    }

    if (mode == UICloseMode::Destroy) {
        // Forgotten before it hides, so that an open during the transition makes a new panel. The
        // named panel goes too when it was not the top.
        Forget(*closed);
        Forget(*panel);
    }
    // Shows whether a HideOther panel was opened during this hiding: if the count goes from 3 to
    // 4, the others belong hidden and are not re-shown below.
    const auto hidingsBefore = otherHidings_;
    Hide(closed, panel->PanelInfo.closeTransitionType, mode);

    // Not from under a HideOther panel, which re-shows it as it closes.
    if (showMode == ShowMode::ReverseChange && !stack_.empty() && !IsAnyHideOtherShown())
        ReShow(stack_.back());
    // Unless its hiding has shown another panel that hides them all.
    if (showMode == ShowMode::HideOther && otherHidings_ == hidingsBefore) {
        // Not one that a listener of another has closed meanwhile.
        // Nor after one that a re-shown panel opens, which hides them all again.
        for (const auto& other : OpenPanels()) {
            if (otherHidings_ != hidingsBefore) break;
            if (IsOpen(other)) ReShow(other);
        }
    }
    return closed;
}

bool UIManager::IsAnyHideOtherShown() const {
    return std::ranges::any_of(
        shown_, [](const PanelPtr& one) { return one->PanelInfo.showMode == ShowMode::HideOther; });
}

// Taken by value, since a caller passes stack_.back() and a listener may change the stack during
// the step.
void UIManager::ReShow(PanelPtr panel) {
    panel->isFrozen_ = false;
    Reveal(panel, [&] { panel->ReShow(); });
}

void UIManager::Hide(PanelPtr panel, TransitionType transitionType, UICloseMode mode) {
    panel->isHidden_ = true;
    panel->Hide(transitionType, mode);
}

// Going back

bool UIManager::BackUI() {
    // Needs an entry to return to below the current one, and does nothing while a panel's
    // transition runs.
    if (isTranslating || history_.size() < 2) return false;
    const auto name = std::move(history_.back());
    history_.pop_back();
    LogPanelStack("BackUI");

    // Fetched first, since closing with Destroy takes the panel out of the pool, and its view is
    // still needed for the duration.
    const auto panel = Find(name);
    CloseUI(name, UICloseMode::Destroy);
    const auto view = panel ? panel->View() : nullptr;
    const float duration = view && view->Transition() ? view->Transition()->duration() : 0;
    if (duration > 0) {
        // With A, B recorded, A waits here by name while B's transition runs. The listener reopens
        // it only if the field still holds that name, so closing A meanwhile cancels it.
        reopenAfterBack_ = history_.empty() ? std::string() : history_.back();
        const Action<> reopen(this, [this, name = reopenAfterBack_] {
            if (!name.empty() && std::exchange(reopenAfterBack_, {}) == name) OpenPreUI();
        });
        TimeKit::TimeTask::Allocate(duration)->AddEndListener(reopen)->Start();
    } else {
        OpenPreUI();
    }
    return true;
}

void UIManager::OpenPreUI() {
    if (history_.empty()) return;
    const auto name = std::move(history_.back());
    history_.pop_back();
    LogPanelStack("OpenPreUI");
    OpenUI(name);
}

void UIManager::BackToPanel(NameKey page, std::string subPage) {
    const auto name = page.ToString();
    // A page that is not in the history leaves just the oldest entry: going from A, B, C to D
    // keeps A. The min keeps an empty history empty.
    if (std::ranges::count(history_, name) == 0)
        history_.resize(std::min<std::size_t>(history_.size(), 1));
    // Drops the page itself as well, since its opening can record it anew: going from A, B, C, D
    // to B stops at A, and the opening then makes it A, B.
    while (std::ranges::count(history_, name) > 0) {
        history_.pop_back();
        LogPanelStack("BackToPanel");
    }
    OpenUI(name, [subPage = std::move(subPage)](IPanel& panel) { panel.OpenSubPage(subPage); });
}

void UIManager::LogPanelStack(std::string_view tag) const {
    if (history_.empty() || !LogUtil::enable()) return;
    std::string names;
    for (const auto& name : history_) names.insert(0, name + "|");
    LogUtil::LogFormat("UIManager", "LogPanelStack:{0}---->>>{1}", tag, names);
}

// Pop-ups

Handle<PopPanel> UIManager::Pop(PopPanelInfo info, PopType popType) {
    const Handle pop = &CreatePopUI(std::move(info));
    if (popType == PopType::Now) {
        pop->Open();
    } else {
        PopMgr::Add2PopQueue(*pop);
    }
    return pop;
}

void UIManager::PopQueue(const std::vector<PopPanelInfo>& popQueue) {
    // The pop-ups are all made before the queue starts; a missing template throws and ends the
    // loop there.
    for (const auto& info : popQueue) PopPanel::PopQueue().emplace_back(CreatePopUI(info), info);
    PopPanel::PopNext();
}

PopPanel& UIManager::CreatePopUI(PopPanelInfo info) {
    const auto key = info.name + ".prefab";
    const auto parent = info.isShowBlur ? BlurUIManager::Instance()->pop : _mPopUILayer;
    const auto pop =
        AssetsKit::AssetsManager::Instance().LoadTemplateSync<PopPanel>(key, parent.get());
    if (!pop)
        throw MissingKeyError("The pop-up " + key + " is missing, or has no PopPanel at its root");
    pop->SetRecycleMode(AssetsKit::RecycleMode::Destroy);
    pop->Init(std::move(info));
    return *pop;
}

// The blur

void UIManager::OpenBlurEffectAfterPopPanel(PopPanel& popPanel) {
    // The canvas goes back to overlay mode only when a later blur close returns true.
    SetCanvasRenderMode(CanvasMode::Camera);
    BlurUIManager::Instance()->OpenBlurEffectAfterPopPanel(popPanel);
}

void UIManager::TryCloseBlurEffectOnClosePopPanel(const PopPanel* closing) {
    // The blur manager's object may be gone before the pop-ups, as when the game ends.
    const auto blur = BlurUIManager::Instance();
    if (blur && blur->TryCloseBlurEffectOnClosePopPanel(closing))
        SetCanvasRenderMode(CanvasMode::Overlay);
}

void UIManager::OpenBlurEffectAfterGuidePanel(Component& guidePanel) {
    SetCanvasRenderMode(CanvasMode::Camera);
    BlurUIManager::Instance()->OpenBlurEffectAfterGuidePanel(guidePanel);
}

void UIManager::CloseBlurEffectOnCloseGuidePanel() {
    if (BlurUIManager::Instance()->CloseBlurEffectOnCloseGuidePanel())
        SetCanvasRenderMode(CanvasMode::Overlay);
}

}  // namespace Orvane::UIKit
