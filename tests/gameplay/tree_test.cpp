#include <map>

#include "orvane/base/io/files.h"
#include "orvane/content/assets/assets_manager.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/engine/modules/module.h"
#include "orvane/gameplay/trees/bt_tree.h"

#include "support/expect_error.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/test_content.h"

namespace Orvane::BTKit {
namespace {

using enum BTNodeResult;
using testing::Contains;
using testing::HasSubstr;

constexpr auto guard = R"({"nodes": [
    {"kind": "EnterNode", "exit": [1]},
    {"kind": "SelectorNode", "exit": [3, 2]},
    {"kind": "ConditionNode", "name": "CA", "script": "Game.Check", "exit": [4]},
    {"kind": "ConditionNode", "name": "CB", "script": "Game.Check", "priority": 1, "exit": [5]},
    {"kind": "ActionNode", "name": "AA", "script": "Game.Act"},
    {"kind": "ActionNode", "name": "AB", "script": "Game.Act"}]})";

constexpr auto nested = R"({"nodes": [
    {"kind": "EnterNode", "exit": [1]},
    {"kind": "ConditionNode", "name": "C", "script": "Game.Check", "exit": [2]},
    {"kind": "SelectorNode", "exit": [3]},
    {"kind": "SelectorNode", "exit": [4]},
    {"kind": "ActionNode", "name": "A", "script": "Game.Act"}]})";

constexpr auto chain = R"({"nodes": [
    {"kind": "ActionNode", "name": "A", "script": "Game.Act", "exit": [1]},
    {"kind": "ActionNode", "name": "B", "script": "Game.Act", "exit": [2]},
    {"kind": "ActionNode", "name": "C", "script": "Game.Act", "exitID": 1}]})";

struct Trees : testing::Test {
    Trees() {
        Module::Load(Files::Read(ORVANE_NODES_MODULE));
        content.appConfig["gameAssembly"] = "Nodes";
        content.Add("Guard.graph", guard).Add("Chain.graph", chain).Add("Nested.graph", nested);
        content.Add("Ring.graph", R"({"nodes": [{"kind": "EnterNode", "exit": [1]},
            {"kind": "SequenceNode", "name": "X", "exit": [2]},
            {"kind": "SequenceNode", "name": "Y", "exit": [1]}]})");
        content.Add("Twice.graph",
                    R"({"nodes": [{"kind": "EnterNode", "exit": [1, 1]}, {"kind": "ExitNode"}]})");
        content.Add("Lost.graph", R"({"nodes": [{"kind": "ActionNode", "script": "Game.No"}]})");
        content.Add("Astray.graph", R"({"nodes": [{"kind": "EnterNode", "exitID": 7}]})");
        content.Add("Broken.graph", R"({"nodes": [{"kind": "EnterNode", "exit": [7]}]})");
        Core::LogUtil::Open();
    }

    /// Builds the content, once, so that a test may add to it first.
    void Ready() {
        if (!std::exchange(isReady, true)) content.Start();
    }

    void Make(const std::string& key) {
        Ready();
        tree = std::make_unique<BTTree>(key);
        tree->Init({Delegate<BTNodeResult(std::string, std::string)>(
            [this](const std::string& node, const std::string& call) {
                trace += node + call;
                if (call == "?") duringUpdate();
                if (call == "-") duringEnd();
                if (auto hook = once.extract(node + call)) hook.mapped()();
                return answers[node];
            })});
    }

    /// The calls since the last look, up to the end of these frames.
    std::string Calls(int frames = 0) {
        Testing::StepFrames(frames);
        return std::exchange(trace, {});
    }

    Testing::TestContent content;
    bool isReady = false;
    Testing::LogCapture log;
    std::unique_ptr<BTTree> tree;
    std::map<std::string, BTNodeResult> answers;
    Action<> duringUpdate;
    Action<> duringEnd;
    /// By node and call, such as "CA?", for the next such call only.
    std::map<std::string, Action<>> once;
    std::string trace;
};

