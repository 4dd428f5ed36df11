#pragma once

#include "orvane/engine/scene/scene_object.h"

namespace Orvane::UIKit {

/// Base of the UI kit's widgets.
class UIWidget : public Component {};

}  // namespace Orvane::UIKit
