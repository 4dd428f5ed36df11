#pragma once

#include <concepts>

#include "orvane/services/pools/recyclable_component.h"

namespace Orvane::UIKit {

template <class T>
class IScrollViewItem {
public:
    virtual ~IScrollViewItem() = default;

    virtual Transform& trans() const = 0;
    /// Null on an object with a plain transform.
    virtual RectTransform* rectTransform() const = 0;
    virtual void UpdateView(const T& data) = 0;
};

/// Base of the component at the root of an item template. The derived class draws a value.
template <std::regular T>
class ScrollViewItem : public AssetsKit::RecyclableComponent<ScrollViewItem<T>>,
                       public IScrollViewItem<T> {
public:
    Transform& trans() const override { return this->transform(); }
    RectTransform* rectTransform() const override { return trans().asRect(); }

    /// The value shown. Inside OnUpdateView it is still the one before.
    const T& data() const { return data_; }

    /// Draws the value, unless it is the one shown.
    void UpdateView(const T& data) override {
        if (isDrawn_ && data == data_) return;
        // The original lies in a list that the game may change meanwhile.
        T value = data;
        OnUpdateView(value);
        data_ = std::move(value);
        isDrawn_ = true;
    }

    void OnCreate() override {}

protected:
    /// An item that has no value, as in a grid's last row, is given `T{}`.
    virtual void OnUpdateView(const T& data) = 0;

    void OnRecycle() override {}
    void OnDispose() override {}

private:
    T data_{};
    bool isDrawn_ = false;

    ORVANE_DESCRIBE(ScrollViewItem, (AssetsKit::Recyclable), ());
};

}  // namespace Orvane::UIKit
