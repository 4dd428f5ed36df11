/*
 * Drives UI panels through opening, closing, going back and popping up, and checks what is left on
 * screen, in the pool and in the log. Each test defines its prefabs as JSON text, starts the
 * framework, calls the UI manager and steps frames by hand, so transitions advance only as far as
 * the test wants. The loaded module reports the steps of a panel's parts as events, which the
 * fixture collects in a string or uses to run a hook inside the step. Templates must be defined
 * before the start, and the manager handle is empty until then.
 */
#include <functional>
#include <map>
#include <random>
#include <set>

#include <gmock/gmock.h>

#include "orvane/base/io/files.h"
#include "orvane/core/events/event_center.h"
#include "orvane/engine/modules/module.h"
#include "orvane/ui/panels/ui_mgr.h"

#include "support/frames.h"
#include "support/log_capture.h"
#include "support/offscreen.h"
#include "support/test_content.h"

namespace Orvane::UIKit {
namespace {

using namespace Testing;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Begins with a comma because `Define` pastes it straight after the closing brace of
// `PanelParams`. The duration of 0.5 stays well inside the time that `Rest` steps.
constexpr std::string_view customTransition = R"(, "CanvasGroup": {},
    "TweenAnimation": {"property": "Alpha", "isFrom": true, "duration": 0.5},
    "BaseCustomTransition": {"animations": ["."], "enterDuration": 0.5})";

struct Panels : testing::Test {
    Panels() {
        Module::Load(Files::Read(ORVANE_PANELS_MODULE));
        content.appConfig["gameAssembly"] = "Panels";
        // "Step" events only extend the log, while "Hook" events only go to `Reach`. A step can
        // therefore be hooked without showing up in `steps`, as with "A.model.hide".
        EventKit::EventCenter::AddListener(
            "Test", "Step", [this](const std::string& step) { steps += step + " "; });
        EventKit::EventCenter::AddListener("Test", "Hook",
                                           [this](const std::string& step) { Reach(step); });
    }

    /// The first time that a part reaches `step`, such as "A.model.hide", `action` runs there.
    void When(const std::string& step, std::function<void()> action) {
        // Setting a second action for a step that has not been reached yet replaces the first.
        hooks[step] = std::move(action);
    }
    void Reach(const std::string& step) {
        // The hook leaves the map before it runs, so an action that brings the panel to the same
        // step again does not call itself, and it may set a new hook for that step. The extracted
        // node keeps the action alive until the call returns.
        if (const auto hook = hooks.extract(step)) hook.mapped()();
        if (onEveryStep) onEveryStep(step);
    }

    // Builds a prefab with a view and its parameters. `params` is the inside of the `PanelParams`
    // object, and `more` adds sibling components, so it has to start with a comma. Doubled braces
    // are literal ones for `Format`: with both arguments left out the components end as
    // `"PanelParams": {}}`.
    void Define(const std::string& name, std::string_view params = "", std::string_view more = "") {
        content.Add(name + ".prefab", Format(R"({{"name": "{0}", "rect": {{}}, "components":
            {{"PanelViewComponent": {{}}, "PanelParams": {{{1}}}{2}}}}})",
                                             name, params, more));
    }

    // Has to come after the `Define` calls and before anything that uses `ui`. The "start" and
    // "end" steps come from the manager's own callbacks rather than from the module, so they reach
    // hooks but never enter `steps`.
    void Start() {
        content.AddFramework().Start();
        UIMgr::Init(Core::AsyncProcess());
        ui = UIManager::Instance();
        ui->OnPanelOpenStartCallBack.Add(
            [this](IPanel& panel, const Values&) { Reach(panel.PanelInfo.name + ".start"); });
        ui->OnPanelOpenEndCallBack.Add(
            [this](IPanel& panel, const Values&) { Reach(panel.PanelInfo.name + ".end"); });
    }

    /// Far enough for a new panel to have loaded.
    void Open(const std::string& name, Values args = {}) {
        ui->OpenUI(name, {}, std::move(args));
        StepFrames(4);
    }

    // Thirty frames of 0.1 make 3.0 in all, six times the longest duration that a template here
    // sets, so a transition and one that follows it can both finish.
    static void Rest() { StepFrames(30, 0.1f); }
    std::string TakeSteps() { return std::exchange(steps, ""); }

    // Joins the names of the active views in child order, so the result tells the stacking too:
    // "BA" means that A comes after B in the layer. Only the normal layer is read, so pop-ups or
    // panels placed elsewhere do not appear.
    std::string Shown() const {
        std::string names;
        for (const auto* view : ui->MNormalLayer()->children()) {
            if (view->sceneObject().isActive()) names += view->name();
        }
        return names;
    }
    // Either sign is enough, so a false result means that no transition is marked as running and
    // that the mask is gone as well.
    bool IsBlocked() const { return ui->isTranslating || ui->UIMask()->isLive(); }
    /// Under the UI manager, hidden ones too.
    std::size_t CountObjects() const { return ui->GetComponentsInChildren<Transform>(true).size(); }

    TestContent content;
    Handle<UIManager> ui;
    std::string steps;
    std::map<std::string, std::function<void()>> hooks;
    /// Reached from every step of every part, after its hook.
    std::function<void(const std::string&)> onEveryStep;
};

