// Maps any described type to and from data, the tree of plain Values that JSON stands for.
// Records and maps become ValueMaps, lists Values, and enumerations their numbers.
#pragma once

#include <functional>
#include <string>

#include "orvane/base/reflection/reflect.h"

namespace Orvane {

/// Deeper data is refused, so that walking it cannot exhaust the stack.
inline constexpr std::size_t maxDataDepth = 256;

enum class DataMode {
    /// Only the content, as a person or a server would write it.
    Plain,
    /// Also what a whole object graph needs to come back: the class of an object held through a
    /// base ("$type"), the type of a Value, and objects with several holders ("$id", "$ref").
    Graph,
};

struct ReadOptions {
    DataMode mode = DataMode::Plain;
    /// Whether a member that the record lacks is an error, instead of being skipped.
    bool isStrict = false;
    /// Finds what a text stands for where a pointer or handle is expected: an asset, or an object
    /// of a template. Raises an error when there is no such thing.
    std::function<ObjectRef(const std::string& text, const Shape::Pointer& wanted)> resolve;
    /// Whether the data is content, where a number that is not finite, or one that its enumeration
    /// does not declare, is an error: nothing there means one, and what it reaches would draw, move
    /// or count nothing that makes sense. Save files and messages keep both, so that what an older
    /// or newer build wrote still reads.
    bool isContent = false;
};

/// Raises a FormatError that names the member for a type that is not described.
Value WriteData(const TypeInfo& type, const void* object, DataMode mode = DataMode::Plain);

/// Members that the data lacks stay as they are. Enumerations are also read by name. Data that does
/// not fit raises a FormatError that names the member.
void ReadData(const Value& data, const TypeInfo& type, void* object,
              const ReadOptions& options = {});

template <class T>
Value ToData(const T& object, DataMode mode = DataMode::Plain) {
    const auto actual = Reflect(object);
    return WriteData(*actual.type, actual.address, mode);
}

template <class T>
T FromData(const Value& data, const ReadOptions& options = {}) {
    T object{};
    ReadData(data, TypeOf<T>(), &object, options);
    return object;
}

}  // namespace Orvane
