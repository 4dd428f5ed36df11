/*
 * Fills described objects from a tree of Values. ReadData makes one DataReader for each call; its
 * public Read picks the overload for the type's shape, and lists, maps, records and pointers come
 * back through it for their parts. On the way down `path` gathers the steps, which stay there when
 * something raises, so that ReadData can name the place. `shared_` keeps the objects that carry an
 * "$id", so a "$ref" must come later in the walk than the object it names.
 */
#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "orvane/base/reflection/data_mapping.h"
#include "orvane/base/reflection/data_path.h"
#include "orvane/base/reflection/registry.h"

namespace Orvane {
namespace {

using Detail::Ref;

// The reference points into `data`, so it must not outlive it.
template <class T>
const T& Expect(const Value& data, std::string_view what) {
    if (const auto* value = data.TryAs<T>()) return *value;
    throw FormatError(Format("expected {0}", what));
}

/// Wide enough to hold every 64-bit whole number exactly, on arm64 and x86-64 alike.
long double ExpectNumber(const Value& data) {
    if (const auto* value = data.TryAs<int>()) return *value;
    if (const auto* value = data.TryAs<std::int64_t>()) return *value;
    if (const auto* value = data.TryAs<std::uint64_t>()) return *value;
    if (const auto* value = data.TryAs<float>()) return *value;
    return Expect<double>(data, "a number");
}

// Raises for an unknown name instead of giving null, so callers can use the result at once.
const TypeInfo& TypeNamed(const Value& name) {
    const auto* type = TypeRegistry::FindKnownType(Expect<std::string>(name, "a type's name"));
    if (!type) throw FormatError(Format("the type \"{0}\" is not registered", name));
    return *type;
}

class DataReader {
public:
    explicit DataReader(const ReadOptions& options) : options_(options) {}

    Detail::DataPath path;

    void Read(const Value& data, const TypeInfo& type, void* object) {
        std::visit([&](const auto& shape) { Read(shape, data, type, object); }, type.shape);
    }

private:
    void Read(Shape::Opaque, const Value&, const TypeInfo& type, void*) {
        throw FormatError(type.fullName + " is not described, so it cannot be read");
    }

    void Read(Shape::Flag, const Value& data, const TypeInfo&, void* object) {
        Ref<bool>(object) = Expect<bool>(data, "true or false");
    }

    void Read(Shape::Text, const Value& data, const TypeInfo&, void* object) {
        // Null empties the text, whereas for a record it leaves the object as it was.
        Ref<std::string>(object) = data.isNull() ? "" : Expect<std::string>(data, "a text");
    }

    void Read(const Shape::Integer& shape, const Value& data, const TypeInfo& type, void* object) {
        // A name that is found is a declared value, so it skips the content check below. For an
        // integer that is no enumeration, a text goes on to ExpectNumber and raises there.
        if (const auto* name = data.TryAs<std::string>(); name && shape.isEnum) {
            const auto value = FindEnumValue(shape.enumerators, *name);
            if (!value) throw FormatError(Format("\"{0}\" is no {1}", *name, type.name));
            return shape.Set(object, *value);
        }
        const auto number = ExpectNumber(data);
        // One past the largest value: 2^8 = 256 for an unsigned byte, 2^7 = 128 for a signed one,
        // which so takes -128 to 127. NaN fails the comparison with its own trunc, and the
        // infinities fail the range.
        const auto end = std::ldexp(1.0L, static_cast<int>(8 * shape.size) - shape.isSigned);
        if (number != std::trunc(number) || number >= end || number < (shape.isSigned ? -end : 0)) {
            throw FormatError(Format("{0} does not fit {1}", data, type.name));
        }
        // Values travel as 64 signed bits. Going through the unsigned type keeps the bits of
        // numbers from 2^63 up, so 2^64 - 1 becomes -1; converting such a number straight to the
        // signed type would be undefined.
        const auto value = number < 0
                               ? static_cast<std::int64_t>(number)
                               : static_cast<std::int64_t>(static_cast<std::uint64_t>(number));
        // An enumeration that lists nothing is taken as it comes.
        if (options_.isContent && shape.isEnum && !shape.enumerators.empty() &&
            !IsEnumValue(shape.enumerators, shape.isFlags, value)) {
            throw FormatError(Format("{0} is no {1}", data, type.name));
        }
        shape.Set(object, value);
    }