TEST_F(Panels, AreMadeOnceByNameAndTalkThroughTheirChannels) {
    Define("A");
    Start();
    int calledBack = 0;
    // The second request comes before the first has loaded the panel. Both callbacks must run, yet
    // the log holds a single set of opening steps. The argument "A" is what turns up as
    // "A.ctrl.A".
    ui->OpenUI("A", [&](IPanel&) { ++calledBack; }, {"A"});
    ui->OpenUI("A", [&](IPanel&) { ++calledBack; });
    StepFrames(4);
    EXPECT_EQ(calledBack, 2);
    EXPECT_EQ(TakeSteps(),
              "A.model.open A.ctrl.open A.view.open A.ctrl.A A.view.answer A.view.shown ");
    EXPECT_EQ(ui->GetUI("A")->View()->RectTransform()->size(), Vector2(1080, 1920));

    // Held, so that only leaving the bus can keep it from hearing the next command.
    const auto oldCtrl = ui->GetUI("A")->Ctrl();
    ui->CloseUI("A");
    ui->CloseUI("A", UICloseMode::Destroy);
    // Hiding adds nothing to the log, so only the destroying shows. The hide steps are seen by
    // hooks alone.
    EXPECT_EQ(TakeSteps(), "A.model.destroy ");
    Open("A", {"ping"});
    // If the old controller still listened, "A.ctrl.ping" would stand here twice.
    EXPECT_EQ(TakeSteps(), "A.model.open A.ctrl.open A.view.open A.ctrl.ping A.view.shown ");
    EXPECT_EQ(ui->MNormalLayer()->childCount(), 1);
}

TEST_F(Panels, OneThatCannotBeMadeIsNamedAndLeavesThePool) {
    content.Add("B.prefab", R"({"name": "B", "components": {"PanelViewComponent": {}}})");
    content.Add("C.prefab", R"({"name": "C", "components": {"PanelParams": {}}})");
    Start();
    // A comes twice on purpose: if the failed panel had stayed in the pool, the second request
    // would find it there and log no new error.
    const std::pair<std::string, std::string> cases[] = {
        {"A", "There is no template A.prefab"},
        {"B", "has no PanelParams at its root"},
        {"C", "has no PanelViewComponent at its root"},
        {"Unknown", "Unknown"},
        {"A", "A.prefab"},
    };
    for (const auto& [name, why] : cases) {
        // Made anew for each case, so an error from an earlier one cannot satisfy the match below.
        const LogCapture log;
        ui->OpenUI(name, [](IPanel&) { ADD_FAILURE(); });
        StepFrames(5);
        EXPECT_THAT(log.errors(), Contains(AllOf(HasSubstr("The panel " + name), HasSubstr(why))));
        EXPECT_FALSE(ui->GetUI(name));
        // Nothing of the template stays on screen.
        EXPECT_FALSE(SceneObject::Find(name)) << name;
    }
    EXPECT_EQ(HeldReferences(), 1);
}

TEST_F(Panels, FollowTheirShowModes) {
    Define("A");
    Define("B", R"("showMode": "ReverseChange")");
    Define("C", R"("showMode": "ReverseChange")");
    Define("D", R"("showMode": "HideOther")");
    Start();
    for (const auto* name : {"A", "B", "C"}) Open(name);
    // B is frozen before C begins to open, not after.
    EXPECT_THAT(steps, HasSubstr("B.view.freeze C.model.open"));
    Open("D");
    EXPECT_EQ(Shown(), "D");
    ui->CloseUI("D");
    EXPECT_EQ(Shown(), "ABC");
    // Closing a ReverseChange panel takes away the top of the stack, whichever of them is named.
    // The stack is B, C here, so C goes and "AB" remains.
    ui->CloseUI("B");
    EXPECT_EQ(Shown(), "AB");

    // Once destroyed, A is made again as the last child, which turns "AB" into "BA".
    ui->GetUI("A")->Destroy();
    Open("A");
    EXPECT_EQ(Shown(), "BA");
}

