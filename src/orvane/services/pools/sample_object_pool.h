#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "orvane/base/errors.h"

namespace Orvane::Pool {

class IPoolable {
public:
    virtual ~IPoolable() = default;

    virtual void OnCreate() = 0;
    virtual void OnGet() = 0;
    virtual void OnRelease() = 0;
    virtual void OnDestroy() = 0;
};

/// A pool of plain objects, which does not check for an item that is released twice.
template <std::derived_from<IPoolable> T>
class SampleObjectPool {
public:
    /// Makes `initialSize` items at once.
    SampleObjectPool(int initialSize, int maxSize) : maxSize_(maxSize) {
        for (int i = 0; i < initialSize; ++i) pool_.push_back(Make());
    }

    std::shared_ptr<T> Get() {
        auto item = pool_.empty() ? Make() : Pop();
        item->OnGet();
        return item;
    }

    /// Raises a NullError for a null item.
    void Release(std::shared_ptr<T> item) {
        if (!item) throw NullError("item: a pool cannot take back a null item");
        if (std::ssize(pool_) >= maxSize_) return item->OnDestroy();
        item->OnRelease();
        // Its hook may have released others, which took the room.
        if (std::ssize(pool_) >= maxSize_) return item->OnDestroy();
        pool_.push_back(std::move(item));
    }

    void Clear() {
        while (!pool_.empty()) Pop()->OnDestroy();
    }

private:
    static std::shared_ptr<T> Make() {
        auto item = std::make_shared<T>();
        item->OnCreate();
        return item;
    }

    std::shared_ptr<T> Pop() {
        auto item = std::move(pool_.back());
        pool_.pop_back();
        return item;
    }

    std::vector<std::shared_ptr<T>> pool_;
    int maxSize_;
};

}  // namespace Orvane::Pool
