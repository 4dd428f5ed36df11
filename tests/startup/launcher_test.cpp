/*
 * Runs the real launcher scene against content on disk, a local HTTP server and a recording
 * bridge, then checks what the player sees, what was requested and which points were sent. A test
 * first changes the content, settings or answers, then calls Load or RunToTheEnd, which builds the
 * content and fills the launcher and panel handles. Until then both handles are empty. After that,
 * tests step frames and press buttons, so the state changes only as those frames run.
 */
#include <filesystem>

#include "orvane/base/io/files.h"
#include "orvane/content/config/app_config.h"
#include "orvane/content/config/kit_configs.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/engine/assets/app_resources.h"
#include "orvane/engine/host/application.h"
#include "orvane/engine/host/settings.h"
#include "orvane/engine/storage/preferences.h"
#include "orvane/engine/templates/scene_asset.h"
#include "orvane/platform/sdl/mixer.h"
#include "orvane/startup/launcher/game_launcher.h"
#include "orvane/ui/localization/localization_manager.h"

#include "support/frames.h"
#include "support/http_server.h"
#include "support/log_capture.h"
#include "support/offscreen.h"
#include "support/pointing.h"
#include "support/recording_bridge.h"
#include "support/staged_sample.h"
#include "support/test_content.h"

namespace Orvane::Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

bool IsShown(const auto& component) {
    return component->sceneObject().isActiveInHierarchy();
}

// Taps the middle of the button on the screen instead of calling its handler, so the press goes
// through pointer input.
void Press(const Button& button) {
    Tap(MiddleOf(button.sceneObject()));
}

/// The sample's launcher scene, over content that has no game module.
class LauncherTest : public testing::Test {
protected:
    LauncherTest() {
        Application::host().appFolder = InSource("sample/app");
        // Reads the member on each call, so a test that changes network midway changes what the
        // launcher finds at its next check.
        Application::host().reachability = [this] { return network; };
        content.appConfig["serverAddress"] = server.url();
        content.appConfig["resServerDebug"] = server.url();
        content.appConfig["chanel"] = "Tap";
    }

    /// The scene of the app folder given, from the source tree.
    void Load(const std::string& app = "sample/app") {
        // Builds first, because changes to appConfig or added files made after this point would
        // not be in the built content.
        content.Build();
        Application::host().appFolder = InSource(app);
        const auto path = InSource(app + "/Launcher.scene");
        SceneAsset::Decode({path, Files::Read(path), AppResources::source()})->Load();
        launcher = SceneObject::Find("Launcher")->GetComponent<Game::GameLauncher>();
        panel = launcher->gameLauncherPanel;
    }
    // Steps until the launch has failed or the update prompt is up. Tests that expect neither a
    // failure nor a prompt use Load and step by themselves. A failed ASSERT leaves this helper
    // only, not the test that called it.
    void RunToTheEnd(const std::string& app = "sample/app") {
        Load(app);
        ASSERT_TRUE(StepUntil(
            [&] { return Application::hasFailed() || panel->versionUpdate->isActive(); }));
        // One more frame, so that what the last step set has been through an update before a test
        // looks at it.
        StepFrames();
    }
    // Sets the reply for the version query. Call it before the query goes out, so ahead of
    // RunToTheEnd or of a new ForceUpdate routine.
    void Answer(std::string json) {
        server.On("/api/v1/player/res_config", HttpReply{.body = std::move(json)});
    }
    // Takes a copy, drops the lines without the text and keeps the order of the rest, so the
    // result suits ElementsAre.
    static std::vector<std::string> Holding(std::vector<std::string> lines, std::string_view text) {
        std::erase_if(lines, [&](const auto& line) { return line.find(text) == line.npos; });
        return lines;
    }

