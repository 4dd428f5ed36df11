#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <typeinfo>

#include "orvane/base/lifetime/tracked.h"

namespace Orvane {

namespace Detail {
[[noreturn]] void ThrowDeadHandle(const std::type_info& type, bool wasSet);
}

/// A reference that does not own and knows when its target is gone. Every stored reference to a
/// scene object or component is one; a plain pointer or reference is for the call at hand.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target) {
        if (target) life_ = TokenOf(*target);
    }
    Handle(T& target) : Handle(&target) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : target_(other.target_), life_(other.life_) {}

    /// False when never set, and once the target is destroyed.
    explicit operator bool() const { return life_.isAlive(); }
    /// True also after the target was destroyed.
    bool isSet() const { return target_ != nullptr; }

    /// Null unless the target lives.
    T* get() const { return life_.isAlive() ? target_ : nullptr; }

    /// Raises a NullError unless the target lives.
    T* operator->() const {
        if (!life_.isAlive()) [[unlikely]] {
            Detail::ThrowDeadHandle(typeid(T*), isSet());
        }
        return target_;
    }
    T& operator*() const { return *operator->(); }

    /// Identity, which outlasts the target: a dead handle equals its copies and no other.
    bool operator==(const Handle&) const = default;
    bool operator==(const T* other) const { return get() == other; }

private:
    template <class>
    friend class Handle;
    friend struct std::hash<Handle>;

    /// T may be an interface of a tracked class.
    static LifeToken TokenOf(const T& target) {
        if constexpr (std::derived_from<T, Tracked>) {
            return target.lifeToken();
        } else {
            return dynamic_cast<const Tracked&>(target).lifeToken();
        }
    }

    T* target_ = nullptr;
    LifeToken life_;
};

}  // namespace Orvane

template <class T>
struct std::hash<Orvane::Handle<T>> {
    std::size_t operator()(const Orvane::Handle<T>& handle) const {
        return std::hash<T*>()(handle.target_);
    }
};
