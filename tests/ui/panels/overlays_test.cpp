/*
 * Exercises pop-ups, the loading screen, notices, the black mask, the skip button, tip styles and
 * localised texts by stepping frames of a chosen length. The Overlays fixture adds small JSON
 * prefabs, starts the content and appends the priority of each pop-up to a string as it opens, so
 * a test can compare the order of opening as text. An expectation placed before the next step
 * checks what a call did at once. Offer can decline to open, and Echo lets a test act from inside
 * the pop-up's own life-cycle hooks.
 */
#include <functional>
#include <map>
#include <thread>

#include <gmock/gmock.h>

#include "orvane/core/events/event_center.h"
#include "orvane/ui/localization/localization.h"
#include "orvane/ui/panels/ui_mgr.h"
#include "orvane/ui/popups/pop_mgr.h"

#include "support/frames.h"
#include "support/log_capture.h"
#include "support/offscreen.h"
#include "support/pointing.h"
#include "support/test_content.h"

namespace Orvane::UIKit {
namespace {

using namespace Testing;

struct Offer : PopPanel {
    // Priority 0 stands for a pop-up that declines to open, so OfferOf(0) is the one a chain has
    // to skip.
    bool IsPopConditionDone() override { return PopPanelInfo.priority != 0; }
};
ORVANE_REGISTER(Offer);

/// Runs what a test asks for from each of its hooks, once.
struct Echo : PopPanel {
    // Static, so the hooks outlive a test. Whoever fills the map must clear it before the locals
    // its functions refer to are gone.
    static inline std::map<std::string, std::function<void(PopPanel&)>> hooks;
    static void Reach(const std::string& step, PopPanel& pop) {
        // The entry is taken out before it is called. A hook that brings about its own step again,
        // such as a reopen from "open", then finds nothing and does not recurse, and the extracted
        // node keeps the function alive during the call.
        if (auto hook = hooks.extract(step)) hook.mapped()(pop);
    }
    void OnOpen(const Values&) override { Reach("open", *this); }
    void OnOpenComplete() override { Reach("opened", *this); }
    void OnClose() override { Reach("close", *this); }
    void OnCloseComplete() override {
        Reach("closed", *this);
        // The hook comes first, so a test can still close, destroy or reopen the pop-up before the
        // base does its part of the completion.
        PopPanel::OnCloseComplete();
    }
};
ORVANE_REGISTER(Echo);

struct Overlays : testing::Test {
    Overlays() {
        content.AddFramework().Add("Offer.prefab", R"({"components": {"Offer": {}}})");
        content.Add(
            "Quick.prefab",
            R"({"components": {"PopPanel": {}, "CustomTransition": {"enterDuration": 0.1}}})");
        content.Add("Echo.prefab", R"({"rect": {"sizeDelta": [200, 200]}, "components": {
            "Echo": {}, "Image": {},
            "CustomTransition": {"enterDuration": 0.3, "exitDuration": 0.3}}})");
        // Same size and component as Echo but without a CustomTransition, for running the same
        // hooks unanimated.
        content.Add("Still.prefab", R"({"rect": {"sizeDelta": [200, 200]},
            "components": {"Echo": {}, "Image": {}}})");
        // "hi" has no Japanese text, and its English one has a placeholder; the localisation test
        // relies on both.
        content.Add("localizationConfig.json", R"({"hi": {"zh": "你好", "en": "Hi {0}"}})").Start();
        ui = UIManager::Instance();
        PopPanel::OnPopOpen().Add(
            [this](PopPanel& pop) { opened += ToText(pop.PopPanelInfo.priority); });
        StepFrames();
    }

    // Keep to single digits where the order is read from the opened string: 1 followed by 2 would
    // look the same as 12.
    static PopPanelInfo OfferOf(int priority) {
        return PopPanel::CreateWithPriority("Offer", priority);
    }
    // The three frames before each attempt give a closing pop-up time to go and a queued one time
    // to open. The loop ends when TryBackPop returns false, which also happens at a pop-up with
    // SetBack(false), so such a one must be closed by hand.
    static void CloseAllInTurn() {
        do StepFrames(3);
        while (PopPanel::TryBackPop());
    }

    Offscreen screen;
    TestContent content;
    Handle<UIManager> ui;
    std::string opened;
};

