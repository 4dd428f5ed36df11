/*
 * Sets preferences, then reads them back as a later run of the app would. The body given to
 * InAnEarlierRun does the setting and steps frames, since changes are written when a frame ends;
 * the checks after it see what reached the disk. Further cases cover values that are refused, a
 * disk without room and a file that cannot be parsed.
 */
#include "orvane/engine/storage/preferences.h"

#include <limits>

#include <gmock/gmock.h>

#include "orvane/base/io/files.h"
#include "orvane/engine/host/application.h"
#include "orvane/engine/host/clock.h"

#include "support/earlier_run.h"
#include "support/expect_error.h"
#include "support/frames.h"
#include "support/full_disk.h"
#include "support/log_capture.h"

namespace Orvane {
namespace {

using namespace Testing;

TEST(Preferences, OutlastTheRunOnceTheirFrameEnds) {
    InAnEarlierRun([] {
        Preferences::SetInt("level", 3);
        Preferences::SetFloat("volume", 1);
        Preferences::SetString("name", "阿明");
        Preferences::SetInt("gone", 1);
        Preferences::DeleteKey("gone");
        StepFrames();
    });
    EXPECT_EQ(Preferences::GetInt("level"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    EXPECT_EQ(Preferences::GetString("name"), "阿明");
    EXPECT_EQ(Preferences::GetString("level", "none"), "none");
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST(Preferences, RefuseWhatWouldNotComeBackAsItWasSet) {
    constexpr auto infinity = std::numeric_limits<float>::infinity();
    InAnEarlierRun([] {
        EXPECT_ERROR(Preferences::SetInt("\xff\xfe", 1), ArgumentError, "preference");
        EXPECT_ERROR(Preferences::SetString("caf\xc3", "x"), ArgumentError, "preference");
        EXPECT_ERROR(Preferences::SetString("name", "\xff"), ArgumentError, "\"name\"");
        EXPECT_ERROR(Preferences::SetFloat("volume", -infinity), ArgumentError, "\"volume\"");
        EXPECT_ERROR(Preferences::SetFloat("volume", std::nanf("")), ArgumentError, "\"volume\"");
        // U+FFFD is valid text when it is set on purpose; only bytes that are not UTF-8 are
        // refused.
        Preferences::SetString("name", "阿明\uFFFD");
        StepFrames();
    });
    EXPECT_EQ(Preferences::GetString("name"), "阿明\uFFFD");
    EXPECT_FALSE(Preferences::HasKey("volume"));
    // The key that "\xff\xfe" would turn into if each bad byte were replaced by U+FFFD and not
    // refused.
    EXPECT_FALSE(Preferences::HasKey("\xef\xbf\xbd\xef\xbf\xbd"));
}

TEST(Preferences, AChangeThatCouldNotBeWrittenIsWrittenOnceTheDiskHasRoom) {
    InAnEarlierRun([] {
        Clock::AdvanceRealTimeByHand();
        const LogCapture log;
        {
            const FullDisk full;
            Preferences::SetInt("PopUserInfo", 1);
            // 4.5 s pass without room, enough for more than one try, yet a single error may be
            // logged.
            StepFrames(3, 1.5f);
        }
        StepFrames(2, 1.5f);
        // Once, and not at every try.
        EXPECT_THAT(log.errors(), testing::ElementsAre(testing::HasSubstr("preferences.json")));
    });  // Ended as a phone ends an app, without the last save.
    EXPECT_EQ(Preferences::GetInt("PopUserInfo"), 1);
}

TEST(Preferences, ADamagedFileIsSetAside) {
    const auto path = Application::host().persistentFolder + "/preferences.json";
    // The file has to be in place before HasKey, whose loading of it moves it aside.
    Files::Replace(path, "{\"level\": ");
    EXPECT_FALSE(Preferences::HasKey("level"));
    EXPECT_EQ(Files::Read(path + ".damaged"), "{\"level\": ");
}

}  // namespace
}  // namespace Orvane
