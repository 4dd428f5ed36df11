/*
 * Plays guides from start to end: a test writes guide configurations as content, builds and boots
 * the app, then taps, steps frames or stops steps by hand. The fixture's listeners write a
 * transcript, "( " for a guide's start, "+name " and "-name " for a step's start and stop, and ")"
 * for the guide's stop, which Heard returns and clears. TapReachesTheGame tells whether the game
 * can be touched. Content has to be added before Build, and the transcript's listeners are
 * attached before the guides start up, or the first events would be missed.
 */
#include <gmock/gmock.h>

#include "orvane/base/json/json.h"
#include "orvane/engine/input/input.h"
#include "orvane/ui/guide/guide_manager.h"
#include "orvane/ui/guide/guide_panel.h"
#include "orvane/ui/guide/ui_item_locker.h"
#include "orvane/ui/localization/localization_manager.h"
#include "orvane/ui/panels/ui_mgr.h"
#include "orvane/ui/touch/touch_util.h"

#include "support/earlier_run.h"
#include "support/frames.h"
#include "support/full_disk.h"
#include "support/log_capture.h"
#include "support/offscreen.h"
#include "support/pointing.h"
#include "support/test_content.h"

namespace Game {

using namespace Orvane::UIKit;

// With "now" the guide starts by itself at start-up; the tests write "later" for one that waits
// for TryTiggerGuide.
struct GuideWhen : GuideTrigger {
    using GuideTrigger::GuideTrigger;
    void Init(const std::string& args) override { IsTrigger = args == "now"; }
    void Dispose() override {}
};
ORVANE_REGISTER(GuideWhen, std::string);

// Ends inside its own Start, so the guide has to move on while that call is still running.
// Arguments other than "sound" make it throw instead, which gives a step that fails as it starts.
struct OwnGuideStep : CustomGuide {
    using CustomGuide::CustomGuide;
    void Start() override {
        CustomGuide::Start();
        if (config.customArgs != "sound") throw Orvane::ArgumentError(config.customArgs);
        Stop();
    }
};
ORVANE_REGISTER(OwnGuideStep, CustomGuideConfig);

}  // namespace Game