    void Read(Shape::Real shape, const Value& data, const TypeInfo& type, void* object) {
        using Limits = std::numeric_limits<double>;
        // JSON has no numbers for these three, so they are taken as texts. Any other text raises
        // in ExpectNumber.
        const auto* text = data.TryAs<std::string>();
        const auto is = [&](std::string_view name) { return text && *text == name; };
        const double number = is("NaN")         ? Limits::quiet_NaN()
                              : is("Infinity")  ? Limits::infinity()
                              : is("-Infinity") ? -Limits::infinity()
                                                : static_cast<double>(ExpectNumber(data));
        if (options_.isContent && !std::isfinite(number)) RefuseNonFinite(number);
        if (shape.isDouble) {
            Ref<double>(object) = number;
        } else {
            // Narrowed, a finite number beyond every float would be infinite, or undefined.
            if (std::isfinite(number) && std::abs(number) > std::numeric_limits<float>::max()) {
                // 1e39 is refused here, while an infinity that is allowed, outside content, is
                // stored below as a float infinity.
                throw FormatError(Format("{0} does not fit {1}", data, type.name));
            }
            Ref<float>(object) = static_cast<float>(number);
        }
    }

    void Read(const Shape::Converted& shape, const Value& data, const TypeInfo&, void* object) {
        // `read` is not given the options, so it cannot know that this is content. The finished
        // object is therefore written back to data and that is searched; when this raises, the
        // object already holds the refused number.
        shape.read(object, data);
        // Such as a vector, whose numbers its own form reads.
        if (options_.isContent) RefuseNonFiniteIn(shape.write(object));
    }

    [[noreturn]] static void RefuseNonFinite(double number) {
        throw FormatError(Format("{0} is no finite number", number));
    }

    static void RefuseNonFiniteIn(const Value& written) {
        if (const auto* number = written.TryAs<double>(); number && !std::isfinite(*number)) {
            RefuseNonFinite(*number);
        }
        if (const auto* number = written.TryAs<float>(); number && !std::isfinite(*number)) {
            RefuseNonFinite(*number);
        }
        // A vector's form writes an array, whose elements each come through here again.
        if (const auto* elements = written.TryAs<Values>()) {
            for (const auto& element : *elements) RefuseNonFiniteIn(element);
        }
    }

    void Read(const Shape::Optional& shape, const Value& data, const TypeInfo&, void* object) {
        // The flag tells `reset` whether there is to be an element; when it returns no address,
        // nothing more is read.
        if (auto* element = shape.reset(object, !data.isNull()))
            Read(data, shape.element(), element);
    }

    void Read(Shape::Any, const Value& data, const TypeInfo&, void* object) {
        // Undoes the box that DataWriter puts around a Value in Graph mode: "$type" says what to
        // make and "$value" fills it. Without a box the data itself is stored, which suits flags,
        // ints and texts, since the writer leaves those bare.
        const auto* boxed = options_.mode == DataMode::Graph ? data.TryAs<ValueMap>() : nullptr;
        const bool isTyped = boxed && boxed->contains("$value");
        Ref<Value>(object) =
            isTyped ? ReadNew(boxed->at("$value"), TypeNamed(boxed->at("$type"))) : data;
    }

    Value ReadNew(const Value& data, const TypeInfo& type) {
        // The object is filled through its address first and only then handed over, since `made`
        // is moved from.
        auto made = type.Create();
        Read(data, type, made.address);
        return Value::Adopt(std::move(made));
    }

    void Read(const Shape::List& shape, const Value& data, const TypeInfo&, void* object) {
        const Values none;
        const auto& elements = data.isNull() ? none : Expect<Values>(data, "an array");
        std::size_t at = 0;
        // `at` alone picks the source, so this relies on `build` calling back in order and no more
        // often than the size it was given.
        shape.build(object, elements.size(), [&](void* element) {
            path.Within(at, [&] { Read(elements[at], shape.element(), element); });
            ++at;
        });
    }

    void Read(const Shape::Map& shape, const Value& data, const TypeInfo&, void* object) {
        const ValueMap none;
        const auto& members = data.isNull() ? none : Expect<ValueMap>(data, "an object");
        auto member = members.begin();
        shape.build(object, members.size(), [&](void* key, void* mapped) {
            // Key and value share one step, so an error in either names the member. The iterator
            // moves on only after both are read, and relies on `build` as the list does.
            path.Within(member->first, [&] {
                Read(KeyData(member->first, shape.key()), shape.key(), key);
                Read(member->second, shape.mapped(), mapped);
            });
            ++member;
        });
    }

