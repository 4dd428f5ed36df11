#include "orvane/gameplay/trees/bt_nodes.h"

#include "orvane/base/lifetime/on_scope_exit.h"
#include "orvane/gameplay/trees/bt_tree.h"

namespace Orvane::BTKit {
namespace {

/// The parent's own answer is already known, so a long chain costs one step a node.
template <class Kind>
Kind* Nearest(BTNodeRunTime* parent, Kind* parentsNearest) {
    if (auto* found = dynamic_cast<Kind*>(parent)) return found;
    return parent ? parentsNearest : nullptr;
}

}  // namespace

BTNodeRunTime::BTNodeRunTime(GraphNode node)
    : priority_(node->priority),
      id_(node->ID),
      exitID_(node->exitID),
      name_(node->name),
      nodeBase_(std::move(node)) {}

void BTNodeRunTime::SetPreNode(BTNodeRunTime* parent) {
    preNode_ = parent;
    selectNode_ = Nearest(parent, parent ? parent->selectNode_ : nullptr);
    conditionNode_ = Nearest(parent, parent ? parent->conditionNode_ : nullptr);
}

bool BTNodeRunTime::isPreNodeIsSelectNode() const {
    return preNode_ && preNode_ == selectNode_;
}

void BTNode_Selector::OnStart() {
    next_ = nullptr;
    BTNodeRunTime::OnStart();
    const auto mark = TreeMark();
    for (auto* child : nodes()) {
        const auto answer = child->OnUpdate();
        if (!IsTreeGoingOn(mark) || answer == BTNodeResult::Success) break;
        child->OnStart();
        if (!IsTreeGoingOn(mark)) break;
    }
}

BTNodeResult BTNode_Selector::OnUpdate() {
    const auto mark = TreeMark();
    for (auto* child : nodes()) {
        const auto answer = child->OnUpdate();
        if (!IsTreeGoingOn(mark)) return SetResult(BTNodeResult::Paused);
        if (answer == BTNodeResult::Success) next_ = child;
        if (answer == BTNodeResult::Success || answer == BTNodeResult::Running) {
            return SetResult(answer);
        }
    }
    return SetResult(BTNodeResult::Failed);
}

void BTNode_Selector::OnEnd() {
    for (auto* child : nodes()) child->OnEnd();
    BTNodeRunTime::OnEnd();
}

BTNodeResult BTNode_Action::OnUpdate() {
    if (!selectNode() || !conditionNode() || isChecking_) return SetResult(BTNodeResult::Success);
    isChecking_ = true;
    const OnScopeExit checked([this] { isChecking_ = false; });

    // Its own parent would ask this very action.
    auto* selector = isPreNodeIsSelectNode() ? selectNode()->selectNode() : selectNode();
    const auto mark = TreeMark();
    if (const auto* urgent = GetSelectorResult(selector, mark); urgent && urgent->id() != id()) {
        // A tree that the condition has paused, or that is not started, stays where it is, and
        // so does the action.
        const bool isSwitching = btTree->btState() == BTState::Running;
        btTree->ForceNode(urgent->id());
        // A stop has ended it already, and a destruction ends the frame's work.
        if (isSwitching && btTree && btTree->btState() != BTState::UnStart) OnEnd();
    }
    return SetResult(BTNodeResult::Success);
}

BTNodeRunTime* BTNode_Action::GetSelectorResult(BTNode_Selector* selector, unsigned mark) const {
    for (; selector; selector = selector->selectNode()) {
        const auto answer = selector->OnUpdate();
        if (!IsTreeGoingOn(mark)) break;
        if (answer == BTNodeResult::Failed) continue;
        if (answer != BTNodeResult::Success) break;
        auto* chosen = selector->nextNode();
        return chosen->priority() < conditionNode()->priority() ? chosen : nullptr;
    }
    return nullptr;
}

}  // namespace Orvane::BTKit
