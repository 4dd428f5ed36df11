/*
 * Checks arithmetic on single named values and on whole sets of them. A set takes its values from
 * its described fields when InitAttribute is called; sums, changes and limits then work on those
 * values, and most results are read back from the fields. Sums and copies give new sets, while
 * changes and limits act on the set itself.
 */
#include <array>
#include <cmath>

#include "orvane/core/logging/log_util.h"
#include "orvane/gameplay/attributes/operable_attribute.h"

#include "support/expect_error.h"
#include "support/log_capture.h"

namespace Orvane::AttributeKit {
namespace {

template <class T>
AttributeValue<T> Of(T value) {
    return {"a", value};
}

TEST(AttributeValues, EveryNumberTypeHasTheFourOperations) {
    using namespace boost::mp11;
    mp_for_each<mp_list<int, float, double, std::int64_t, Decimal, std::int16_t, std::uint16_t,
                        std::uint8_t, std::int8_t>>([]<class T>(T zero) {
        // mp_for_each passes a value-initialised T, hence `zero`, which serves below as the
        // divisor that must be refused.
        const AttributeValue<T> a("a", 12);
        const AttributeValue<T> b("b", 4);
        EXPECT_EQ(a.Add(b)->name(), "a");
        EXPECT_TRUE(a.Add(b)->Value() == Value(T(16)));
        EXPECT_TRUE(a.Remove(b)->Value() == Value(T(8)));
        EXPECT_TRUE(a.Multiply(b)->Value() == Value(T(48)));
        EXPECT_TRUE(a.Divide(b)->Value() == Value(T(3)));
        EXPECT_ERROR(a / Of(zero), DivideByZeroError, "Division by zero is not allowed.");
    });
    EXPECT_ERROR(Of(true) * Of(true), InvalidOperationError, "Unsupported type for * operator.");
    EXPECT_THROW(Of(1).Add(Of(1.f)), CastError);
}

TEST(AttributeValues, ArithmeticAtTheEdges) {
    constexpr int least = std::numeric_limits<int>::min();
    EXPECT_EQ(MathOperations::Add(2147483647, 1), least);
    // Whole numbers wrap: 65535 * 65535 is 4294836225, which is 1 modulo 65536 and would not even
    // fit the int that both operands promote to.
    EXPECT_EQ(MathOperations::Multiply<std::uint16_t>(65535, 65535), 1);
    EXPECT_EQ(MathOperations::Divide(-7, 2), -3);
    // The quotient 2147483648 does not fit an int, and division throws instead of wrapping. For
    // floats, -0 counts as zero, while NaN passes through.
    EXPECT_THROW(MathOperations::Divide(least, -1), OverflowError);
    EXPECT_THROW(MathOperations::Divide(1.f, -0.f), DivideByZeroError);
    EXPECT_TRUE(std::isnan(MathOperations::Divide(1.f, NAN)));

    // Trailing zeros are dropped, so -0.20 reads -0.2.
    EXPECT_EQ((Decimal::Parse("0.1") - Decimal::Parse("0.30")).ToString(), "-0.2");
    EXPECT_EQ((Decimal(2) / 3).ToString(), "0.6666666666666666666666666667");
    EXPECT_TRUE(Decimal::Parse("1.5") < 2);
    EXPECT_THROW(Decimal::Parse("79228162514264337593543950335") + 1, OverflowError);
    EXPECT_THROW(Decimal::Parse("1.2.3"), FormatError);
}

TEST(AttributeValues, SetValueOnlyWidens) {
    auto whole = Of(1);
    whole.SetValue(std::uint16_t{7});
    // The type decides, not the number: a 2 would fit an int, yet types that do not widen to int
    // are refused. A refused value leaves the 7 in place.
    for (const auto& wider : Values{2.f, std::int64_t{2}, 2u, "2", nullptr}) {
        EXPECT_THROW(whole.SetValue(wider), CastError);
    }
    EXPECT_EQ(whole.value(), 7);
    auto real = Of(1.f);
    real.SetValue(3);
    EXPECT_THROW(real.SetValue(2.0), CastError);
    EXPECT_EQ(real.value(), 3);
}

// `maxima` is left out of the description, so it is no attribute but only the limit that a test
// hands to Limit.
struct Stats : OperableAttribute<Stats> {
    int health = 0;
    float speed = 0;
    std::string title;
    ValueMap maxima;

    ObjectRef entity() override { return Reflect(*this); }
    ValueMap GetAttributeMaxValueLimit() override { return maxima; }
    ORVANE_DESCRIBE(Stats, (), (), (health, speed, title));
};

// Shares only health with Stats and overrides no maximum, so it serves for conversions, a missing
// key and a refused Limit.
struct Vitals : OperableAttribute<Vitals> {
    int health = 0;

