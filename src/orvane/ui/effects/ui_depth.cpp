/*
 * Sets the render queue once, at start, on an object's own materials, so that others sharing the
 * original material keep their place in the drawing order.
 */
#include "orvane/ui/effects/ui_depth.h"

#include "orvane/engine/canvas/image.h"
#include "orvane/engine/render/drawable.h"

using namespace Orvane;

ORVANE_REGISTER(UIDepth);

void UIDepth::OnStarted() {
    if (!isUI) {
        for (auto* drawn : GetComponentsInChildren<Drawable>()) {
            drawn->OwnMaterial().renderQueue = order;
        }
    } else if (auto* image = GetComponentInChildren<Image>()) {
        const auto copy = image->material()->Copy();
        copy->renderQueue = order;
        image->SetMaterial(copy);
    }
}
