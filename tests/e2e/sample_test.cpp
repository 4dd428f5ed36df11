/*
 * Plays the staged sample without a window, inside the test process, and checks what a player
 * would see: fitting labels, a reward that survives a restart, and the way through the tutorial
 * into the arena. A test serves the sample's server folder over HTTP, publishes with that server's
 * port and then creates a SampleRun, which returns once the game is open. The static helpers find
 * objects by path in the running scene, so they need a live run. Where a test starts the game more
 * than once, the runs that come before another one go through InAnEarlierRun, and only a shared
 * StagedSample carries data from one to the next.
 */
#include <gmock/gmock.h>

#include "orvane/engine/canvas/text.h"
#include "orvane/engine/input/input.h"
#include "orvane/engine/scene/scene_object.h"
#include "orvane/engine/text/markup.h"
#include "orvane/platform/player/player.h"
#include "orvane/ui/localization/localization_manager.h"
#include "orvane/ui/panels/ui_mgr.h"
#include "orvane/ui/widgets/ov_button.h"

#include "support/earlier_run.h"
#include "support/frames.h"
#include "support/http_server.h"
#include "support/log_capture.h"
#include "support/staged_sample.h"

namespace Orvane::Testing {
namespace {

/// One run of the installed sample in this process, played with a finger.
class SampleRun {
public:
    explicit SampleRun(const StagedSample& sample, PixelSize size = {540, 960})
        : player({.appFolder = sample.appFolder(),
                  .dataFolder = sample.dataFolder(),
                  .size = size,
                  .isHeadless = true,
                  .network = Reachability::Lan}) {
        // A failed start ends the wait too, rather than letting it run until StepUntil gives up.
        // The log line can come before the loading panel has gone, hence the second wait.
        EXPECT_TRUE(StepUntil([&] {
            return std::ranges::count(log.lines(), "Lantern Vale is open") ||
                   Application::hasFailed();
        }));
        EXPECT_TRUE(StepUntil([] { return !Shows("Loading/Normal"); }));
        StepFrames(2);
    }

    static bool Shows(std::string_view path) { return SceneObject::Find(path) != nullptr; }

    // Throws instead of returning null, so that a wrong path fails the test with its name and
    // callers can chain on the result.
    static SceneObject& Shown(std::string_view path) {
        if (auto* object = SceneObject::Find(path)) return *object;
        throw MissingKeyError(Format("{0} is not shown", path));
    }

    static std::string TextOf(std::string_view path) {
        return Shown(path).GetComponent<Text>()->text();
    }

    /// And waits out any transition.
    static void Tap(std::string_view path) {
        // Read once, so that press and release hit the same spot even if the object moves when
        // pressed. It is the transform's own position, which therefore has to lie on the part that
        // reacts to touch.
        const Vector2 position(Shown(path).transform().position());
        Input::Inject::TouchDown(0, position);
        // The frame in between lets the game see the finger down before it is lifted.
        StepFrames();
        Input::Inject::TouchUp(0, position);
        StepFrames(30);
    }

