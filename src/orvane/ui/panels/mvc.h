#pragma once

#include <memory>
#include <string>

#include "orvane/ui/panels/panel.h"

namespace Orvane::UIKit {

class IPanelLifeCycle {
public:
    virtual ~IPanelLifeCycle() = default;

    virtual void OnInit(PanelInfo& info) = 0;
    virtual void OnOpen(const Values& args) = 0;
    virtual void OnRegistEvent() = 0;
    virtual void OnShowStart(TransitionType transitionType) = 0;
    virtual void OnShowComplete() = 0;
    virtual void OnHideStart(TransitionType transitionType, UICloseMode mode) = 0;
    virtual void OnHideComplete(UICloseMode mode) = 0;
    virtual void OnUnRegistEvent() = 0;
    virtual void OnDestroy() = 0;
};

class IBindPanel {
public:
    virtual ~IBindPanel() = default;

    virtual Handle<IPanel> BindPanel() const = 0;
};

/// Base of a panel's model, controller and view, which the panel owns. An override of a step calls
/// the base's, where the wiring and the transitions are.
class MVC : public Tracked,
            public IPanelLifeCycle,
            public virtual IBindPanel,
            public std::enable_shared_from_this<MVC> {
public:
    /// Commands and results of all panels share these keys on the bus, and are told apart by their
    /// id.
    static constexpr std::string_view MVCEventType = "MVCEventType";
    static constexpr std::string_view MVCEventResult = "MVCEventResult";
    static constexpr std::string_view MVCEventID = "MVCEventID";

    /// Makes the part hear the panel's steps, after the parts that were bound before it.
    void InitLifeCycle(IPanel& panel);

    Handle<IPanel> BindPanel() const override { return panel_; }
    std::shared_ptr<PanelModel> Model() const { return panel_->Model(); }
    std::shared_ptr<PanelCtrl> Ctrl() const { return panel_->Ctrl(); }
    std::shared_ptr<PanelView> View() const { return panel_->View(); }

    void OnInit(PanelInfo& info) override {}
    void OnOpen(const Values& args) override {}
    virtual void OnOpenSubPage(const std::string& args) {}
    void OnShowStart(TransitionType transitionType) override {}
    void OnHideStart(TransitionType transitionType, UICloseMode mode) override {}
    virtual void OnReShow() {}
    virtual void OnFreeze() {}
    void OnDestroy() override {}
    void OnRegistEvent() override {}
    void OnUnRegistEvent() override {}
    void OnShowComplete() override {}
    void OnHideComplete(UICloseMode mode) override {}

protected:
    MVC() = default;

    /// Hears that channel of the bus until the panel is destroyed.
    void ListenTo(std::string_view channel, const Action<std::string, Values>& listener);

private:
    Handle<IPanel> panel_;
};

struct PropertyChange {
    std::string propertyName;
};

using PropertyChangedEventHandler = Action<PanelModel&, PropertyChange>;

class INotifyPropertyChanged {
public:
    virtual ~INotifyPropertyChanged() = default;

    Event<PanelModel&, PropertyChange> PropertyChanged;
};

class IPanelModel {
public:
    virtual ~IPanelModel() = default;

    virtual void RegistePropertyChanged(const PropertyChangedEventHandler& handler) = 0;
};

/// A panel's data. It hears the results of every controller.
class PanelModel : public MVC, public IPanelModel, public INotifyPropertyChanged {
public:
    void OnInit(PanelInfo& info) override {
        ListenTo(MVCEventResult, {this, &PanelModel::OnGetResult});
    }
    void RegistePropertyChanged(const PropertyChangedEventHandler& handler) override {
        PropertyChanged.Add(handler);
    }

protected:
    virtual void OnGetResult(const std::string& commandID, const Values& args) {}
    /// Tells the panel's view.
    virtual void OnPropertyChanged(const std::string& propertyName) {
        PropertyChanged(*this, {propertyName});
    }
};

class IPanelCtrl {};

/// A panel's logic. It hears the commands of every view.
class PanelCtrl : public MVC, public IPanelCtrl {
public:
    void OnInit(PanelInfo& info) override {
        ListenTo(MVCEventType, {this, &PanelCtrl::OnGetCommand});
    }

protected:
    virtual void OnGetCommand(const std::string& commandID, const Values& args) {}
    void SendCommandResult(const std::string& commandID, const Values& results = {});
};

}  // namespace Orvane::UIKit
