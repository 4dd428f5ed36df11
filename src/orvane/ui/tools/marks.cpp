/*
 * Names an object's component by trying a fixed list of engine types in order.
 */
#include "orvane/ui/tools/marks.h"

#include "orvane/engine/animation/animator.h"
#include "orvane/engine/canvas/image.h"
#include "orvane/engine/controls/input_field.h"
#include "orvane/engine/controls/scroll_rect.h"
#include "orvane/engine/controls/toggle.h"

using namespace Orvane;

namespace {

// Goes from left to right and stops at the first type present. The last is returned without a
// check, as the fallback.
template <class First, class... Rest>
const TypeInfo& FirstPresent(const SceneObject& object) {
    if constexpr (sizeof...(Rest) > 0) {
        if (!object.GetComponent<First>()) return FirstPresent<Rest...>(object);
    }
    return TypeOf<First>();
}

}  // namespace

ORVANE_REGISTER(ComponentMark);
ORVANE_REGISTER(SubUIMark);
ORVANE_REGISTER(PopPanelMark);

std::string ComponentMark::ComponentName() const {
    // The order decides: a type placed after a more general one that accompanies it would not be
    // reported.
    return FirstPresent<ScrollRect, InputField, Button, Text, RawImage, Toggle, Slider, Scrollbar,
                        Image, ToggleGroup, Animator, Canvas, RectTransform, Orvane::Transform>(
               sceneObject())
        .fullName;
}
