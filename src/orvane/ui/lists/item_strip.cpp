/*
 * Shows a long row of values with a limited number of items. Init must come first, as it reads the
 * padding, spacing and columns that all positions rest on; Fill then sizes the content, takes
 * items and draws from the start. When the content scrolls, OnScrollMove works out which value
 * should come first, and MoveTo rotates the items and redraws those that changed value. Slot i of
 * items_ stands for value firstIndex_ + i.
 */
#include "orvane/ui/lists/item_strip.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "orvane/base/reflection/type_name.h"
#include "orvane/core/conversion/type_extender.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/core/scene/transform_extender.h"
#include "orvane/engine/layout/layout_group.h"

namespace Orvane::UIKit {
namespace {

template <class Group>
const Group& GroupOf(const Component& view) {
    if (const auto* group = view.GetComponentInChildren<Group>(true)) return *group;
    throw MissingKeyError(Format("The scroll view {0} lacks its {1}", view.transform().path(),
                                 ShortNameOf(typeid(Group))));
}

/// By their names read as numbers, equal ones in their order. Destroyed ones drop out.
void SortByName(std::vector<Handle<Component>>& items) {
    std::multimap<int, Handle<Component>> sorted;
    for (const auto& item : items) {
        if (item) sorted.emplace(Core::TypeExtender::ToInt(item->name()), item);
    }
    items.clear();
    for (const auto& [number, item] : sorted) items.push_back(item);
}

}  // namespace

void ItemStrip::Init(int maxItemCount, Transform& root) {
    itemRoot = root.sceneObject().rectTransform();
    Initialize(maxItemCount);
}

void ItemStrip::Init(int maxItemCount) {
    Initialize(maxItemCount);
    // Each item keeps its column, so the item count must be whole rows. With 3 columns and a cap
    // of 10 there are 13 items: after one row of scrolling, the item from column 0 lands in slot
    // 10 and shows value 13, which belongs in column 1.
    if (maxItemCount % perLine() != 0) {
        Core::LogUtil::LogErrorFormat("ScrollViewBase", "maxItemCount = {0},无法被列数:{1}整除",
                                      maxItemCount, contraintCount_);
    }
}

void ItemStrip::Initialize(int maxItemCount) {
    maxItemCount_ = maxItemCount;
    ReadLayout();
    // Removed first, so that a repeated Init leaves one subscription.
    mScrollRect->onValueChanged.Remove(this, &ItemStrip::OnScrollMove);
    mScrollRect->onValueChanged.Add(this, &ItemStrip::OnScrollMove);
    // The group gathers the items at the content's start whenever it is shown or resized.
    if (auto* group = itemRoot->GetComponent<LayoutGroup>()) {
        group->onArranged.Remove(this, &ItemStrip::PlaceAll);
        group->onArranged.Add(this, &ItemStrip::PlaceAll);
    }
}

void ItemStrip::ReadLayout() {
    // Stays 0 for lists, for which perLine then gives 1.
    contraintCount_ = 0;
    if (layoutType == LayoutType::Horizontal) {
        const auto& row = GroupOf<HorizontalLayoutGroup>(*this);
        padding_.x = row.padding().left;
        spacing_.x = row.spacing();
    } else if (layoutType == LayoutType::Vertical) {
        const auto& column = GroupOf<VerticalLayoutGroup>(*this);
        padding_.y = column.padding().top;
        spacing_.y = column.spacing();
    } else {
        const auto& grid = GroupOf<GridLayoutGroup>(*this);
        if (grid.constraint() == GridConstraint::FixedRowCount) {
            Core::LogUtil::LogErrorFormat(
                "ScrollView", "The grid of {0} must use the constraint FixedColumnCount", name());
        }
        if (grid.constraintCount() > maxColumns) {
            throw RangeError(Format("The scroll view {0} has {1} columns, more than {2}", name(),
                                    grid.constraintCount(), maxColumns));
        }
        contraintCount_ = std::max(1, grid.constraintCount());
        padding_ = {grid.padding().left, grid.padding().top};
        spacing_ = grid.spacing();
    }
}

void ItemStrip::Fill(int datasNum) {
    // Back to the start before drawing, as UpdateContent sets firstIndex_ to 0 and the scroll
    // position has to agree.
    Reset();
    datasNum_ = datasNum;
    // Rounds up: 7 values in 3 columns give (7 + 2) / 3 = 3 lines.
    const int lines = (datasNum + perLine() - 1) / perLine();
    auto size = itemRoot->sizeDelta();
    // With a padding of 10 and a pitch of 100, 3 lines make 310, which includes the spacing after
    // the last line.
    size[axis()] = padding_[axis()] + pitch()[axis()] * static_cast<float>(lines);
    itemRoot->SetSizeDelta(size);
    UpdateContent();
    if (!isDestroyed()) LayoutGroup::RebuildNow(*itemRoot);
}

void ItemStrip::Reset() {
    mScrollRect->StopMovement();
    itemRoot->SetAnchoredPosition({});
    if (scrollbar) scrollbar->SetValue(layoutType == LayoutType::Horizontal ? 0 : 1);
}

void ItemStrip::UpdateContent() {
    firstIndex_ = 0;
    SortByName(items_);
    // A grid gets a row more than the cap, which the game may set as high as it likes.
    const auto wanted =
        std::min<long long>(static_cast<long long>(maxItemCount_) + contraintCount_, datasNum_);
    // With a cap of 12 and 3 columns, 100 values want 15 items and 6 values want 6. Items left
    // from a longer list stay, so the count may exceed the number of values.
    while (itemCount() < wanted) {
        auto& item = *items_.emplace_back(TakeItem());
        Core::TransformExtender::SetParentZero(item.transform(), itemRoot);
    }

    // An item may dispose of the list, or destroy it, while it draws.
    for (int slot = 0; slot < itemCount() && !isDestroyed(); ++slot) {
        auto& rect = items_[slot]->sceneObject().rectTransform();
        rect.SetAsLastSibling();
        SetAnchor(rect);
        // Place changes only the coordinate along the scroll, so the other one is set here.
        rect.SetAnchoredPosition({pitch().x * static_cast<float>(slot % perLine()), 0});
        Place(slot);
        ShowValue(*items_[slot], slot);
    }
}

void ItemStrip::SetAnchor(RectTransform& item) const {
    // Pivot and anchors meet at the content's top edge, so a negative y in Place means downwards.
    const Vector2 anchor(layoutType == LayoutType::Horizontal ? 0 : 0.5f, 1);
    item.SetPivot(anchor);
    item.SetAnchorMin(anchor);
    item.SetAnchorMax(anchor);
}

std::vector<Handle<Component>> ItemStrip::GiveUpItems() {
    if (mScrollRect) mScrollRect->onValueChanged.Remove(this, &ItemStrip::OnScrollMove);
    firstIndex_ = datasNum_ = 0;
    // Emptying items_ also ends a drawing loop that is under way in UpdateContent or MoveTo, when
    // an item disposes of the list.
    return std::exchange(items_, {});
}

void ItemStrip::OnScrollMove(Vector2) {
    if (items_.empty()) return;
    const auto position = itemRoot->anchoredPosition();
    // Content moves left or up as the user scrolls on, so x is negated and y is not.
    const float scrolled = axis() == 0 ? -position.x : position.y;
    // Zero or less when every value has an item; the loop forward then never runs.
    const int latest = datasNum_ - itemCount();

    int first = firstIndex_;
    // In a list with a pitch of 100 and enough values, a scroll of 250 passes 100 and 200 but not
    // 300, so first becomes 2. Back at 150, the loop below returns it to 1. Both comparisons are
    // strict, so resting exactly on a threshold moves nothing.
    while (first < latest && scrolled > ThresholdOf(first + 1)) {
        first = std::min(first + perLine(), latest);
    }
    while (first > 0 && scrolled < ThresholdOf(first)) first = std::max(first - perLine(), 0);
    if (first != firstIndex_) MoveTo(first);
}

double ItemStrip::ThresholdOf(int index) const {
    const double step = pitch()[axis()];
    if (layoutType != LayoutType::Grid) return std::ceil(step * index);
    // A part row counts as a whole one: index 7 in 3 columns needs 3 rows of scrolling. Such an
    // index arises when first is cut to latest.
    return std::ceil(static_cast<double>(index) / perLine()) * step;
}

void ItemStrip::MoveTo(int firstIndex) {
    // In one go, so that however far the jump, an item is drawn once.
    const int shift = firstIndex - std::exchange(firstIndex_, firstIndex);
    const int count = itemCount();
    // With 5 items, a shift of 2 sends the first two to the end. A shift of -1 gives (-1 + 5) % 5
    // = 4, which brings the last one to the front. The added count keeps the offset from being
    // negative.
    std::ranges::rotate(items_, items_.begin() + (shift % count + count) % count);

    // A jump longer than the strip changes every item, but none more than once.
    const int moved = std::min(std::abs(shift), count);
    // An item may dispose of the list, or destroy it, while it draws.
    for (int i = 0; i < moved && itemCount() == count && !isDestroyed(); ++i) {
        // Works outwards from the items that kept their value: of 5, a shift of 2 redraws slots 3
        // and 4, and a shift of -2 redraws slots 1 and 0.
        const int slot = shift > 0 ? count - moved + i : moved - 1 - i;
        Place(slot);
        ShowValue(*items_[slot], firstIndex_ + slot);
    }
}

void ItemStrip::Place(int slot) {
    const int line = (firstIndex_ + slot) / perLine();
    const float offset = padding_[axis()] + pitch()[axis()] * static_cast<float>(line);
    auto& rect = items_[slot]->sceneObject().rectTransform();
    auto position = rect.anchoredPosition();
    position[axis()] = axis() == 0 ? offset : -offset;
    rect.SetAnchoredPosition(position);
}

void ItemStrip::PlaceAll() {
    for (int slot = 0; slot < itemCount(); ++slot) {
        // The group may arrange after an item was destroyed, and its slot stays until the next
        // Fill.
        if (items_[slot]) Place(slot);
    }
}

}  // namespace Orvane::UIKit