    ObjectRef entity() override { return Reflect(*this); }
    ORVANE_DESCRIBE(Vitals, (), (), (health));
};

std::shared_ptr<Stats> MakeStats(int health, float speed) {
    auto stats = std::make_shared<Stats>();
    stats->health = health;
    stats->speed = speed;
    // Comes last, as it takes the attribute values from the fields set above.
    stats->InitAttribute();
    return stats;
}

TEST(AttributeSets, CombineKeyByKeyIntoNewSets) {
    const auto a = MakeStats(7, 3);
    const auto b = MakeStats(2, 0.5f);
    // In whole numbers, health is (7 + 2) * 2 - 7 / 2 = 18 - 3 = 15; speed is 3.5 * 0.5 - 3 / 0.5
    // = 1.75 - 6 = -4.25.
    const auto result = (a + b) * b - a / b;
    EXPECT_EQ(result->health, 15);
    EXPECT_EQ(result->speed, -4.25f);
    EXPECT_EQ(a->Copy()->health, 7);

    const auto vitals = a->Add<Vitals>(b);
    EXPECT_EQ(vitals->health, 9);
    EXPECT_EQ(a->Copy<Vitals>(b)->health, 2);
    EXPECT_ERROR(a + vitals, MissingKeyError, "speed");
    EXPECT_THROW(vitals->Limit(), NotImplementedError);
    EXPECT_EQ(a + nullptr, a);
    EXPECT_EQ(a->Add<Vitals>(nullptr), nullptr);
}

TEST(AttributeSets, AChangeReplacesTheValue) {
    using enum AttributeChangeType;
    using Compute = AttributeChangeComputeType;
    const auto base = MakeStats(33, 4);
    const auto set = MakeStats(100, 100);
    // The share is taken of `base`, 33 * 0.15 = 4.95, cut to 4 for an int, and takes the place of
    // the 100 in `set` rather than being added to it.
    EXPECT_EQ(set->UpdateAttribute(Add, Compute::Percent, base, "health", 0.15f).health, 4);
    EXPECT_EQ(set->UpdateAttribute(Remove, Compute::Percent, base, "health", 0.15f).health, -4);
    EXPECT_EQ(set->UpdateAttribute(Remove, Compute::Value, {}, "health", 2.9f).health, -2);
    // Here speed gets a share of health: 33 * 0.5 = 16.5, cut to 16 in health's int type. A share
    // of the text `title` changes nothing.
    EXPECT_EQ(set->UpdateAttribute(Add, base, "speed", "health", 0.5f).speed, 16);
    EXPECT_EQ(set->UpdateAttribute(Add, base, "speed", "title", 0.5f).speed, 16);
    EXPECT_THROW(set->UpdateAttribute(Add, Compute::Value, {}, "health", 1e20f), OverflowError);
    EXPECT_EQ(set->Copy()->health, -2);
}

TEST(AttributeSets, ALimitRemembersTheFirstExcess) {
    const auto set = MakeStats(130, 5.5f);
    set->maxima = {{"health", 100}, {"speed", 5}};
    EXPECT_EQ(set->Limit().health, 100);
    set->SetValue("health", 150);
    // The first Limit recorded an excess of 30. This one clips 150 but keeps that 30, so the
    // revert gives 10 + 30 = 40.
    set->Limit().SetValue("health", 10);
    EXPECT_EQ(set->TryRevertLimit().health, 40);
    EXPECT_EQ(set->speed, 5.5f);

    // Once given back, the excess is not recorded anew: speed is clipped from 5.5 to 5 and stays
    // there.
    EXPECT_EQ(set->Limit().Limit().TryRevertLimit().speed, 5);
    set->maxima.Add("mana", 1);
    EXPECT_ERROR(set->Limit(), MissingKeyError, "mana");
}

TEST(AttributeSets, AnExcessThatCannotBeGivenBackStaysRecordedWithThoseAfterIt) {
    // A maximum of a wider type than its value: the excess is recorded, then the clip refused.
    const ValueMap health{{"health", 100}};
    const ValueMap speed{{"speed", 5.0}};
    for (const bool isHealthFirst : {false, true}) {
        const auto set = MakeStats(130, 5.5f);
        for (const auto* maxima :
             isHealthFirst ? std::array{&health, &speed} : std::array{&speed, &health}) {
            set->maxima = *maxima;
            if (maxima == &speed) {
                EXPECT_THROW(set->Limit(), CastError);
            } else {
                set->Limit();
            }
        }
        // Excesses are given back in the order recorded. With health first, 100 + 30 = 130 and its
        // entry is emptied before speed fails, so the second try adds nothing more. With speed
        // first, the failure comes at once, and health keeps its 100 and the recorded 30.
        EXPECT_THROW(set->TryRevertLimit(), CastError);
        EXPECT_THROW(set->TryRevertLimit(), CastError);

        const auto& record = set->overflowAttribute();
        ASSERT_TRUE(record);
        EXPECT_TRUE(record->GetValue("speed") == Value(0.5));
        EXPECT_TRUE(record->GetValue("health") == (isHealthFirst ? Value() : Value(30)));
        EXPECT_TRUE(set->attributeValues().at("health")->Value() ==
                    Value(isHealthFirst ? 130 : 100));
    }
}

TEST(AttributeSets, PropertiesFollowOnlyWhenWrittenBack) {
    const Testing::LogCapture log;
    Core::LogUtil::Open();
    const auto set = MakeStats(5, 2);
    // Changes the stored values alone; the field keeps its 5 until the call below writes back the
    // names it is given. The unknown mana is logged and skipped, and speed, not named, stays 2.
    set->Reset();
    EXPECT_EQ(set->health, 5);
    set->UpdateAttribute(std::vector<std::string>{"mana", "health"});
    EXPECT_EQ(set->health, 0);
    EXPECT_EQ(set->speed, 2);
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::HasSubstr("找不到属性名=mana的属性")));
}

}  // namespace
}  // namespace Orvane::AttributeKit