    Offscreen screen;
    Mixer mixer{MixerMode::Silent};
    TestContent content;
    HttpServer server;
    LogCapture log;
    RecordingBridge& plugin = RecordingBridge::Install();
    Reachability network = Reachability::Lan;
    Handle<Game::GameLauncher> launcher;
    Handle<GameLauncherPanel> panel;
};

TEST_F(LauncherTest, SendsItsPointsInOrderAndShowsWhyItCannotEnterTheGame) {
    RunToTheEnd();
    // ElementsAre wants exactly these eight entries in this order. After loading_1_0 comes _1_2,
    // so a point in between would fail the test, as would one after _1_7.
    EXPECT_THAT(Holding(plugin.calls, "loading"),
                ElementsAre(HasSubstr(R"({"guide_id":"start_loading"})"),
                            HasSubstr(R"({"loading_id":"loading_1_0"})"), HasSubstr("_1_2"),
                            HasSubstr("_1_3"), HasSubstr("_1_4"), HasSubstr("_1_5"),
                            HasSubstr("_1_6"), HasSubstr("_1_7")));
    // The version query is the last request that the server got, so nothing was fetched from it
    // afterwards.
    EXPECT_EQ(server.calls().back().target,
              "/api/v1/player/res_config?channel=10004&clientVersion=1.0.0");
    EXPECT_THAT(log.warnings(), Contains(HasSubstr("AOTDLL.txt")));
    EXPECT_THAT(panel->textInfo->text(), HasSubstr("Orvane.dll.bytes"));
    screen.Capture("launcher-failure");
}

TEST_F(LauncherTest, AWaitingStepThatFailedShowsItsReason) {
    Load();
    // Removed after the build but before the first step, so the launcher meets the gap on its own
    // first read. The panel must then name the file it could not get.
    std::filesystem::remove_all(Application::host().builtInFolder);
    StepFrames(5);
    EXPECT_THAT(panel->textInfo->text(), HasSubstr("appConfig.json"));
}

TEST_F(LauncherTest, AnAppWithoutTheContentThatOnlyItBringsSaysSoAndOffersNoRetry) {
    Load();
    // Removes the packages alone and leaves the rest of the built-in folder, so the launch gets as
    // far as the package before it fails.
    std::filesystem::remove_all(Application::host().builtInFolder + "/Packages");
    ASSERT_TRUE(StepUntil([] { return Application::hasFailed(); }));
    StepFrames();
    EXPECT_THAT(panel->textInfo->text(), HasSubstr("The package Main has no content"));
    EXPECT_FALSE(IsShown(launcher->netError));
}

TEST_F(LauncherTest, ADamagedSaveFileIsNamedAndKept) {
    const std::filesystem::path save =
        Application::host().persistentFolder + "/Save/Save_PlayerLogInData.es3";
    Files::CreateFolder(save.parent_path());
    // Written before the launch, which must report the file by name and leave its bytes as they
    // were, neither replacing nor deleting it.
    Files::Replace(save, "damaged");
    RunToTheEnd();
    EXPECT_THAT(panel->textInfo->text(), HasSubstr(save.filename().string()));
    EXPECT_EQ(Files::Read(save), "damaged");
}

TEST_F(LauncherTest, MissingMetadataIsLoggedAndTheRestIsLoaded) {
    Core::LogUtil::Open();
    // The list is cut at each #, so "Gone#Orvane#" gives three names: Gone, Orvane and an empty
    // one after the last mark. Only Orvane has a file, hence one Ok between two Unreadable lines
    // below.
    content.source().Write("BuiltIn/AOTDlls/AOTDLL.txt", "Gone#Orvane#");
    content.source().Write("BuiltIn/AOTDlls/Orvane.bytes", R"({"assembly": "Orvane"})");
    RunToTheEnd();
    EXPECT_THAT(Holding(log.lines(), "读取AOTAssembly"),
                ElementsAre(HasSubstr(":Gone.mode:Superset ret:Unreadable"),
                            HasSubstr(":Orvane.mode:Superset ret:Ok"),
                            HasSubstr(":.mode:Superset ret:Unreadable")));
    // Reaching the last point shows that unreadable entries did not stop the launch.
    EXPECT_THAT(plugin.calls, Contains(HasSubstr("loading_1_7")));
}