namespace Orvane::UIKit {
namespace {

using namespace Testing;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Looks the object up anew at each call. Don't keep the reference while the page is destroyed and
// rebuilt, as the same path then means another object.
template <class T>
T& The(std::string_view path) {
    return *Handle(Handle(SceneObject::Find(path))->GetComponent<T>());
}

struct Guide : testing::Test {
    Guide() {
        // "typed" mixes emoji, a flag of two code points, an accent that combines with its letter,
        // a closed tag and a "<z" that never closes, for the test of typing.
        content.AddFramework().Add("localizationConfig.json", R"({
            "hello": {"zh": "Hello"}, "typed": {"zh": "灯😀🇨🇳e\u0301<b>a</b><z"}})");
        // Plain has two components and Quick four, which tests count again to see that a lift left
        // nothing behind. Shop starts hidden; a step named "tease" both shows and locks it, and
        // the end of guide 1 unlocks it.
        content.Add("Page.prefab", R"({"name": "Page", "rect": {},
          "components": {"DynamicLoadObject": {}}, "children": [
            {"name": "Plain", "rect": {"anchoredPosition": [-300, 500]},
             "components": {"Image": {}, "Button": {}}},
            {"name": "Quick", "rect": {"anchoredPosition": [0, 500]}, "components": {"Image": {},
             "OvButton": {}, "Canvas": {"sortingOrder": -4}, "CanvasRaycaster": {}}},
            {"name": "Shop", "rect": {"anchoredPosition": [300, 500]}, "components": {
             "Image": {"color": [1, 0, 0, 0.5]}, "Button": {}, "UIItemLocker": {
              "defaultConfig": {"defaultState": "Hide", "args": "1"}, "uIItemLockerConfigs": [
                {"guideOper": "OnGuidStepStart", "args": "tease", "doSomething": "Show"},
                {"guideOper": "OnGuidStepStart", "args": "tease", "doSomething": "Lock"},
                {"guideOper": "OnGuidStop", "args": "1", "doSomething": "UnLock"}]}}}]})");
        // Both pop-ups name their root "Note", so the path "Note/Ok" finds whichever is open. They
        // differ only in `isBlur`.
        for (const std::string name : {"Note", "Blurred"}) {
            content.Add(name + ".prefab", R"({"name": "Note", "rect": {}, "components": {
              "GuidePanel": {"TitleText": "Title", "DesctibeText": "Body", "closeButton": "Ok",
                             "isBlur": )" + Json::Dump(name == "Blurred") +
                                              R"(}}, "children": [
                {"name": "Title", "rect": {}, "components": {"Text": {}}},
                {"name": "Body", "rect": {}, "components": {"Text": {}}},
                {"name": "Ok", "rect": {}, "components": {"Image": {}, "Button": {}}}]})");
        }
    }

    void AddGuide(std::string_view file, int id, const std::string& steps,
                  const std::string& trigger = "GuideWhen") {
        // The 0 is the id of the guide that must come first; 0 stands for none.
        AddGuide(file, {id, trigger, "now", 0, steps});
    }
    void AddGuide(std::string_view file, const GuideConfig& config) {
        // The part after "Guide_" is what GuideList.json lists, separated by "|", and need not be
        // the id.
        content.Add(Format("Guide_{0}.json", file), Json::Write(config));
    }
    // Whatever else the guide needs has to be added before this call, since it builds and boots at
    // once.
    void Play(const std::string& steps) {
        AddGuide("1", 1, steps);
        content.Add("GuideList.json", "1").Build();
        Boot();
    }
    void BuildPage() {
        AssetsKit::AssetsManager::Instance().LoadTemplateSync<AssetsKit::DynamicLoadObject>(
            "Page.prefab", UIRoot::MNormalTrans().get());
    }
    // The order matters: texts are loaded before a step can show one, the listeners are in place
    // and the page and its lockers are ready before StartUp, which may start a guide at once. It
    // doesn't build, so a second run can boot the package of an earlier one. A failed ASSERT
    // leaves only this function, not the test.
    void Boot() {
        TestContent::RunStartUp();
        const auto texts = LocalizationManager::Instance().Init(Core::AsyncProcess());
        ASSERT_TRUE(StepUntil([&] { return texts.IsDone(); }));
        Core::LogUtil::Open();
        guides.Init(Core::AsyncProcess());
        guides.onGuidStart.Add([this](GuideObject&) { heard += "( "; });
        guides.onGuidStop.Add([this](GuideObject&) { heard += ")"; });
        guides.onGuidStepStart.Add([this](IGuideStep& step) { heard += "+" + step.name() + " "; });
        guides.onGuidSetpStop.Add([this](IGuideStep& step) { heard += "-" + step.name() + " "; });
        BuildPage();
        UIItemLocker::InitPanel(*UIRoot::MNormalTrans());
        ListenToPlain();
        guides.StartUp();
        StepFrames();
    }
    // Binds to the Plain that exists now; after a rebuild of the page it has to be called again,
    // or `clicks` stands still.
    void ListenToPlain() {
        The<Button>("Plain").onClick.Add([this] { ++clicks; });
    }
    std::string Heard() { return std::exchange(heard, {}); }
    // A real tap, so where Plain is the button that a step waits for, it also ends that step.
    bool TapReachesTheGame() {
        const int before = clicks;
        Tap("Plain");
        return clicks > before;
    }

    TestContent content;
    GuideManager& guides = GuideManager::Instance();
    std::string heard;
    int clicks = 0;
};

