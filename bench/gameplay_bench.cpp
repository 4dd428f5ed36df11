#include <memory>
#include <vector>

#include "orvane/gameplay/actions/action_executer.h"
#include "orvane/gameplay/trees/bt_tree.h"

#include "bare_coroutine.h"
#include "harness.h"
#include "support/frames.h"
#include "support/test_content.h"

namespace Orvane::Bench {
namespace {

constexpr int crowd = 10'000;

struct BareNode {
    virtual ~BareNode() = default;
    virtual bool Update() = 0;
};

struct BareCondition : BareNode {
    bool Update() override { return holds; }
    bool holds = false;
};

struct BareSelector : BareNode {
    bool Update() override {
        return std::ranges::any_of(children, [](const auto& child) { return child->Update(); });
    }
    std::vector<std::unique_ptr<BareNode>> children;
};

struct BareAction : BareNode {
    bool Update() override { return selector->Update(); }
    std::unique_ptr<BareNode> selector;
};

std::unique_ptr<BareNode> MakeBareTree() {
    auto selector = std::make_unique<BareSelector>();
    for (const bool holds : {false, true}) {
        auto condition = std::make_unique<BareCondition>();
        condition->holds = holds;
        selector->children.push_back(std::move(condition));
    }
    auto action = std::make_unique<BareAction>();
    action->selector = std::move(selector);
    return action;
}

}  // namespace

/// Holds for all but the first branch.
struct IsFallback : BTKit::BTNode_Condition {
    using BTNode_Condition::BTNode_Condition;
    BTKit::BTNodeResult OnUpdate() override {
        return SetResult(priority() > 0 ? BTKit::BTNodeResult::Success
                                        : BTKit::BTNodeResult::Failed);
    }
};
ORVANE_REGISTER(IsFallback, BTKit::GraphNode);

struct Patrol : BTKit::BTNode_Action {
    using BTNode_Action::BTNode_Action;
    BTKit::BTNodeResult OnUpdate() override {
        BTNode_Action::OnUpdate();
        return SetResult(BTKit::BTNodeResult::Running);
    }
};
ORVANE_REGISTER(Patrol, BTKit::GraphNode);

ORVANE_BENCH("tree") {
    Testing::TestContent content;
    content.Add("Guard.graph", R"({"nodes": [
        {"kind": "SelectorNode", "exit": [1, 2]},
        {"kind": "ConditionNode", "script": "Orvane.Bench.IsFallback", "exit": [3]},
        {"kind": "ConditionNode", "script": "Orvane.Bench.IsFallback", "priority": 1, "exit": [4]},
        {"kind": "ActionNode", "script": "Orvane.Bench.Patrol"},
        {"kind": "ActionNode", "script": "Orvane.Bench.Patrol"}]})");
    content.Start();

    std::vector<std::unique_ptr<BTKit::BTTree>> trees(crowd);
    for (auto& tree : trees) {
        tree = std::make_unique<BTKit::BTTree>("Guard.graph");
        tree->Init({});
        tree->Start();
    }
    Testing::StepFrames(3);
    std::vector<std::unique_ptr<BareNode>> bare(crowd);
    std::ranges::generate(bare, MakeBareTree);
    return {Measure([] { Testing::StepFrames(); }), Measure([&] {
                for (const auto& tree : bare) benchmark::DoNotOptimize(tree->Update());
            }),
            10, true};
}

ORVANE_BENCH("actions") {
    for (int i = 0; i < crowd; ++i) {
        ActionExecuter::QueueNode()->Append(DelayAction::Allocate(1e9f)).Run();
    }
    std::vector<BareCoroutine> bare;
    for (int i = 0; i < crowd; ++i) {
        const std::shared_ptr<BareNode> node = std::make_shared<BareCondition>();
        bare.push_back(RepeatBare([node] { benchmark::DoNotOptimize(node->Update()); }));
    }
    return {Measure([] { Testing::StepFrames(); }), Measure([&] {
                for (const auto& coroutine : bare) coroutine.handle.resume();
            }),
            4, true};
}

}  // namespace Orvane::Bench
