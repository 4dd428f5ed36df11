#pragma once

#include <memory>
#include <vector>

#include "orvane/ui/lists/item_strip.h"
#include "orvane/ui/lists/scroll_view_item.h"

namespace Orvane::UIKit {

/// Shared between the game and the view that shows it, and never copied.
template <class T>
using DataList = std::shared_ptr<std::vector<T>>;

/// Shows any number of values with a few items: the one that leaves the view at one end comes back
/// at the other, with another value. For a template, derive a class and register that.
template <std::regular T>
class ScrollViewBase : public ItemStrip {
public:
    using Item = ScrollViewItem<T>;

    /// Shows the list from its start. A grid pads it with `T{}` to whole rows. Items are added as
    /// needed and never taken away: those left over show `T{}`.
    void UpdateData(DataList<T> dataList) {
        if (!dataList) throw NullError(Format("The scroll view {0} was given no list", name()));
        if (const std::size_t columns = contraintCount()) {
            dataList->resize((dataList->size() + columns - 1) / columns * columns);
        }
        dataList_ = std::move(dataList);
        Fill(static_cast<int>(dataList_->size()));
    }

    /// Gives the items back, empties the list given last, and stops following the scroll until the
    /// next Init.
    void Dispose() {
        for (const auto& item : GiveUpItems()) {
            if (!item) continue;
            // It may have to wait for its destruction.
            item->sceneObject().SetActive(false);
            static_cast<Item&>(*item).Recycle();
        }
        if (itemPool_) itemPool_->Clear();
        if (dataList_) dataList_->clear();
    }

    /// In the order of their values, from firstIndex on.
    std::vector<Handle<Item>> list() const {
        std::vector<Handle<Item>> all;
        for (const auto& item : items()) all.emplace_back(static_cast<Item*>(item.get()));
        return all;
    }

private:
    Component& TakeItem() override {
        itemPool_ = Pool::PoolMgr::GetPool<Item>(Pool::PoolType::Res, itemName);
        if (auto* item = itemPool_ ? itemPool_->Get() : nullptr) return *item;
        throw MissingKeyError(
            Format("The scroll view {0} cannot make an item of \"{1}\"", name(), itemName));
    }

    void ShowValue(Component& item, int index) override {
        auto& shower = static_cast<Item&>(item);
        if (index >= std::ssize(*dataList_)) return shower.UpdateView(T{});
        shower.UpdateView((*dataList_)[index]);
    }

    DataList<T> dataList_;
    std::shared_ptr<Pool::ResPool<Item>> itemPool_;
};

/// Binds a scroll view to its content, and feeds it. K is the class of its items.
template <std::regular T, class K>
class OvScrollView {
public:
    OvScrollView(int maxItemCount, ScrollViewBase<T>& mScrollViewComponent, Transform& trans)
        : maxItemCount(maxItemCount), mScrollViewComponent(mScrollViewComponent), trans(trans) {
        mScrollViewComponent.Init(maxItemCount, trans);
    }

    void UpdateData(DataList<T> dataList) {
        datas = std::move(dataList);
        mScrollViewComponent->UpdateData(datas);
    }

    int maxItemCount;
    Handle<ScrollViewBase<T>> mScrollViewComponent;
    Handle<Transform> trans;
    /// As last given.
    DataList<T> datas;
};

}  // namespace Orvane::UIKit