// Lower numbers open first. In "91735", 9 is opened at once, 1 is the lowest of those queued under
// Home, 7 belongs to Shop, and 3 and 5 follow when Home is current again.
TEST_F(Overlays, QueuedPopUpsOpenByPriorityWhenTheirPanelIsCurrentAndNoOtherIsOpen) {
    PopMgr::SetUIFlag("Home");
    ui->Pop(OfferOf(9), PopType::Now);
    for (const int priority : {5, 1, 3}) ui->Pop(OfferOf(priority));
    StepFrames(3);
    EXPECT_EQ(opened, "9");
    PopPanel::TryBackPop();
    StepFrames(3);

    PopMgr::SetUIFlag("Shop");
    ui->Pop(OfferOf(7));
    StepFrames();
    EXPECT_EQ(opened, "917");
    CloseAllInTurn();
    PopMgr::SetUIFlag("Home");
    CloseAllInTurn();
    EXPECT_EQ(opened, "91735");
}

TEST_F(Overlays, TheQueueStartsUnderItsLockAndAPopUpMayOpenAPanelFromThere) {
    PopMgr::SetUIFlag("Shop");
    ui->Pop(OfferOf(4));
    // Leaving Shop before a frame has run keeps 4 waiting, so that it opens during the later
    // switch back, with the listener in place.
    PopMgr::SetUIFlag("Home");
    bool wasLocked = false;
    PopPanel::OnPopOpen().Add([&](PopPanel&) {
        // The lock is tried from a second thread because the thread that holds it could not tell
        // by trying. The join makes the result ready before the listener goes on.
        std::thread([&] {
            wasLocked = !PopMgr::locker().try_lock();
            if (!wasLocked) PopMgr::locker().unlock();
        }).join();
        // Changes the flag again while the queue is being started, which must neither block on the
        // held lock nor open 4 a second time.
        PopMgr::SetUIFlag("Shop");
    });
    PopMgr::SetUIFlag("Shop");
    EXPECT_EQ(opened, "4");
    EXPECT_TRUE(wasLocked);
    EXPECT_TRUE(PopMgr::locker().try_lock());
    PopMgr::locker().unlock();
}

/// What a pop-up's own hook or a listener does to it from there.
struct PopReentry {
    std::string step, action;
    bool isAnimated, isBlurred;
};

// GoogleTest finds this by its name and prints a failing row with it, for example "opened reopen
// animated blurred".
void PrintTo(const PopReentry& row, std::ostream* out) {
    *out << row.step << " " << row.action << (row.isAnimated ? " animated" : "")
         << (row.isBlurred ? " blurred" : "");
}

struct PopReentries : Overlays, testing::WithParamInterface<PopReentry> {};

// One hook acts once at the chosen step, then whatever is left gets closed. The second wait and
// closing are for pop-ups that the action opened during the first, and the 30 frames leave time
// for transitions.
TEST_P(PopReentries, LeaveNothingOpenOrMaskedOnceAllHaveClosed) {
    const auto& row = GetParam();
    const auto request = [&] {
        return PopPanel::Create(row.isAnimated ? "Echo" : "Still").SetBlur(row.isBlurred);
    };
    const LogCapture log;
    const auto act = [&](PopPanel& pop) {
        if (row.action == "close") pop.Close();
        if (row.action == "destroy") Destroy(pop.sceneObject());
        if (row.action == "reopen") pop.Open();
        if (row.action == "another") ui->Pop(request(), PopType::Now);
        if (row.action == "back") PopPanel::TryBackPop();
    };
    Echo::hooks[row.step] = act;
    // The two global events go through the same map as Echo's own hooks, so "popOpen" and
    // "popClose" are also acted on once.
    PopPanel::OnPopOpen().Add([&](PopPanel& pop) { Echo::Reach("popOpen", pop); });
    PopPanel::OnPopClose().Add([&](PopPanel& pop) { Echo::Reach("popClose", pop); });

    const auto pop = ui->Pop(request(), PopType::Now);
    StepFrames(30);
    // The action may have destroyed the pop-up by now, so the handle is tested before use.
    if (pop) pop->Close([&] { Echo::Reach("callBack", *pop); });
    CloseAllInTurn();
    StepFrames(30);
    CloseAllInTurn();

    EXPECT_TRUE(PopPanel::pops().empty());
    EXPECT_FALSE(ui->UIMask()->isLive());
    EXPECT_EQ(ui->MCanvas()->mode, CanvasMode::Overlay);
    EXPECT_EQ(ui->MPopUILayer()->childCount(), 0);
    EXPECT_THAT(log.errors(), testing::IsEmpty());
    // The stored action refers to locals of this test, so one that was not reached must not stay
    // for the next row.
    Echo::hooks.clear();
}

