#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "orvane/base/lifetime/tracked.h"
#include "orvane/base/reflection/enum_names.h"

namespace Orvane {

class Value;
struct TypeInfo;

/// Types refer to each other lazily, so that a record may hold itself.
using TypeRef = const TypeInfo& (*)();

/// The record of a type. Defined in "reflect.h".
template <class T>
const TypeInfo& TypeOf();

/// An object whose type is known only at run time. Owns it only when `owner` is set.
struct ObjectRef {
    const TypeInfo* type = nullptr;
    void* address = nullptr;
    std::shared_ptr<void> owner;

    /// The object as a `to`, which may be a base or an interface of it; null when it is none.
    void* CastTo(const TypeInfo& to) const;

    template <class T>
    T* As() const {
        return static_cast<T*>(CastTo(TypeOf<std::remove_const_t<T>>()));
    }
    template <class T>
    std::shared_ptr<T> Share() const {
        auto* object = As<T>();
        return object ? std::shared_ptr<T>(owner, object) : nullptr;
    }
};

/// What a walker can do with a value of some type. Each `const void*` or `void*` is such a value.
namespace Shape {

struct Opaque {};
struct Flag {};
struct Text {};
/// A Value.
struct Any {};
/// A described class: see TypeInfo::members.
struct Record {};

/// A whole number, or an enumeration over one.
struct Integer {
    std::size_t size;
    bool isSigned;
    bool isEnum;
    std::span<const Enumerator> enumerators;
    /// An enumeration whose values combine: see ORVANE_DESCRIBE_FLAGS.
    bool isFlags = false;

    std::int64_t Get(const void* integer) const;
    void Set(void* integer, std::int64_t value) const;
};

struct Real {
    bool isDouble;
};

struct List {
    TypeRef element;
    void (*each)(const void* list, const std::function<void(const void*)>& visit);
    /// Replaces the contents with `count` new elements, each filled by `fill`.
    void (*build)(void* list, std::size_t count, const std::function<void(void*)>& fill);
};

struct Map {
    TypeRef key;
    TypeRef mapped;
    void (*each)(const void* map, const std::function<void(const void*, const void*)>& visit);
    void (*build)(void* map, std::size_t count, const std::function<void(void*, void*)>& fill);
};

struct Optional {
    TypeRef element;
    /// Null when absent.
    const void* (*get)(const void* optional);
    /// Gives the new element, or null when asked to be absent.
    void* (*reset)(void* optional, bool isPresent);
};

/// A shared pointer, a handle or a plain pointer to a class.
struct Pointer {
    TypeRef target;
    bool owns;
    /// The target as its most derived known type; empty for null.
    ObjectRef (*get)(const void* pointer);
    /// `target` is already of the target type, or null.
    void (*set)(void* pointer, void* target, const std::shared_ptr<void>& owner);
};

/// A type with a DataForm.
struct Converted {
    Value (*write)(const void* object);
    void (*read)(void* object, const Value& data);
};

}  // namespace Shape

/// A field or a property. Its functions take an object of the type that lists it.
struct Member {
    std::string name;
    TypeRef type = nullptr;
    bool isProperty = false;
    /// Null for a property behind accessors.
    void* (*address)(void* object) = nullptr;
    Value (*get)(const void* object) = nullptr;
    /// Raises a CastError for a value of another type. Null for a read-only property.
    void (*set)(void* object, const Value& value) = nullptr;
};

/// The run-time record of a type: one for the process, shared with the game module, never freed.
struct TypeInfo {
    const std::type_info* id = nullptr;
    /// "ShopPanel" and "Game.UI.ShopPanel".
    std::string name;
    std::string fullName;

    std::variant<Shape::Opaque, Shape::Flag, Shape::Integer, Shape::Real, Shape::Text, Shape::Any,
                 Shape::Record, Shape::List, Shape::Map, Shape::Optional, Shape::Pointer,
                 Shape::Converted>
        shape;
    /// The direct bases, as far as they are described.
    std::vector<TypeRef> bases;
    /// Those of the bases first.
    std::vector<Member> members;

    /// Null without a constructor that takes nothing.
    std::shared_ptr<void> (*construct)() = nullptr;
    /// Null for a type without a text form of its own.
    std::string (*toText)(const void* object, std::string_view pattern) = nullptr;
    /// Null for a type that cannot be compared.
    bool (*equals)(const void* a, const void* b) = nullptr;

    // For ObjectRef::CastTo; null where they do not apply.
    Tracked* (*toTracked)(void* object) = nullptr;
    void* (*fromTracked)(Tracked* object) = nullptr;
    void (*throwPointer)(void* object) = nullptr;
    std::optional<void*> (*catchPointer)(void (*thrower)(void*), void* object) = nullptr;

    /// The first of that name, or null.
    const Member* FindMember(std::string_view memberName) const;
    const Member* FindProperty(std::string_view propertyName) const;

    /// A new default object. Raises an InvalidOperationError when there is no such constructor.
    ObjectRef Create() const;

    /// Whether a pointer to this class converts to a pointer to `base`.
    bool IsA(const TypeInfo& base) const;

    template <class S>
    const S* shapeAs() const {
        return std::get_if<S>(&shape);
    }
    bool operator==(const TypeInfo& other) const { return this == &other; }
};

}  // namespace Orvane