TEST_F(Guide, RunsAllSevenKindsAndStaysAwayAfterARestart) {
    // Kinds may be given by name in any case, by number, or by a number in a string: "popwin", 0
    // and "3" all work.
    AddGuide("1", 1, R"([
        {"type": "WaitSecond", "name": "wait", "delay": 1, "isPauseGame": true},
        {"type": "popwin", "name": "pop", "panelName": "Note", "title": "hello"},
        {"type": 0, "name": "click", "highLightBtnPath": "Page/Plain", "isShowMask": true,
         "imageTipsType": "Arrow", "imageTipsOffset": "7"},
        {"type": "3", "name": "tip", "tipsContent": "hello", "tipsDuration": 3},
        {"type": "Talk", "name": "talk"},
        {"type": "Custom", "name": "own", "customScript": "OwnGuideStep", "customArgs": "sound"},
        {"type": "ReceiveEvent", "name": "event", "eventType": "Door", "eventID": "Open"}])");
    content.Add("GuideList.json", "1").Build();

    InAnEarlierRun([&] {
        using namespace EventKit;
        std::vector<bool> pauses;
        EventCenter::AddListener(OvEventType::Common, OvEventID::GuidePause,
                                 [&](bool isPaused) { pauses.push_back(isPaused); });
        Boot();
        EXPECT_THAT(pauses, ElementsAre(true, false));
        EXPECT_FALSE(TapReachesTheGame());
        // The wait step ends inside its own start, so its stop is heard first. Its delay of one
        // second then holds back the pop-up, which is heard only after the 60 frames below.
        EXPECT_EQ(Heard(), "( -wait +wait ");

        StepFrames(60);
        EXPECT_EQ(The<Text>("Note/Title").text(), "Hello");
        EXPECT_FALSE(TouchUtil::isEscapeEnable());
        Tap("Note/Ok");
        EXPECT_EQ(Heard(), "+pop -pop +click ");
        EXPECT_FLOAT_EQ(UIRoot::MGuideMask()->color().a, 0.78f);
        // An offset with one number moves the pointer sideways only: "7" gives (7, 0), where
        // "0_70" gives (0, 70).
        EXPECT_EQ(The<RectTransform>("Plain/Pointer").anchoredPosition(), Vector2(7, 0));
        // A tap on a button other than the highlighted one must not end the step.
        Tap("Quick");
        EXPECT_EQ(Heard(), "");

        // The first tap reaches the game and ends the click step. The tip passes without waiting
        // for its caption to go, and the talk step that follows keeps the second tap from the
        // game.
        EXPECT_TRUE(TapReachesTheGame());
        EXPECT_FALSE(TapReachesTheGame());
        EXPECT_EQ(Heard(), "-click +tip -tip +talk ");
        EXPECT_FALSE(UIRoot::MGuideMask()->isLive());
        EXPECT_EQ(UIRoot::MGuideImageTips()->transform().parent(), UIRoot::MGuideRoot().get());
        EXPECT_EQ(The<Text>("Caption/Label").text(), "Hello");

        // By the second Stop the guide has already run through "own" to "event". Stopping a step
        // that has ended must do nothing, or "event" would be skipped.
        const auto talk = guides.curGuid->curretnStep;
        talk->Stop();
        talk->Stop();
        EXPECT_EQ(Heard(), "-talk +own -own +event ");
        IEventer* const sender = nullptr;
        EXPECT_TRUE(EventCenter::SendEvent("Door", "Open", sender, std::string()));
        EXPECT_EQ(Heard(), "-event )");
        EXPECT_EQ(guides.curGuid, nullptr);
        EXPECT_TRUE(TouchUtil::isEscapeEnable());
        EXPECT_TRUE(TapReachesTheGame());
    });

    // Boots the package that the earlier run built. The guide is known as finished from the save
    // alone, so no event is heard, and Shop, hidden by default, is shown because the guide that
    // unlocks it is done.
    Boot();
    EXPECT_EQ(Heard(), "");
    EXPECT_TRUE(guides.IsAllGuideDone());
    EXPECT_EQ(guides.GetGuides(GuideType::Finished).size(), 1u);
    EXPECT_TRUE(SceneObject::Find("Shop"));
    EXPECT_TRUE(TapReachesTheGame());
}

TEST_F(Guide, OneFinishedOnAFullDiskIsRecordedOnceTheDiskHasRoom) {
    InAnEarlierRun([&] {
        // Time is moved by the test, so that the large steps below leave room for several tries at
        // saving without real waiting.
        Clock::AdvanceRealTimeByHand();
        Play(R"([{"type": "Talk", "name": "talk"}])");
        const LogCapture log;
        {
            // The disk is full only within this block, which covers the end of the guide and the
            // first tries to record it.
            const FullDisk full;
            guides.curGuid->curretnStep->Stop();
            StepFrames(3, 1.5f);
        }
        EXPECT_EQ(Heard(), "( +talk -talk )");
        StepFrames(2, 1.5f);
        // Once, and not at every try.
        EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("Save_PlayerGuideData")));
    });  // Ended as a phone ends an app, with no change since.
    // Only a record that reached the disk after the failure can make the guide count as done here,
    // since nothing is played again.
    Boot();
    EXPECT_TRUE(guides.IsAllGuideDone());
    EXPECT_EQ(Heard(), "");
}

// Quick brings its own canvas and raycaster, whose settings must come back, while Plain has
// neither, so what a lift adds must go. Two steps in a row on Plain check that a second lift
// starts from the button as it was.
TEST_F(Guide, LiftsOnlyItsButtonAndLeavesItAsItWas) {
    Play(R"([{"type": "WaitSecond", "name": "a"},
             {"type": "ButtonClick", "name": "b", "highLightBtnPath": "Quick"},
             {"type": "ButtonClick", "name": "c", "highLightBtnPath": "Plain"},
             {"type": "ButtonClick", "name": "d", "highLightBtnPath": "Plain"}])");
    EXPECT_FALSE(TapReachesTheGame());
    // "a" ends while it starts, so "b" has taken its place by the time that start is reported, and
    // "+b" is heard twice.
    EXPECT_EQ(Heard(), "( -a +b +b ");

    // An OvButton ends the step on the press. The release comes when "c" is already running and
    // must not end that one too, so "-c" may come only from the tap on Plain.
    Input::Inject::TouchDown(0, MiddleOf("Quick"));
    StepFrames();
    EXPECT_EQ(Heard(), "-b +c ");
    Input::Inject::TouchUp(0, MiddleOf("Quick"));
    StepFrames();
    EXPECT_FALSE(The<Canvas>("Quick").hasOwnSorting());
    EXPECT_EQ(The<Canvas>("Quick").sortingOrder(), -4);

    Tap("Plain");
    EXPECT_EQ(Heard(), "-c +d ");
    Tap("Plain");
    EXPECT_EQ(Heard(), "-d )");
    EXPECT_EQ(SceneObject::Find("Plain")->components().size(), 2u);
}