// Six steps by five actions, each once plain and once both animated and blurred, make 60 rows.
// ValuesIn copies them, so the local vector may go.
INSTANTIATE_TEST_SUITE_P(Overlays, PopReentries, [] {
    std::vector<PopReentry> rows;
    for (const auto* step : {"open", "opened", "popOpen", "close", "closed", "popClose"}) {
        for (const auto* action : {"close", "destroy", "reopen", "another", "back"}) {
            rows.push_back({step, action, false, false});
            rows.push_back({step, action, true, true});
        }
    }
    return testing::ValuesIn(rows);
}());

// 2 opens from the chain and 8 on top of it. Closing 2 moves the chain past the declining 0 to 1,
// which gives "281", while 8 stays open.
TEST_F(Overlays, AChainSkipsWhatDeclinesAndAPopUpClosesOnlyItself) {
    ui->PopQueue({OfferOf(2), OfferOf(0), OfferOf(1)});
    const auto top = ui->Pop(OfferOf(8).SetBack(false), PopType::Now);
    EXPECT_FALSE(PopPanel::TryBackPop());
    PopPanel::pops()[0]->Close();
    EXPECT_EQ(PopPanel::pops()[0], top);
    EXPECT_EQ(opened, "281");
    // Closed directly because it refuses the back action, at which CloseAllInTurn would stop.
    top->Close();
    CloseAllInTurn();
    EXPECT_EQ(ui->MPopUILayer()->childCount(), 0);
}

TEST_F(Overlays, AChainGoesOnPastOneThatWasClosedBeforeItsTurn) {
    ui->PopQueue({OfferOf(2), OfferOf(3), OfferOf(4)});
    // 2 is open already, so the front of the queue is 3. Once it is closed there, closing 2 must
    // lead straight to 4, hence "24".
    PopPanel::PopQueue().front().popPanel->Close();
    PopPanel::pops()[0]->Close();
    EXPECT_EQ(opened, "24");
    CloseAllInTurn();
    EXPECT_TRUE(PopPanel::PopQueue().empty());
    StepFrames(3);
    EXPECT_EQ(ui->MPopUILayer()->childCount(), 0);
}

TEST_F(Overlays, ACustomTransitionEndsEarlyOnUnscaledTime) {
    // With scaled time standing still, the mask can go and the close can complete only if the
    // transition runs on unscaled time.
    Clock::SetTimeScale(0);
    const auto pop = ui->Pop(PopPanel::Create("Quick"), PopType::Now);
    EXPECT_TRUE(ui->UIMask()->isLive());
    StepFrames();
    EXPECT_FALSE(ui->UIMask()->isLive());

    int closedAt = 0;
    // The frame number is captured when the close is requested, so closedAt counts from there.
    // Three frames of 0.125 are 0.375 seconds, and 0.125 is exact in binary, so the sum does not
    // drift.
    pop->Close([&, from = Clock::frame()] { closedAt = Clock::frame() - from; });
    StepFrames(5, 0.125f);
    EXPECT_EQ(closedAt, 3);
}

TEST_F(Overlays, EveryCloseCallbackIsCalledOnceAlsoAfterTheEndAndWhenDestroyedOnTheWay) {
    int calledBack = 0;
    const auto closed = ui->Pop(PopPanel::Create("Quick"), PopType::Now);
    // The inner close is requested when the pop-up has already finished closing, and its callback
    // must still come, once.
    closed->Close([&] { closed->Close([&] { ++calledBack; }); });
    StepFrames(5, 0.125f);
    EXPECT_EQ(calledBack, 1);

    ui->PopQueue({PopPanel::Create("Quick"), OfferOf(4)});
    StepFrames(3);
    const auto doomed = PopPanel::pops().front();
    doomed->Close([&] { ++calledBack; });
    StepFrames();
    // Destroys the pop-up one frame into its closing. Its callback must still be called, and the
    // chain must still go on to the next offer.
    DestroyImmediately(&doomed->sceneObject());
    EXPECT_EQ(calledBack, 2);
    // A pop-up made without a priority adds "99", so the two Quick ones give "9999" and the offer
    // adds "4".
    EXPECT_EQ(opened, "99994");
}

