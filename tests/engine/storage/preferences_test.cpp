#include "orvane/engine/storage/preferences.h"

#include <gmock/gmock.h>

#include "orvane/base/io/files.h"
#include "orvane/engine/host/application.h"

#include "support/earlier_run.h"
#include "support/frames.h"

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

TEST(Preferences, ADamagedFileIsSetAside) {
    const auto path = Application::host().persistentFolder + "/preferences.json";
    Files::Replace(path, "{\"level\": ");
    EXPECT_FALSE(Preferences::HasKey("level"));
    EXPECT_EQ(Files::Read(path + ".damaged"), "{\"level\": ");
}

}  // namespace
}  // namespace Orvane
