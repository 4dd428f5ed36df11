#pragma once

#include <memory>
#include <string>
#include <vector>

#include "orvane/core/managers/scene_singleton.h"
#include "orvane/engine/canvas/canvas.h"
#include "orvane/engine/canvas/canvas_scaler.h"
#include "orvane/engine/canvas/raycast.h"
#include "orvane/ui/guide/ui_guide.h"
#include "orvane/ui/overlays/loading.h"
#include "orvane/ui/overlays/masks.h"
#include "orvane/ui/overlays/notices.h"
#include "orvane/ui/overlays/tips.h"
#include "orvane/ui/panels/panel.h"
#include "orvane/ui/popups/pop_panel.h"
#include "orvane/ui/render/stack_cameras.h"

namespace Orvane::UIKit {

/// Owns the UI canvas with its layers and overlays, which come from "UIManager.prefab", and opens
/// and closes panels by name. Main thread only.
class UIManager : public Core::SceneSingleton<UIManager> {
public:
    /// Before a panel is shown, and after it is shown and recorded.
    Event<IPanel&, Values> OnPanelOpenStartCallBack;
    Event<IPanel&, Values> OnPanelOpenEndCallBack;
    /// While a panel's transition runs; the views set it.
    bool isTranslating = false;
    /// The panel whose opening leaves the pop-up queue as it is.
    std::string topMenuUIName;
    /// For the game; the framework reads neither.
    float targetAspect = 0.5625f;
    bool isPad = false;

    using SceneSingleton::Init;
    /// Before the first panel opens.
    Core::AsyncProcess Init(Core::AsyncProcess process) override;

    /// A panel that is new is made first, which takes some frames; further calls wait with this
    /// one. When that fails the reason is logged, nobody is called back, and the next call tries
    /// again.
    void OpenUI(NameKey uiName, Action<IPanel&> callback = {}, Values args = {});
    /// With these settings in place of the template's. It is not announced, not recorded for going
    /// back, and leaves the pop-up queue as it is.
    void OpenUI(NameKey uiName, PanelLevel panelLevel, ShowMode showMode,
                TransitionType openTransitionType = TransitionType::None,
                float transitionDuration = 1, UILucenyType uiLucenyType = UILucenyType::Lucency);

    /// For a ReverseChange panel it is the top of their stack that is closed, whichever that is.
    void CloseUI(NameKey uiName, UICloseMode mode = UICloseMode::Hide);
    /// The two settings stay with the panel.
    void CloseUI(NameKey uiName, UICloseMode mode, TransitionType closeTransitionType,
                 float transitionDuration);
    void Back(NameKey name, UICloseMode mode = UICloseMode::Hide) { CloseUI(name, mode); }

    /// Destroys the panel on top of the history, and then opens the one before it, unless that is
    /// closed during the closing transition. False during a transition, and when there is none
    /// before it.
    bool BackUI();
    /// Cuts the history back to `page`, or else to its first entry, without closing anything.
    void BackToPanel(NameKey page, std::string subPage = {});
    /// In the history.
    int GetPanelsCount() const { return static_cast<int>(history_.size()); }

    /// Null unless the panel has been made and is a T.
    template <class T = IPanel>
    std::shared_ptr<T> GetUI(NameKey uiName) const {
        return std::dynamic_pointer_cast<T>(Find(uiName.view()));
    }
    template <class T>
    T* GetLoading() const {
        return _mUILoading->GetLoading<T>();
    }

    /// Raises an error when the template is missing or carries no PopPanel.
    Handle<PopPanel> Pop(PopPanelInfo info, PopType popType = PopType::Queue);
    /// Opens them one after another, each when the one before has closed.
    void PopQueue(const std::vector<PopPanelInfo>& popQueue);

    // As those of the BlurUIManager. While a blur is on, the UI camera draws the canvas.
    void OpenBlurEffectAfterPopPanel(PopPanel& popPanel);
    void TryCloseBlurEffectOnClosePopPanel(const PopPanel* closing = nullptr);
    void OpenBlurEffectAfterGuidePanel(Component& guidePanel);
    void CloseBlurEffectOnCloseGuidePanel();

