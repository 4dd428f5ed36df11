#pragma once

#include <memory>
#include <string>
#include <vector>

#include "orvane/gameplay/attributes/attribute_set.h"

namespace Orvane::AttributeKit {

/// What every set of the game's class T offers for keeping values and properties in step.
template <class T>
class IChangableAttribute {
public:
    virtual ~IChangableAttribute() = default;

    virtual T& InitAttribute() = 0;
    virtual T& InitAttribute(const Values& args) = 0;
    virtual T& UpdateAttribute() = 0;
    virtual T& UpdateAttribute(const Values& args) = 0;
};

/// Mirrors the int and float properties of T, which derives from it, as named values.
template <class T>
class ChangableAttribute : public AttributeSet, public IChangableAttribute<T> {
public:
    using Changable = ChangableAttribute;
    using IChangableAttribute<T>::InitAttribute;
    using IChangableAttribute<T>::UpdateAttribute;

    /// Takes the values from the properties.
    T& InitAttribute() override {
        ReadProperties();
        return derived();
    }

    /// Writes the values into the properties. A key without a writable one is logged and skipped.
    T& UpdateAttribute() final {
        WriteProperties();
        return derived();
    }
    T& UpdateAttribute(const std::vector<std::string>& keys) {
        for (const auto& key : keys) WriteProperty(key);
        return derived();
    }

    /// Replaces an attribute with `value`, or with that share of the same property of
    /// `basicObject`; negated unless `changeType` is Add. An int is cut towards zero.
    T& UpdateAttribute(AttributeChangeType changeType, AttributeChangeComputeType computeType,
                       const Value& basicObject, const std::string& attributeName,
                       const Value& value) {
        if (computeType == AttributeChangeComputeType::Percent) {
            SetToShare(changeType, basicObject, attributeName, attributeName, value);
        } else if (computeType == AttributeChangeComputeType::Value) {
            SetToAmount(changeType, attributeName, value);
        }
        return derived();
    }
    /// With a share of another property of `basicObject`.
    T& UpdateAttribute(AttributeChangeType changeType, const Value& basicObject,
                       const std::string& targetAttributeName,
                       const std::string& oringinAttributeName, const Value& value) {
        SetToShare(changeType, basicObject, targetAttributeName, oringinAttributeName, value);
        return derived();
    }

    /// Clips the values to their maxima and remembers the excess. When nothing is over its maximum,
    /// it forgets any earlier excess.
    T& Limit() {
        ClipToMaxima();
        return derived();
    }
    /// Adds the remembered excess to the values as they are now.
    T& TryRevertLimit() {
        GiveBackExcess();
        return derived();
    }

protected:
    T& derived() { return static_cast<T&>(*this); }

private:
    ObjectRef self() final { return Reflect(derived()); }
};

/// Adds arithmetic, key by key, into a new set of the class R. Each key of R must be in both sides.
/// With a null operand the result is this set itself, or null when that is no R; so sets are
/// shared.
template <class T>
class BaseChangableAttribute : public ChangableAttribute<T>,
                               public IOperableAttribute,
                               public std::enable_shared_from_this<BaseChangableAttribute<T>> {
public:
    using Operand = std::shared_ptr<IOperableAttribute>;
    using ChangableAttribute<T>::InitAttribute;
    using ChangableAttribute<T>::UpdateAttribute;

    ObjectRef entity() override { Refuse("entity"); }
    T& InitAttribute(const Values&) override { Refuse("InitAttribute with arguments"); }
    T& UpdateAttribute(const Values&) override { Refuse("UpdateAttribute with arguments"); }

    const IAttributeValue& GetAttributeValue(std::string_view attributeName) const override {
        return *this->attributeValues().at(attributeName);
    }
    /// The properties stay as they are until UpdateAttribute.
    void Reset() override {
        for (const auto& [name, value] : this->attributeValues()) value->Reset();
    }

    template <class R = T>
    std::shared_ptr<R> Add(const Operand& attribute) {
        return ComputeAttribute<R>(attribute, AttributeOperatorType::Add);
    }
    template <class R = T>
    std::shared_ptr<R> Remove(const Operand& attribute) {
        return ComputeAttribute<R>(attribute, AttributeOperatorType::Remove);
    }
    template <class R = T>
    std::shared_ptr<R> Multiply(const Operand& attribute) {
        return ComputeAttribute<R>(attribute, AttributeOperatorType::Multiply);
    }
    template <class R = T>
    std::shared_ptr<R> Divide(const Operand& attribute) {
        return ComputeAttribute<R>(attribute, AttributeOperatorType::Divide);
    }

    template <class R = T>
    std::shared_ptr<R> ComputeAttribute(const Operand& attribute,
                                        AttributeOperatorType operatorType) {
        auto* set = dynamic_cast<AttributeSet*>(attribute.get());
        if (!attribute || (set && !set->entity().address)) {
            return std::dynamic_pointer_cast<R>(this->shared_from_this());
        }
        auto result = Make<R>();
        result->Compute(*this, *attribute, operatorType);
        return result;
    }

    std::shared_ptr<T> Copy() const { return CopyOf<T>(*this); }
    /// A new set with the values of `attribute`. Raises a NullError for null.
    template <class R = T>
    std::shared_ptr<R> Copy(const Operand& attribute) const {
        if (!attribute) throw NullError("There is no attribute set to copy");
        return CopyOf<R>(*attribute);
    }

protected:
    [[noreturn]] static void Refuse(std::string_view what) {
        throw NotImplementedError(Format("{0} does not supply {1}", TypeOf<T>().fullName, what));
    }

private:
    template <class R>
    static std::shared_ptr<R> Make() {
        auto made = std::make_shared<R>();
        // Through the base, since R's own form with arguments would hide this one.
        static_cast<typename R::Changable&>(*made).InitAttribute();
        return made;
    }

    template <class R>
    static std::shared_ptr<R> CopyOf(const IOperableAttribute& source) {
        auto copy = Make<R>();
        copy->CopyValues(source);
        return copy;
    }
};

/// The base of the game's sets:
///
///     struct Stats : OperableAttribute<Stats> {
///         int health = 0;
///         ObjectRef entity() override { return Reflect(*this); }
///         ORVANE_DESCRIBE(Stats, (), (), (health));
///     };
template <class T>
class OperableAttribute : public BaseChangableAttribute<T> {
public:
    using Operand = BaseChangableAttribute<T>::Operand;

    ValueMap GetAttributeMaxValueLimit() override { this->Refuse("GetAttributeMaxValueLimit"); }

    friend std::shared_ptr<T> operator+(const std::shared_ptr<T>& left, const Operand& right) {
        return left->Add(right);
    }
    friend std::shared_ptr<T> operator-(const std::shared_ptr<T>& left, const Operand& right) {
        return left->Remove(right);
    }
    friend std::shared_ptr<T> operator*(const std::shared_ptr<T>& left, const Operand& right) {
        return left->Multiply(right);
    }
    friend std::shared_ptr<T> operator/(const std::shared_ptr<T>& left, const Operand& right) {
        return left->Divide(right);
    }
};

}  // namespace Orvane::AttributeKit
