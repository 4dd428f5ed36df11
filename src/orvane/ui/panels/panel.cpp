/*
 * Carries a panel through its life by raising events that its model, controller and view answer,
 * and keeps the named callbacks through which those parts reach each other. Settings go straight
 * into PanelInfo, and messages go on to the MessageCenter. Hiding is counted, so that an open
 * asked for meanwhile runs after it. Destruction happens once and also covers a view whose
 * template is still loading.
 */
#include "orvane/ui/panels/panel.h"

#include "orvane/base/lifetime/on_scope_exit.h"
#include "orvane/ui/panels/mvc_factory.h"
#include "orvane/ui/panels/ui_manager.h"

namespace Orvane::UIKit {

ORVANE_REGISTER(PanelParams);

void IPanel::ThrowMismatch(std::string_view name) const {
    throw CastError(Format("The panel {0} has a callback with other arguments under \"{1}\"",
                           PanelInfo.name, name));
}

IPanel& Panel::SetPanelLevel(PanelLevel level) {
    PanelInfo.SetPanelLevel(level);
    return *this;
}

IPanel& Panel::SetShowMode(ShowMode showMode) {
    PanelInfo.SetShowMode(showMode);
    return *this;
}

IPanel& Panel::SetOpenTransitionType(TransitionType type) {
    PanelInfo.SetOpenTransitionType(type);
    return *this;
}

IPanel& Panel::SetCloseTransitionType(TransitionType type) {
    PanelInfo.SetCloseTransitionType(type);
    return *this;
}

IPanel& Panel::SetUILucenyType(UILucenyType type) {
    PanelInfo.SetUILucenyType(type);
    return *this;
}

IPanel& Panel::SetTransitionDuration(float seconds) {
    PanelInfo.SetTransitionDuration(seconds);
    return *this;
}

void Panel::Open(const Values& args) {
    OnRegistEvent();
    OnOpen(args);
}

void Panel::Hide(TransitionType transitionType, UICloseMode mode) {
    WhileHiding([&] {
        OnUnRegistEvent();
        OnHideStart(transitionType, mode);
    });
}

// Hidings can nest, as when a hide without a transition completes inside its own start. At depth 2
// the inner call ends at 1 and returns; the outer one reaches 0 and runs what waited.
void Panel::WhileHiding(const Action<>& step) {
    const auto self = shared_from_this();
    {
        ++hidingDepth_;
        const OnScopeExit ended([this] { --hidingDepth_; });
        step();
    }
    if (hidingDepth_ > 0) return;
    for (const auto& waiting : std::exchange(afterHiding_, {})) waiting();
}

void Panel::WhenNotHiding(const Action<>& step) {
    if (hidingDepth_ > 0) return afterHiding_.push_back(step);
    step();
}

void Panel::Back(UICloseMode mode) {
    UIManager::Instance()->CloseUI(PanelInfo.name, mode);
}

void Panel::Destroy() {
    // Set before anything else, so that a Destroy called from an OnDestroy listener returns at
    // once.
    if (std::exchange(isDestroyed_, true)) return;
    const auto self = shared_from_this();
    if (const auto manager = UIManager::Instance()) manager->Forget(*this);
    // Whatever a part's own step does or fails to do, the view's object goes.
    Log::Guarded("Destroying the panel " + PanelInfo.name, OnDestroy);
    // Named with its class, so that the base step runs even where the game's view overrides
    // OnDestroy. The view's own flag makes a second call do nothing.
    if (view_) view_->PanelView::OnDestroy();
    model_.reset();
    ctrl_.reset();
    view_.reset();
}

void Panel::RegistRequest(NameKey name, const EventKit::AnyListener& callBack) {
    if (!FindCallbacks(name.view())) callbacks_[name.ToString()].Add(callBack);
}

IPanel& Panel::RegistResponse(NameKey name, const EventKit::AnyListener& callBack) {
    auto& callbacks = callbacks_[name.ToString()];
    if (!callbacks.Accepts(callBack)) ThrowMismatch(name.view());
    callbacks.Add(callBack);
    return *this;
}

void Panel::SendMessage(NameKey msgType, NameKey msgName, Values msgContent) {
    MessageCenter::SendMessage(msgType, {msgName.ToString(), std::move(msgContent)});
}

void Panel::ReceiveMessage(NameKey messagType, const MessageCenter::DelMsg& handler) {
    MessageCenter::AddMsgListener(messagType, handler);
}

void Panel::UnReceiveMessage(NameKey messagType, const MessageCenter::DelMsg& handler) {
    MessageCenter::RemoveMsgListener(messagType, handler);
}

const EventKit::TypedListeners* Panel::FindCallbacks(std::string_view name) const {
    const auto* callbacks = callbacks_.Find(name);
    // An entry that has no signature yet counts as nobody answering, so RegistRequest may still
    // fill it.
    return callbacks && callbacks->signature() ? callbacks : nullptr;
}

Task<> Panel::InitMVC() {
    const auto self = shared_from_this();
    model_ = MVCFactory::CreateModle(*this);
    ctrl_ = MVCFactory::CreateCtrl(*this);
    // A Destroy during this wait finds no view to end, so the check below does that once the view
    // has arrived.
    view_ = co_await MVCFactory::CreateView(self);
    // Closed while its template was loading.
    if (isDestroyed_) std::exchange(view_, nullptr)->PanelView::OnDestroy();
}

}  // namespace Orvane::UIKit