// The progress halts at the given maximum of 0.75, where a tap must not end the loading. Only
// after 1.5 has been set does the tap close the screen. The second round shows that the button
// works again, while the completion callback stays at one call.
TEST_F(Overlays, ALoadingScreenStopsAtItsMaximumAndOffersItsButtonEachTime) {
    auto& loading = *UIMgr::GetLoading<NormaLoading>();
    int completions = 0;
    loading.AddOnLoadingCompleteCallBack([&] { ++completions; });
    for (int round = 0; round < 2; ++round) {
        loading.Open()
            .SetLoadingTips("Lanterns burn brighter at night.")
            .UpdateProgress(0.1f, 0.75f, 0.05f);
        StepFrames(60);
        EXPECT_EQ(loading.progressValue->text(), "75%");
        Tap("Continue");
        loading.SetProgress(1.5f);
        StepFrames(60);
        EXPECT_TRUE(loading.IsLoading());
        screen.Capture("loading");
        Tap("Continue");
        StepFrames(60);
        EXPECT_FALSE(loading.isLive());
    }
    EXPECT_EQ(completions, 1);
}

TEST_F(Overlays, ALoadingScreenShowsAProgressBelowNoneAsItsBarDoes) {
    auto& loading = UIMgr::GetLoading<NormaLoading>()->Open();
    // The last two values do not fit an int, and converting them before limiting them would be
    // undefined behaviour.
    for (const float value : {-0.5f, -1e30f, -INFINITY}) {
        loading.SetProgress(value);
        EXPECT_EQ(loading.progressValue->text(), "0%") << value;
    }
}

TEST_F(Overlays, ANoticeWaitsForLoadingAndOutlastsTheFadeOfTheOneBefore) {
    const auto& label = *ui->MUISystemNotify()->topNotify->msgRedText;
    auto& loading = UIMgr::GetLoading<NormaLoading>()->SetDuration(0, 0).Open();
    UIMgr::ShowMsg("first", 1);
    // Three seconds pass, longer than the notice's one second, so its time must not run while the
    // loading screen is up.
    StepFrames(30, 0.1f);
    EXPECT_FALSE(label.isLive());
    loading.Close();
    // After 1.4 seconds the first notice is past its one second but still there, so the second
    // arrives during its fade.
    StepFrames(14, 0.1f);
    EXPECT_EQ(label.text(), "first");

    UIMgr::ShowMsg("second", 1);
    StepFrames(10, 0.1f);
    EXPECT_EQ(label.text(), "second");
    // Full alpha after a second shows that the earlier fade no longer acts on the label. Half a
    // second later the second notice has gone too.
    EXPECT_EQ(label.GetComponentInParents<CanvasGroup>()->alpha(), 1);
    StepFrames(5, 0.1f);
    EXPECT_FALSE(label.isLive());
}

TEST_F(Overlays, TheBlackMaskFadesBothWaysAndCallsBack) {
    std::string calls;
    // The mask is not open yet, so this close has nothing to do and its callback must not be
    // called.
    UIMgr::CloseUIBlackMask(UIBlackMaskCloseMode::Active, 1, 0, false, [&] { calls += "never "; });
    UIMgr::OpenUIBlackMask(1, 1, [&] {
        calls += "dark ";
        UIMgr::CloseUIBlackMask(UIBlackMaskCloseMode::Active, 1, 1, true,
                                [&] { calls += "clear "; });
    });
    // Five frames make 2.5 seconds, when the mask is dark but not yet reported clear. The sixth
    // reaches 3 seconds and brings the second callback.
    StepFrames(5, 0.5f);
    EXPECT_EQ(calls, "dark ");
    EXPECT_FALSE(TopGraphicAt({100, 100}));
    StepFrames(1, 0.5f);
    EXPECT_EQ(calls, "dark clear ");
    EXPECT_FALSE(ui->MUIBlackMask()->isLive());
}