TEST_F(Trees, AnUrgentBranchPreEmptsTheRunningAction) {
    Make("Guard.graph");
    answers = {{"CA", Failed}, {"AB", Running}};
    tree->Start();
    EXPECT_EQ(Calls(1), "CA?CA+CB?CA?CB?CA-CB-");
    EXPECT_EQ(Calls(1), "CB+CB?CB-");
    EXPECT_EQ(Calls(1), "AB+AB?CA?CB?");
    EXPECT_EQ(Calls(1), "AB?CA?CB?");

    answers["CA"] = Success;
    EXPECT_EQ(Calls(1), "AB?CA?CA+CA?CA-AB-");
    EXPECT_EQ(Calls(1), "AA+AA?CA?AA-");
    EXPECT_EQ(Calls(2), "CA?CA?CA-CB-");
}

TEST_F(Trees, AnExitLinkLeadsOnAndAFailureToTheParent) {
    Make("Chain.graph");
    tree->Start();
    tree->Start();
    EXPECT_EQ(Calls(2), "A+A?A-B+B?B-C+C?C-");
    answers["B"] = Failed;
    EXPECT_EQ(Calls(2), "B+B?B-A+A?A-");
}

TEST_F(Trees, PausingHoldsAndStoppingKeepsTheCurrentNode) {
    Make("Chain.graph");
    answers["B"] = Running;
    tree->Start();
    Calls(1);
    tree->Pause();
    tree->ForceNode(2);
    EXPECT_EQ(Calls(2), "");
    tree->UnPause();
    tree->ForceNode(9);
    EXPECT_THAT(log.errors(), Contains(HasSubstr("Chain.graph has no node 9")));
    EXPECT_EQ(Calls(1), "B?");
    tree->Stop();
    EXPECT_EQ(Calls(2), "A-C-B-");
    tree->Start();
    EXPECT_EQ(Calls(), "B+B?");
}

TEST_F(Trees, ANodeMayEndOrRedirectItsTreeFromItsUpdate) {
    const std::pair<Action<>, std::string> cases[] = {
        {[&] { tree->Stop(); }, "A+A?A-C-B-"},
        {[&] { tree->Dispose(); }, "A+A?A-C-B-"},
        {[&] { tree.reset(); }, "A+A?"},
        {[&] { tree->ForceNode(0); }, "A+A?A+A?A+A?A+A?A+A?"}};
    for (const auto& [call, expected] : cases) {
        Make("Chain.graph");
        duringUpdate = call;
        tree->Start();
        EXPECT_EQ(Calls(2), expected);
    }
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(Trees, ANodeMayStopItsTreeFromItsEnd) {
    const std::pair<Action<>, std::string> cases[] = {{[&] { tree->Stop(); }, "A+A?A-A-C-B-"},
                                                      {[&] { tree->Dispose(); }, "A+A?A-A-C-B-"}};
    for (const auto& [call, expected] : cases) {
        Make("Chain.graph");
        answers["A"] = Success;
        duringEnd = call;
        tree->Start();
        EXPECT_EQ(Calls(2), expected);
        duringEnd = {};
    }
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(Trees, ASelectorBelowASelectorAsksTheActionThatChecksThroughThem) {
    Make("Nested.graph");
    answers = {{"A", Running}};
    tree->Start();
    EXPECT_EQ(Calls(1), "C+C?C-");
    // Each time a selector asks the action, its check asks the outer selector, and so the action.
    EXPECT_EQ(Calls(1), "A?A?A?A?A+A?A?");
    EXPECT_EQ(Calls(1), "A?A?");
}

TEST_F(Trees, AConditionThatASelectorAsksMayEndOrRedirectTheTree) {
    struct Case {
        bool isChecking;  // Or starting the selector.
        Action<> call;
        std::string expected;
    };
    const auto stop = [&] { tree->Stop(); };
    const auto dispose = [&] { tree->Dispose(); };
    const auto drop = [&] { tree.reset(); };
    const auto force = [&] { tree->ForceNode(4); };
    const auto restart = [&] {
        tree->Stop();
        tree->Start();
    };
    const Case cases[] = {
        {false, stop, "CA?AA-CA-AB-CB-CA-CB-"},
        {false, dispose, "CA?AA-CA-AB-CB-CA-CB-"},
        {false, drop, "CA?"},
        {false, force, "CA?AA+AA?CA?CB?AA-CA?CA+CB?CA?CB?CA-CB-"},
        {false, restart, "CA?AA-CA-AB-CB-CA-CB-CA?CA+CB?CA?CB?CA-CB-CB+CB?CB-AB+AB?CA?CB?"},
        {true, stop, "AB?CA?AA-CA-AB-CB-CA-CB-"},
        {true, dispose, "AB?CA?AA-CA-AB-CB-CA-CB-"},
        {true, drop, "AB?CA?"},
        {true, force, "AB?CA?AA+AA?CA?CB?AA-CA?CA+CB?CA?CB?CA-CB-"},
        {true, restart, "AB?CA?AA-CA-AB-CB-CA-CB-AB+AB?AB?CA?CB?AB?CA?CB?"},
    };
    for (const auto& [isChecking, call, expected] : cases) {
        Make("Guard.graph");
        answers = {{"CA", Failed}, {"AB", Running}};
        tree->Start();
        if (isChecking) Calls(3);
        Calls();
        once["CA?"] = call;
        EXPECT_EQ(Calls(3), expected) << expected;
    }
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(Trees, AStartFromAnEndDuringAStopTakesEffectAfterIt) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"A-"}, "A-C-B-B+B?B?B?"},
        {{"A-", "C-"}, "A-C-B-"},
    };
    for (const auto& [hooks, expected] : cases) {
        Make("Chain.graph");
        answers["B"] = Running;
        tree->Start();
        Calls(1);
        once["A-"] = [&] { tree->Start(); };
        if (hooks.size() > 1) once["C-"] = [&] { tree->Stop(); };
        tree->Stop();
        EXPECT_EQ(Calls(2), expected);
        EXPECT_EQ(tree->btState(), expected.ends_with("B?") ? BTState::Running : BTState::UnStart);
    }
}

