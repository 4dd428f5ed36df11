#pragma once

#include <memory>
#include <string>
#include <vector>

#include "orvane/core/events/signature.h"
#include "orvane/engine/routines/task.h"
#include "orvane/ui/panels/message_center.h"
#include "orvane/ui/panels/panel_info.h"

namespace Orvane::UIKit {

class PanelCtrl;
class PanelModel;
class PanelView;

/// One screen of the game, as the manager and its own three parts see it. Main thread only.
class IPanel : public Tracked, public std::enable_shared_from_this<IPanel> {
public:
    UIKit::PanelInfo PanelInfo;

    // The steps of its life. Each reaches the model, the controller and the view, in that order.
    Event<UIKit::PanelInfo&> OnInit;
    Event<> OnRegistEvent;
    Event<Values> OnOpen;
    Event<std::string> OnOpenSubPage;
    Event<TransitionType> OnShowStart;
    Event<> OnFreeze;
    Event<> OnReShow;
    Event<> OnUnRegistEvent;
    Event<TransitionType, UICloseMode> OnHideStart;
    Event<> OnDestroy;
    /// The framework tells only the view of these two, directly, and never raises them.
    Event<> OnShowComplete;
    Event<UICloseMode> OnHideComplete;

    /// Null once the panel is destroyed; the view also until its template has loaded.
    virtual std::shared_ptr<PanelModel> Model() const = 0;
    virtual std::shared_ptr<PanelCtrl> Ctrl() const = 0;
    virtual std::shared_ptr<PanelView> View() const = 0;

    virtual IPanel& SetPanelLevel(PanelLevel level) = 0;
    virtual IPanel& SetShowMode(ShowMode showMode) = 0;
    virtual IPanel& SetOpenTransitionType(TransitionType type) = 0;
    virtual IPanel& SetCloseTransitionType(TransitionType type) = 0;
    virtual IPanel& SetUILucenyType(UILucenyType type) = 0;
    virtual IPanel& SetTransitionDuration(float seconds) = 0;

    virtual void Open(const Values& args) = 0;
    virtual void OpenSubPage(const std::string& subPage) = 0;
    virtual void Show(TransitionType transitionType) = 0;
    virtual void ReShow() = 0;
    virtual void Freeze() = 0;
    virtual void Hide(TransitionType transitionType, UICloseMode mode) = 0;
    /// Asks the manager to close this panel.
    virtual void Back(UICloseMode mode = UICloseMode::Hide) = 0;
    virtual void Destroy() = 0;

    // Named calls between the parts. Requests and responses share their names, and arguments that
    // do not fit a name's callbacks raise a CastError.

    /// A request has one callback: the first that was registered.
    virtual void RegistRequest(NameKey name, const EventKit::AnyListener& callBack) = 0;
    /// Removes the name, whatever it holds.
    virtual void UnRegistRequest(NameKey name, const EventKit::AnyListener& callBack) = 0;
    virtual IPanel& RegistResponse(NameKey name, const EventKit::AnyListener& callBack) = 0;
    virtual void UnRegistAllEvent() = 0;
    void SendRequest(NameKey name, const auto&... args) const {
        const auto* callbacks = FindCallbacks(name.view());
        if (callbacks && !callbacks->Send(args...)) ThrowMismatch(name.view());
    }
    void SendResponse(NameKey name, const auto&... args) const { SendRequest(name, args...); }

    // Shorthand for the MessageCenter.
    virtual void SendMessage(NameKey msgType, NameKey msgName, Values msgContent = {}) = 0;
    virtual void ReceiveMessage(NameKey messagType, const MessageCenter::DelMsg& handler) = 0;
    virtual void UnReceiveMessage(NameKey messagType, const MessageCenter::DelMsg& handler) = 0;

protected:
    /// Null when nobody answers to the name.
    virtual const EventKit::TypedListeners* FindCallbacks(std::string_view name) const = 0;
    [[noreturn]] void ThrowMismatch(std::string_view name) const;
};

/// The game derives one class per panel from this, named as MVCFactory expects.
class Panel : public IPanel {
public:
    Panel() = default;
    explicit Panel(std::string name) { PanelInfo.name = std::move(name); }

    /// For the game; the framework never raises it.
    Event<TransitionType> OnClose;

    std::shared_ptr<PanelModel> Model() const override { return model_; }
    std::shared_ptr<PanelCtrl> Ctrl() const override { return ctrl_; }
    std::shared_ptr<PanelView> View() const override { return view_; }
    bool isDestroyed() const { return isDestroyed_; }

    IPanel& SetPanelLevel(PanelLevel level) override;
    IPanel& SetShowMode(ShowMode showMode) override;
    IPanel& SetOpenTransitionType(TransitionType type) override;
    IPanel& SetCloseTransitionType(TransitionType type) override;
    IPanel& SetUILucenyType(UILucenyType type) override;
    IPanel& SetTransitionDuration(float seconds) override;

    void Open(const Values& args) override;
    void OpenSubPage(const std::string& subPage) override { OnOpenSubPage(subPage); }
    void Show(TransitionType transitionType) override { OnShowStart(transitionType); }
    void ReShow() override { OnReShow(); }
    void Freeze() override { OnFreeze(); }
    void Hide(TransitionType transitionType, UICloseMode mode) override;
    void Back(UICloseMode mode = UICloseMode::Hide) override;
    /// Once. The panel also leaves the manager, however it came to this.
    void Destroy() override;
    void RegistEvent() { OnRegistEvent(); }
    void UnRegistEvent() { OnUnRegistEvent(); }

    void RegistRequest(NameKey name, const EventKit::AnyListener& callBack) override;
    void UnRegistRequest(NameKey name, const EventKit::AnyListener&) override {
        callbacks_.erase(name.view());
    }
    IPanel& RegistResponse(NameKey name, const EventKit::AnyListener& callBack) override;
    void UnRegistAllEvent() override { callbacks_.clear(); }

    void SendMessage(NameKey msgType, NameKey msgName, Values msgContent = {}) override;
    void ReceiveMessage(NameKey messagType, const MessageCenter::DelMsg& handler) override;
    void UnReceiveMessage(NameKey messagType, const MessageCenter::DelMsg& handler) override;

protected:
    const EventKit::TypedListeners* FindCallbacks(std::string_view name) const override;

private:
    friend class UIManager;
    friend class PanelView;

    /// Makes the three parts; done when the view is ready.
    Task<> InitMVC();
    void Init() { OnInit(PanelInfo); }

    /// Runs a step of its hiding. An open that a part asks for meanwhile waits for the hiding's
    /// end, so that the panel is shown after all, as the later call wants.
    void WhileHiding(const Action<>& step);
    /// Now, unless it is in the middle of hiding.
    void WhenNotHiding(const Action<>& step);

    OrderedMap<std::string, EventKit::TypedListeners> callbacks_;
    std::shared_ptr<PanelModel> model_;
    std::shared_ptr<PanelCtrl> ctrl_;
    std::shared_ptr<PanelView> view_;
    std::vector<Action<>> afterHiding_;
    int hidingDepth_ = 0;
    /// The opens that wait for its making or its hiding to end. A close asked for meanwhile
    /// cancels them, since it is the later call.
    int waitingOpens_ = 0;
    unsigned openCancels_ = 0;
    /// Since it was last shown; the manager freezes a panel once.
    bool isFrozen_ = false;
    /// While the manager shows it, and whether a part or a listener has closed it meanwhile, in
    /// which case the view stays hidden.
    bool isShowing_ = false;
    bool isHidden_ = false;
    bool isDestroyed_ = false;
};

}  // namespace Orvane::UIKit
