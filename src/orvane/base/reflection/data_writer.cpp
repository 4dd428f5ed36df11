/*
 * Turns described objects into a tree of Values, which DataReader can turn back. WriteData makes
 * one DataWriter for each call, and its public Write picks the overload for the type's shape,
 * which calls it again for the parts. In Graph mode `ids_` numbers the records met through owning
 * pointers, so that a second meeting writes just a "$ref" and rings come to an end. In Plain mode
 * each holder gets a full copy, and a ring raises an error once `path` reaches its greatest depth.
 */
#include <unordered_map>
#include <utility>

#include "orvane/base/reflection/data_mapping.h"
#include "orvane/base/reflection/data_path.h"

namespace Orvane {
namespace {

using Detail::Ref;

class DataWriter {
public:
    explicit DataWriter(DataMode mode) : mode_(mode) {}

    Detail::DataPath path;

    Value Write(const TypeInfo& type, const void* object) {
        return std::visit([&](const auto& shape) { return Write(shape, type, object); },
                          type.shape);
    }

private:
    Value Write(Shape::Opaque, const TypeInfo& type, const void*) {
        throw FormatError(type.fullName + " is not described, so it cannot be written");
    }
    Value Write(Shape::Flag, const TypeInfo&, const void* object) { return Ref<bool>(object); }
    Value Write(Shape::Text, const TypeInfo&, const void* object) {
        return Ref<std::string>(object);
    }

    Value Write(const Shape::Integer& shape, const TypeInfo&, const void* object) {
        const auto value = shape.Get(object);
        // A negative value of an unsigned type is one from 2^63 up, held as signed bits: -1 stands
        // for 2^64 - 1. Others become an int if they fit, so 2^31 is the first that stays 64 bits
        // wide.
        if (!shape.isSigned && value < 0) return static_cast<std::uint64_t>(value);
        return std::in_range<int>(value) ? Value(static_cast<int>(value)) : Value(value);
    }

    Value Write(Shape::Real shape, const TypeInfo&, const void* object) {
        return shape.isDouble ? Value(Ref<double>(object)) : Value(Ref<float>(object));
    }

    Value Write(const Shape::Converted& shape, const TypeInfo&, const void* object) {
        return shape.write(object);
    }

    Value Write(const Shape::Optional& shape, const TypeInfo&, const void* object) {
        const auto* element = shape.get(object);
        return element ? Write(shape.element(), element) : Value();
    }

    Value Write(Shape::Any, const TypeInfo&, const void* object) {
        const auto& value = Ref<Value>(object);
        if (value.isNull()) return {};
        auto data = Write(*value.type(), value.data());
        // These three come back from bare data as the type they had. Others need the box: a 64-bit
        // 5 is written as the int 5, and without "$type" it would be read as an int.
        const bool showsItsType = value.Is<bool>() || value.Is<int>() || value.Is<std::string>();
        if (mode_ == DataMode::Plain || showsItsType) return data;
        return ValueMap{{"$type", value.type()->fullName}, {"$value", std::move(data)}};
    }

    Value Write(const Shape::List& shape, const TypeInfo&, const void* object) {
        Values elements;
        shape.each(object, [&](const void* element) {
            // The size before the push is the index of the new element, so an error names the
            // right one.
            path.Within(elements.size(),
                        [&] { elements.push_back(Write(shape.element(), element)); });
        });
        return elements;
    }

    Value Write(const Shape::Map& shape, const TypeInfo&, const void* object) {
        const auto& keyType = shape.key();
        // Names in data are texts, so other keys have no place there. Tested before the walk, so
        // even an empty map with such keys raises.
        if (!keyType.shapeAs<Shape::Text>() && !keyType.shapeAs<Shape::Integer>()) {
            throw FormatError(keyType.fullName + " cannot be written as a key");
        }
        ValueMap members;
        shape.each(object, [&](const void* key, const void* mapped) {
            const auto name = keyType.toText(key, {});
            path.Within(name, [&] { members[name] = Write(shape.mapped(), mapped); });
        });
        return members;
    }

    Value Write(Shape::Record, const TypeInfo& type, const void* object) {
        return WriteMembers(type, object, {});
    }

    // `members` comes in with the headers of a Graph object, or empty for a record held by value.
    Value WriteMembers(const TypeInfo& type, const void* object, ValueMap members) {
        for (const auto& member : type.members) {
            // What cannot be set could not be read back, so it is left out. Of two members with
            // one name the first is kept.
            if (!member.set || members.contains(member.name)) continue;
            path.Within(member.name, [&] {
                // `address` takes a mutable object because reading uses it too; here the result is
                // only read from.
                auto data = member.address
                                ? Write(member.type(), member.address(const_cast<void*>(object)))
                                : WriteProperty(member, object);
                members.Add(member.name, std::move(data));
            });
        }
        return members;
    }

    Value WriteProperty(const Member& property, const void* object) {
        const auto value = property.get(object);
        const bool isAny = property.type().shapeAs<Shape::Any>() != nullptr;
        // A property that is itself a Value goes through the overload for Shape::Any, which may
        // box it. For others the declared type tells the reader what to make, so the content is
        // written without a box.
        return isAny ? Write(property.type(), &value) : Write(*value.type(), value.data());
    }

    Value Write(const Shape::Pointer& shape, const TypeInfo&, const void* object) {
        const auto target = shape.get(object);
        if (!target.address) return {};
        if (!shape.owns) throw FormatError("a reference to a live object cannot be written");
        // Only a record has a map of members to put the headers in, so anything else is written
        // out at each holder, even in Graph mode.
        if (mode_ == DataMode::Plain || !target.type->shapeAs<Shape::Record>()) {
            return Write(*target.type, target.address);
        }

        // The size is taken before the insertion, so the numbers run 0, 1, 2. The entry is there
        // before the members are written, so a member that leads back here writes {"$ref": 0}
        // instead of going round for ever.
        const auto [entry, isNew] = ids_.try_emplace(target.address, static_cast<int>(ids_.size()));
        if (!isNew) return ValueMap{{"$ref", entry->second}};
        // A property may return the sole owner of an object. Were that freed during the walk,
        // another object could get its address and be taken for it.
        written_.push_back(target.owner);
        ValueMap header{{"$id", entry->second}};
        // Left out when the class is the declared one, which the reader assumes without "$type".
        if (*target.type != shape.target()) header.Add("$type", target.type->fullName);
        return WriteMembers(*target.type, target.address, std::move(header));
    }

    DataMode mode_;
    std::unordered_map<const void*, int> ids_;
    /// Keeps the addresses in `ids_` taken.
    std::vector<std::shared_ptr<void>> written_;
};

}  // namespace

// The numbering starts afresh with each call, so an "$id" has a meaning only within one result.
Value WriteData(const TypeInfo& type, const void* object, DataMode mode) {
    DataWriter writer(mode);
    try {
        return writer.Write(type, object);
    } catch (const Error& error) {
        writer.path.Explain(type, error);
    }
}

}  // namespace Orvane
