#pragma once

#include "orvane/engine/scene/scene_object.h"

namespace Orvane::UIKit::UIUtil {

/// Gives the graphics of the object and of its active descendants the grey material, or the
/// standard one back. Grey needs the game's shader "UI/UIGrey"; without it they get the standard.
void SetUIDrey(const SceneObject& uiObj, bool isGrey);

}  // namespace Orvane::UIKit::UIUtil
