/*
 * Places the children of layout groups and, where asked, fits a group's size to them. Changes call
 * Invalidate, which queues the group; at the Layout stage RebuildStale works through the queue in
 * rounds, since one group's new size can make others stale. Rebuild gathers the children and hands
 * them to Arrange, which the linear and grid groups implement by measuring and then calling Place.
 */
#include "orvane/engine/layout/layout_group.h"

#include <algorithm>
#include <vector>

#include "orvane/base/lifetime/immortal.h"
#include "orvane/base/lifetime/on_scope_exit.h"
#include "orvane/base/math/number_bounds.h"
#include "orvane/engine/host/engine.h"
#include "orvane/engine/host/log.h"

namespace Orvane {
namespace {

/// Groups that size each other could go on for ever; what is left then waits for the next frame.
constexpr int maxRoundsPerFrame = 8;

// Holds handles, as a group may be destroyed while it waits.
struct StaleGroups : std::vector<Handle<LayoutGroup>> {
    bool hasSystem = false;
};

void CheckPadding(const Padding& padding) {
    const Vector4 sides(padding.left, padding.right, padding.top, padding.bottom);
    CheckNumbers<ArgumentError>("A layout's padding", sides);
}

}  // namespace

void LayoutGroup::SetPadding(Padding padding) {
    CheckPadding(padding);
    padding_ = padding;
    Invalidate();
}

void LayoutGroup::CheckFields() const {
    CheckNumbers("alignment", alignment_, 0, 1);
}

void LayoutGroup::RebuildNow(Transform& root) {
    const auto groups = root.GetComponentsInChildren<LayoutGroup>();
    // Goes from last to first, so that a group listed after its parent has its size before the
    // parent measures it.
    std::for_each(groups.rbegin(), groups.rend(), std::mem_fn(&LayoutGroup::Rebuild));
}

Vector2 LayoutGroup::room() const {
    return sceneObject().rectTransform().size() -
           Vector2(padding_.left + padding_.right, padding_.top + padding_.bottom);
}

void LayoutGroup::Place(RectTransform& child, Vector2 offset) const {
    // Read before the anchors move, which may change it. With both anchors in one point, the size
    // delta set below is the size itself.
    const auto size = child.size();
    child.SetAnchorMin({0, 1});
    child.SetAnchorMax({0, 1});
    child.SetSizeDelta(size);
    // Offsets run right and down from the padded top left corner, but anchored positions run up,
    // hence the minus. With padding 10 and offset 0, a 100x40 child with a centred pivot lands at
    // (60, -30).
    child.SetAnchoredPosition({padding_.left + offset.x + size.x * child.pivot().x,
                               -(padding_.top + offset.y + size.y * (1 - child.pivot().y))});
}

void LayoutGroup::Invalidate() {
    // Stale already means queued or being rebuilt, and neither needs another entry.
    if (std::exchange(isStale_, true)) return;
    auto& stale = Immortal<StaleGroups>();
    stale.emplace_back(this);
    if (!std::exchange(stale.hasSystem, true))
        Engine::AddSystem(FrameStage::Layout, "Layout", RebuildStale);
}

void LayoutGroup::OnTransformChanged(TransformChange change) {
    using enum TransformChange;
    if (change == Rect || change == Children || change == ChildRect) Invalidate();
}

void LayoutGroup::RebuildStale() {
    auto& stale = Immortal<StaleGroups>();
    for (int round = 0; round < maxRoundsPerFrame && !stale.empty(); ++round) {
        std::vector<Handle<LayoutGroup>> groups;
        // Groups that turn stale during this round land in the emptied list, not in the one being
        // walked.
        groups.swap(stale);
        for (const auto& group : groups) {
            // Skips a group that is gone, or that RebuildNow has brought up to date since it was
            // queued.
            if (group && group->isStale_) Log::Guarded(group->name(), [&] { group->Rebuild(); });
        }
    }
}

void LayoutGroup::Rebuild() {
    // Stale throughout, so that its own changes do not queue it again.
    isStale_ = true;
    // Cleared on an error too; a flag left set would keep Invalidate from ever queueing the group
    // again.
    const OnScopeExit whenDone([this] { isStale_ = false; });
    if (!isLive()) return;

    std::vector<RectTransform*> children;
    for (auto* child : transform().children()) {
        if (child->asRect() && child->sceneObject().isActive()) children.push_back(child->asRect());
    }
    auto& rect = sceneObject().rectTransform();
    // The rect's size less the room is the padding: content 100 wide with 10 on either side needs
    // 120.
    const auto needed = Arrange(children) + rect.size() - room();
    const Vector2 size(fitsWidth_ ? needed.x : rect.size().x,
                       fitsHeight_ ? needed.y : rect.size().y);
    if (size != rect.size()) {
        // Stretched children and a grid's columns depend on the room, so the new size calls for a
        // second pass.
        rect.SetSize(size);
        Arrange(children);
    }
    onArranged();
}

void LinearLayoutGroup::SetSpacing(float spacing) {
    CheckNumber<ArgumentError>("A layout's spacing", spacing);
    spacing_ = spacing;
    Invalidate();
}

ORVANE_REGISTER(HorizontalLayoutGroup);
ORVANE_REGISTER(VerticalLayoutGroup);

Vector2 LinearLayoutGroup::Arrange(std::span<RectTransform* const> children) {
    // axis_ is 0 or 1, and this is the other index.
    const int across = 1 - axis_;
    Vector2 taken;
    for (auto* child : children) {
        auto size = child->size();
        if (stretchesChildren_) {
            size[across] = room()[across];
            child->SetSize(size);
        }
        // The first child brings no spacing: lengths of 30 and 50 with spacing 10 take 90.
        taken[axis_] += size[axis_] + (child == children.front() ? 0 : spacing_);
        taken[across] = std::max(taken[across], size[across]);
    }

    auto offset = Aligned(taken);
    for (auto* child : children) {
        // Along the axis the children are aligned as one block, across it each by its own size.
        offset[across] = Aligned(child->size())[across];
        Place(*child, offset);
        offset[axis_] += child->size()[axis_] + spacing_;
    }
    return taken;
}

ORVANE_REGISTER(GridLayoutGroup);

Vector2 GridLayoutGroup::Arrange(std::span<RectTransform* const> children) {
    const int count = static_cast<int>(children.size());
    // The clamp below needs an upper bound of at least 1.
    if (count == 0) return {};
    const int columns = std::clamp(ColumnsFor(count), 1, count);
    // Rounded up: 7 cells in 3 columns need (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const auto pitch = cellSize_ + spacing_;
    // Each pitch includes a spacing, one too many: 3 columns of 100 with spacing 10 take 330 - 10
    // = 320.
    const auto taken = pitch * Vector2(columns, rows) - spacing_;
    for (int i = 0; i < count; ++i) {
        const auto cell = std::div(i, columns);
        children[i]->SetSize(cellSize_);
        Place(*children[i], Aligned(taken) + pitch * Vector2(cell.rem, cell.quot));
    }
    return taken;
}

void GridLayoutGroup::CheckFields() const {
    LayoutGroup::CheckFields();
    CheckNumbers("cellSize", cellSize_, 0);
    CheckNumber("constraintCount", constraintCount_, 1);
}

// Can answer 0, or more than there are cells; Arrange clamps the result.
int GridLayoutGroup::ColumnsFor(int cellCount) const {
    const int fixed = std::max(1, constraintCount_);
    if (constraint_ == GridConstraint::FixedColumnCount) return fixed;
    // Rounded up without a sum that could pass the largest int.
    if (constraint_ == GridConstraint::FixedRowCount) return (cellCount - 1) / fixed + 1;
    const float pitch = cellSize_.x + spacing_.x;
    // One more spacing makes the last cell a full pitch: a room of 320 gives 330 / 110 = 3
    // columns. The 0.001 keeps rounding from losing one.
    const float fitting = (room().x + spacing_.x + 0.001f) / pitch;
    // Also when the room is too wide for an int, or no number at all.
    return pitch >= 1 && fitting < cellCount ? static_cast<int>(std::max(fitting, 0.0f))
                                             : cellCount;
}

}  // namespace Orvane
