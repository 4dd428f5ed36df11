// The objects of the guide layer, which the UI manager's template supplies.
#pragma once

#include <string_view>
#include <vector>

#include "orvane/engine/canvas/image.h"
#include "orvane/engine/canvas/text.h"
#include "orvane/services/time/time_task.h"
#include "orvane/ui/overlays/ui_component.h"

namespace Orvane::UIKit {

/// The caption.
class GuideFilmTips : public Component {
public:
    Handle<Text> guideContent;

    /// The localised text of `tips`, for `duration` of game time, in place of the one showing.
    void Show(std::string_view tips, float duration);
    void Reset() { HideAll(); }

private:
    void HideAll();

    TimeKit::TimeTask::Ptr timeTask_;

    ORVANE_DESCRIBE(GuideFilmTips, (Component), (guideContent));
};

/// The pointer: one of several images, each chosen by its object's name.
class GuideImageTips : public Component {
public:
    std::vector<Handle<Transform>> tipArr;

    /// Moves under `parent`, turned by `dir` in degrees. When `parent` or an object above it is
    /// destroyed, the pointer goes back to the guide layer, hidden, in place of going with it.
    void Show(std::string_view guideImageTipsType, Transform& parent, Vector2 offset, Vector3 dir);
    /// Back to the guide layer, hidden.
    void Reset();

private:
    void HideAll();
    void ComeHome();

    /// The guide layer.
    Handle<Transform> home_;

    ORVANE_DESCRIBE(GuideImageTips, (Component), (tipArr));
};

class UIGuide : public UIComponent {
public:
    /// Dims the game.
    Handle<Image> mask;
    /// For the game to put things above the mask.
    Handle<Transform> highLight;
    /// The parent of the guide pop-ups, above the top mask.
    Handle<Transform> panel;
    Handle<GuideFilmTips> filmTips;
    Handle<GuideImageTips> imageTips;

    void ShowFilmTips(std::string_view tipsContent, float duration) const {
        filmTips->Show(tipsContent, duration);
    }

    ORVANE_DESCRIBE(UIGuide, (Component), (mask, highLight, panel, filmTips, imageTips));
};

}  // namespace Orvane::UIKit