    // Declared before the player, so it is capturing when the player starts and still capturing
    // when the player is destroyed. The other order would miss messages of the start.
    LogCapture log;
    Player player;
};

/// What is wrong with the shown labels under `root`: a character without a glyph, or lines that
/// reach out of their box.
std::vector<std::string> FaultsOfLabels(std::string_view root) {
    std::vector<std::string> faults;
    std::vector<StyledCharacter> characters;
    for (const auto* text : SampleRun::Shown(root).GetComponentsInChildren<Text>()) {
        const auto path = text->transform().path();
        ReadMarkup(text->text(), text->readsTags(), text->fontSize(), characters);
        for (const auto& character : characters) {
            // Tags are not drawn, and spaces and control characters need no shape, so they are
            // skipped. Index 0 is the glyph that a font shows for characters it lacks.
            if (!character.isMarkup && character.code > U' ' &&
                text->font()->GlyphOf(character.code).index == 0) {
                faults.push_back(Format("{0} has no glyph for U+{1:X4}", path,
                                        static_cast<std::uint32_t>(character.code)));
            }
        }
        // A unit of slack, for the rounding of the pen.
        const auto room = text->rectTransform().size() + 1.0f;
        const auto size = text->layout().size();
        if (size.x > room.x || size.y > room.y) {
            // The slack is taken off again for the message. A label of 200.6 in a box of 200
            // passes; one of 202 is reported as needing 202 and having 200.
            faults.push_back(Format("{0} needs {1}x{2} and has {3}x{4}: {5}", path, size.x, size.y,
                                    room.x - 1, room.y - 1, text->text()));
        }
    }
    return faults;
}

/// Whether the rectangles of two shown objects share more than an edge.
bool Overlap(std::string_view a, std::string_view b) {
    // Corner 0 is the one with the smallest x and y, corner 2 the one with the largest. The
    // comparisons are strict, so spans of 0 to 10 and 10 to 20 do not overlap.
    const auto one = SampleRun::Shown(a).rectTransform().worldCorners();
    const auto other = SampleRun::Shown(b).rectTransform().worldCorners();
    return one[0].x < other[2].x && other[0].x < one[2].x && one[0].y < other[2].y &&
           other[0].y < one[2].y;
}

TEST(SampleTest, EveryLanguageFitsTheAgreementHomeAndSettingsAtATallAndAWideWindow) {
    for (const auto& size : {PixelSize{720, 1280}, PixelSize{1280, 720}}) {
        SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
        // A new stage for each size brings back the agreement and the welcome card, which the
        // steps below rely on.
        StagedSample sample;
        InAnEarlierRun([&] {
            HttpServer server;
            server.ServeFolder(sample.serverFolder());
            sample.Publish(server.port());
            const SampleRun run(sample, size);
            const auto expectFit = [](std::string_view root) {
                ASSERT_TRUE(StepUntil([&] { return SampleRun::Shows(root); })) << root;
                StepFrames(30);
                // Going over the enumerators covers a newly added language without a change here.
                // Afterwards the last one stays selected.
                for (const auto& known : EnumeratorsOf<LanguageType>()) {
                    UIKit::LocalizationManager::Instance().SwitchLanguage(
                        static_cast<LanguageType>(known.value));
                    // Gives the labels time to take the new texts before they are measured.
                    StepFrames(2);
                    EXPECT_THAT(FaultsOfLabels(root), testing::IsEmpty()) << known.name;
                }
            };
            // The launcher's screen and its age card speak the launcher's language, the device's.
            auto& launcher = SampleRun::Shown("Launcher").transform();
            const auto showLauncher = [&](bool isShown) {
                for (const auto* part : {"Screen", "Dialogs/Age"})
                    launcher.Find(part)->sceneObject().SetActive(isShown);
            };
            showLauncher(true);
            StepFrames(2);
            EXPECT_EQ(SampleRun::TextOf("Launcher/Screen/Motto"), "让灯火长明");
            EXPECT_EQ(SampleRun::TextOf("Launcher/Dialogs/Age/Card/Close/Label"), "关闭");
            EXPECT_THAT(FaultsOfLabels("Launcher/Dialogs/Age/Card"), testing::IsEmpty());
            showLauncher(false);

            expectFit("Agreement/Card");
            SampleRun::Tap("Agreement/Card/Box");
            SampleRun::Tap("Agreement/Card/Yes");
            expectFit("Welcome/Card");
            SampleRun::Tap("Welcome/Card/Close");
            for (const auto* part : {"Home/Arena", "Home/Title", "Home/Embers", "Home/Lamp",
                                     "Home/Card", "Home/Daily"}) {
                EXPECT_FALSE(Overlap("Caption", part)) << part;
            }
            // The tutorial has to be played in this order, first the daily reward and then the
            // bag, because until then it blocks the other buttons, Settings among them.
            SampleRun::Tap("Home/Daily");
            SampleRun::Tap("Home/Bag");
            SampleRun::Tap("Bag/Back");
            expectFit("Home");
            SampleRun::Tap("Home/Settings");
            expectFit("Settings");

            // The open menu lies on its panel, which goes once a language is chosen.
            SampleRun::Tap("Settings/Language/Menu/MenuEntry");
            EXPECT_TRUE(SampleRun::Shows("Settings/Language/Menu/Backdrop"));
            const auto entries = SampleRun::Shown("Settings/Language/Menu")
                                     .GetComponentsInChildren<UIKit::OvButton>();
            ASSERT_EQ(entries.size(), 7u);
            // Entry 0 is the button that shows the current choice, and 1 to 6 are the options.
            // Each option's top edge must meet the bottom edge of the one before within half a
            // unit; the count starts at 2 because option 1 has none above it.
            for (std::size_t i = 2; i < entries.size(); ++i) {
                const auto above =
                    entries[i - 1]->sceneObject().rectTransform().worldCorners()[0].y;
                EXPECT_NEAR(entries[i]->sceneObject().rectTransform().worldCorners()[2].y, above,
                            0.5)
                    << i;
            }
            // Tapped by hand, since Tap takes a path and the entry is only known by its place in
            // the list.
            const Vector2 english(entries[2]->transform().position());
            Input::Inject::TouchDown(0, english);
            StepFrames();
            Input::Inject::TouchUp(0, english);
            StepFrames(30);
            EXPECT_FALSE(SampleRun::Shows("Settings/Language/Menu/Backdrop"));
            // expectFit left another language selected, so this label shows that the tap itself
            // made the choice.
            EXPECT_EQ(entries[0]->GetLabel(), "English");
            EXPECT_THAT(run.log.errors(), testing::IsEmpty());
        });
    }
}

TEST(SampleTest, TheDailyRewardIsStillClaimedAfterARestart) {
    // Lives outside the earlier run, so both runs use the same data folder.
    StagedSample sample;
    InAnEarlierRun([&] {
        // The server ends with this block. The second run therefore starts without one and must
        // open with what the first run left behind.
        HttpServer server;
        server.ServeFolder(sample.serverFolder());
        sample.Publish(server.port());

        const SampleRun run(sample);
        SampleRun::Tap("Agreement/Card/Box");
        SampleRun::Tap("Agreement/Card/Yes");
        EXPECT_TRUE(SampleRun::Shows("Home/Daily/Dot"));

        // The tutorial lets only the button that it points at be pressed.
        SampleRun::Tap("Welcome/Card/Close");
        // This tap is meant to have no effect: the arrow still points at the daily reward
        // afterwards.
        SampleRun::Tap("Home/Bag");
        EXPECT_TRUE(SampleRun::Shows("Home/Daily/Pointer/Arrow"));
        SampleRun::Tap("Home/Daily");
        // A first start speaks the device's language, as the launcher did.
        EXPECT_EQ(SampleRun::TextOf("Home/Embers"), "火种：50");
        SampleRun::Tap("Home/Bag");
        // The bag was the tutorial's last step, so its cover over the screen must be gone.
        EXPECT_FALSE(SampleRun::Shows("TopMask/Cover"));
        EXPECT_THAT(run.log.errors(), testing::IsEmpty());
    });

    const SampleRun run(sample);
    EXPECT_FALSE(SampleRun::Shows("Agreement/Card"));
    EXPECT_FALSE(SampleRun::Shows("Welcome"));
    EXPECT_FALSE(SampleRun::Shows("Home/Daily/Dot"));
    // A second claim on the same day brings only a notice, and the count stays at 50.
    SampleRun::Tap("Home/Daily");
    EXPECT_EQ(SampleRun::TextOf("Notices/Top/Red/Label"), "请明天再来");
    EXPECT_EQ(SampleRun::TextOf("Home/Embers"), "火种：50");
}

TEST(SampleTest, PlaysThroughTheTutorialToTheArenaWhereWallsStopAndTheGuardCatches) {
    StagedSample sample;
    HttpServer server;
    server.ServeFolder(sample.serverFolder());
    sample.Publish(server.port());
    const SampleRun run(sample);
    for (const auto* path : {"Agreement/Card/Box", "Agreement/Card/Yes", "Welcome/Card/Close",
                             "Home/Daily", "Home/Bag", "Bag/Back", "Home/Arena"}) {
        // Each button appears only after the tap before it, and the 30 frames let its panel finish
        // moving, so that Tap reads a settled position.
        ASSERT_TRUE(StepUntil([&] { return SampleRun::Shows(path); })) << path;
        StepFrames(30);
        SampleRun::Tap(path);
    }
    ASSERT_TRUE(StepUntil([] { return SampleRun::Shows("Hero"); }));
    const auto& hero = SampleRun::Shown("Hero").transform();
    const auto walk = [](char key, int frames) {
        Input::Inject::KeyDown(Key{key});
        StepFrames(frames);
        Input::Inject::KeyUp(Key{key});
    };

    // The key is held for longer than the way to the wall takes, so x ends where the wall stops
    // the hero and does not depend on the exact walking speed.
    walk('d', 120);
    EXPECT_NEAR(hero.position().x, 4.55, 0.05);
    walk(' ', 15);
    // Read directly after the jump, while the hero is still in the air.
    EXPECT_GT(hero.position().y, 1.5);
    walk('w', 75);
    // Being caught costs one heart and sets the hero back to negative z. Both are waited for, as
    // they may come after the key is released.
    EXPECT_TRUE(StepUntil([] { return SampleRun::TextOf("Arena/Hearts") == "生命：2"; }));
    EXPECT_TRUE(StepUntil([&] { return hero.position().z < -5; }));

    // Going back removes the hero, so `hero` must not be used from here on.
    EXPECT_TRUE(UIKit::UIMgr::TryBackUI());
    EXPECT_TRUE(StepUntil([] { return !SampleRun::Shows("Hero"); }));
    EXPECT_TRUE(SampleRun::Shows("Home/Arena"));
    EXPECT_THAT(run.log.errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Orvane::Testing