TEST_F(Panels, GoBackThroughTheirHistoryAfterTheClosingTransition) {
    Define("A");
    Define("B");
    Define("C", R"("openTransitionType": "RightIn", "closeTransitionType": "LeftOut")");
    Start();
    for (const auto* name : {"A", "B", "A", "C"}) Open(name);
    // Four opens leave three entries, because opening A again moves it instead of adding it twice.
    // The history is then B, A, C, which is why going back from C leads to A and not to B.
    EXPECT_EQ(ui->GetPanelsCount(), 3);
    // C is still sliding in, and going back is refused until that transition is over.
    EXPECT_FALSE(UIMgr::TryBackUI());
    Rest();
    // Hides A while it stays in the history, so its return below can only come from going back.
    ui->CloseUI("A");

    EXPECT_TRUE(UIMgr::TryBackUI());
    // C has left the pool at once, though its view is still sliding out. After nine frames of 0.1
    // it is far to the left and A has not come yet, hence "BC". A opens only when the slide ends.
    EXPECT_FALSE(ui->GetUI("C"));
    StepFrames(9, 0.1f);
    EXPECT_EQ(Shown(), "BC");
    EXPECT_LT(SceneObject::Find("C")->transform().localPosition().x, -1000);
    Rest();
    EXPECT_EQ(Shown(), "BA");

    // Returning to B drops A from the history as well, so nothing is left to go back to.
    ui->BackToPanel("B", "tab");
    EXPECT_THAT(steps, testing::EndsWith("B.view.page.tab "));
    EXPECT_FALSE(UIMgr::TryBackUI());
}

TEST_F(Panels, AKilledTransitionFreesTheInputAndStillEndsAHiding) {
    Define("A", R"("openTransitionType": "FadeIn", "closeTransitionType": "ZoomOut")");
    Define("B");
    Start();
    Open("A");
    EXPECT_TRUE(IsBlocked());
    // Opening B kills A's fade, which frees the input without waiting for it. The killed opening
    // never reports "A.view.shown".
    Open("B");
    EXPECT_FALSE(IsBlocked());
    Rest();
    EXPECT_THAT(steps, testing::Not(HasSubstr("A.view.shown")));

    ui->CloseUI("A");
    // The open arrives while A is zooming out, and it must still win once the hiding has ended.
    ui->OpenUI("A");
    Rest();
    EXPECT_EQ(Shown(), "BA");

    ui->CloseUI("A", UICloseMode::Destroy);
    // No frame is stepped after this. Closing B kills A's closing transition, and the destroying
    // that waited for its end has to happen right here, or A would stay on screen.
    ui->CloseUI("B");
    EXPECT_THAT(steps, testing::EndsWith("A.model.destroy "));
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(IsBlocked());
}

/// A panel's opening and closing transitions, each of which brings back all that the other changes.
struct Transitions : Panels, testing::WithParamInterface<std::pair<const char*, const char*>> {};
// The generated name joins both halves, such as "LeftInLeftOut". GoogleTest needs these names to
// be unique and free of punctuation, so a new pair must not repeat an old one.
INSTANTIATE_TEST_SUITE_P(
    Panels, Transitions,
    testing::Values(std::pair("LeftIn", "LeftOut"), std::pair("RightIn", "FadeOut"),
                    std::pair("TopIn", "BottomOut"), std::pair("FadeIn", "FadeOut"),
                    std::pair("ZoomIn", "ZoomOut"), std::pair("ZoomIn", "RightOut"),
                    std::pair("BottomIn", "None")),
    [](const auto& info) { return std::string(info.param.first) + info.param.second; });

// Compares the pixels of A at rest before and after the random calls. Any offset, scale or alpha
// that an interrupted transition failed to bring back would add up and show. The fixed seed gives
// the same calls on each run.
TEST_P(Transitions, AThousandInterruptionsLeaveThePanelWhereItWasShown) {
    const Offscreen screen;
    const auto [open, close] = GetParam();
    Define("A",
           Format(R"("openTransitionType": "{0}", "closeTransitionType": "{1}",
                     "transitionDuration": 0.3)",
                  open, close),
           R"(, "Image": {"color": "#20A040"})");
    Define("B", R"("showMode": "HideOther", "openTransitionType": "TopIn",
        "closeTransitionType": "FadeOut", "transitionDuration": 0.3)",
           customTransition);
    Start();
    Open("A");
    Rest();
    const auto shown = screen.Capture();
    std::mt19937 random(3);
    for (int turn = 0; turn < 1000; ++turn) {
        const auto* name = random() % 3 ? "A" : "B";
        if (random() % 2)
            ui->OpenUI(name);
        else
            ui->CloseUI(name);
        // Zero to three frames of 0.1 against transitions of 0.3, so a call often lands in the
        // middle of the one before, or in the same frame.
        StepFrames(static_cast<int>(random() % 4), 0.1f);
    }
    // B hides the others, so it has to go before A can be compared.
    ui->CloseUI("B");
    Open("A");
    Rest();
    EXPECT_EQ(Shown(), "A");
    EXPECT_FALSE(IsBlocked());
    EXPECT_TRUE(std::ranges::equal(screen.Capture().pixels(), shown.pixels()));
}

