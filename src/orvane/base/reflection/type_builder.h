// Turns a C++ type into its TypeInfo. Include "reflect.h" instead of this header.
#pragma once

#include <concepts>
#include <optional>
#include <ranges>
#include <string>

#include <boost/describe/bases.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "orvane/base/reflection/type_info.h"
#include "orvane/base/reflection/value.h"

namespace Orvane {

/// Specialise for a type that is stored as something simpler, as a date is stored as a text:
/// `static Value Write(const T&)` and `static T Read(const Value&)`, which raises a FormatError.
template <class T>
struct DataForm;

/// Befriend it to let the framework call a constructor that is not public.
struct Access {
    template <class T, class... Args>
    static auto New(Args&&... args) -> decltype(new T(std::forward<Args>(args)...)) {
        return new T(std::forward<Args>(args)...);
    }

    /// T, or its nearest base, that has a description.
    template <class T>
    static std::type_identity<typename T::DescribedAs> Description();
};

/// The record of a type that TypeOf or a registration has already met; else null.
const TypeInfo* FindType(const std::type_info& id);

/// `object` as its most derived known type. The reference does not own it.
template <class T>
ObjectRef Reflect(T& object) {
    using Class = std::remove_const_t<T>;
    auto* address = const_cast<Class*>(std::addressof(object));
    if constexpr (std::is_polymorphic_v<Class>) {
        if (const auto* actual =
                typeid(object) == typeid(Class) ? nullptr : FindType(typeid(object))) {
            return {actual, dynamic_cast<void*>(address)};
        }
    }
    return {&TypeOf<Class>(), address};
}

namespace Detail {

const TypeInfo& InternType(const std::type_info& id, void (*build)(TypeInfo&));
void AddMember(TypeInfo& type, Member member);
void AddSetter(TypeInfo& type, std::string_view setterName, void (*set)(void*, const Value&));

template <class T>
using DescriptionOf = decltype(Access::Description<T>())::type;
template <class T>
concept Described = requires { typename DescriptionOf<T>; };
template <class T>
concept MapLike = std::ranges::range<T> && requires { typename T::mapped_type; };
template <class T>
concept ListLike = std::ranges::range<T> && requires(T list, T::value_type element) {
    list.insert(list.end(), std::move(element));
};
template <class T>
concept OptionalLike = std::same_as<T, std::optional<typename T::value_type>>;

/// Containers claim to be comparable whatever they hold, so look inside them.
template <class T>
constexpr bool IsComparable() {
    if constexpr (std::same_as<T, Value>) {
        return true;
    } else if constexpr (MapLike<T>) {
        return IsComparable<typename T::mapped_type>();
    } else if constexpr (requires { typename T::first_type; }) {
        return IsComparable<typename T::first_type>() && IsComparable<typename T::second_type>();
    } else if constexpr (requires { requires !std::same_as<T, typename T::value_type>; }) {
        return IsComparable<typename T::value_type>() && std::equality_comparable<T>;
    } else {
        return std::equality_comparable<T>;
    }
}

template <class T>
const T& Ref(const void* address) {
    return *static_cast<const T*>(address);
}
template <class T>
T& Ref(void* address) {
    return *static_cast<T*>(address);
}

template <class Class, class Argument, class Result>
std::remove_cvref_t<Argument> SetterArgument(Result (Class::*)(Argument));

template <class T, class Descriptor>
void AddMember(TypeInfo& type) {
    static constexpr auto pointer = Descriptor::pointer;
    constexpr bool isProperty = (Descriptor::modifiers & boost::describe::mod_public) != 0;
    if constexpr (requires { SetterArgument(pointer); }) {
        AddSetter(type, Descriptor::name, [](void* object, const Value& value) {
            (Ref<T>(object).*pointer)(value.As<decltype(SetterArgument(pointer))>());
        });
    } else {
        using M = std::remove_cvref_t<std::invoke_result_t<decltype(pointer), const T&>>;
        Member member{Descriptor::name, &TypeOf<M>, isProperty};
        member.get = [](const void* object) { return Value(std::invoke(pointer, Ref<T>(object))); };
        if constexpr (std::is_member_object_pointer_v<decltype(pointer)>) {
            member.address = [](void* object) -> void* { return &(Ref<T>(object).*pointer); };
            member.set = [](void* object, const Value& value) {
                Ref<T>(object).*pointer = value.As<M>();
            };
        }
        AddMember(type, std::move(member));
    }
}

/// Adds to T's record the members of `Class`, which is T or a base of it.
template <class T, class Class>
void AddMembersOf(TypeInfo& type) {
    using namespace boost::describe;
    if constexpr (Described<Class>) {
        using D = DescriptionOf<Class>;
        if constexpr (std::same_as<T, Class> && !std::same_as<T, D>) type.bases = {&TypeOf<D>};
        boost::mp11::mp_for_each<describe_bases<D, mod_any_access>>([&]<class Base>(Base) {
            if constexpr (std::same_as<T, D>) type.bases.push_back(&TypeOf<typename Base::type>);
            AddMembersOf<T, typename Base::type>(type);
        });
        const auto add = [&]<class Descriptor>(Descriptor) { AddMember<T, Descriptor>(type); };
        boost::mp11::mp_for_each<describe_members<D, mod_private>>(add);
        boost::mp11::mp_for_each<describe_members<D, mod_public | mod_any_member>>(add);
    }
}

template <class T>
Shape::List ListShape() {
    using Element = T::value_type;
    return {&TypeOf<Element>,
            [](const void* list, const std::function<void(const void*)>& visit) {
                for (const Element& element : Ref<T>(list)) visit(&element);
            },
            [](void* address, std::size_t count, const std::function<void(void*)>& fill) {
                T list;
                while (count-- > 0) {
                    Element element{};
                    fill(&element);
                    list.insert(list.end(), std::move(element));
                }
                Ref<T>(address) = std::move(list);
            }};
}

template <class T>
Shape::Map MapShape() {
    return {&TypeOf<typename T::key_type>, &TypeOf<typename T::mapped_type>,
            [](const void* map, const std::function<void(const void*, const void*)>& visit) {
                for (const auto& [key, mapped] : Ref<T>(map)) visit(&key, &mapped);
            },
            [](void* address, std::size_t count, const std::function<void(void*, void*)>& fill) {
                T map;
                while (count-- > 0) {
                    typename T::key_type key{};
                    typename T::mapped_type mapped{};
                    fill(&key, &mapped);
                    map[key] = std::move(mapped);
                }
                Ref<T>(address) = std::move(map);
            }};
}

template <class T>
Shape::Optional OptionalShape() {
    return {&TypeOf<typename T::value_type>,
            [](const void* optional) -> const void* {
                return Ref<T>(optional) ? &*Ref<T>(optional) : nullptr;
            },
            [](void* optional, bool isPresent) -> void* {
                if (isPresent) return &Ref<T>(optional).emplace();
                Ref<T>(optional).reset();
                return nullptr;
            }};
}

template <class T>
Shape::Pointer PointerShape() {
    using Target = PointerTraits<T>::Target;
    constexpr bool owns = std::same_as<T, std::shared_ptr<Target>>;
    return {&TypeOf<std::remove_const_t<Target>>, owns,
            [](const void* address) -> ObjectRef {
                const auto& pointer = Ref<T>(address);
                if (!pointer) return {};
                auto object = Reflect(*pointer);
                if constexpr (owns) object.owner = {pointer, object.address};
                return object;
            },
            [](void* pointer, void* target, const std::shared_ptr<void>& owner) {
                if constexpr (owns) {
                    Ref<T>(pointer) = target ? T(owner, static_cast<Target*>(target)) : T();
                } else {
                    Ref<T>(pointer) = static_cast<Target*>(target);
                }
            }};
}

template <class T>
auto ShapeOf() {
    if constexpr (requires { DataForm<T>::Write; }) {
        return Shape::Converted{
            [](const void* object) { return DataForm<T>::Write(Ref<T>(object)); },
            [](void* object, const Value& data) { Ref<T>(object) = DataForm<T>::Read(data); }};
    } else if constexpr (std::same_as<T, bool>) {
        return Shape::Flag{};
    } else if constexpr (std::integral<T>) {
        return Shape::Integer{sizeof(T), std::is_signed_v<T> && !std::same_as<T, char>, false, {}};
    } else if constexpr (std::is_enum_v<T>) {
        return Shape::Integer{sizeof(T), std::is_signed_v<std::underlying_type_t<T>>, true,
                              EnumeratorsOf<T>(), FlagEnum<T>};
    } else if constexpr (std::same_as<T, float> || std::same_as<T, double>) {
        return Shape::Real{std::same_as<T, double>};
    } else if constexpr (std::same_as<T, std::string>) {
        return Shape::Text{};
    } else if constexpr (std::same_as<T, Value>) {
        return Shape::Any{};
    } else if constexpr (Described<T>) {
        return Shape::Record{};
    } else if constexpr (PointerTraits<T>::value) {
        return PointerShape<T>();
    } else if constexpr (MapLike<T>) {
        return MapShape<T>();
    } else if constexpr (ListLike<T>) {
        return ListShape<T>();
    } else if constexpr (OptionalLike<T>) {
        return OptionalShape<T>();
    } else {
        return Shape::Opaque{};
    }
}

template <class T>
void AddCasts(TypeInfo& type) {
    if constexpr (std::derived_from<T, Tracked>) {
        type.toTracked = [](void* object) -> Tracked* { return static_cast<T*>(object); };
    }
    type.fromTracked = [](Tracked* object) -> void* { return dynamic_cast<T*>(object); };
    type.throwPointer = [](void* object) { throw static_cast<T*>(object); };
    type.catchPointer = [](void (*thrower)(void*), void* object) -> std::optional<void*> {
        try {
            thrower(object);
        } catch (T* converted) {
            return converted;
        } catch (...) {
        }
        return std::nullopt;
    };
}

template <class T>
void BuildType(TypeInfo& type) {
    type.shape = ShapeOf<T>();
    AddMembersOf<T, T>(type);
    if constexpr (std::is_class_v<T>) AddCasts<T>(type);
    if constexpr (requires { Access::New<T>(); }) {
        type.construct = []() -> std::shared_ptr<void> {
            return std::shared_ptr<T>(Access::New<T>());
        };
    }
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string> ||
                  requires(const T& object) { object.ToString(); }) {
        type.toText = [](const void* object, std::string_view pattern) {
            return ToText(Ref<T>(object), pattern);
        };
    }
    if constexpr (IsComparable<T>()) {
        type.equals = [](const void* a, const void* b) -> bool { return Ref<T>(a) == Ref<T>(b); };
    }
}

}  // namespace Detail
}  // namespace Orvane
