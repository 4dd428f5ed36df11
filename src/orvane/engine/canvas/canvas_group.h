#pragma once

#include "orvane/engine/canvas/canvas_element.h"

namespace Orvane {

/// Fades the graphics of its object and of all below, and can let pointers pass through them.
/// Groups inside each other multiply.
class CanvasGroup : public CanvasElement {
public:
    /// False when an enabled group on that object, or above it, is not interactable.
    static bool AllowsInteraction(const Transform& transform);

    float alpha() const { return alpha_; }
    /// Limited to 0 to 1; one that is not a number raises an ArgumentError.
    void SetAlpha(float alpha);

    void OnFieldsWritten() override;
    void CheckFields() const override;

    /// Whether the controls below respond; they stop pointers either way.
    bool interactable = true;
    bool blocksPointers = true;

private:
    friend class CanvasUpdater;
    friend class Graphic;

    // Together with the groups around it.
    float TotalAlpha() const;
    bool TotalBlocksPointers() const;

    float alpha_ = 1;
    Handle<CanvasGroup> outer_;

    ORVANE_DESCRIBE(CanvasGroup, (Component), (alpha_, interactable, blocksPointers));
};

}  // namespace Orvane
