/*
 * Checks conversions between JSON, loosely typed values, enumerations, byte buffers and object
 * graphs. The described Side and Link types supply the names that the JSON and enum tests match
 * against, and Link's pointer member gives the copy tests a graph to walk. The enum test opens the
 * log before it captures, since a name that fails to parse is reported there.
 */
#include <deque>

#include "orvane/core/conversion/custom_key.h"
#include "orvane/core/conversion/object_extender.h"
#include "orvane/core/conversion/serializers.h"
#include "orvane/core/json/dictionary_util.h"
#include "orvane/core/logging/log_util.h"

#include "support/log_capture.h"

namespace Orvane::Core {
namespace {

using namespace testing;
using namespace Testing;

using namespace TypeExtender;

// The values count from zero, so Right is the 2 in the JSON below, and Left with Right combine to
// 3.
enum class Side { None, Left, Right };
ORVANE_DESCRIBE_ENUM(Side, None, Left, Right)

struct Link {
    // Not zero, so that a key absent from the JSON can be told from one read as zero.
    int number = 7;
    Side side = Side::None;
    std::shared_ptr<Link> next;

    ORVANE_DESCRIBE(Link, (), (number, side, next));
};

TEST(JsonUtil, MapsByNameAndRefusesWhatDoesNotFit) {
    EXPECT_EQ(JsonUtil::ToJson(JsonUtil::ToObject<Link>(R"({"side": 2, "other": 1})")),
              R"({"number":7,"side":2,"next":null})");
    // The last input nests 100,000 arrays: the depth must end in the same error, not in an
    // exhausted stack.
    for (const auto& bad :
         {std::string("{"), std::string(R"({"number": []})"), std::string(100'000, '[')}) {
        EXPECT_THROW(JsonUtil::ToObject<Link>(bad), FormatError);
    }
    EXPECT_EQ(DictionaryUtil::AppendPairJson({{"b", 1}, {"a", "x"}}), R"({"b":1,"a":"x"})");
    EXPECT_THROW(DictionaryUtil::AppendPairJson({{"a", 1}, {"a", 2}}), DuplicateKeyError);
    const std::unordered_map<int, std::deque<int>> queues{{3, {}}, {1, {}}, {2, {}}};
    EXPECT_THAT(DictionaryUtil::SortDictionaryByKey(queues), ElementsAre(Key(1), Key(2), Key(3)));
}

TEST(TypeExtender, UnreadableTextIsZero) {
    // 2147483648 is one past the largest int. The boxed double 2.5 gives 0 here, while ToInt(2.5)
    // below rounds it.
    EXPECT_THAT(ToIntList({" 42 ", "4.2", "2147483648", nullptr, 2.5, 3}),
                ElementsAre(42, 0, 0, 0, 0, 3));
    EXPECT_THAT(ToFloatArray({"1e3", "1,000.5", "x", 2.5}), ElementsAre(1000, 1000.5, 0, 2.5));
    EXPECT_EQ(ToShort("40000"), 0);
    EXPECT_EQ(ToDateTime(Value()), DateTime());
    EXPECT_TRUE(ToBool("1") && ToBool(" TRUE ") && ToBool(Value(true)));
    // Text passed directly may be "1", but the same text inside a Value is not true.
    EXPECT_FALSE(ToBool("yes") || ToBool(Value("1")));
}

TEST(TypeExtender, FractionsRoundByTheirType) {
    // Doubles round halves to the even neighbour, 2.5 to 2 and 3.5 to 4; a float drops its
    // fraction.
    EXPECT_THAT((std::array{ToInt(2.5), ToInt(3.5), ToInt(-1.9f), ToIntUp(1.1f), ToIntDown(-1.1f)}),
                ElementsAre(2, 4, -1, 2, -2));
    EXPECT_THROW(ToInt(3e9), OverflowError);
    EXPECT_THROW(ToInt(std::nan("")), OverflowError);
}

TEST(TypeExtender, Enumerations) {
    LogUtil::Open();
    const LogCapture log;
    EXPECT_EQ(ToInt(ToEnum<Side>("left, RIGHT")), 3);
    EXPECT_EQ(ToEnum<Side>("Up"), Side::None);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("Up 转枚举失败！")));
    EXPECT_EQ(ToEnum<Side>(Value(2)), Side::Right);
    EXPECT_THROW(ToEnum<Side>(Value("left")), ArgumentError);
    EXPECT_THROW(ToEnum<Side>(Value(2.0)), CastError);
    EXPECT_THROW(ToEnum<Side>(Value()), NullError);
}

TEST(TypeExtender, DeepCopiesKeepSharingAndShallowOnesShare) {
    const auto tail = std::make_shared<Link>(2);
    const auto head = std::make_shared<Link>(1, Side::Left, tail);
    // The tail is reached twice, as an element and through head; both routes must lead to one
    // copy.
    const auto copy = ObjectExtender::Clone(std::vector{head, tail});
    EXPECT_NE(copy[1], tail);
    EXPECT_EQ(copy[0]->next, copy[1]);

    const auto shallow = DeepCopyByReflect(head);
    EXPECT_NE(shallow, head);
    EXPECT_EQ(shallow->next, tail);

    EXPECT_EQ(ToObject<std::shared_ptr<Link>>(ToBuffer(head))->next->number, 2);
    EXPECT_THROW(ToObject<std::string>(ToBuffer(head)), CastError);
    EXPECT_FALSE(ObjectExtender::IsNot<Link>(head));
    EXPECT_TRUE(ObjectExtender::IsNot<Link>(nullptr));
}

}  // namespace
}  // namespace Orvane::Core
