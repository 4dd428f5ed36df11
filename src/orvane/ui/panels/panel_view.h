#pragma once

#include <memory>
#include <vector>

#include "orvane/engine/canvas/canvas_group.h"
#include "orvane/services/pools/recyclable_component.h"
#include "orvane/ui/panels/mvc.h"
#include "orvane/ui/transitions/transition.h"

namespace Orvane::UIKit {

/// On the root of a panel's template. The game derives from it to hand parts to its view.
class PanelViewComponent : public AssetsKit::RecyclableComponent<PanelViewComponent> {
public:
    void OnCreate() override {}

protected:
    void OnRecycle() override {}
    void OnDispose() override {}
};

/// A component inside a panel's template that wants to know of its view.
class ISubPanelView {
public:
    virtual ~ISubPanelView() = default;

    virtual void SetParentView(PanelView& view) = 0;
    virtual void OnParentPanelOpen() = 0;
    virtual void OnParentPanelClose() = 0;
};

class IPanelView : public virtual IBindPanel {
public:
    virtual Handle<PanelViewComponent> viewComponent() const = 0;
    /// The last one that was played, or null.
    virtual ITransition* Transition() const = 0;
    /// Added to the view's object when that has none.
    virtual Orvane::CanvasGroup& CanvasGroup() = 0;
    virtual Orvane::Transform& Transform() const = 0;
    virtual Orvane::RectTransform* RectTransform() const = 0;

    /// Of code transitions.
    virtual void OnTransitionStart(ShowOrHide flag) = 0;
    virtual void OnTransitionUpdate(ShowOrHide flag) = 0;
    virtual void OnTransitionComplete(ShowOrHide flag) = 0;

    template <class T>
    T* GetViewComponent() const {
        return dynamic_cast<T*>(viewComponent().get());
    }
};

/// A panel's object in the scene, made from the template "<panel name>.prefab", with its placement
/// and its transitions.
class PanelView : public MVC, public IPanelView {
public:
    /// False shows the view without its transition; it still hides with one.
    bool TranslationCondition = true;

    /// For the factory. Fails for a template that is missing or lacks its PanelParams.
    Task<> Init(std::shared_ptr<IPanel> panel);
    /// Stretches the view over the layer of its level.
    void InitView(const PanelInfo& panelInfo);

    Handle<PanelViewComponent> viewComponent() const override { return viewComponent_; }
    SceneObject& gameObject() const { return viewComponent_->sceneObject(); }
    const std::string& assetName() const { return assetName_; }
    bool IsActive() const { return gameObject().isActive(); }
    ITransition* Transition() const override { return transition_.get(); }
    Orvane::CanvasGroup& CanvasGroup() override;
    Orvane::Transform& Transform() const override { return gameObject().transform(); }
    Orvane::RectTransform* RectTransform() const override { return Transform().asRect(); }

    void OnInit(PanelInfo& info) override;
    void OnShowStart(TransitionType transitionType) override;
    void OnHideStart(TransitionType transitionType, UICloseMode mode) override;
    void OnHideComplete(UICloseMode mode) override;
    void OnReShow() override;
    void OnDestroy() override;

    void OnTransitionStart(ShowOrHide flag) override {}
    void OnTransitionUpdate(ShowOrHide flag) override {}
    void OnTransitionComplete(ShowOrHide flag) override {}

protected:
    virtual void OnModlePropertyChanged(PanelModel& model, const PropertyChange& change) {}

    void SendCommand(const std::string& commandID, const Values& args = {});
    void Back(UICloseMode mode = UICloseMode::Hide) { BindPanel()->Back(mode); }

private:
    /// Plays the code transition of that type, or else the template's own, under the input mask.
    /// `whenComplete` runs at its end, or now when there is none.
    void Play(TransitionType type, ShowOrHide flag, Action<> whenComplete);
    /// Stops the running transition; a hiding that it had begun is given up.
    void Interrupt();
    /// By a part or a listener, before the view's own turn to show it came.
    bool IsClosed() const;

    std::string assetName_;
    Handle<PanelViewComponent> viewComponent_;
    std::vector<Handle<ISubPanelView>> subPanelViews_;
    std::shared_ptr<ITransition> codeTransition_;
    Handle<ITransition> transition_;
    bool isHiding_ = false;
    /// Of the hiding under way.
    UICloseMode hidingMode_ = UICloseMode::Hide;
    bool isQueuedForDestruction_ = false;
};

namespace SubPanelLog {
void Write(bool isOpen);
}

template <std::derived_from<PanelView> T>
class SubPanelView : public Component, public ISubPanelView {
public:
    /// Not set when the view is no T.
    Handle<T> parentPanelView;

    void SetParentView(PanelView& view) override { parentPanelView = dynamic_cast<T*>(&view); }
    void OnParentPanelOpen() override { SubPanelLog::Write(true); }
    void OnParentPanelClose() override { SubPanelLog::Write(false); }
};

}  // namespace Orvane::UIKit
