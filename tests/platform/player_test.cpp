#include "orvane/platform/player/player.h"

#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>

#include "orvane/engine/host/settings.h"
#include "orvane/engine/scene/scene_object.h"
#include "orvane/platform/pictures/picture_files.h"

#include "support/earlier_run.h"
#include "support/offscreen.h"
#include "support/temp_folder.h"

namespace Orvane {
namespace {

struct GivesUp : Component {
    void OnFrame() override {
        Application::ReportFailure("no luck");
        Application::Quit();
    }
};
ORVANE_REGISTER(GivesUp);

struct PlayerProgram : testing::Test {
    PlayerProgram() {
        folder.Write("app/Main.scene", R"({"objects": [{"name": "Canvas", "rect": {},
            "components": {"Canvas": {}, "CanvasScaler": {"referenceSize": [200, 400]}},
            "children": [{"name": "Box", "rect": {}, "components": {"Image": {"sprite": "red"}}}]}]})");
        folder.Write("app/resources/red.png",
                     PictureFiles::EncodePng(Picture({2, 2}, {1, 0, 0, 1})));
    }

    bool Run(const std::string& options) const {
        const auto program =
            std::filesystem::canonical("/proc/self/exe").replace_filename("orvane-player");
        const auto command =
            Format("cd '{0}' && '{1}' --headless --frames 2 --data data {2} 2> errors",
                   folder.path(), program.string(), options);
        return std::system(command.c_str()) == 0;
    }

    void ExpectOneLine(const std::string& options, const std::string& naming) const {
        EXPECT_FALSE(Run(options));
        EXPECT_THAT(folder.Read("errors"), testing::MatchesRegex("[^\n]*" + naming + "[^\n]*\n"));
    }

    Testing::TempFolder folder;
};

TEST_F(PlayerProgram, SavesTheLastFrameScaledToTheWindow) {
    ASSERT_TRUE(Run("--app app --size 100x200 --screenshot last.png")) << folder.Read("errors");
    const auto picture = PictureFiles::Decode(folder.Read("last.png"));
    ASSERT_EQ(picture.size(), PixelSize(100, 200));
    EXPECT_THAT(picture.at(74, 100), Testing::IsColor("#F00"));
    EXPECT_THAT(picture.at(75, 100), Testing::IsColor("#000"));
}

TEST_F(PlayerProgram, NamesWhatIsWrongInOneLine) {
    ExpectOneLine("--app app --loud", "--loud");
    ExpectOneLine("--app app --size 0x5", "--size");
    ExpectOneLine("--app app --network fast", "--network");
    ExpectOneLine("--app nowhere", "nowhere");
    ExpectOneLine("--app app --screenshot absent/last.png", "absent/last.png");
    for (const std::string file : {"Main.scene", "resources/standard.ttf", "settings.json"}) {
        folder.Write("app/" + file, "{");
        ExpectOneLine("--app app", std::filesystem::path(file).filename());
    }
}

TEST_F(PlayerProgram, RefusesADataFolderThatAnotherPlayerUses) {
    const auto data = folder / "data";
    std::filesystem::create_directory(data);
    Testing::InAnEarlierRun([&] {
        // Never destroyed: the earlier run ends as a crash would.
        static std::optional<Player> first;
        first.emplace(
            PlayerOptions{.appFolder = folder / "app", .dataFolder = data, .isHeadless = true});
        EXPECT_FALSE(Run("--app app"));
        EXPECT_EQ(folder.Read("errors"),
                  Format("orvane-player: the data folder {0} is in use by another player\n",
                         std::filesystem::canonical(data).string()));
        EXPECT_THROW(Player({.appFolder = folder / "app", .dataFolder = data, .isHeadless = true}),
                     IoError);
    });
    EXPECT_TRUE(Run("--app app")) << folder.Read("errors");
    EXPECT_TRUE(Run("--app app")) << folder.Read("errors");
}

TEST_F(PlayerProgram, GivesTheAppItsSettingsAndReportsItsFailure) {
    folder.Write("app/First.scene",
                 R"({"objects": [{"name": "A", "components": {"GivesUp": {}}}]})");
    folder.Write("app/settings.json", R"({"storeUrl": "https://store.example"})");
    Player player({.appFolder = folder / "app",
                   .dataFolder = folder / "data",
                   .isHeadless = true,
                   .network = Reachability::Carrier});
    EXPECT_EQ(Settings::Current().storeUrl, "https://store.example");
    EXPECT_EQ(Application::reachability(), Reachability::Carrier);
    EXPECT_FALSE(player.Run());
}

}  // namespace
}  // namespace Orvane