TEST_F(Guide, WhatIsBrokenIsLoggedAndNeverBlocksTheGame) {
    // The first three steps can't be made, for want of a type, for an unknown number and for an
    // unregistered script, and are logged by position and left out. "a" throws as it starts and
    // "b" names a panel that doesn't exist; both are stopped so that the guide still reaches its
    // end.
    AddGuide("1", 1, R"([{"name": "untyped"}, {"type": 9}, {"type": "Custom", "customScript": "No"},
        {"type": "Custom", "name": "a", "customScript": "OwnGuideStep", "customArgs": "fails"},
        {"type": "PopWin", "name": "b", "panelName": "Absent"}])");
    // "twin" repeats the id of guide 1, "invalid" isn't JSON, and the trigger of guide 4 has no
    // registered class.
    AddGuide("twin", 1, "[]");
    AddGuide("invalid", 2, "[");
    AddGuide("3", 3, "[]");
    AddGuide("4", 4, R"([{"type": "Talk", "name": "c"}])", "Unknown");
    content.Add("GuideList.json", "1|missing|twin|invalid|3|4").Build();
    const LogCapture log;
    Boot();

    for (const auto* named : {"step 1", "step 2", "step 3", "fails", "Absent.prefab",
                              "Guide_missing", "Guide_twin", "Guide_invalid", "Unknown"}) {
        EXPECT_THAT(log.errors(), testing::Contains(HasSubstr(named)));
    }
    EXPECT_EQ(Heard(), "( -a +b -b )");
    // A guide without steps has nothing to finish, and so doesn't count as done.
    EXPECT_FALSE(guides.IsGuideDone(3));
    EXPECT_TRUE(TapReachesTheGame());

    // An unknown trigger costs guide 4 only its start by itself; it can still be started by hand.
    guides.TryTiggerGuide(4);
    guides.curGuid->Stop();
    EXPECT_EQ(Heard(), "( +c -c )");
}

TEST_F(Guide, TypesWholeCharactersAndTagsAndKeepsTheBlurForTheNextPopUp) {
    Play(R"([{"type": "PopWin", "panelName": "Blurred", "describe": "typed", "textMode": 1},
             {"type": "PopWin", "panelName": "Blurred"}])");
    std::vector<std::string> shown;
    // Keeps a text only when it differs from the last one kept, so the list holds each stage of
    // typing once, however many frames it stays.
    for (int i = 0; i < 30; ++i, StepFrames()) {
        const auto& text = The<Text>("Note/Body").text();
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    const std::string typed = "灯😀🇨🇳e\u0301";
    // The flag and the accented letter each arrive in one piece. A closed tag appears whole, never
    // as a half that would show as text, while the "<" that opens no tag is typed like any other
    // character.
    EXPECT_THAT(shown, ElementsAre("", "灯", "灯😀", "灯😀🇨🇳", typed, typed + "<b>", typed + "<b>a",
                                   typed + "<b>a</b>", typed + "<b>a</b><", typed + "<b>a</b><z"));

    // The next pop-up wants the blur too, so closing the first must leave the canvas in camera
    // mode. Only closing the second gives the overlay back.
    Tap("Note/Ok");
    StepFrames(2);
    EXPECT_EQ(UIRoot::MCanvas()->mode, CanvasMode::Camera);
    Tap("Note/Ok");
    EXPECT_EQ(UIRoot::MCanvas()->mode, CanvasMode::Overlay);
    EXPECT_TRUE(guides.IsAllGuideDone());
}

TEST_F(Guide, ASecondCaptionRestartsTheTime) {
    Play(R"([{"type": "TextTip", "tipsContent": "typed", "tipsDuration": 1, "delay": 0.5},
             {"type": "TextTip", "tipsContent": "hello", "tipsDuration": 1}])");
    // Taking 60 frames as a second, the second caption replaces the first at about frame 30. Under
    // the first one's timer it would vanish at about 60; with its own it is still there at 80 and
    // gone by 100.
    StepFrames(80);
    EXPECT_EQ(The<Text>("Caption/Label").text(), "Hello");
    StepFrames(20);
    EXPECT_FALSE(SceneObject::Find("Caption"));
}

