#include "orvane/core/types/type_util.h"

#include "orvane/core/logging/log_util.h"

#include "support/expect_error.h"
#include "support/log_capture.h"

namespace Bestiary {

enum class Mood { Tame, Wild };
ORVANE_DESCRIBE_ENUM(Mood, Tame, Wild)

struct Beast {
    virtual ~Beast() = default;

    std::string name;

    ORVANE_DESCRIBE(Beast, (), (), (name));
};

class Wolf : public Beast {
public:
    explicit Wolf(std::string given) { name = std::move(given); }

    float speed = 0;
    Mood mood = Mood::Tame;
    int legs = 4;

private:
    Wolf() = default;

    ORVANE_DESCRIBE(Wolf, (Beast), (), (speed, mood, legs));
};

ORVANE_REGISTER(Wolf, std::string);

}  // namespace Bestiary

namespace Orvane::Core {
namespace {

using namespace testing;
using namespace Testing;

using namespace TypeUtil;
using namespace Bestiary;

TEST(TypeUtil, CreatesByNameAndLogsOrRaisesFailures) {
    LogUtil::Open();
    const LogCapture log;
    EXPECT_NE(CreateInstance<Beast>("Orvane", "Bestiary.Wolf"), nullptr);
    EXPECT_EQ(CreateInstance<Beast>("Orvane", "Bestiary.Wolf", {"Grey"})->name, "Grey");
    EXPECT_EQ(CreateInstance<Beast>("Other", "Bestiary.Wolf"), nullptr);
    EXPECT_EQ(CreateInstance<std::string>("Orvane", "Bestiary.Wolf"), nullptr);
    EXPECT_THAT(
        log.errors(),
        ElementsAre(
            HasSubstr("创建对象 Bestiary.Wolf,Other 异常：找不到类型为Bestiary.Wolf的类对象"),
            HasSubstr("is no")));
    EXPECT_ERROR(CreateInstance<Beast>("Orvane", "Fox", {}), MissingKeyError, "找不到类型为Fox");
    EXPECT_THROW(CreateInstance<Beast>("Orvane", "Bestiary.Wolf", {1}), CastError);
}

TEST(TypeUtil, ConvertsPropertiesByTheirTypes) {
    const auto wolf = CreateInstance(
        TypeOf<Wolf>(),
        {{"name", 12}, {"speed", "1.5"}, {"mood", "1"}, {"legs", nullptr}, {"wings", 2}});
    EXPECT_THAT(GetFieldNameFromObj(wolf.Share<Beast>()),
                ElementsAre(Pair("name", "12"), Pair("speed", "1.5"), Pair("mood", "Wild"),
                            Pair("legs", "0")));
}

TEST(TypeUtil, WalksBases) {
    EXPECT_EQ(&GetRoot(TypeOf<Wolf>()), &TypeOf<Beast>());
    EXPECT_TRUE(IsChild(TypeOf<Wolf>(), TypeOf<Wolf>()) &&
                IsChild(TypeOf<Wolf>(), TypeOf<Beast>()));
    EXPECT_FALSE(IsChild(TypeOf<Beast>(), TypeOf<Wolf>()));

    LogUtil::Open();
    const LogCapture log;
    GetClassesImplementSpecifieldInterface<Beast>();
    GetClassesImplementSpecifieldInterface<Wolf>();
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("Bestiary.Beast 的类：Bestiary.Wolf"),
                                         HasSubstr("没有找到")));
}

}  // namespace
}  // namespace Orvane::Core
