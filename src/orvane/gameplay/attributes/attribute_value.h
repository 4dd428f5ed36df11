#pragma once

#include <memory>
#include <string>
#include <utility>

#include "orvane/base/reflection/reflect.h"
#include "orvane/gameplay/attributes/math_operations.h"

namespace Orvane::AttributeKit {

namespace Detail {

/// Calls `visit` with the number that a value holds. Raises a CastError when it holds none.
void VisitNumber(const Value& value, auto visit) {
    bool isNumber = false;
    boost::mp11::mp_for_each<boost::mp11::mp_list<int, float, double, std::int64_t, std::int16_t,
                                                  std::uint16_t, std::uint8_t, std::int8_t,
                                                  std::uint32_t, std::uint64_t, char, char16_t>>(
        [&]<class N>(N) {
            if (const auto* number = value.TryAs<N>()) {
                isNumber = true;
                visit(*number);
            }
        });
    if (!isNumber) throw CastError(Format("\"{0}\" is no plain number", value.ToString()));
}

/// Whether every `From` is within the range of `To`, and no fraction is cut.
template <class From, class To>
constexpr bool Widens() {
    if constexpr (!std::integral<From>) {
        return std::floating_point<To> && sizeof(From) <= sizeof(To);
    } else if constexpr (std::integral<To>) {
        return std::numeric_limits<From>::digits <= std::numeric_limits<To>::digits &&
               (std::is_signed_v<To> || !std::is_signed_v<From>);
    } else {
        return true;
    }
}

template <class T>
T Widen(const Value& value) {
    if (const auto* exact = value.TryAs<T>()) return *exact;
    T widened{};
    VisitNumber(value, [&]<class N>(N number) {
        // A character counts by its code, whatever the sign of `char`.
        using From = std::conditional_t<std::same_as<N, char>, unsigned char, N>;
        if constexpr (Widens<From, T>()) {
            // NOLINTNEXTLINE(bugprone-signed-char-misuse): an int8_t keeps its sign.
            widened = static_cast<T>(static_cast<From>(number));
        } else {
            throw CastError(
                Format("{0} does not widen to {1}", value.type()->name, TypeOf<T>().name));
        }
    });
    return widened;
}

}  // namespace Detail

/// A named number, whatever its type. An operand of another type raises a CastError.
class IAttributeValue {
public:
    using Result = std::unique_ptr<IAttributeValue>;

    virtual ~IAttributeValue() = default;

    virtual const std::string& name() const = 0;
    virtual Orvane::Value Value() const = 0;
    virtual void Reset() = 0;
    /// Raises a CastError, and changes nothing, for a number that does not widen to its type.
    virtual void SetValue(const Orvane::Value& value) = 0;
    virtual void CopyFrom(const IAttributeValue& attributeValue) = 0;

    /// A new value under this one's name.
    virtual Result Add(const IAttributeValue& attributeValue) const = 0;
    virtual Result Remove(const IAttributeValue& attributeValue) const = 0;
    virtual Result Multiply(const IAttributeValue& attributeValue) const = 0;
    virtual Result Divide(const IAttributeValue& attributeValue) const = 0;
};

/// With a T that is not operable, SetValue does nothing and the operators raise an
/// InvalidOperationError.
template <class T>
class AttributeValue final : public IAttributeValue {
public:
    AttributeValue(std::string name, T value) : name_(std::move(name)), value_(std::move(value)) {}

    static constexpr bool IsOperable() { return Operable<T>; }

    const std::string& name() const override { return name_; }
    const T& value() const { return value_; }
    Orvane::Value Value() const override { return value_; }

    void Reset() override { value_ = T(); }
    void SetValue(const Orvane::Value& value) override {
        if constexpr (Operable<T>) value_ = Detail::Widen<T>(value);
    }
    void CopyFrom(const IAttributeValue& other) override { value_ = Same(other).value_; }

    Result Add(const IAttributeValue& other) const override { return Box(*this + Same(other)); }
    Result Remove(const IAttributeValue& other) const override { return Box(*this - Same(other)); }
    Result Multiply(const IAttributeValue& other) const override {
        return Box(*this * Same(other));
    }
    Result Divide(const IAttributeValue& other) const override { return Box(*this / Same(other)); }

    AttributeValue operator+(const AttributeValue& other) const { return Combine<'+'>(other); }
    AttributeValue operator-(const AttributeValue& other) const { return Combine<'-'>(other); }
    AttributeValue operator*(const AttributeValue& other) const { return Combine<'*'>(other); }
    AttributeValue operator/(const AttributeValue& other) const { return Combine<'/'>(other); }

private:
    static Result Box(AttributeValue value) {
        return std::make_unique<AttributeValue>(std::move(value));
    }

    static AttributeValue Same(const IAttributeValue& other) {
        if (const auto number = other.Value(); number.Is<T>()) return {{}, number.As<T>()};
        throw CastError(Format("The attribute {0} is no {1}", other.name(), TypeOf<T>().name));
    }

    template <char sign>
    AttributeValue Combine(const AttributeValue& other) const {
        if constexpr (!Operable<T>) {
            throw InvalidOperationError(
                Format("Unsupported type for {0} operator.", std::string{sign}));
        } else if constexpr (sign == '+') {
            return {name_, MathOperations::Add(value_, other.value_)};
        } else if constexpr (sign == '-') {
            return {name_, MathOperations::Subtract(value_, other.value_)};
        } else if constexpr (sign == '*') {
            return {name_, MathOperations::Multiply(value_, other.value_)};
        } else {
            return {name_, MathOperations::Divide(value_, other.value_)};
        }
    }

    std::string name_;
    T value_;
};

}  // namespace Orvane::AttributeKit