TEST_F(Guide, ALockerFollowsItsRulesUntilItIsDestroyed) {
    Play(R"([{"type": "Talk"}, {"type": "Talk", "name": "tease"}])");
    EXPECT_FALSE(SceneObject::Find("Shop"));

    // Ending the first step starts "tease", for which both rules apply: Shop is shown, but can't
    // be pressed. The grey takes over the colour and keeps the image's own alpha of 0.5.
    guides.curGuid->curretnStep->Stop();
    EXPECT_FALSE(The<Button>("Shop").interactable());
    EXPECT_EQ(The<Image>("Shop").color(), The<UIItemLocker>("Shop").greyColor.WithAlpha(0.5f));

    guides.curGuid->curretnStep->Stop();
    EXPECT_TRUE(The<Button>("Shop").interactable());
    EXPECT_EQ(The<Image>("Shop").color(), (Color{1, 0, 0, 0.5f}));

    // A locker that stayed subscribed would be called after its destruction, so exactly one
    // listener has to go with it.
    const auto listeners = guides.onGuidStop.size();
    DestroyImmediately(SceneObject::Find("Shop"));
    EXPECT_EQ(guides.onGuidStop.size(), listeners - 1);
}

TEST_F(Guide, ThePointerOutlivesAButtonRebuiltInMidStep) {
    Play(R"([{"type": "ButtonClick", "name": "a", "highLightBtnPath": "Page/Plain",
              "imageTipsType": "Arrow", "imageTipsOffset": "0_70"},
             {"type": "ButtonClick", "name": "b", "highLightBtnPath": "Page/Plain",
              "imageTipsType": "Arrow", "imageTipsOffset": "0_70"}])");
    // A handle rather than a reference, so that it would test false if the pointer were destroyed
    // along with the button it hangs under.
    const Handle<GuideImageTips> pointer = UIRoot::MGuideImageTips();
    // One pass for each step: the first destroys the page at once, the second leaves that to the
    // frame, so the pointer has to get away in both cases.
    for (const bool isDeferred : {false, true}) {
        ASSERT_TRUE(SceneObject::Find("Plain/Pointer/Arrow")) << isDeferred;
        if (isDeferred) {
            Destroy(SceneObject::Find("Page"));
            StepFrames();
        } else {
            DestroyImmediately(SceneObject::Find("Page"));
        }
        ASSERT_TRUE(pointer);
        // While there is no button, the pointer waits hidden under the guide root.
        EXPECT_EQ(pointer->transform().parent(), UIRoot::MGuideRoot().get());
        EXPECT_FALSE(pointer->sceneObject().isActive());

        // The step is still running and has to find the new button by its path, then place the
        // pointer there with the same offset.
        BuildPage();
        StepFrames(2);
        EXPECT_EQ(The<RectTransform>("Plain/Pointer").anchoredPosition(), Vector2(0, 70));
        EXPECT_TRUE(SceneObject::Find("Plain/Pointer/Arrow"));
        Tap("Plain");
    }
    EXPECT_EQ(Heard(), "( +a -a +b -b )");
    EXPECT_EQ(pointer->transform().parent(), UIRoot::MGuideRoot().get());
}

/// The sorting order of a panel's own canvas.
struct RaisedPanel : Guide, testing::WithParamInterface<int> {};
// No order lies above INT_MAX, so a lift that simply added one to the panel's order would overflow
// there.
INSTANTIATE_TEST_SUITE_P(Guide, RaisedPanel, testing::Values(5, INT_MAX));

TEST_P(RaisedPanel, LiftsItsButtonAboveAPanelThatSortsItself) {
    const Offscreen screen;
    content.Add("Raised.prefab", R"({"name": "Raised", "rect": {"sizeDelta": [540, 960]},
        "components": {"DynamicLoadObject": {}, "Canvas": {"hasOwnSorting": true, "sortingOrder": )" +
                                     std::to_string(GetParam()) + R"(},
                       "CanvasRaycaster": {}, "Image": {"color": "#0000FF"}},
        "children": [{"name": "Go", "rect": {"anchoredPosition": [0, -300]},
                      "components": {"Image": {"color": "#FF0000"}, "Button": {}}}]})");
    // The guide starts before the panel is loaded, so the step first looks for a button that
    // doesn't exist yet.
    Play(R"([{"type": "ButtonClick", "name": "up", "highLightBtnPath": "Raised/Go",
              "isShowMask": true}])");
    AssetsKit::AssetsManager::Instance().LoadTemplateSync<AssetsKit::DynamicLoadObject>(
        "Raised.prefab", UIRoot::MNormalTrans().get());
    StepFrames(2);
    const glm::ivec2 go = MiddleOf("Raised/Go");
    // Pure red at the button's middle shows that neither the blue panel nor the dark mask is drawn
    // over it.
    EXPECT_THAT(screen.Capture(Format("guide_raised_panel_{0}", GetParam())).at(go.x, go.y),
                IsColor("#FF0000"));
    Tap("Raised/Go");
    EXPECT_EQ(Heard(), "( +up -up )");
    EXPECT_EQ(SceneObject::Find("Raised/Go")->components().size(), 2u);
}

