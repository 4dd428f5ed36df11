#pragma once

#include <concepts>
#include <cstdint>
#include <memory>

#include "orvane/base/errors.h"
#include "orvane/base/lifetime/tracked.h"

namespace Orvane {

template <class T>
concept SelfSharing = requires(T& object) { object.weak_from_this(); };

/// A class whose end can be observed from a plain pointer to it.
template <class T>
concept Tetherable = SelfSharing<T> || std::derived_from<T, Tracked>;

/// Ties a callback, routine or task to the life of an object without owning it.
class Tether {
public:
    /// Tied to nothing: always holds.
    Tether() = default;
    explicit Tether(LifeToken life) : kind_(Kind::Tracked), life_(life) {}
    template <class T>
    explicit Tether(const std::shared_ptr<T>& object) : kind_(Kind::Shared), shared_(object) {}

    /// A shared object must already have its owner, which it lacks inside its constructor.
    template <Tetherable T>
    static Tether To(const T& object) {
        if constexpr (SelfSharing<T>) {
            if (auto owner = object.weak_from_this().lock()) return Tether(owner);
        }
        if constexpr (std::derived_from<T, Tracked>) {
            return Tether(object.lifeToken());
        } else {
            throw InvalidOperationError("Nothing can be bound to a shared object without an owner");
        }
    }

    bool isTied() const { return kind_ != Kind::None; }
    bool holds() const {
        return kind_ == Kind::None ||
               (kind_ == Kind::Tracked ? life_.isAlive() : !shared_.expired());
    }

    /// As holds(); a shared object then lives at least as long as `pin`.
    bool Pin(std::shared_ptr<const void>& pin) const {
        if (kind_ != Kind::Shared) return holds();
        pin = shared_.lock();
        return pin != nullptr;
    }

    bool operator==(const Tether& other) const {
        return kind_ == other.kind_ && life_ == other.life_ &&
               !shared_.owner_before(other.shared_) && !other.shared_.owner_before(shared_);
    }

private:
    enum class Kind : std::uint8_t { None, Tracked, Shared };

    Kind kind_ = Kind::None;
    LifeToken life_;
    std::weak_ptr<const void> shared_;
};

}  // namespace Orvane
