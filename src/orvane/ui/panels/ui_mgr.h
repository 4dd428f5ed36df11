// Shorthand for the UIManager, which each of these makes on first use.
#pragma once

#include "orvane/ui/panels/panel_view.h"
#include "orvane/ui/panels/ui_manager.h"
#include "orvane/ui/sprites/sprite_atlas_manager.h"

namespace Orvane::UIKit {

namespace UIMgr {

// Has to run before the first panel opens; the process that comes back is the one the manager's
// own Init returns.
inline Core::AsyncProcess Init(Core::AsyncProcess process) {
    return UIManager::Instance()->Init(process);
}
// The length of the history of names, not the number of visible panels. One opened with explicit
// settings is not recorded, so it adds nothing here.
inline int GetPanelsCount() {
    return UIManager::Instance()->GetPanelsCount();
}

using OpenListener = Action<IPanel&, Values>;
// A panel opened with explicit settings is not announced, so neither this listener nor the one for
// the end of opening hears of it.
inline void AddOnPanelOpenStartListener(const OpenListener& callBack) {
    UIManager::Instance()->OnPanelOpenStartCallBack.Add(callBack);
}
inline void RemoveOnPanelOpenStartListener(const OpenListener& callBack) {
    UIManager::Instance()->OnPanelOpenStartCallBack.Remove(callBack);
}
// By the time this runs the panel is shown and recorded, unlike at the start event, where it is
// not yet visible.
inline void AddOnPanelOpenEndListener(const OpenListener& callBack) {
    UIManager::Instance()->OnPanelOpenEndCallBack.Add(callBack);
}
inline void RemoveOnPanelOpenEndListener(const OpenListener& callBack) {
    UIManager::Instance()->OnPanelOpenEndCallBack.Remove(callBack);
}

/// For the back key: closes the top pop-up when that allows it, and otherwise goes back a panel.
inline bool TryBackUI() {
    // The order and the short circuit make one key press do one thing: once a pop-up takes the
    // key, BackUI is not called. A top pop-up with isBack off stays open while the panels go back.
    // False means that neither had anything to do, or that a panel transition is running.
    return PopPanel::TryBackPop() || UIManager::Instance()->BackUI();
}

// Cuts the history only, so panels that are open stay open. When the page is not in the history,
// its first entry is what remains.
inline void BackToPanel(NameKey page, std::string subPage = {}, bool isShowBlackMask = false) {
    // The mask is told to close before the history is cut, with a duration of 0.5, no delay and no
    // callback.
    if (isShowBlackMask)
        UIManager::Instance()->CloseUIBlackMask(UIBlackMaskCloseMode::Always, 0.5f);
    UIManager::Instance()->BackToPanel(page, std::move(subPage));
}

// For a ReverseChange panel the top of their stack closes, so the name given may differ from the
// panel that goes.
inline void CloseUI(NameKey panelName, UICloseMode mode = UICloseMode::Hide) {
    UIManager::Instance()->CloseUI(panelName, mode);
}

/// Does nothing: a panel loads when it is first opened.
inline void PreLoadUI(NameKey) {}

// The result is a plain pointer, which does not keep the loading screen alive.
template <class T>
T* GetLoading() {
    return UIManager::Instance()->GetLoading<T>();
}

// Null covers two cases, a panel not made yet and one of another type. The shared pointer keeps
// the panel object alive even after the manager has dropped it from its pool.
template <class T>
std::shared_ptr<T> GetUI(NameKey panelName) {
    return UIManager::Instance()->GetUI<T>(panelName);
}

/// Null when the panel has not been made, or its view is no TView.
template <class TPanel, class TView>
std::shared_ptr<TView> GetUIView(NameKey panelName) {
    // A panel that exists but is no TPanel also ends up null here, before its view is looked at.
    const auto panel = GetUI<TPanel>(panelName);
    return panel ? std::dynamic_pointer_cast<TView>(panel->View()) : nullptr;
}

// Raises an error when the template is missing or carries no PopPanel, so callers need not expect
// an unset handle for those cases.
inline Handle<PopPanel> Pop(PopPanelInfo info, PopType popType = PopType::Queue) {
    return UIManager::Instance()->Pop(std::move(info), popType);
}
// The list's order is the opening order; each entry waits until the one before has closed.
inline void PopQueue(const std::vector<PopPanelInfo>& popQueue) {
    UIManager::Instance()->PopQueue(popQueue);
}

// The default arguments here and below repeat those of the manager's methods. Change both
// together, or the same call means different things through the two.
inline void ShowMsg(std::string msg, float duration = 2, NotifyType type = {},
                    NotifySubType subType = {}) {
    UIManager::Instance()->ShowMsg(std::move(msg), duration, type, subType);
}
inline void ShowMsgById(const std::string& id, float duration = 2, NotifyType type = {},
                        NotifySubType subType = {}) {
    UIManager::Instance()->ShowMsgById(id, duration, type, subType);
}
inline void HideAllMsg(NotifyType type = {}) {
    UIManager::Instance()->HideAllMsg(type);
}
inline void ShowUITips(NameKey styleName, const Values& args = {}) {
    UIManager::Instance()->ShowUITips(styleName, args);
}
inline void HideUITips() {
    UIManager::Instance()->HideUITips();
}

// Reaches the scaler of the UI canvas and that of the overlays, which keeps the two laid out
// alike.
inline void SetResolution(int width, int height) {
    UIManager::Instance()->SetResolution(width, height);
}
inline void SetMatchOnWidthOrHeight(float heightPercent) {
    UIManager::Instance()->SetMatchOnWidthOrHeight(heightPercent);
}
// Both halves go through the functions above, so each of them reaches both canvases as well.
inline void SetResolution(int width, int height, float heightPercent) {
    SetResolution(width, height);
    SetMatchOnWidthOrHeight(heightPercent);
}

inline void OpenUIBlackMask(float duration, float endAlpha = 1, const Action<>& callBack = {}) {
    UIManager::Instance()->OpenUIBlackMask(duration, endAlpha, callBack);
}
inline void CloseUIBlackMask(UIBlackMaskCloseMode closeMode, float duration, float delay = 0,
                             bool through = false, const Action<>& callBack = {}) {
    UIManager::Instance()->CloseUIBlackMask(closeMode, duration, delay, through, callBack);
}

using SpriteManager::GetSprite;

// Switches the event system's whole object. No count is kept, so a single call with true undoes
// several earlier ones with false.
inline void EnableUIClickEvent(bool v) {
    UIManager::Instance()->EnableUIClickEvent(v);
}
// Reads the camera out of the manager's stack camera, which therefore has to be set.
inline Handle<Orvane::Camera> Camera() {
    return UIManager::Instance()->UICamera()->mCamera;
}
inline Handle<Canvas> MCanvas() {
    return UIManager::Instance()->MCanvas();
}

}  // namespace UIMgr

/// The manager's layers and parts.
namespace UIRoot {

inline Handle<Transform> MBgTrans() {
    return UIManager::Instance()->MBgLayer();
}
inline Handle<Transform> MPreLoadTrans() {
    return UIManager::Instance()->MPreLoadLayer();
}
inline Handle<Transform> MAnimationUnderNormalTrans() {
    return UIManager::Instance()->MAnimationUnderNormalLayer();
}
inline Handle<Transform> MNormalTrans() {
    return UIManager::Instance()->MNormalLayer();
}
inline Handle<Transform> MAnimationOnNormalTrans() {
    return UIManager::Instance()->MAnimationOnNormalLayer();
}
inline Handle<Transform> MPopUITrans() {
    return UIManager::Instance()->MPopUILayer();
}
inline Handle<Transform> MConstTrans() {
    return UIManager::Instance()->MConstLayer();
}
inline Handle<Transform> MToastTrans() {
    return UIManager::Instance()->MToastLayer();
}
inline Handle<Transform> MForwardTrans() {
    return UIManager::Instance()->MForwardLayer();
}
// This is the layer the guide lies in, whereas MGuidePanel and its neighbours below are members of
// the UIGuide part.
inline Handle<Transform> MGuideRoot() {
    return UIManager::Instance()->MGuideLayer();
}
inline Handle<Transform> MUIEffectTrans() {
    return UIManager::Instance()->MUIEffectTrans();
}
inline Handle<Orvane::Camera> Camera() {
    return UIManager::Instance()->UICamera()->mCamera;
}
// The UI canvas alone; the overlays have a canvas of their own, which this does not reach.
inline Handle<Canvas> MCanvas() {
    return UIManager::Instance()->MCanvas();
}
// Changing this scaler directly leaves the overlays' one as it was. SetResolution and
// SetMatchOnWidthOrHeight change both.
inline Handle<CanvasScaler> MCanvasScaler() {
    return UIManager::Instance()->MCanvasScaler();
}
inline Handle<CanvasRaycaster> MGraphicRaycaster() {
    return UIManager::Instance()->MGraphicRaycaster();
}
inline Handle<UIGuide> MUIGuide() {
    return UIManager::Instance()->MUIGuide();
}
// This and the four accessors after it read through the UIGuide part, so that has to be set before
// they are called.
inline Handle<Image> MGuideMask() {
    return MUIGuide()->mask;
}
inline Handle<Transform> MGuideHighLight() {
    return MUIGuide()->highLight;
}
inline Handle<Transform> MGuidePanel() {
    return MUIGuide()->panel;
}
inline Handle<GuideFilmTips> MGuideFilmTips() {
    return MUIGuide()->filmTips;
}
inline Handle<GuideImageTips> MGuideImageTips() {
    return MUIGuide()->imageTips;
}
// The same mask that the manager's OpenTopMask and CloseTopMask show and hide.
inline Handle<TopMask> MTopMask() {
    return UIManager::Instance()->MTopMask();
}

}  // namespace UIRoot
}  // namespace Orvane::UIKit