    /// Of the UI canvas and of the overlays' one alike.
    void SetResolution(int width, int height);
    void SetMatchOnWidthOrHeight(float heightPercent);
    void SetCanvasRenderMode(CanvasMode renderMode) { _mCanvas->mode = renderMode; }
    void EnableUIClickEvent(bool value) { _mEventSystem->SetActive(value); }

    // Shorthand for the overlays.
    void ShowMsg(std::string msg, float duration = 2, NotifyType type = {},
                 NotifySubType subType = {}) {
        _mUISystemNotify->ShowMsg(std::move(msg), duration, type, subType);
    }
    void ShowMsgById(const std::string& id, float duration = 2, NotifyType type = {},
                     NotifySubType subType = {}) {
        _mUISystemNotify->ShowMsgById(id, duration, type, subType);
    }
    void HideAllMsg(NotifyType type = {}) { _mUISystemNotify->HideAllMsg(type); }
    void ShowUITips(NameKey styleName, const Values& args = {}) {
        _mUITips->ShowUITips(styleName, args);
    }
    void HideUITips() { _mUITips->HideUITips(); }
    void ShowTimeLineBtn(Transform& parent, const Action<>& callBack) {
        _mUITimeLine->Show(parent, callBack);
    }
    void ResetTimeLineBtn() { _mUITimeLine->Reset(); }
    void OpenTopMask() { _mTopMask->ShowMask(0); }
    void CloseTopMask() { _mTopMask->HideMask(); }
    void OpenUIBlackMask(float duration, float endAlpha = 1, const Action<>& callBack = {}) {
        _mUIBlackMask->OpenUIBlackMask(duration, endAlpha, callBack);
    }
    void CloseUIBlackMask(UIBlackMaskCloseMode closeMode, float duration, float delay = 0,
                          bool through = false, const Action<>& callBack = {}) {
        _mUIBlackMask->CloseUIBlackMask(closeMode, duration, delay, through, callBack);
    }

    /// Not set for a value that is no level.
    Handle<Transform> LayerOf(PanelLevel level) const;
    Handle<Transform> MBgLayer() const { return _mBgLayer; }
    Handle<Transform> MPreLoadLayer() const { return _mPreLoadLayer; }
    Handle<Transform> MAnimationUnderNormalLayer() const { return _mAnimationUnderNormalLayer; }
    Handle<Transform> MNormalLayer() const { return _mNormalLayer; }
    Handle<Transform> MAnimationOnNormalLayer() const { return _mAnimationOnNormalLayer; }
    Handle<Transform> MPopUILayer() const { return _mPopUILayer; }
    Handle<Transform> MConstLayer() const { return _mConstLayer; }
    Handle<Transform> MToastLayer() const { return _mToastLayer; }
    Handle<Transform> MForwardLayer() const { return _mForwardLayer; }
    Handle<Transform> MGuideLayer() const { return _mGuideLayer; }
    Handle<Transform> MUIEffectTrans() const { return _mUIEffectTrans; }
    Handle<UIKit::UIMask> UIMask() const { return _mUIMask; }
    Handle<UILoading> MUILoading() const { return _mUILoading; }
    Handle<UIBlackMask> MUIBlackMask() const { return _mUIBlackMask; }
    Handle<UIGuide> MUIGuide() const { return _mUIGuide; }
    Handle<TopMask> MTopMask() const { return _mTopMask; }
    Handle<UISystemNotify> MUISystemNotify() const { return _mUISystemNotify; }
    Handle<UITips> MUITips() const { return _mUITips; }
    Handle<UITimeLine> MUITimeLine() const { return _mUITimeLine; }
    Handle<RenderKit::UIStackCamera> UICamera() const { return _mUICamera; }
    Handle<Canvas> MCanvas() const { return _mCanvas; }
    Handle<CanvasScaler> MCanvasScaler() const { return _mCanvasScaler; }
    Handle<CanvasRaycaster> MGraphicRaycaster() const { return _mGraphicRaycaster; }
    Handle<SceneObject> MEventSystem() const { return _mEventSystem; }

protected:
    void OnCreated() override;

private:
    friend class Panel;

    using PanelPtr = std::shared_ptr<Panel>;

    struct Pooled {
        PanelPtr panel;
        /// Done when the panel is ready, or has failed and left the pool.
        Task<> making;
    };

