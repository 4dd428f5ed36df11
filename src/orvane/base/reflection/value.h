#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "orvane/base/containers/ordered_map.h"
#include "orvane/base/lifetime/handle.h"
#include "orvane/base/reflection/type_info.h"

namespace Orvane {

namespace Detail {

template <class T>
struct PointerTraits : std::false_type {};
template <class T>
struct PointerTraits<std::shared_ptr<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct PointerTraits<Handle<T>> : std::true_type {
    using Target = T;
};
template <class T>
    requires std::is_class_v<T>
struct PointerTraits<T*> : std::true_type {
    using Target = T;
};

}  // namespace Detail

/// A loosely typed value: null, or an immutable copy of anything. Copies are cheap.
/// Include "reflect.h" to make or read one.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(const char* text);
    Value(std::string_view text);

    template <class T>
        requires(!std::is_same_v<T, Value>)
    Value(T value) : type_(&TypeOf<T>()) {
        if constexpr (std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof small_ &&
                      alignof(T) <= alignof(void*)) {
            new (small_) T(value);
        } else {
            boxed_ = std::shared_ptr<const void>(new T(std::move(value)));
        }
    }

    /// A pointer to a tracked object is kept as a handle.
    template <std::derived_from<Tracked> T>
    Value(T* object) : Value(Handle<T>(object)) {}

    /// Takes over an owned object that nobody changes afterwards.
    static Value Adopt(ObjectRef object);

    /// Also true for a null pointer and a dead handle.
    bool isNull() const;
    /// Null for the null value.
    const TypeInfo* type() const { return type_; }
    const void* data() const { return boxed_ ? boxed_.get() : small_; }

    template <class T>
    bool Is() const {
        return type_ == &TypeOf<T>();
    }

    /// Null unless the value is exactly a T.
    template <class T>
    const T* TryAs() const {
        return Is<T>() ? static_cast<const T*>(data()) : nullptr;
    }

    /// The value as a T, which is its own type or, for a pointer or handle, one to another class of
    /// the same object. Anything else raises a CastError; numbers are not converted.
    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, Value>) {
            return *this;
        } else {
            if (const auto* exact = TryAs<T>()) return *exact;
            if constexpr (Detail::PointerTraits<T>::value) {
                T pointer{};
                if (ConvertPointer(TypeOf<T>(), &pointer)) return pointer;
            }
            ThrowCastError(TypeOf<T>());
        }
    }

    /// What a pointer or handle points to; for any other value, the value itself.
    ObjectRef object() const;

    /// Empty for null; the type's full name for a value without a text form.
    std::string ToString(std::string_view pattern = {}) const;

    /// Equal in type and content; pointers by what they point to.
    bool operator==(const Value& other) const;

private:
    bool ConvertPointer(const TypeInfo& to, void* pointer) const;
    [[noreturn]] void ThrowCastError(const TypeInfo& wanted) const;

    const TypeInfo* type_ = nullptr;
    std::shared_ptr<const void> boxed_;
    alignas(void*) std::byte small_[16] = {};
};

/// An argument array, and a JSON array.
using Values = std::vector<Value>;
/// Named values in order, and a JSON object.
using ValueMap = OrderedMap<std::string, Value>;

}  // namespace Orvane
