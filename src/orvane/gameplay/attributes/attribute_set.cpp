/*
 * Keeps a table of named int and float values in step with an object's properties. ReadProperties
 * fills the table from entity(), and the arithmetic, copying and limits then change it and push
 * the numbers out through the properties of self(). ReadProperties has to run first, because the
 * other operations only reach keys that it has added. What clipping cuts off waits in overflow_
 * until GiveBackExcess adds it to the values again.
 */
#include "orvane/gameplay/attributes/attribute_set.h"

#include <array>

#include "orvane/core/conversion/type_extender.h"
#include "orvane/core/logging/log_util.h"

namespace Orvane::AttributeKit {
namespace {

/// Calls `visit` with both numbers in a type that is wide enough for either.
void VisitWidened(const Value& left, const Value& right, auto visit) {
    // The nested visits pair the actual types of both numbers. Types below int are raised to int,
    // a 32-bit unsigned result moves to int64 and a 64-bit unsigned one to double, so the
    // comparison and the difference are signed.
    Detail::VisitNumber(left, [&]<class A>(A a) {
        Detail::VisitNumber(right, [&]<class B>(B b) {
            using Common = std::common_type_t<int, A, B>;
            using Wider = std::conditional_t<
                std::is_signed_v<Common>, Common,
                std::conditional_t<sizeof(Common) == sizeof(int), std::int64_t, double>>;
            visit(static_cast<Wider>(a), static_cast<Wider>(b));
        });
    });
}

float Signed(AttributeChangeType changeType, const Value& number) {
    const float amount = Core::TypeExtender::ToFloat(number);
    return changeType == AttributeChangeType::Add ? amount : -amount;
}

/// Null unless `type` is int or float.
Value AmountAs(const TypeInfo& type, float amount) {
    if (type == TypeOf<int>()) return Core::TypeExtender::ToInt(amount);
    return type == TypeOf<float>() ? Value(amount) : Value();
}

}  // namespace

void OverflowAttribute::AddValue(const std::string& key, const Value& value) {
    if (!dic.contains(key)) dic.Add(key, value);
}

Value OverflowAttribute::GetValue(std::string_view key) const {
    const auto* excess = dic.Find(key);
    return excess ? *excess : Value();
}

void AttributeSet::SetValue(const std::string& attributeName, const Value& value) {
    // The value goes first: a missing key or a number that does not widen raises here, before the
    // property is touched. The property then gets the stored number, already in the attribute's
    // own type.
    attributeValues_.at(attributeName)->SetValue(value);
    WriteProperty(attributeName);
}

const Member* AttributeSet::GetPropertyInfo(const std::string& name) {
    const auto [entry, isNew] = properties_.try_emplace(name);
    // A name without a property is remembered as null, so it is not searched for again.
    if (isNew) entry->second = self().type->FindProperty(name);
    return entry->second;
}

void AttributeSet::ReadProperties() {
    const auto source = entity();
    // Checked before the table is cleared, so a set without an entity keeps its old values.
    if (!source.address) throw NullError(Format("{0} has no entity", self().type->fullName));
    attributeValues_.clear();
    for (const auto& member : source.type->members) {
        const auto& name = member.name;
        if (!member.isProperty || name == "entity" || attributeValues_.contains(name)) continue;
        // The argument only carries the type to try. A property whose type is neither int nor
        // float matches no call and gets no entry.
        const auto add = [&]<class T>(T) {
            if (member.type() != TypeOf<T>()) return;
            const auto number = member.get(source.address).As<T>();
            attributeValues_.Add(name, std::make_unique<AttributeValue<T>>(name, number));
        };
        add(float());
        add(int());
    }
}

void AttributeSet::WriteProperty(const std::string& name) {
    const auto set = self();
    // The keys come from entity() but the property is sought on self(). These may be different
    // objects, so a key need not have a property here.
    if (const auto* property = GetPropertyInfo(name); property && property->set) {
        property->set(set.address, attributeValues_.at(name)->Value());
    } else {
        Core::LogUtil::LogErrorFormat("ChangableAttribute", "{0}找不到属性名={1}的属性",
                                      set.type->fullName, name);
    }
}

void AttributeSet::WriteProperties() {
    for (const auto& [name, value] : attributeValues_) WriteProperty(name);
}

void AttributeSet::Compute(const IOperableAttribute& left, const IOperableAttribute& right,
                           AttributeOperatorType operatorType) {
    // The order must match AttributeOperatorType, whose value is the index. A value outside the
    // table leaves the numbers as they are.
    static constexpr std::array operations{&IAttributeValue::Add, &IAttributeValue::Remove,
                                           &IAttributeValue::Multiply, &IAttributeValue::Divide};
    if (const auto index = static_cast<std::size_t>(operatorType); index < operations.size()) {
        // The keys are those of this set, and each entry is replaced by a new value object. When
        // an operand lacks a key or has another type, the loop raises with the earlier entries
        // already replaced and no property written.
        for (auto& [name, value] : attributeValues_) {
            value =
                (left.GetAttributeValue(name).*operations[index])(right.GetAttributeValue(name));
        }
    }
    WriteProperties();
}

void AttributeSet::CopyValues(const IOperableAttribute& source) {
    for (auto& [name, value] : attributeValues_) value->CopyFrom(source.GetAttributeValue(name));
    WriteProperties();
}

void AttributeSet::SetToShare(AttributeChangeType changeType, const Value& basicObject,
                              const std::string& target, const std::string& origin,
                              const Value& share) {
    const auto basic = basicObject.object();
    const auto* property = basic.address ? basic.type->FindProperty(origin) : nullptr;
    if (!property) return;
    const auto base = property->get(basic.address);
    if (!base.Is<int>() && !base.Is<float>()) return;
    // The type of the origin property decides the type of the amount: a share of an int can go to
    // a float target, but a share of a float raises a CastError for an int target. Removing a
    // share of 0.25 of 80 sets the target to -20; it is not subtracted from the target's present
    // value.
    SetValue(target,
             AmountAs(*base.type(), Signed(changeType, share) * Detail::Widen<float>(base)));
}

void AttributeSet::SetToAmount(AttributeChangeType changeType, const std::string& name,
                               const Value& amount) {
    const auto* property = GetPropertyInfo(name);
    if (!property) throw MissingKeyError(Format("{0} has no {1}", self().type->fullName, name));
    const auto number = AmountAs(property->type(), Signed(changeType, amount));
    // The amount is null for a property that is neither int nor float, and such a property is left
    // alone.
    if (!number.isNull()) SetValue(name, number);
}

void AttributeSet::ClipToMaxima() {
    bool hasClipped = false;
    for (const auto& [name, maximum] : GetAttributeMaxValueLimit()) {
        Value excess;
        // A value of 120 with a maximum of 100 leaves an excess of 20, while one equal to its
        // maximum leaves none and stays untouched.
        VisitWidened(attributeValues_.at(name)->Value(), maximum, [&](auto value, auto most) {
            if (value > most) excess = MathOperations::Subtract(value, most);
        });
        if (excess.isNull()) continue;
        hasClipped = true;
        if (!overflow_) overflow_.emplace();
        // Recorded before the value is overwritten, since the excess cannot be worked out from the
        // clipped value.
        overflow_->AddValue(name, excess);
        SetValue(name, maximum);
    }
    if (!hasClipped) overflow_.reset();
}

void AttributeSet::GiveBackExcess() {
    if (!overflow_) return;
    // A key leaves the record once its excess is back, so a write that raises keeps the excess of
    // the keys after it, and none is given back twice.
    std::vector<std::string> keys;
    for (auto& excesses = overflow_->dic; !excesses.empty();) {
        const auto& [name, excess] = *excesses.begin();
        auto& value = *attributeValues_.at(name);
        Value sum;
        VisitWidened(value.Value(), excess,
                     [&](auto now, auto more) { sum = MathOperations::Add(now, more); });
        // Adds to the present value, not to the one at clipping: 120 clipped to 100 and since
        // lowered to 70 becomes 90.
        value.SetValue(sum);
        keys.push_back(name);
        // Erased through the copy in keys, because name refers into the entry that is being
        // removed.
        excesses.erase(keys.back());
    }
    overflow_.reset();
    for (const auto& key : keys) WriteProperty(key);
}

}  // namespace Orvane::AttributeKit
