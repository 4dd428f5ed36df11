#include "orvane/gameplay/trees/bt_nodes.h"

#include "orvane/gameplay/trees/bt_tree.h"

namespace Orvane::BTKit {
namespace {

template <class Kind>
Kind* Nearest(BTNodeRunTime* node) {
    for (; node; node = node->preNode()) {
        if (auto* found = dynamic_cast<Kind*>(node)) return found;
    }
    return nullptr;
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
    selectNode_ = Nearest<BTNode_Selector>(parent);
    conditionNode_ = Nearest<BTNode_Condition>(parent);
}

bool BTNodeRunTime::isPreNodeIsSelectNode() const {
    return preNode_ && preNode_ == selectNode_;
}

void BTNode_Selector::OnStart() {
    next_ = nullptr;
    BTNodeRunTime::OnStart();
    for (auto* child : nodes()) {
        if (child->OnUpdate() == BTNodeResult::Success) break;
        child->OnStart();
    }
}

BTNodeResult BTNode_Selector::OnUpdate() {
    for (auto* child : nodes()) {
        const auto answer = child->OnUpdate();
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
    if (selectNode() && conditionNode()) {
        // Its own parent would ask this very action.
        auto* selector = isPreNodeIsSelectNode() ? selectNode()->selectNode() : selectNode();
        if (const auto* urgent = GetSelectorResult(selector); urgent && urgent->id() != id()) {
            btTree->ForceNode(urgent->id());
            OnEnd();
        }
    }
    return SetResult(BTNodeResult::Success);
}

BTNodeRunTime* BTNode_Action::GetSelectorResult(BTNode_Selector* selector) const {
    for (; selector; selector = selector->selectNode()) {
        const auto answer = selector->OnUpdate();
        if (answer == BTNodeResult::Failed) continue;
        if (answer != BTNodeResult::Success) break;
        auto* chosen = selector->nextNode();
        return chosen->priority() < conditionNode()->priority() ? chosen : nullptr;
    }
    return nullptr;
}

}  // namespace Orvane::BTKit
