#pragma once

#include <optional>
#include <string>
#include <vector>

#include "orvane/gameplay/attributes/attribute_value.h"

namespace Orvane::AttributeKit {

enum class AttributeChangeType { Add, Remove };
ORVANE_DESCRIBE_ENUM(AttributeChangeType, Add, Remove)

enum class AttributeChangeComputeType { Percent, Value };
ORVANE_DESCRIBE_ENUM(AttributeChangeComputeType, Percent, Value)

enum class AttributeOperatorType { Add, Remove, Multiply, Divide };
ORVANE_DESCRIBE_ENUM(AttributeOperatorType, Add, Remove, Multiply, Divide)

/// What a limit has clipped, by key.
struct OverflowAttribute {
    ValueMap dic;

    /// The first excess of a key stays.
    void AddValue(const std::string& key, const Value& value);
    /// Null when there is none.
    Value GetValue(std::string_view key) const;
};

/// Anything that can be the right side of a set's arithmetic.
class IOperableAttribute {
public:
    virtual ~IOperableAttribute() = default;

    /// Raises a MissingKeyError.
    virtual const IAttributeValue& GetAttributeValue(std::string_view attributeName) const = 0;
};

/// The part of every set that does not depend on the game's class; see ChangableAttribute.
/// A key that the set lacks raises a MissingKeyError. Main thread only.
class AttributeSet {
public:
    using ValuesByName = OrderedMap<std::string, std::unique_ptr<IAttributeValue>>;

    virtual ~AttributeSet() = default;

    /// The object whose int and float properties define the set: as a rule `Reflect(*this)`.
    virtual ObjectRef entity() = 0;
    /// The maxima for Limit, each of its value's type or one that widens to it.
    virtual ValueMap GetAttributeMaxValueLimit() = 0;
    virtual void Reset() = 0;

    const ValuesByName& attributeValues() const { return attributeValues_; }
    const std::optional<OverflowAttribute>& overflowAttribute() const { return overflow_; }

    /// Sets the value and its property.
    void SetValue(const std::string& attributeName, const Value& value);

protected:
    /// Null when the set's own class has none of that name.
    const Member* GetPropertyInfo(const std::string& name);

    void ReadProperties();
    void WriteProperty(const std::string& name);
    void WriteProperties();

    void SetToShare(AttributeChangeType changeType, const Value& basicObject,
                    const std::string& target, const std::string& origin, const Value& share);
    void SetToAmount(AttributeChangeType changeType, const std::string& name, const Value& amount);
    void ClipToMaxima();
    void GiveBackExcess();

private:
    template <class>
    friend class BaseChangableAttribute;

    /// Gives each of this set's keys the result of `left` and `right`.
    void Compute(const IOperableAttribute& left, const IOperableAttribute& right,
                 AttributeOperatorType operatorType);
    void CopyValues(const IOperableAttribute& source);

    /// The set as the game's class.
    virtual ObjectRef self() = 0;

    ValuesByName attributeValues_;
    TextMap<const Member*> properties_;
    std::optional<OverflowAttribute> overflow_;
};

}  // namespace Orvane::AttributeKit