TEST_F(Trees, AStartFromAnEndDuringADisposeIsNotHonoured) {
    Make("Chain.graph");
    answers["B"] = Running;
    tree->Start();
    Calls(1);
    once["A-"] = [&] { tree->Start(); };
    tree->Dispose();
    EXPECT_EQ(Calls(2), "A-C-B-");
    EXPECT_EQ(tree->btState(), BTState::UnStart);
    tree->Start();
    EXPECT_EQ(Calls(2), "");
}

TEST_F(Trees, AnActionWhoseConditionPausesTheTreeKeepsRunningUntilTheSwitch) {
    Make("Guard.graph");
    answers = {{"CA", Failed}, {"AB", Running}};
    tree->Start();
    Calls(3);
    once["CA?"] = [&] {
        answers["CA"] = Success;
        tree->Pause();
    };
    EXPECT_EQ(Calls(3), "AB?CA?");
    tree->UnPause();
    EXPECT_EQ(Calls(1), "AB?CA?CA+CA?CA-AB-");
    EXPECT_EQ(Calls(1), "AA+AA?CA?AA-");
}

TEST_F(Trees, ALongChainIsBuiltWithoutRecursion) {
    constexpr int length = 100'000;
    std::string graph = R"({"nodes": [{"kind": "EnterNode", "exit": [1]})";
    for (int id = 1; id + 1 < length; ++id) {
        graph += Format(R"(, {{"kind": "SequenceNode", "exit": [{0}]}})", id + 1);
    }
    graph += R"(, {"kind": "ActionNode", "name": "Last", "script": "Game.Act"}]})";
    content.Add("Long.graph", graph);
    Make("Long.graph");
    tree->Start();
    EXPECT_EQ(Calls(length), "Last+Last?Last-");
}