// Guide 2 starts from the stop listener of guide 1, while that one is still ending. What guide 1
// clears away afterwards must not include the masks that guide 2 has just put up.
TEST_F(Guide, AGuideStartedAsTheOneBeforeStopsKeepsBothMasks) {
    AddGuide("1", 1, R"([{"type": "Talk", "name": "one", "isShowMask": true}])");
    AddGuide("2", {2, "GuideWhen", "later", 1, R"([{"type": "Talk", "name": "two",
                                                    "isShowMask": true}])"});
    content.Add("GuideList.json", "1|2").Build();
    Boot();
    // Added after the fixture's own listener, so ")" is written before guide 2 adds its "( ".
    guides.onGuidStop.Add([this](GuideObject& guide) {
        if (guide.data.id == 1) guides.TryTiggerGuide(2);
    });
    guides.curGuid->curretnStep->Stop();
    EXPECT_EQ(Heard(), "( +one -one )( +two ");
    EXPECT_TRUE(UIRoot::MGuideMask()->isLive());
    EXPECT_FALSE(TapReachesTheGame());

    guides.curGuid->curretnStep->Stop();
    EXPECT_EQ(Heard(), "-two )");
    EXPECT_FALSE(UIRoot::MGuideMask()->isLive());
    EXPECT_TRUE(TapReachesTheGame());
}

TEST_F(Guide, WhenOneOfSeveralRunningGuidesStopsTheLatestStartedOfTheRestIsCurrent) {
    for (const int id : {1, 2, 3}) {
        // Doubled braces come out of Format as single ones, so only {0} is filled in and the step
        // of guide 2 is named "t2".
        AddGuide(Format("{0}", id), id, Format(R"([{{"type": "Talk", "name": "t{0}"}}])", id));
    }
    content.Add("GuideList.json", "1|2|3").Build();
    Boot();
    ASSERT_EQ(guides.curGuid, guides.GetGuide(3));

    // Guide 2 ends out of turn, which leaves 3 current. When 3 ends, the current guide must be 1,
    // the latest started that still runs, and not the ended 2.
    guides.GetGuide(2)->curretnStep->Stop();
    ASSERT_EQ(guides.curGuid, guides.GetGuide(3)) << "one that is not current ends";
    guides.curGuid->curretnStep->Stop();
    ASSERT_EQ(guides.curGuid, guides.GetGuide(1)) << "the current one ends";
    guides.curGuid->curretnStep->Stop();
    EXPECT_EQ(guides.curGuid, nullptr);
    EXPECT_TRUE(guides.IsAllGuideDone());
    EXPECT_EQ(Heard(), "( +t1 ( +t2 ( +t3 -t2 )-t3 )-t1 )");
    EXPECT_TRUE(TapReachesTheGame());
}

TEST_F(Guide, OneThatEndsLeavesThePointerToTheButtonOfAnotherThatRuns) {
    AddGuide("1", 1, R"([{"type": "ButtonClick", "name": "plain", "highLightBtnPath": "Page/Plain",
                          "imageTipsType": "Arrow"}])");
    AddGuide("2", {2, "GuideWhen", "later", 0, R"([{"type": "ButtonClick", "name": "quick",
        "highLightBtnPath": "Page/Quick", "imageTipsType": "Arrow", "isShowMask": true}])"});
    content.Add("GuideList.json", "1|2").Build();
    Boot();
    // There is one pointer for all guides, so starting guide 2 moves it from Plain to Quick.
    guides.TryTiggerGuide(2);
    StepFrames();
    ASSERT_TRUE(SceneObject::Find("Quick/Pointer"));
    // Guide 1 ends when the pointer is no longer at its button, so it must neither take the
    // pointer away nor drop the mask that guide 2 asked for.
    guides.GetGuide(1)->curretnStep->Stop();
    StepFrames();
    EXPECT_EQ(Heard(), "( +plain ( +quick -plain )");
    EXPECT_TRUE(SceneObject::Find("Quick/Pointer"));
    EXPECT_TRUE(UIRoot::MGuideImageTips()->isLive());
    EXPECT_TRUE(UIRoot::MGuideMask()->isLive());
    EXPECT_FALSE(TapReachesTheGame());
    Tap("Quick");
    EXPECT_EQ(Heard(), "-quick )");
    EXPECT_FALSE(UIRoot::MGuideImageTips()->isLive());
    EXPECT_TRUE(TapReachesTheGame());
}