TEST_F(LauncherTest, OnlyAGoodAnswerForcesAnUpdate) {
    RunToTheEnd();
    // The cases share one launcher, and their order matters because a value that an answer does
    // not set stays. The first three leave both values alone. The fourth stores "b" without
    // forcing, since -1 is not above zero. The fifth has its code as a string and no remark, so it
    // forces the update and still shows "b". The last one takes the force back and stores "c".
    const std::tuple<std::string, bool, std::string> cases[] = {
        {R"({"code":500,"data":{"forceUpdate":1,"remark":"a"}})", false, ""},
        {"<html>", false, ""},
        {R"({"code":200})", false, ""},
        {R"({"code":200,"data":{"forceUpdate":-1,"remark":"b"}})", false, "b"},
        {R"({"code":"200","data":{"forceUpdate":2}})", true, "b"},
        {R"({"code":200,"data":{"forceUpdate":0,"remark":"c"}})", false, "c"},
    };
    for (const auto& [json, isForced, remark] : cases) {
        Answer(json);
        // Runs the query by itself on a launcher whose launch has already ended, so each answer is
        // read without a new launch.
        const auto query = launcher->StartRoutine(launcher->ForceUpdate());
        ASSERT_TRUE(StepUntil([&] { return query.IsDone(); }));
        EXPECT_EQ(launcher->isForceUpdate(), isForced) << json;
        EXPECT_EQ(launcher->forceContent(), remark) << json;
    }
}