// Works on a bare `Panel`, without the framework. The second handler for the same request is
// ignored, so "second" never appears. Removing a request goes by its key: the lambda passed is not
// the registered one, yet no "first2" follows.
TEST_F(Panels, KeepTheFirstRequestAndEveryResponse) {
    Panel panel("A");
    panel.RegistRequest("ask", [&](int n) { steps += Format("first{0} ", n); });
    panel.RegistRequest("ask", [&](int) { steps += "second "; });
    panel.RegistResponse("ask", [&](int) { steps += "third "; });
    panel.SendRequest("ask", 1);
    EXPECT_THROW(panel.SendResponse("ask", "one"), CastError);
    panel.UnRegistRequest("ask", [] {});
    panel.SendRequest("ask", 2);
    // Enum values and their names are interchangeable as keys: the listener for `ShowMode::Normal`
    // hears a message sent to "Normal", and `UICloseMode::Hide` arrives as the key "Hide".
    panel.ReceiveMessage(ShowMode::Normal, [&](const Message& message) { steps += message.Key; });
    panel.SendMessage("Normal", UICloseMode::Hide);
    EXPECT_EQ(steps, "first1 third Hide");
}

// Mixes panels of different show modes with pop-ups in random order, then demands that objects,
// references and listeners are back to where they were. The seed is fixed, so a failing turn comes
// again.
TEST_F(Panels, AnyOrderOfCallsComesToRestAndLeavesNothing) {
    Define(
        "A",
        R"("openTransitionType": "LeftIn", "closeTransitionType": "FadeOut", "transitionDuration": 0.3)");
    Define("B", R"("showMode": "ReverseChange")", customTransition);
    Define(
        "C",
        R"("showMode": "ReverseChange", "closeTransitionType": "TopOut", "transitionDuration": 0.2)");
    Define("D",
           R"("showMode": "HideOther", "openTransitionType": "ZoomIn", "transitionDuration": 0.2)",
           customTransition);
    Define("E", R"("level": "Const", "isPushStack": false)");
    content.Add("Pop.prefab", Format(R"({{"rect": {{}}, "components": {{"PopPanel": {{}}{0}}}}})",
                                     customTransition));
    Start();
    const LogCapture log;
    // Counted after the start, so the framework's own objects are part of the baseline.
    const auto objectsAtStart = CountObjects();
    const int referencesAtStart = HeldReferences();

    std::mt19937 random(7);
    const std::string names[] = {"A", "B", "C", "D", "E"};
    for (int turn = 0; turn < 3000; ++turn) {
        const auto& name = names[random() % 5];
        switch (random() % 9) {
            case 0: ui->CloseUI(name); break;
            case 1: ui->CloseUI(name, UICloseMode::Destroy); break;
            case 2:
            case 3: UIMgr::TryBackUI(); break;
            case 4:
                ui->Pop(PopPanel::Create("Pop"), random() % 2 ? PopType::Now : PopType::Queue);
                break;
            case 5: PopPanel::TryBackPop(); break;
            // Takes 6, 7 and 8, so a third of the turns open a panel and enough of them are up for
            // the closes to matter.
            default: ui->OpenUI(name);
        }
        StepFrames(static_cast<int>(random() % 3), 0.1f);
        if (turn % 100 != 0) continue;
        Rest();
        ASSERT_FALSE(IsBlocked()) << "turn " << turn;
    }

    for (const auto& name : names) {
        Open(name);
        // Several pop-ups may still be queued. Each round lets one come to rest and closes it,
        // until there is none to close.
        do Rest();
        while (PopPanel::TryBackPop());
    }
    for (const auto& name : names) ui->CloseUI(name, UICloseMode::Destroy);
    Rest();
    // Hidden objects count as well, so a view that was only switched off instead of destroyed
    // would be found here.
    EXPECT_EQ(CountObjects(), objectsAtStart);
    EXPECT_EQ(HeldReferences(), referencesAtStart);
    EXPECT_FALSE(
        EventKit::EventCenter::SendEvent(MVC::MVCEventType, MVC::MVCEventID, "any", Values()));
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

// Here the calls also come from within the steps of other calls, so the manager is entered again
// while it is halfway through opening, hiding or freezing something.
TEST_F(Panels, CallsFromInsideTheStepsOfOthersComeToRestAndLeaveNothing) {
    Define("A", R"("closeTransitionType": "FadeOut", "transitionDuration": 0.2)");
    Define("B", R"("showMode": "ReverseChange")");
    Define("C", R"("showMode": "ReverseChange", "openTransitionType": "ZoomIn")");
    Define("D", R"("showMode": "HideOther")");
    Define("E", R"("showMode": "HideOther", "closeTransitionType": "LeftOut")");
    Start();
    const LogCapture log;
    const auto objectsAtStart = CountObjects();
    const int referencesAtStart = HeldReferences();
    std::mt19937 random(11);
    const std::string names[] = {"A", "B", "C", "D", "E"};
    const auto act = [&] {
        const auto& name = names[random() % 5];
        switch (random() % 5) {
            case 0: ui->CloseUI(name); break;
            case 1: ui->CloseUI(name, UICloseMode::Destroy); break;
            case 2: UIMgr::TryBackUI(); break;
            default: ui->OpenUI(name);
        }
    };
    // Up to three deep: a step of one panel calls, and a step of what that moves calls again.
    int depth = 0;
    onEveryStep = [&](const std::string&) {
        // About one step in six makes a call of its own. The depth limit keeps one call from
        // setting off an endless chain.
        if (depth >= 3 || random() % 6 != 0) return;
        ++depth;
        act();
        --depth;
    };
    const auto restAndLook = [&](int turn) {
        // Longer than `Rest`, because steps reached during these frames can themselves start
        // further openings and closings.
        StepFrames(100, 0.1f);
        ASSERT_FALSE(IsBlocked()) << "turn " << turn;
        // Every view is its pooled panel's: none is left behind by one that went.
        for (const auto* view : ui->MNormalLayer()->children()) {
            const auto panel = ui->GetUI(view->name());
            ASSERT_TRUE(panel && panel->View() && &panel->View()->Transform() == view)
                << view->name() << " at turn " << turn;
        }
    };
    for (int turn = 0; turn < 2000; ++turn) {
        act();
        StepFrames(static_cast<int>(random() % 3), 0.1f);
        // A failed assertion inside the lambda only leaves the lambda, so the macro is needed to
        // end the test as well.
        if (turn % 10 == 0) ASSERT_NO_FATAL_FAILURE(restAndLook(turn));
    }

    // Without this, the steps of destroying could open panels again. The function also refers to
    // locals of this test, so it must not outlive them.
    onEveryStep = {};
    for (const auto& name : names) ui->CloseUI(name, UICloseMode::Destroy);
    StepFrames(100, 0.1f);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(CountObjects(), objectsAtStart);
    EXPECT_EQ(HeldReferences(), referencesAtStart);
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

// Going back closes B first and opens A when the fade ends. A close of A made in between must
// cancel that open, whether it hides A or destroys it.
TEST_F(Panels, GoingBackYieldsToACloseOfTheOneBeforeDuringTheClosingTransition) {
    Define("A");
    Define("B", R"("closeTransitionType": "FadeOut", "transitionDuration": 0.2)");
    Start();
    for (const auto mode : {UICloseMode::Hide, UICloseMode::Destroy}) {
        Open("A");
        Open("B");
        Rest();
        ASSERT_TRUE(UIMgr::TryBackUI());
        ui->CloseUI("A", mode);
        Rest();
        EXPECT_EQ(Shown(), "");
    }
}

TEST_F(Panels, OneThatAPartDestroysAsItBeginsToHideFreesTheInput) {
    Define("A", R"("closeTransitionType": "FadeOut", "transitionDuration": 0.2)");
    Define("E", R"("showMode": "HideOther", "closeTransitionType": "LeftOut")");
    Start();
    const std::function<void()> ways[] = {
        // Closed as it opens, and destroyed as that close reaches its controller.
        [&] {
            ui->CloseUI("A");
            // The order in this way is open, close from the view's step, destroy from the
            // controller's hide step, all nested in the one `OpenUI` call below.
            When("A.view.open", [&] { ui->CloseUI("A"); });
            When("A.ctrl.hide", [&] { ui->CloseUI("A", UICloseMode::Destroy); });
            ui->OpenUI("A");
        },
        // Closed under E, which its model closes: the end of E's hiding destroys it.
        [&] {
            Open("E");
            When("A.model.hide", [&] { ui->CloseUI("E"); });
            When("E.view.hidden", [&] { ui->CloseUI("A", UICloseMode::Destroy); });
            ui->CloseUI("A");
        },
    };
    for (const auto& way : ways) {
        Open("A");
        Rest();
        way();
        Rest();
        EXPECT_FALSE(IsBlocked());
        EXPECT_FALSE(ui->GetUI("A"));
        EXPECT_EQ(Shown(), "");
        // Shows that each hook was really reached; otherwise the checks above could pass without
        // the case having happened.
        EXPECT_TRUE(hooks.empty());
    }
}

// D hides A as it opens, and A is destroyed in the middle of that. D must neither keep A's view
// nor bring it back when it goes.
TEST_F(Panels, OneDestroyedAsAHideOtherPanelHidesItGoesForGood) {
    Define("A", R"("closeTransitionType": "FadeOut", "transitionDuration": 0.2)");
    Define("D", R"("showMode": "HideOther")");
    Start();
    const auto objectsAtStart = CountObjects();
    for (const auto* step : {"A.model.hide", "A.ctrl.hide"}) {
        Open("A");
        When(step, [&] { ui->CloseUI("A", UICloseMode::Destroy); });
        Open("D");
        Rest();
        EXPECT_FALSE(ui->GetUI("A")) << step;
        EXPECT_EQ(Shown(), "D") << step;
        ui->CloseUI("D", UICloseMode::Destroy);
        Rest();
        EXPECT_EQ(CountObjects(), objectsAtStart) << step;
    }
}

/// What a listener does to panel A from one of the steps of its opening or closing, and where that
/// leaves A: the call that came last wins, and an open that was undone on the way is neither
/// recorded for going back nor reported as done.
struct Reentry {
    // Written without the leading "A.", which the test adds.
    std::string step;
    std::string action;
    bool isShown;
    // The expected number of history entries. B is opened first and counts for one, so 1 means
    // that A was not recorded and 2 that it was.
    int history;
    // Read only for rows that start from an opening; for the closing ones the test expects false
    // whatever stands here.
    bool isCalledBack;
    /// A shows and hides with transitions, so that their ends come frames later.
    bool isAnimated = false;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the row of a failed
// test, so it has to stay in the namespace of `Reentry`.
void PrintTo(const Reentry& row, std::ostream* out) {
    *out << row.step << " " << row.action << (row.isAnimated ? " animated" : "");
}

struct Reentries : Panels, testing::WithParamInterface<Reentry> {};

TEST_P(Reentries, LeaveThePanelAsTheLastCallWants) {
    const auto& row = GetParam();
    Define("A", row.isAnimated ? R"("openTransitionType": "FadeIn",
        "closeTransitionType": "ZoomOut", "transitionDuration": 0.3)"
                               : "");
    Define("B");
    Start();
    const LogCapture log;
    Open("B");
    // Tells which way a row starts: for these steps A is opened and at rest before the hook is
    // set, and then closed. A new closing step must be added here, or its hook would wait on an
    // opening and never run.
    const std::set<std::string> stepsOfClosing = {"model.unregist", "model.hide", "ctrl.hide",
                                                  "view.hidden"};
    const bool isClosing = stepsOfClosing.contains(row.step);
    if (isClosing) {
        Open("A");
        Rest();
    }

    When("A." + row.step, [&] {
        // The action is compared as a whole, so "reopen, close" does not also match "reopen" or
        // "close", and one branch at most runs.
        if (row.action == "close") ui->CloseUI("A");
        if (row.action == "destroy") ui->CloseUI("A", UICloseMode::Destroy);
        if (row.action == "reopen") ui->OpenUI("A");
        if (row.action == "reopen, close") {
            ui->OpenUI("A");
            ui->CloseUI("A");
        }
        if (row.action == "close, reopen") {
            ui->CloseUI("A");
            ui->OpenUI("A");
        }
    });
    bool isCalledBack = false;
    if (isClosing) {
        ui->CloseUI("A");
    } else {
        ui->OpenUI("A", [&](IPanel& panel) {
            isCalledBack = true;
            EXPECT_TRUE(panel.View());
            // The callback has no step of its own, so the rows for "callback" are reached from
            // here.
            Reach("A.callback");
        });
    }
    StepFrames(4);
    Rest();
    // A misspelt or skipped step would leave its hook behind and fail here.
    EXPECT_TRUE(hooks.empty());
    EXPECT_EQ(Shown(), row.isShown ? "BA" : "B");
    EXPECT_EQ(ui->GetPanelsCount(), row.history);
    EXPECT_EQ(isCalledBack, row.isCalledBack && !isClosing);

    // Whatever happened, A is either shown or hidden, and the next calls find it so.
    ui->CloseUI("A");
    Rest();
    EXPECT_EQ(Shown(), "B");
    Open("A");
    Rest();
    EXPECT_EQ(Shown(), "BA");
    EXPECT_FALSE(IsBlocked());
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

// Closing at "start" comes too early to undo anything, so A still ends up shown. Destroying at
// "view.shown" gives a history of 1 and no callback when showing is immediate. When animated, that
// step comes frames later, after the open was recorded and reported, hence 2 and true.
INSTANTIATE_TEST_SUITE_P(
    Panels, Reentries,
    testing::Values(
        // Opening: before it is shown, while it opens, and once it is shown.
        Reentry{"start", "close", true, 2, true}, Reentry{"start", "destroy", false, 1, false},
        Reentry{"start", "reopen", true, 2, true}, Reentry{"model.open", "close", false, 1, false},
        Reentry{"ctrl.open", "destroy", false, 1, false},
        Reentry{"ctrl.open", "reopen", true, 2, true},
        Reentry{"model.show", "close", false, 1, false},
        Reentry{"model.show", "close", false, 1, false, true},
        Reentry{"model.show", "destroy", false, 1, false},
        Reentry{"view.shown", "destroy", false, 1, false},
        Reentry{"view.shown", "destroy", false, 2, true, true},
        Reentry{"end", "close", false, 2, true}, Reentry{"end", "destroy", false, 2, false},
        Reentry{"callback", "destroy", false, 2, true},
        // Closing: the panel is asked to come back, or to go for good, on its way out.
        Reentry{"model.unregist", "reopen", true, 2, true},
        Reentry{"model.hide", "reopen", true, 2, true},
        Reentry{"ctrl.hide", "reopen", true, 2, true},
        Reentry{"ctrl.hide", "reopen", true, 2, true, true},
        Reentry{"view.hidden", "reopen", true, 2, true},
        Reentry{"view.hidden", "reopen", true, 2, true, true},
        Reentry{"model.hide", "destroy", false, 2, true},
        Reentry{"view.hidden", "destroy", false, 2, true, true},
        // The open waits for the hiding to end, and the close after it undoes it.
        Reentry{"model.unregist", "reopen, close", false, 2, false},
        Reentry{"ctrl.hide", "reopen, close", false, 2, false},
        Reentry{"ctrl.hide", "reopen, close", false, 2, false, true},
        Reentry{"view.hidden", "reopen, close", false, 2, false},
        Reentry{"view.hidden", "reopen, close", false, 2, false, true},
        Reentry{"ctrl.hide", "close, reopen", true, 2, true}));

TEST_F(Panels, AnOpenThatWaitsForThePanelToBeMadeYieldsToALaterClose) {
    Define("A");
    Define("B", R"("showMode": "ReverseChange")");
    Define("C", R"("showMode": "ReverseChange")");
    Start();
    Open("B");
    bool isCalledBack = false;
    for (const auto* name : {"A", "C"}) {
        ui->OpenUI(name, [&](IPanel&) { isCalledBack = true; });
        // A and C do not exist yet, so the close has to cancel the waiting open. For C it must not
        // take B off the stack instead.
        ui->CloseUI(name);
    }
    StepFrames(4);
    EXPECT_EQ(Shown(), "B") << "the stack keeps its top";
    EXPECT_FALSE(isCalledBack);
    EXPECT_EQ(ui->GetPanelsCount(), 1);

    ui->CloseUI("C");
    for (const auto* name : {"A", "C"}) {
        // The reverse order: the open comes last and wins. Closing C while it is not open takes B,
        // the top of the stack, which is why the result is "AC" without B.
        ui->CloseUI(name);
        ui->OpenUI(name);
    }
    StepFrames(4);
    EXPECT_EQ(Shown(), "AC");
}

TEST_F(Panels, AHideOtherPanelOpenedAsAnotherClosesKeepsTheOthersHidden) {
    Define("A");
    Define("D", R"("showMode": "HideOther")");
    Define("E", R"("showMode": "HideOther")");
    Start();
    // Opening E once leaves it made and pooled, so the hook below can show it at once, with no
    // frames stepped before the check.
    for (const auto* name : {"A", "E"}) Open(name);
    ui->CloseUI("E");
    Open("D");
    // D is on its way out and about to bring A back when E opens. E hides others too, so A has to
    // wait until E closes.
    When("D.view.hidden", [&] { ui->OpenUI("E"); });
    ui->CloseUI("D");
    EXPECT_EQ(Shown(), "E");
    ui->CloseUI("E");
    EXPECT_EQ(Shown(), "A");
}

TEST_F(Panels, AHideOtherPanelKeepsTheOthersHiddenFromReShowsAndClosesUnderIt) {
    Define("A");
    Define("B", R"("showMode": "ReverseChange")");
    Define("C", R"("showMode": "ReverseChange")");
    Define("D", R"("showMode": "HideOther")");
    Define("E", R"("showMode": "HideOther")");
    Start();
    Open("E");
    ui->CloseUI("E");

    for (const auto* name : {"A", "B", "D"}) Open(name);
    // A is being shown again when E opens, so both A and B, whose turn comes after it, must end up
    // hidden.
    When("A.model.reshow", [&] { ui->OpenUI("E"); });
    ui->CloseUI("D");
    EXPECT_EQ(Shown(), "E") << "opened from a re-show";
    ui->CloseUI("E");
    EXPECT_EQ(Shown(), "AB");
    ui->CloseUI("A");

    for (const auto* name : {"C", "D"}) Open(name);
    // B becomes the top of the stack here, but D still covers everything, so B may only appear
    // once D closes.
    ui->CloseUI("C");
    EXPECT_EQ(Shown(), "D") << "the top of the stack closed under it";
    ui->CloseUI("D");
    EXPECT_EQ(Shown(), "B");

    Open("C");
    When("C.ctrl.hide", [&] { ui->OpenUI("E"); });
    ui->CloseUI("C");
    EXPECT_EQ(Shown(), "E") << "opened as the top of the stack closes";
    ui->CloseUI("E");
    EXPECT_EQ(Shown(), "B");
}

TEST_F(Panels, APanelThatAnotherClosesAsAHideOtherPanelComesOrGoesStaysClosed) {
    Define("A");
    Define("B");
    Define("D", R"("showMode": "HideOther")");
    Start();
    // In the first round B is closed while D is hiding the others, in the second while D's closing
    // shows them again. In both, B must not come back with A.
    for (const auto* step : {"A.model.hide", "A.model.reshow"}) {
        SCOPED_TRACE(step);
        for (const auto* name : {"A", "B"}) Open(name);
        When(step, [&] { ui->CloseUI("B"); });
        Open("D");
        ui->CloseUI("D");
        EXPECT_EQ(Shown(), "A");
        // Closing B in that moment must not leave it stuck: it opens normally afterwards.
        Open("B");
        EXPECT_EQ(Shown(), "AB");
        ui->CloseUI("B");
        EXPECT_EQ(Shown(), "A");
        ui->CloseUI("A");
    }
}

TEST_F(Panels, EveryPanelUnderTheTopOfTheStackIsFrozenOnce) {
    for (const auto* name : {"B", "C", "E"}) Define(name, R"("showMode": "ReverseChange")");
    Start();
    for (const auto* name : {"B", "E"}) Open(name);
    ui->CloseUI("E");
    // E opens while B is being frozen for C. It becomes a panel under the coming top itself, so it
    // has to be frozen as well before C opens, and B must not be frozen a second time.
    When("B.model.freeze", [&] { ui->OpenUI("E"); });
    TakeSteps();
    Open("C");
    EXPECT_EQ(TakeSteps(),
              "E.model.open E.ctrl.open E.view.open E.view.shown B.view.freeze "
              "E.view.freeze C.model.open C.ctrl.open C.view.open C.view.shown ");
    ui->CloseUI("C");
    EXPECT_EQ(Shown(), "BE");
    ui->CloseUI("E");
    EXPECT_EQ(Shown(), "B");
}

/// Closes an open pop-up, or opens a panel, or a pop-up, at once.
constexpr std::string_view poppingTransition = R"(, "CanvasGroup": {},
    "TweenAnimation": {"property": "Alpha", "isFrom": true, "duration": 0.5},
    "CustomTransition": {"animations": ["."], "enterDuration": 0.5, "exitDuration": 0.5})";

TEST_F(Panels, TheInputStaysMaskedWhileAnyTransitionRuns) {
    Define("A");
    Define("B", "", customTransition);
    content.Add("Pop.prefab", Format(R"({{"rect": {{}}, "components": {{"PopPanel": {{}}{0}}}}})",
                                     poppingTransition));
    Start();
    Open("A");
    ui->CloseUI("A");
    // The order matters: the second start closes the pop-up that the first one opened.
    const std::function<void()> starts[] = {
        [&] { ui->Pop(PopPanel::Create("Pop"), PopType::Now); },
        [&] { PopPanel::pops().back()->Close(); },
        [&] { Open("B"); },
    };
    for (const auto& start : starts) {
        start();
        StepFrames();
        ASSERT_TRUE(IsBlocked());
        // A has no transition and is already made, so it opens and closes at once. Its end must
        // not lift the mask that the running transition still needs.
        ui->OpenUI("A");
        ui->CloseUI("A");
        EXPECT_TRUE(ui->UIMask()->isLive());
        Rest();
        EXPECT_FALSE(IsBlocked());
    }
}

}  // namespace
}  // namespace Orvane::UIKit