TEST_F(Guide, TwoThatLiftOneButtonLeaveItAsItWas) {
    for (const int id : {1, 2}) {
        AddGuide(Format("{0}", id), {id, "GuideWhen", "later", 0,
                                     Format(R"([{{
            "type": "ButtonClick", "name": "b{0}", "highLightBtnPath": "Page/Plain",
            "isShowMask": true}}])",
                                            id)});
    }
    content.Add("GuideList.json", "1|2").Build();
    Boot();
    // Both steps now hold the same button above the mask. The first to end must leave it there,
    // and only the last may take off what the lift added.
    for (const int id : {1, 2}) guides.TryTiggerGuide(id);
    StepFrames();
    guides.GetGuide(1)->curretnStep->Stop();
    StepFrames();
    EXPECT_TRUE(TapReachesTheGame()) << "the other's step still lifts it over the mask";
    EXPECT_EQ(Heard(), "( +b1 ( +b2 -b1 )-b2 )");
    EXPECT_FALSE(guides.IsAnyGuideRunning());
    EXPECT_EQ(SceneObject::Find("Plain")->components().size(), 2u);
}

TEST_F(Guide, OneThatEndsOrFindsNothingToDoLeavesTheTopMaskAndTheBackKeyToAnotherThatRuns) {
    AddGuide("1", 1, R"([{"type": "Talk", "name": "talk"}])");
    AddGuide("2", {2, "GuideWhen", "later", 0, R"([{"type": "WaitSecond", "name": "wait"}])"});
    AddGuide("3", {3, "GuideWhen", "later", 0, "[]"});
    content.Add("GuideList.json", "1|2|3").Build();
    Boot();
    // The wait step of guide 2 ends as it starts and guide 3 has no step at all, so both are over
    // before TryTiggerGuide returns. Guide 1 runs throughout and still needs the game blocked and
    // the back key off.
    for (const int id : {2, 3}) {
        guides.TryTiggerGuide(id);
        EXPECT_FALSE(TapReachesTheGame()) << id;
        EXPECT_FALSE(TouchUtil::isEscapeEnable()) << id;
    }
    // Guide 1 is current again here, and with its end the last reason to block the game is gone.
    guides.curGuid->curretnStep->Stop();
    EXPECT_TRUE(TapReachesTheGame());
    EXPECT_TRUE(TouchUtil::isEscapeEnable());
}

TEST_F(Guide, AButtonThatIsNotThereIsSoughtOnAndLoggedOnce) {
    Play(R"([{"type": "ButtonClick", "name": "late", "highLightBtnPath": "Page/Later"}])");
    const LogCapture log;
    StepFrames(290);
    EXPECT_THAT(log.errors(), testing::IsEmpty()) << "a panel may take a moment to make";
    // The error falls within these frames and must not be repeated, though the step goes on
    // looking for its button.
    StepFrames(600);
    EXPECT_THAT(log.errors(), ElementsAre(AllOf(HasSubstr("Guide 1"), HasSubstr("late"),
                                                HasSubstr("Page/Later"))));
    EXPECT_FALSE(TapReachesTheGame());

    // Renaming Plain makes the path "Page/Later" lead to a button in mid-step, as if a panel had
    // been made late.
    SceneObject::Find("Plain")->SetName("Later");
    StepFrames();
    Tap("Later");
    EXPECT_EQ(Heard(), "( +late -late )");
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST_F(Guide, RingsOfGuidesThatWaitOnEachOtherAreLogged) {
    // Those that wait on a ring, or on a guide that can start, are in none.
    const std::vector<std::pair<int, int>> waits = {{1, 2}, {2, 1}, {3, 3}, {4, 5},  {5, 6},
                                                    {6, 4}, {7, 1}, {8, 0}, {9, 10}, {10, 11}};
    for (const auto& [id, preID] : waits) {
        AddGuide(Format("{0}", id), {id, "GuideWhen", "later", preID, "[]"});
    }
    AddGuide("11", {11, "GuideWhen", "later", 0, "[]"});
    content.Add("GuideList.json", "1|2|3|4|5|6|7|8|9|10|11").Build();
    const LogCapture log;
    Boot();
    // A ring is reported once, from its member that comes first in the list, and follows what each
    // waits for: 4 waits for 5, 5 for 6 and 6 for 4. The space that ends each pattern makes sure
    // that the ring stops there.
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("1 -> 2 -> 1 "), HasSubstr("3 -> 3 "),
                                          HasSubstr("4 -> 5 -> 6 -> 4 ")));
}

/// Something that the game module may do from a guide's listener, to whatever called it.
struct FromAListener {
    const char* listener;
    const char* act;
};

