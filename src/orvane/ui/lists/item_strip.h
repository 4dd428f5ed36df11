#pragma once

#include <string>
#include <vector>

#include "orvane/engine/controls/scroll_rect.h"

namespace Orvane::UIKit {

enum class LayoutType { Grid, Vertical, Horizontal };
ORVANE_DESCRIBE_ENUM(LayoutType, Grid, Vertical, Horizontal)

/// The part of ScrollViewBase that does not depend on the data's type: which values have an item,
/// and where those stand. A line is one item of a list, or one row of a grid.
class ItemStrip : public Component {
public:
    /// The key of the item template, and of its pool.
    std::string itemName;
    float itemWidth = 0;
    float itemHeight = 0;
    /// The scroll rectangle's content, which holds the items.
    Handle<RectTransform> itemRoot;
    Handle<ScrollRect> mScrollRect;
    /// Optional.
    Handle<Scrollbar> scrollbar;
    LayoutType layoutType = LayoutType::Grid;

    /// A grid pads its values to whole rows and makes a row of items more than its cap.
    static constexpr int maxColumns = 1024;

    /// `maxItemCount` items must cover the view wherever it is scrolled to; a grid gets one more
    /// row. Padding and spacing are those of the layout group of its kind, on this object or below:
    /// without one, this raises a MissingKeyError, and a RangeError for a grid of more than
    /// `maxColumns`.
    void Init(int maxItemCount, Transform& itemRoot);
    void Init(int maxItemCount);

    /// The places in the data of the first and the last item.
    int firstIndex() const { return firstIndex_; }
    int lastIndex() const { return firstIndex_ + itemCount() - 1; }
    int datasNum() const { return datasNum_; }
    /// The columns of a grid; 0 for a list.
    int contraintCount() const { return contraintCount_; }

protected:
    /// An active item from the pool. Raises an error when there is none to be had.
    virtual Component& TakeItem() = 0;
    virtual void ShowValue(Component& item, int index) = 0;

    /// Shows that many values from their start.
    void Fill(int datasNum);
    /// Stops following the scroll, and hands over the items.
    std::vector<Handle<Component>> GiveUpItems();

    /// In the order of their values.
    const std::vector<Handle<Component>>& items() const { return items_; }

private:
    int itemCount() const { return static_cast<int>(items_.size()); }
    int perLine() const { return std::max(1, contraintCount_); }
    int axis() const { return layoutType == LayoutType::Horizontal ? 0 : 1; }
    Vector2 pitch() const { return Vector2(itemWidth, itemHeight) + spacing_; }

    void Initialize(int maxItemCount);
    void ReadLayout();
    void Reset();
    void UpdateContent();
    void SetAnchor(RectTransform& item) const;

    void OnScrollMove(Vector2);
    /// How far the content must be scrolled before the item of that value may be the first.
    double ThresholdOf(int index) const;
    void MoveTo(int firstIndex);
    /// Along the scroll's direction only: an item keeps its column.
    void Place(int slot);
    void PlaceAll();

    std::vector<Handle<Component>> items_;
    /// Left and top.
    Vector2 padding_;
    Vector2 spacing_;
    int maxItemCount_ = 0;
    int contraintCount_ = 0;
    int firstIndex_ = 0;
    int datasNum_ = 0;

    ORVANE_DESCRIBE(ItemStrip, (Component),
                    (itemName, itemWidth, itemHeight, itemRoot, mScrollRect, scrollbar,
                     layoutType));
};

}  // namespace Orvane::UIKit
