#pragma once

#include <vector>

#include "orvane/engine/canvas/image.h"
#include "orvane/ui/overlays/ui_component.h"
#include "orvane/ui/panels/panel_info.h"

namespace Orvane::UIKit {

class IPanel;
class PopPanel;

/// Catches the input while a panel or a pop-up comes or goes.
///
/// Each transition holds it while it runs, so that it stays up until the last of several that
/// overlap has ended, whichever kind they are.
class UIMask : public Component {
public:
    Handle<Image> image;
    /// For Lucency, Translucence and ImPenetrable.
    Color c1{1, 1, 1, 0};
    Color c2 = Color{220, 220, 220, 50} * (1.0f / 255);
    Color c3 = Color{50, 50, 50, 200} * (1.0f / 255);

    /// While it is shown, the first caller's colour stays.
    void ShowMask(const IPanel& panel);
    void ShowMask(const PopPanel& panel);
    /// At once, whoever holds it.
    void HideMask();

    /// Shows it for the holder's transition; once more by the same holder changes nothing.
    void Hold(const Tracked& holder, UILucenyType look);
    /// Hides it when no other holder is left. A holder that is gone no longer counts.
    void Release(const Tracked& holder);
    bool IsHeld();

private:
    void Show(UILucenyType look);

    std::vector<Handle<const Tracked>> holders_;

    ORVANE_DESCRIBE(UIMask, (Component), (image, c1, c2, c3));
};

/// Covers everything, to block all input.
class TopMask : public Component {
public:
    Handle<Image> mask;

    void ShowMask(float alpha);
    void HideMask() { mask->sceneObject().SetActive(false); }

protected:
    void OnCreated() override { HideMask(); }

    ORVANE_DESCRIBE(TopMask, (Component), (mask));
};

/// Whether a mask that is not shown is closed all the same.
enum class UIBlackMaskCloseMode { Always, Active };
ORVANE_DESCRIBE_ENUM(UIBlackMaskCloseMode, Always, Active)

/// Fades the screen to black and back, on unscaled time. A new fade drops the last one's callback.
class UIBlackMask : public UIComponent {
public:
    Handle<Image> image;
    Handle<CanvasGroup> canvasGroup;

    void OpenUIBlackMask(float duration, float endAlpha, const Action<>& callBack = {});
    /// With `through`, input passes while it fades.
    void CloseUIBlackMask(UIBlackMaskCloseMode closeMode, float duration, float delay, bool through,
                          const Action<>& callBack = {});

private:
    void Begin(float alpha, bool catchesInput);

    Tween tweener_;
    /// Tells a fade whether its callback began another.
    unsigned fadeCount_ = 0;

    ORVANE_DESCRIBE(UIBlackMask, (Component), (image, canvasGroup));
};

}  // namespace Orvane::UIKit