TEST_F(Overlays, TheSkipButtonIsLentAndTakenBack) {
    auto& cutScene = SceneObject::CreateRect("CutScene", ui->MNormalLayer().get());
    int skips = 0;
    ui->ShowTimeLineBtn(cutScene.transform(), [&] { ++skips; });
    StepFrames();
    Tap("Skip");
    // The button is taken back before the cut scene it was lent to is destroyed, so that it does
    // not go with it.
    ui->ResetTimeLineBtn();
    DestroyImmediately(cutScene);
    EXPECT_EQ(skips, 1);
    EXPECT_TRUE(ui->MUITimeLine()->skinButton);
}

TEST_F(Overlays, TheSkipButtonComesBackWhenItsCutSceneGoesFirst) {
    struct Row {
        const char* name;
        bool fromItsCallback;
        bool isImmediate;
    };
    for (const auto& row : {Row{"destroyed", false, false}, Row{"destroyed at once", false, true},
                            Row{"destroyed by the skip", true, false},
                            Row{"destroyed at once by the skip", true, true}}) {
        SCOPED_TRACE(row.name);
        auto& cutScene = SceneObject::CreateRect("CutScene", ui->MNormalLayer().get());
        // Destroy and DestroyImmediately are both tried, from outside and from within the tap on
        // the button itself, where the cut scene goes while its callback is still running.
        const auto destroy = [&cutScene, row] {
            row.isImmediate ? DestroyImmediately(cutScene) : Destroy(cutScene);
        };
        int skips = 0;
        ui->ShowTimeLineBtn(cutScene.transform(), [&] {
            ++skips;
            if (row.fromItsCallback) destroy();
        });
        StepFrames();
        if (row.fromItsCallback) {
            Tap("Skip");
        } else {
            destroy();
        }
        StepFrames();
        ui->ResetTimeLineBtn();
        // Lending the button again proves that it survived. This callback adds 10 and the first
        // adds 1, so 11 means each ran once, and a leftover first callback would show as one too
        // many.
        ui->ShowTimeLineBtn(*ui->MNormalLayer(), [&] { skips += 10; });
        StepFrames();
        Tap("Skip");
        EXPECT_EQ(skips, row.fromItsCallback ? 11 : 10);
        ui->ResetTimeLineBtn();
    }
}

struct Toast : UITipStyle {
    // Needs at least one argument, and appends it so that repeated calls can be told apart.
    void OnShowStyle(const Values& args) override { shown += args[0].ToString(); }
    std::string shown;
};

// The first unknown style has no earlier one to fall back on and shows nothing. Toast then shows
// 2, and the next unknown style passes 3 to Toast, hence "23".
TEST_F(Overlays, AnUnknownTipStyleShowsTheLastOneAgain) {
    auto& holder = SceneObject::Create("Tips");
    auto& toast = holder.AddComponent<Toast>();
    toast.styleName = "Toast";
    auto& tips = holder.AddComponent<UITips>();
    tips.ShowUITips("Other", {1});
    tips.ShowUITips("Toast", {2});
    tips.ShowUITips("Other", {3});
    EXPECT_EQ(toast.shown, "23");
}

TEST_F(Overlays, LocalisedTextsFollowTheLanguage) {
    auto& texts = LocalizationManager::Instance();
    const auto process = texts.Init(Core::AsyncProcess());
    // Loading the texts takes frames, so nothing may be read from them before the process is done.
    ASSERT_TRUE(StepUntil([&] { return process.IsDone(); }));
    auto& label = SceneObject::CreateRect("Label").AddComponent<Text>();
    label.sceneObject().AddComponent<Localization>().ID = "hi";
    StepFrames();
    EXPECT_EQ(label.text(), "你好");
    texts.SwitchLanguage(LanguageType::ja);
    // A language without an entry gives an empty text, not that of the language before.
    EXPECT_EQ(label.text(), "");
    texts.SwitchLanguage(LanguageType::en);
    LocalizationExtension::SetContent(label, "hi", "Ann");
    EXPECT_EQ(label.text(), "Hi Ann");
    EXPECT_EQ(texts.GetText("bye"), "没有配置ID=bye的文本");

    // A number that is no language is refused, and the texts stay in the one in force.
    EXPECT_THROW(texts.SwitchLanguage(static_cast<LanguageType>(9)), ArgumentError);
    EXPECT_EQ(texts.currentLanguage, LanguageType::en);
    EXPECT_EQ(texts.GetText("hi"), "Hi {0}");
}