    /// Keys are always texts in data, also when they stand for numbers.
    static Value KeyData(const std::string& name, const TypeInfo& keyType) {
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
        // The whole text must be a number: for an integer key "12" becomes 12, while "12a" stays a
        // text, which an enumeration looks up as a name and another integer refuses. For a text
        // key "12" stays a text.
        const bool isNumber = error == std::errc() && end == name.data() + name.size();
        return isNumber && keyType.shapeAs<Shape::Integer>() ? Value(number) : Value(name);
    }

    void Read(Shape::Record, const Value& data, const TypeInfo& type, void* object) {
        if (data.isNull()) return;
        for (const auto& [name, content] : Expect<ValueMap>(data, "an object")) {
            const auto* member = type.FindMember(name);
            // A member that cannot be set counts as unknown. "$id" and "$type" stand among the
            // members in Graph data and were used by the pointer's Read before it came here, so
            // even strict reading passes over them.
            if (!member || !member->set) {
                if (!options_.isStrict || name == "$id" || name == "$type") continue;
                throw FormatError(Format("there is no field \"{0}\"", name));
            }
            path.Within(name, [&] {
                // A member with an address is read in place, so parts that the data lacks keep
                // their present values. One without an address is made anew and set as a whole, so
                // there such parts are as Create left them.
                if (member->address) return Read(content, member->type(), member->address(object));
                member->set(object, ReadNew(content, member->type()));
            });
        }
    }

    void Read(const Shape::Pointer& shape, const Value& data, const TypeInfo&, void* object) {
        if (data.isNull()) return shape.set(object, nullptr, nullptr);

        const auto* text = data.TryAs<std::string>();
        // Comes before the test of `owns`, so that a pointer that does not own can still be set to
        // what `resolve` finds.
        if (text && options_.resolve) return Point(shape, object, options_.resolve(*text, shape));
        if (!shape.owns) throw FormatError("a reference to a live object cannot be read here");

        // Null in Plain mode, where "$ref", "$type" and "$id" therefore have no special meaning.
        const auto* header = options_.mode == DataMode::Graph ? data.TryAs<ValueMap>() : nullptr;
        if (const auto* id = header ? header->Find("$ref") : nullptr) {
            const auto known = shared_.find(Expect<int>(*id, "an object's number"));
            if (known == shared_.end()) throw FormatError("\"$ref\" names no object");
            return Point(shape, object, known->second);
        }

        const auto* typeName = header ? header->Find("$type") : nullptr;
        const auto& type = typeName ? TypeNamed(*typeName) : shape.target();
        // Tested before Create, so that no object is made of a class that the pointer cannot hold.
        if (!type.IsA(shape.target())) ThrowMismatch(type, shape);
        const auto made = type.Create();
        if (const auto* id = header ? header->Find("$id") : nullptr) {
            // Noted before its members are read, so that they can point back: a child of object 0
            // finds its parent through {"$ref": 0}, though that parent is not fully read yet.
            shared_[Expect<int>(*id, "an object's number")] = made;
        }
        Read(data, type, made.address);
        // Set last, so when reading the new object raises, the pointer still has its old target.
        Point(shape, object, made);
    }

    static void Point(const Shape::Pointer& shape, void* pointer, const ObjectRef& target) {
        // The cast gives the address as the pointer's own class sees it. A null result is a
        // mismatch only when there was an object to cast; an empty target sets the pointer to
        // null.
        auto* converted = target.CastTo(shape.target());
        if (target.address && !converted) ThrowMismatch(*target.type, shape);
        shape.set(pointer, converted, target.owner);
    }

    [[noreturn]] static void ThrowMismatch(const TypeInfo& type, const Shape::Pointer& shape) {
        throw FormatError(Format("{0} is no {1}", type.fullName, shape.target().fullName));
    }

    // Borrowed from the caller of ReadData, which is enough as the reader lives only for that
    // call.
    const ReadOptions& options_;
    std::unordered_map<int, ObjectRef> shared_;
};

}  // namespace

// Nothing is undone on an error: members read before it keep their new values.
void ReadData(const Value& data, const TypeInfo& type, void* object, const ReadOptions& options) {
    DataReader reader(options);
    try {
        reader.Read(data, type, object);
    } catch (const Error& error) {
        reader.path.Explain(type, error);
    }
}

}  // namespace Orvane