    /// Both canvases are laid out alike.
    void ForEachScaler(const Action<CanvasScaler&>& change) const;
    PanelPtr Find(std::string_view uiName) const;
    void WhenReady(const std::string& uiName, Action<PanelPtr> use);
    Task<> Make(PanelPtr panel);
    /// Takes it out of the pool, the shown set and the stack.
    void Forget(const Panel& panel);

    /// False when a listener or a part has closed the panel again on the way.
    bool DoOpenUI(const PanelPtr& panel, const Values& args);
    bool IsOpen(const PanelPtr& panel) const;
    void Show(const PanelPtr& panel, const Values& args);
    /// Each panel under the top of the stack is frozen once.
    void FreezeTop();
    void ReShow(PanelPtr panel);
    bool IsAnyHideOtherShown() const;
    void Hide(PanelPtr panel, TransitionType transitionType, UICloseMode mode);
    /// Runs a step that shows the panel, within which a part may hide it again.
    void Reveal(const PanelPtr& panel, const Action<>& step);
    /// The shown panels, and then the stack from its top.
    std::vector<PanelPtr> OpenPanels() const;
    /// The one that was closed, if any.
    PanelPtr CloseByShowMode(const PanelPtr& panel, UICloseMode mode);

    void OpenPreUI();
    void LogPanelStack(std::string_view tag) const;

    PopPanel& CreatePopUI(PopPanelInfo info);

    OrderedMap<std::string, Pooled> pool_;
    /// The Normal and HideOther panels that are open, also those that a later one hides.
    std::vector<PanelPtr> shown_;
    /// The ReverseChange panels, and the names for going back; both with their top last.
    std::vector<PanelPtr> stack_;
    std::vector<std::string> history_;
    /// Counts the HideOther panels shown, to tell whether one came in the meantime.
    unsigned otherHidings_ = 0;
    /// The panel that going back opens again once the closing transition ends, unless a close of
    /// it comes first.
    std::string reopenAfterBack_;

    // The parts, under their names in the template.
    Handle<Transform> _mBgLayer;
    Handle<Transform> _mPreLoadLayer;
    Handle<Transform> _mAnimationUnderNormalLayer;
    Handle<Transform> _mNormalLayer;
    Handle<Transform> _mAnimationOnNormalLayer;
    Handle<Transform> _mPopUILayer;
    Handle<Transform> _mConstLayer;
    Handle<Transform> _mToastLayer;
    Handle<Transform> _mForwardLayer;
    Handle<Transform> _mGuideLayer;
    Handle<Transform> _mUIEffectTrans;
    Handle<UIKit::UIMask> _mUIMask;
    Handle<UILoading> _mUILoading;
    Handle<UIBlackMask> _mUIBlackMask;
    Handle<UIGuide> _mUIGuide;
    Handle<TopMask> _mTopMask;
    Handle<UISystemNotify> _mUISystemNotify;
    Handle<UITips> _mUITips;
    Handle<UITimeLine> _mUITimeLine;
    Handle<RenderKit::UIStackCamera> _mUICamera;
    Handle<Canvas> _mCanvas;
    Handle<CanvasScaler> _mCanvasScaler;
    Handle<CanvasRaycaster> _mGraphicRaycaster;
    Handle<SceneObject> _mEventSystem;
    /// Over the blurred pop-ups' canvas, so that the masks, the loading screens, the notices and
    /// the tips cover every pop-up. Only the guide's own canvases lie higher.
    Handle<Canvas> overlayCanvas_;
    Handle<RectTransform> leftMask_;
    Handle<RectTransform> rightMask_;

    ORVANE_DESCRIBE(UIManager, (Component),
                    (_mBgLayer, _mPreLoadLayer, _mAnimationUnderNormalLayer, _mNormalLayer,
                     _mAnimationOnNormalLayer, _mPopUILayer, _mConstLayer, _mToastLayer,
                     _mForwardLayer, _mGuideLayer, _mUIEffectTrans, _mUIMask, _mUILoading,
                     _mUIBlackMask, _mUIGuide, _mTopMask, _mUISystemNotify, _mUITips, _mUITimeLine,
                     _mCanvas, _mCanvasScaler, _mGraphicRaycaster, _mEventSystem, topMenuUIName,
                     leftMask_, rightMask_, targetAspect, isPad, _mUICamera, overlayCanvas_));
};

}  // namespace Orvane::UIKit