TEST_F(Trees, TheNodeThatTheRootFailsToIsSetUpAndEndedToo) {
    content.Add("Above.graph", R"({"nodes": [
        {"kind": "ActionNode", "name": "A", "script": "Game.Act"},
        {"kind": "ActionNode", "name": "P", "script": "Game.Act", "exit": [0]}]})");
    Make("Above.graph");
    answers = {{"A", Failed}, {"P", Running}};
    tree->Start();
    EXPECT_EQ(Calls(2), "A+A?A-P+P?P?");
    tree->Stop();
    EXPECT_EQ(Calls(), "A-P-");
}

TEST_F(Trees, SelectorsThatAskEachOtherInARingOrTooDeeplyAreRefused) {
    // Each selector asks and ends the nodes that it leads to inside its own call.
    const auto chain = [&](const std::string& key, int length, bool isBroken) {
        std::string graph = R"({"nodes": [{"kind": "EnterNode", "exit": [1]})";
        for (int id = 1; id + 1 < length; ++id) {
            const auto* kind = isBroken && id % 2 ? "SequenceNode" : "SelectorNode";
            graph += Format(R"(, {{"kind": "{0}", "exit": [{1}]}})", kind, id + 1);
        }
        content.Add(key,
                    graph + R"(, {"kind": "ActionNode", "name": "Last", "script": "Game.Act"}]})");
    };
    chain("Selectors.graph", 100'000, false);
    // Broken up by sequences, the selectors nest one deep.
    chain("Mixed.graph", 1000, true);
    content.Add("Self.graph", R"({"nodes": [{"kind": "SelectorNode", "name": "S", "exitID": 0}]})");
    content.Add("Pair.graph", R"({"nodes": [{"kind": "SequenceNode", "exit": [1, 2]},
        {"kind": "SelectorNode", "name": "S", "exitID": 2},
        {"kind": "SelectorNode", "name": "T", "exitID": 1}]})");
    EXPECT_ERROR(Make("Selectors.graph"), FormatError,
                 "Selectors nests more than 256 selectors at SelectorNode");
    EXPECT_ERROR(Make("Self.graph"), FormatError, "Self has selectors that lead to each other");
    EXPECT_ERROR(Make("Pair.graph"), FormatError, "in a ring, S (1) among them");
    Make("Mixed.graph");
    tree->Start();
    tree->Stop();
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(Trees, DisposingLeavesAnotherHoldersReference) {
    Ready();
    AssetsKit::AssetsManager::Instance().LoadAssetSync<BTGragh>("Chain.graph", false);
    BTTree("Chain.graph").Dispose();
    EXPECT_EQ(Testing::HeldReferences(), 1);
}

TEST_F(Trees, FaultyGraphsAreNamed) {
    EXPECT_ERROR(Make("Ring.graph"), FormatError, "Ring has a cycle: X (1) -> Y (2) -> X");
    EXPECT_ERROR(Make("Twice.graph"), DuplicateKeyError, "two paths");
    EXPECT_ERROR(Make("Lost.graph"), MissingKeyError, "Game.No");
    Make("Astray.graph");
    EXPECT_THAT(log.errors(), Contains(HasSubstr("不存在退出key：7")));
    Make("Broken.graph");
    EXPECT_THAT(log.errors(), Contains(HasSubstr("Broken.graph nodeGraph is null!!!")));
    tree->Start();
    EXPECT_EQ(tree->btState(), BTState::UnStart);
}

TEST(Graph, EditsKeepTheNodesNumberedInOrder) {
    BTGragh graph;
    auto& root = graph.AddNode(TypeOf<EnterNode>());
    auto& action = graph.AddNode(TypeOf<ActionNode>());
    action.script = "Game.Act";
    root.Connect(action);
    auto& copy = graph.CopyNode(action);
    EXPECT_EQ(copy.ID, 2);
    graph.RemoveNode(action);
    EXPECT_EQ(copy.ID, 1);
    EXPECT_EQ(dynamic_cast<ActionNode&>(copy).script, "Game.Act");
    EXPECT_TRUE(root.exit().empty());
}

}  // namespace
}  // namespace Orvane::BTKit
