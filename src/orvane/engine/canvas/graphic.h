#pragma once

#include <memory>

#include "orvane/engine/canvas/canvas.h"

namespace Orvane {

class CanvasGroup;
class RectClip;

/// Something that a canvas draws in its object's rectangle, and that pointers can hit. Its quads
/// are built again only after a change, and at most once a frame.
class Graphic : public CanvasElement {
public:
    Color color() const { return color_; }
    void SetColor(Color color);
    void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }
    /// Multiplies all its colours without changing them: how a control shows its state.
    Color tint() const { return tint_; }
    void SetTint(Color tint);

    /// Never null: setting null brings back the standard one.
    const std::shared_ptr<Material>& material() const;
    void SetMaterial(std::shared_ptr<Material> material);

    /// The nearest canvas, here or above; null when there is none.
    Canvas* canvas() const { return GetComponentInParents<Canvas>(); }

    /// The size at which it would show all of itself; the height is for its present width.
    virtual float preferredWidth() const { return 0; }
    virtual float preferredHeight() const { return 0; }

    /// As last built, in its own space.
    const Quads& quads() const { return quads_; }

    /// For the raycaster; `inRoot` is the same point in the root canvas.
    bool IsHit(Vector2 screenPoint, Vector2 inRoot) const;

    void OnFieldsWritten() override { InvalidateContent(); }

    bool raycastTarget = true;

protected:
    /// Adds its quads to an empty list, in its own space. By default, its rectangle in its colour.
    virtual void BuildQuads(Quads& quads);
    /// Null for the material's main texture.
    virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }
    /// Whether its quads come from the glyph atlas. They are then built again when that or the
    /// canvas's scale changes, and its origin is drawn on a whole pixel.
    virtual bool usesGlyphs() const { return false; }

    /// Has BuildQuads called before the next drawing.
    void InvalidateQuads() { Invalidate(StaleQuads); }
    /// As InvalidateQuads, after a change of what it shows.
    virtual void InvalidateContent();
    /// Assigns, and invalidates the content if that is a change.
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        InvalidateContent();
    }

    /// Of its canvas, while its quads are built.
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnTransformChanged(TransformChange change) override;

private:
    friend class CanvasUpdater;

    enum Stale : std::uint8_t { StaleQuads = 1, StalePose = 2, StaleLook = 4 };

    /// The nearest of each that is above it. Empty while no canvas draws it.
    struct Surroundings {
        Handle<Canvas> root;
        Handle<Canvas> sortingCanvas;
        Handle<CanvasGroup> group;
        Handle<RectClip> clip;
    };

    void Invalidate(std::uint8_t what);
    void InvalidateGlyphs();
    void MoveInto(const Surroundings& surroundings);
    /// Takes the alpha and the clip from its surroundings.
    void Inherit();
    void Rebuild();
    Matrix4 PoseInRoot() const;
    void FillPiece();

    Color color_;
    Color tint_;
    std::shared_ptr<Material> material_;

    Surroundings surroundings_;
    Quads quads_;
    std::optional<Rect> builtRect_;
    Batcher::Piece piece_;
    Matrix4 pose_;
    float groupAlpha_ = 1;
    float pixelsPerUnit_ = 1;
    std::uint32_t atlasEpoch_ = 0;
    std::uint8_t stale_ = 0;
    bool isQueued_ = false;

    ORVANE_DESCRIBE(Graphic, (Component), (color_, material_, raycastTarget));
};

}  // namespace Orvane