// Runs one act from one listener, both chosen by the test's parameter. The act is compared as
// text, so a row with a misspelt act would do nothing and still set `hasActed`.
struct GuideListener : Guide, testing::WithParamInterface<FromAListener> {
    void Act(GuideObject* guide) {
        const std::string_view act = GetParam().act;
        // Acts on the first call only. An act such as starting the guide again raises the same
        // events, and would otherwise go on without end.
        if (std::exchange(hasActed, true)) return;
        // A guide may have no current step when its start or stop is announced, hence the check.
        if (act == "stops the step" && guide && guide->curretnStep) guide->curretnStep->Stop();
        if (act == "stops the guide" && guide) guide->Stop();
        if (act == "starts another guide") guides.TryTiggerGuide(2);
        if (act == "starts its guide again") guides.TryTiggerGuide(1);
        if (act == "clears the listeners") guides.ClearAllGuidListener();
        if (act == "rebuilds the page") {
            DestroyImmediately(SceneObject::Find("Page"));
            BuildPage();
            ListenToPlain();
        }
    }

    bool hasActed = false;
};

TEST_P(GuideListener, MayChangeWhatCalledItAndTheGuidesStillEndClean) {
    // The steps between them use the mask, the pointer, a caption, the pause, the blur, typing,
    // and lifts of both buttons, so an end at any point has much to undo.
    AddGuide("1", 1, R"([
        {"type": "ButtonClick", "name": "a", "highLightBtnPath": "Page/Plain", "isShowMask": true,
         "imageTipsType": "Arrow", "effectName": "", "filmTips": "hello"},
        {"type": "WaitSecond", "name": "b", "delay": 0.2, "isPauseGame": true},
        {"type": "PopWin", "name": "p", "panelName": "Blurred", "describe": "typed",
         "textMode": 1},
        {"type": "ButtonClick", "name": "c", "highLightBtnPath": "Page/Quick",
         "imageTipsType": "Arrow"}])");
    AddGuide("2", {2, "GuideWhen", "later", 0, R"([
        {"type": "WaitSecond", "name": "d", "isShowMask": true, "delay": 0.1},
        {"type": "WaitSecond", "name": "e", "delay": 0.1}])"});
    content.Add("GuideList.json", "1|2").Build();
    const LogCapture log;
    const std::string_view listener = GetParam().listener;
    // Attached before Boot, so the act runs ahead of the fixture's own listeners for the same
    // event.
    if (listener == "start") guides.onGuidStart.Add([this](GuideObject& guide) { Act(&guide); });
    if (listener == "stop") guides.onGuidStop.Add([this](GuideObject& guide) { Act(&guide); });
    if (listener == "step start") {
        guides.onGuidStepStart.Add([this](IGuideStep& step) { Act(step.guide.get()); });
    }
    if (listener == "step stop") {
        guides.onGuidSetpStop.Add([this](IGuideStep& step) { Act(step.guide.get()); });
    }
    Boot();

    // Presses whichever of the buttons is there, as an act may have skipped steps or begun them
    // again. Ten rounds bound the loop, so a guide that hangs fails the checks below instead of
    // running for ever.
    for (int round = 0; round < 10 && guides.IsAnyGuideRunning(); ++round) {
        for (const auto* button : {"Plain", "Note/Ok", "Quick"}) {
            if (SceneObject::Find(button)) Tap(button);
            StepFrames(20);
        }
    }
    // Guards against a row that passes only because its listener was never called.
    EXPECT_TRUE(hasActed);
    EXPECT_TRUE(guides.IsGuideDone(1));
    EXPECT_FALSE(guides.IsAnyGuideRunning());
    EXPECT_FALSE(UIRoot::MGuideMask()->isLive());
    EXPECT_EQ(UIRoot::MCanvas()->mode, CanvasMode::Overlay) << "the blur is off";
    EXPECT_TRUE(TouchUtil::isEscapeEnable());
    EXPECT_TRUE(TapReachesTheGame());
    EXPECT_EQ(UIRoot::MGuideImageTips()->transform().parent(), UIRoot::MGuideRoot().get());
    // The counts from the page's template, which hold for the rebuilt page as well.
    EXPECT_EQ(SceneObject::Find("Plain")->components().size(), 2u);
    EXPECT_EQ(SceneObject::Find("Quick")->components().size(), 4u);
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

// Four listeners with six acts each give 24 rows.
std::vector<FromAListener> EveryActFromEveryListener() {
    std::vector<FromAListener> rows;
    for (const auto* listener : {"start", "step start", "step stop", "stop"}) {
        for (const auto* act :
             {"stops the step", "stops the guide", "starts another guide", "starts its guide again",
              "clears the listeners", "rebuilds the page"}) {
            rows.push_back({listener, act});
        }
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Guide, GuideListener, testing::ValuesIn(EveryActFromEveryListener()),
                         [](const auto& row) {
                             auto name = Format("{0}_{1}", row.param.listener, row.param.act);
                             // Test names may hold only letters, digits and underscores, so "step
                             // start" with "stops the guide" becomes "step_start_stops_the_guide".
                             std::ranges::replace(name, ' ', '_');
                             return name;
                         });

}  // namespace
}  // namespace Orvane::UIKit