TEST_F(LauncherTest, ThePromptLeadsToTheStoreEvenWithoutATableOfTexts) {
    Settings::Current().storeUrl = "https://store.test/app";
    content.appConfig["playMode"] = AssetsKit::AppPlayMode::Online;
    content.Add("motto.txt", std::string(100'000, 'm'));
    server.ServeFolder(content.build.serverFolder);
    // Must be in place before the launch, which asks for it on the way and then stops at the
    // prompt.
    Answer(R"({"code":200,"data":{"forceUpdate":1,"remark":"This version has gone out."}})");
    RunToTheEnd();
    EXPECT_EQ(panel->versionUpdateContent->text(), "This version has gone out.");
    EXPECT_EQ(panel->textInfo->text(), "");
    EXPECT_EQ(panel->progress->text(), "100%");
    EXPECT_FLOAT_EQ(panel->paceRect->size().x, panel->paceBgRect->size().x);
    // The launch halts at the prompt, so the last point is loading_1_6 and loading_1_7 is not
    // sent.
    EXPECT_THAT(Holding(plugin.calls, "loading").back(), HasSubstr("loading_1_6"));
    Press(*panel->gotoAppBtn);
    EXPECT_THAT(plugin.calls.back(), HasSubstr("https://store.test/app"));
    screen.Capture("launcher-update");
}

TEST_F(LauncherTest, ThePanelCutsThePercentageAndFallsBackToTheDevicesLanguage) {
    Load();
    // With no language chosen yet, GetKey gives "zh" and also stores it, as the next check shows.
    EXPECT_EQ(panel->GetKey(), "zh");
    EXPECT_EQ(Preferences::GetString("Localization"), "zh");
    // The panel has no texts for this key, so GetText falls back to the Chinese one instead of
    // giving nothing.
    Preferences::SetString("Localization", "tlh");
    EXPECT_EQ(panel->GetText(ProgressType::Init), "正在初始化");
    // A step without a text of its own empties the label and hides the percentage.
    panel->SetProgressText(ProgressType::FileCheck);
    EXPECT_EQ(panel->textInfo->text(), "");
    EXPECT_FALSE(IsShown(panel->progress));

    Preferences::SetString("Localization", "en");
    panel->SetProgressText(ProgressType::HotUpdate);
    // The label cuts 62.9 down to 62 and does not round it to 63, while the bar takes the full
    // fraction, 0.629 of its background's width.
    panel->UpdateProgress(0.629f);
    EXPECT_EQ(panel->textInfo->text(), "Loading resources");
    EXPECT_TRUE(IsShown(panel->progress));
    EXPECT_EQ(panel->progress->text(), "62%");
    EXPECT_FLOAT_EQ(panel->paceRect->size().x, panel->paceBgRect->size().x * 0.629f);
    // Both first corners share one x, so the bar grows away from that side and not from its
    // middle.
    EXPECT_NEAR(panel->paceRect->worldCorners()[0].x, panel->paceBgRect->worldCorners()[0].x, 0.01);
    screen.Capture("launcher-progress");

    Press(*launcher->ageBtn);
    EXPECT_TRUE(launcher->ageObj->isActive());
    EXPECT_TRUE(launcher->ageAudio->isPlaying());
    screen.Capture("launcher-age");
    Press(*launcher->ageCloseBtn);
    EXPECT_FALSE(launcher->ageObj->isActive());
}

TEST_F(LauncherTest, TheMottoAndTheAgeCardSpeakTheLaunchersLanguage) {
    const auto textOf = [](std::string_view path) {
        return SceneObject::Find(path)->GetComponent<Text>()->text();
    };
    // Stored before the scene loads, so the motto is already in Spanish when it is first read.
    Preferences::SetString("Localization", "es");
    Load();
    StepFrames();
    EXPECT_EQ(textOf("Launcher/Screen/Motto"), "Mantén las luces encendidas");
    Press(*launcher->ageBtn);
    // The card's labels are read a frame after it opens, once they have had an update while
    // active.
    StepFrames();
    EXPECT_EQ(textOf("Launcher/Dialogs/Age/Card/Title"), "Para mayores de 7 años");
    EXPECT_THAT(textOf("Launcher/Dialogs/Age/Card/Notice"), testing::StartsWith("Lantern Vale es"));
    EXPECT_EQ(textOf("Launcher/Dialogs/Age/Card/Close/Label"), "Cerrar");
    screen.Capture("launcher-age-es");
}

/// The scenes that the docs tell a game to copy.
class CopiedScene : public LauncherTest, public testing::WithParamInterface<const char*> {};

TEST_P(CopiedScene, EveryLabelOfItsDialogsSpeaksTheLaunchersLanguage) {
    // The game's text table, which a module loads before it asks for consent.
    content.Add(Config::LocalizationConfig::assetName,
                Files::Read(InSource("sample/content/AssetPackages/HotUpdate/Configs/"
                                     "localizationConfig.json")));
    Preferences::SetString("Localization", "ja");
    RunToTheEnd(GetParam());
    auto& texts = UIKit::LocalizationManager::Instance();
    const auto loaded = texts.Init(Core::AsyncProcess());
    ASSERT_TRUE(StepUntil([&] { return loaded.IsDone(); }));
    texts.SwitchLanguage(LanguageType::ja);

    Press(*launcher->ageBtn);
    auto& consent = *launcher->popUserInfo;
    consent.Init(Core::AsyncProcess());
    // Both hints are switched on by hand so that their labels are checked along with the rest of
    // the dialog.
    consent.unAgreeTips->SetActive(true);
    consent.unChoiceTips->SetActive(true);
    StepFrames();
    for (const Handle<SceneObject> dialog : {launcher->ageObj, Handle(&consent.sceneObject())}) {
        const auto labels = dialog->GetComponentsInChildren<Text>();
        // Without this check a dialog that lost all its labels would pass, since the loop below
        // would have nothing to test.
        ASSERT_FALSE(labels.empty()) << dialog->name();
        for (const auto* label : labels) {
            // Every Japanese text holds a character beyond ASCII; one left in English holds none.
            EXPECT_TRUE(std::ranges::any_of(label->text(), [](char byte) { return byte & 0x80; }))
                << dialog->name() << "/" << label->name() << ": " << label->text();
        }
    }
}

// Each path is an app folder with its own Launcher.scene, and the whole test runs once for each.
INSTANTIATE_TEST_SUITE_P(Docs, CopiedScene,
                         testing::Values("sample/app", "docs/walkthrough/firefly/app"));

TEST_F(LauncherTest, TheTipHoldsTimeUntilARetryFindsTheNetwork) {
    Preferences::SetString("Localization", "ja");
    network = Reachability::None;
    RunToTheEnd();
    const auto tip = launcher->netError;
    EXPECT_EQ(tip->csBtnTxt->text(), "リトライ");
    Press(*tip->csBtn);
    // The network is still missing, so the retry leaves the tip up and the time scale at 0.
    EXPECT_TRUE(IsShown(tip));
    EXPECT_EQ(Clock::timeScale(), 0);
    screen.Capture("launcher-no-network");

    network = Reachability::Carrier;
    Press(*tip->csBtn);
    EXPECT_EQ(Clock::timeScale(), 1);

    network = Reachability::None;
    // Three frames of 0.25 make 0.75, too short for the launcher to notice the loss. Three more
    // make 1.5, and the tip is back. A change to the interval between checks must stay within
    // these bounds or adjust the steps.
    StepFrames(3, 0.25f);
    EXPECT_FALSE(IsShown(tip));
    StepFrames(3, 0.25f);
    EXPECT_TRUE(IsShown(tip));
    Press(*tip->tcBtn);
    EXPECT_TRUE(Application::isQuitting());
}

TEST_F(LauncherTest, ConsentNeedsTheTickAndIsAskedForOnce) {
    std::vector<std::string> pages;
    Application::host().openUrl = [&](const std::string& url) { pages.push_back(url); };
    Settings::Current().agreementUrl = "agreement";
    Settings::Current().privacyUrl = "privacy";
    RunToTheEnd();
    auto& pop = *launcher->popUserInfo;
    const Core::AsyncProcess process;
    // The process goes in already complete, and Init must set it back, or the caller would go on
    // without an answer.
    process.SetCompelete(true);
    EXPECT_FALSE(pop.Init(process).IsDone());

    Press(*pop.userInfoBtn);
    Press(*pop.privacyBtn2);
    // The pages come in the order of the presses: userInfoBtn opens privacyUrl and privacyBtn2
    // opens agreementUrl.
    EXPECT_THAT(pages, ElementsAre("privacy", "agreement"));

    Press(*pop.noBtn);
    StepFrames(3, 0.5f);
    Press(*pop.yesBtn);
    StepFrames(3, 0.5f);
    // The first hint is gone 3.0 after its press, while the second still shows 1.5 after its own.
    // Another 1.0 ends that one too, although yesBtn was pressed again in between.
    EXPECT_FALSE(pop.unAgreeTips->isActive());
    EXPECT_TRUE(pop.unChoiceTips->isActive());
    Press(*pop.yesBtn);
    Press(*pop.agreeBtn);
    screen.Capture("launcher-agreement");
    StepFrames(2, 0.5f);
    EXPECT_FALSE(pop.unChoiceTips->isActive());
    // The tick alone does not finish the process. It takes yesBtn pressed after the tick.
    EXPECT_FALSE(process.IsDone());

    Press(*pop.yesBtn);
    EXPECT_TRUE(process.IsDone());
    // Consent is remembered, so a second Init is done at once and the pop-up stays hidden.
    EXPECT_TRUE(pop.Init({}).IsDone());
    EXPECT_FALSE(IsShown(&pop));
}

}  // namespace
}  // namespace Orvane::Testing
