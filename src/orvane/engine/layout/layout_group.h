#pragma once

#include <span>

#include "orvane/engine/scene/scene_object.h"

namespace Orvane {

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    ORVANE_DESCRIBE(Padding, (), (left, right, top, bottom));
};

/// Places the active children of its rectangle in sibling order, from the top left, and anchors
/// them there. It does so at the Layout stage of a frame in which a child came, went, changed its
/// place among the siblings or its size; a child that is only moved stays where it was put.
class LayoutGroup : public Component {
public:
    /// After it has placed its children, for whoever wants some of them elsewhere.
    Event<> onArranged;

    const Padding& padding() const { return padding_; }
    /// Raises an ArgumentError for a number that is not finite.
    void SetPadding(Padding padding);

    /// Lays out now every live group at or under `root`, the inner ones first.
    static void RebuildNow(Transform& root);

    void OnFieldsWritten() override { Invalidate(); }
    void CheckFields() const override;

protected:
    /// Gives each child its size and calls Place for it, and answers the room they take.
    virtual Vector2 Arrange(std::span<RectTransform* const> children) = 0;

    /// The rectangle's size without the padding.
    Vector2 room() const;
    /// Where something of that size starts, by the alignment. Offsets count right and down.
    Vector2 Aligned(Vector2 size) const { return glm::max(room() - size, Vector2(0)) * alignment_; }
    void Place(RectTransform& child, Vector2 offset) const;
    void Invalidate();

    void OnEnabled() override { Invalidate(); }
    void OnTransformChanged(TransformChange change) override;

private:
    static void RebuildStale();
    void Rebuild();

    Padding padding_;
    /// Of the children in the room that is left: from (0, 0), top left, to (1, 1), bottom right.
    Vector2 alignment_;
    /// Whether the rectangle takes the width, or the height, that its children need.
    bool fitsWidth_ = false;
    bool fitsHeight_ = false;
    bool isStale_ = false;

    ORVANE_DESCRIBE(LayoutGroup, (Component), (padding_, alignment_, fitsWidth_, fitsHeight_));
};

/// A row or a column. The children keep their own sizes along it.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    /// Raises an ArgumentError for one that is not finite.
    void SetSpacing(float spacing);

protected:
    explicit LinearLayoutGroup(int axis) : axis_(axis) {}

    Vector2 Arrange(std::span<RectTransform* const> children) override;

private:
    int axis_;
    float spacing_ = 0;
    /// Whether the children fill the group across its direction.
    bool stretchesChildren_ = false;

    ORVANE_DESCRIBE(LinearLayoutGroup, (LayoutGroup), (spacing_, stretchesChildren_));
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

/// What fixes the number of a grid's columns: its width, or its constraint count.
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
ORVANE_DESCRIBE_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount)

/// Cells of one size, row by row.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize() const { return cellSize_; }
    Vector2 spacing() const { return spacing_; }
    GridConstraint constraint() const { return constraint_; }
    int constraintCount() const { return constraintCount_; }
    void CheckFields() const override;

protected:
    Vector2 Arrange(std::span<RectTransform* const> children) override;

private:
    int ColumnsFor(int cellCount) const;

    Vector2 cellSize_{100};
    Vector2 spacing_;
    GridConstraint constraint_ = GridConstraint::Flexible;
    /// At least 1.
    int constraintCount_ = 2;

    ORVANE_DESCRIBE(GridLayoutGroup, (LayoutGroup),
                    (cellSize_, spacing_, constraint_, constraintCount_));
};

}  // namespace Orvane
