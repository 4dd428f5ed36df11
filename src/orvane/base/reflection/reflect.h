// The one reflection. Include this header to describe a type or to use TypeOf and Value.
#pragma once

#include <boost/describe/class.hpp>
#include <boost/preprocessor/facilities/overload.hpp>

#include "orvane/base/reflection/enum_names.h"
#include "orvane/base/reflection/type_builder.h"
#include "orvane/base/reflection/value.h"

/// Describes a class, from inside it: `ORVANE_DESCRIBE(Hero, (Actor), (name, speed_), (hp));`
///
/// The lists are its bases, its fields and, optionally, its properties. A field's name in data
/// lacks a trailing underscore. A property is a data member, or a getter `level` with its setter
/// `SetLevel` listed after it. A class that adds nothing to a described base needs no line.
#define ORVANE_DESCRIBE(...) BOOST_PP_OVERLOAD(ORVANE_DESCRIBE_, __VA_ARGS__)(__VA_ARGS__)
#define ORVANE_DESCRIBE_3(Class, Bases, Fields) ORVANE_DESCRIBE_4(Class, Bases, Fields, ())
#define ORVANE_DESCRIBE_4(Class, Bases, Fields, Properties)    \
    BOOST_DESCRIBE_CLASS(Class, Bases, Properties, (), Fields) \
    friend struct ::Orvane::Access;                            \
    using DescribedAs = Class

namespace Orvane {

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& type = Detail::InternType(typeid(T), &Detail::BuildType<T>);
    return type;
}

extern template const TypeInfo& TypeOf<bool>();
extern template const TypeInfo& TypeOf<int>();
extern template const TypeInfo& TypeOf<std::int64_t>();
extern template const TypeInfo& TypeOf<float>();
extern template const TypeInfo& TypeOf<double>();
extern template const TypeInfo& TypeOf<std::string>();
extern template const TypeInfo& TypeOf<Value>();
extern template const TypeInfo& TypeOf<Values>();
extern template const TypeInfo& TypeOf<ValueMap>();

}  // namespace Orvane
