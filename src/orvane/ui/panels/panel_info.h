#pragma once

#include <string>

#include "orvane/engine/scene/scene_object.h"

namespace Orvane::UIKit {

/// The layer that a panel's view is placed on.
enum class PanelLevel {
    Bg = -2,
    AnimationUnderNormalPage,
    Normal,
    AnimationOnNormalPage,
    PopUI,
    Guide,
    Const,
    Toast,
    Forward
};
ORVANE_DESCRIBE_ENUM(PanelLevel, Bg, AnimationUnderNormalPage, Normal, AnimationOnNormalPage, PopUI,
                     Guide, Const, Toast, Forward)

enum class ShowMode {
    /// Joins the panels that are shown.
    Normal,
    /// Is stacked over the last panel of this mode, which is frozen meanwhile.
    ReverseChange,
    /// Hides all others while it is shown.
    HideOther,
};
ORVANE_DESCRIBE_ENUM(ShowMode, Normal, ReverseChange, HideOther)

/// Whether a closed panel is kept for its next opening.
enum class UICloseMode { Hide, Destroy };
ORVANE_DESCRIBE_ENUM(UICloseMode, Hide, Destroy)

// clang-format off
enum class TransitionType {
    None, FadeIn, FadeOut, LeftIn, LeftOut, RightIn, RightOut, TopIn, TopOut, BottomIn, BottomOut,
    ZoomOut, ZoomIn,
};
// clang-format on
ORVANE_DESCRIBE_ENUM(TransitionType, None, FadeIn, FadeOut, LeftIn, LeftOut, RightIn, RightOut,
                     TopIn, TopOut, BottomIn, BottomOut, ZoomOut, ZoomIn)

/// The look of the input mask during a transition: clear, light, dark, or as it was last.
enum class UILucenyType { Lucency, Translucence, ImPenetrable, Pentrate };
ORVANE_DESCRIBE_ENUM(UILucenyType, Lucency, Translucence, ImPenetrable, Pentrate)

struct PanelSettings {
    PanelLevel level = PanelLevel::Normal;
    ShowMode showMode = ShowMode::Normal;
    TransitionType openTransitionType = TransitionType::None;
    TransitionType closeTransitionType = TransitionType::None;
    UILucenyType uiLucenyType = UILucenyType::Lucency;
    /// In seconds.
    float transitionDuration = 1;
    /// Whether an opening is recorded for going back.
    bool isPushStack = false;
    ORVANE_DESCRIBE(PanelSettings, (),
                    (level, showMode, openTransitionType, closeTransitionType, uiLucenyType,
                     transitionDuration, isPushStack));
};

/// The settings on the root of a panel's template.
class PanelParams : public Component, public PanelSettings {
public:
    PanelParams() { isPushStack = true; }
    ORVANE_DESCRIBE(PanelParams, (Component, PanelSettings), ());
};

struct PanelInfo : PanelSettings {
    std::string name;

    void SetPanelParams(const PanelParams& params) { PanelSettings::operator=(params); }
    void SetPanelLevel(PanelLevel value) { level = value; }
    void SetShowMode(ShowMode value) { showMode = value; }
    void SetOpenTransitionType(TransitionType value) { openTransitionType = value; }
    void SetCloseTransitionType(TransitionType value) { closeTransitionType = value; }
    void SetUILucenyType(UILucenyType value) { uiLucenyType = value; }
    void SetTransitionDuration(float value) { transitionDuration = value; }
};

}  // namespace Orvane::UIKit
