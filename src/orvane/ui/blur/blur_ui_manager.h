#pragma once

#include <vector>

#include "orvane/core/managers/scene_singleton.h"
#include "orvane/engine/canvas/canvas.h"
#include "orvane/ui/popups/pop_panel.h"

namespace Orvane::UIKit {

/// The backdrop that shows the blurred screen. It moves to just below the window that it serves.
class BlurBg : public Component {
public:
    /// Its parent while hidden, while it serves pop-ups, and while it serves the guide's window.
    Handle<Transform> rootTrans;
    Handle<Transform> popTrans;
    Handle<Transform> guideTrans;

    void ShowBlurEffectAfterPopPanel(PopPanel& popPanel);
    /// For the one that closes, or else for the last opened. True when none is left.
    bool TryCloseBlurEffect(const PopPanel* closing = nullptr);
    void ShowBlurEffectAfterGuidePanel(const Component& guidePanel);
    /// Goes back below the last blurred pop-up that is still open, if any. True when none is.
    bool CloseBlurEffectOnCloseGuidePanel();

private:
    void ShowBelow(const Component& window, Transform& parent);
    void GoHome();
    /// True when there is none left, and it has gone home.
    bool ServeLastPopUp();

    /// The last opened is last.
    std::vector<Handle<PopPanel>> popPanels_;

    ORVANE_DESCRIBE(BlurBg, (Component), (rootTrans, popTrans, guideTrans));
};

/// Owns the canvas of the windows that stand over a blurred screen; made from
/// "BlurUIManager.prefab". Go through the UIManager's operations of the same names, which also put
/// the UI into the picture that is blurred.
class BlurUIManager : public Core::SceneSingleton<BlurUIManager> {
public:
    Handle<BlurBg> blurBg;
    /// The parents of the guide's window and of the pop-ups.
    Handle<Transform> guide;
    Handle<Transform> pop;

    using SceneSingleton::Init;
    Core::AsyncProcess Init(Core::AsyncProcess process) override;

    void OpenBlurEffectAfterPopPanel(PopPanel& popPanel);
    /// True when that was the last, and the blur is off.
    bool TryCloseBlurEffectOnClosePopPanel(const PopPanel* closing = nullptr);
    void OpenBlurEffectAfterGuidePanel(Component& guidePanel);
    /// The blur stays for the blurred pop-ups that are still open. True when it is off.
    bool CloseBlurEffectOnCloseGuidePanel();

private:
    Handle<Canvas> canvas() const { return GetComponent<Canvas>(); }
    void SetBlur(bool isOn);

    ORVANE_DESCRIBE(BlurUIManager, (Component), (blurBg, guide, pop));
};

}  // namespace Orvane::UIKit