// Warms up, takes pixels, objects and references as a baseline, and compares them after 1000
// rounds, 200 of each kind. The label lies in a visible layer so that the texts count in the
// pixels too.
TEST_F(Overlays, AThousandRoundsOfEveryOverlayComeBackToTheSamePixelsAndObjects) {
    auto& texts = LocalizationManager::Instance();
    const auto process = texts.Init(Core::AsyncProcess());
    ASSERT_TRUE(StepUntil([&] { return process.IsDone(); }));
    auto& label = SceneObject::CreateRect("Label", ui->MNormalLayer().get()).AddComponent<Text>();
    label.sceneObject().AddComponent<Localization>().ID = "hi";
    auto& loading = *UIMgr::GetLoading<NormaLoading>();
    const auto play = [&](int round) {
        switch (round % 5) {
            case 0:
                UIMgr::OpenUIBlackMask(0.1f, 0.1f, [] {
                    UIMgr::CloseUIBlackMask(UIBlackMaskCloseMode::Active, 0.1f, 0, true, {});
                });
                break;
            case 1:
                loading.SetDuration(0, 0).Open().UpdateProgress(0.1f, 1, 0.5f);
                StepFrames(3, 0.1f);
                loading.Close();
                break;
            case 2: UIMgr::ShowMsg("note", 0.2f); break;
            case 3:
                // Five is odd, so the parity changes each time a case returns: round 3 pops Still
                // and round 8 pops Echo. That is why the warm-up needs ten rounds.
                ui->Pop(PopPanel::Create(round % 2 ? "Still" : "Echo"), PopType::Now);
                ui->Pop(PopPanel::Create("Quick"), PopType::Now);
                StepFrames(4, 0.1f);
                CloseAllInTurn();
                break;
            default: texts.SwitchLanguage(round % 2 ? LanguageType::en : LanguageType::zh);
        }
        StepFrames(3, 0.1f);
    };
    // Rounds 9 and 999 both end in English, so the language is set to one fixed value before
    // measuring. Two seconds then let notices and fades run out.
    const auto rest = [&] {
        texts.SwitchLanguage(LanguageType::zh);
        StepFrames(20, 0.1f);
    };
    // The first round of each makes what they keep for the next.
    for (int round = 0; round < 10; ++round) play(round);
    rest();
    const auto before = screen.Capture();
    const auto objectsBefore = SceneObjects();
    const int referencesBefore = HeldReferences();
    const LogCapture log;

    for (int round = 0; round < 1000; ++round) play(round);
    rest();
    EXPECT_EQ(SceneObjects(), objectsBefore);
    EXPECT_EQ(HeldReferences(), referencesBefore);
    const auto after = screen.Capture();
    EXPECT_TRUE(std::ranges::equal(after.pixels(), before.pixels()));
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

// The switch made inside the first listener has to wait until the second has heard of Japanese.
// Delivered at once, it would reach the font listener before "ja" and leave it on the wrong
// language. English triggers no further switch, so the exchange ends there.
TEST_F(Overlays, AListenersOwnSwitchReachesEveryoneAfterTheOneUnderWay) {
    using namespace EventKit;
    auto& texts = LocalizationManager::Instance();
    std::string heard;
    // Falls back to English where Japanese is not to be had.
    EventCenter::AddListener(OvEventType::Common, OvEventID::SwitchLanguage, [&](LanguageType to) {
        heard += Format("menu:{0} ", EnumName(to));
        if (to == LanguageType::ja) texts.SwitchLanguage(LanguageType::en);
    });
    EventCenter::AddListener(OvEventType::Common, OvEventID::SwitchLanguage,
                             [&](LanguageType to) { heard += Format("font:{0} ", EnumName(to)); });
    texts.SwitchLanguage(LanguageType::ja);
    EXPECT_EQ(heard, "menu:ja font:ja menu:en font:en ");
    EXPECT_EQ(texts.currentLanguage, LanguageType::en);
}

}  // namespace
}  // namespace Orvane::UIKit
