#pragma once

#include <memory>
#include <string>
#include <vector>

#include "orvane/gameplay/trees/bt_graph.h"

namespace Orvane::BTKit {

class BTNode_Condition;
class BTNode_Selector;
class BTTree;

enum class BTNodeResult { Success, Failed, Running, Paused };
ORVANE_DESCRIBE_ENUM(BTNodeResult, Success, Failed, Running, Paused)

/// What a run-time node is made from: `ORVANE_REGISTER(Chase, BTKit::GraphNode);`
using GraphNode = std::shared_ptr<BTNodeBase>;

class IBTNode {
public:
    virtual ~IBTNode() = default;

    virtual const std::vector<BTNodeRunTime*>& nodes() const = 0;
    virtual const std::string& name() const = 0;
    virtual int priority() const = 0;
    virtual bool isRunning() const = 0;
    virtual BTNodeRunTime* preNode() const = 0;
    virtual BTNodeRunTime* nextNode() const = 0;

    virtual void Init(const Values& args) = 0;
    virtual void OnStart() = 0;
    virtual void OnPause() = 0;
    virtual void OnUnPause() = 0;
    virtual BTNodeResult OnUpdate() = 0;
    virtual void OnEnd() = 0;
};

/// A node of one tree, which owns all its nodes and frees them together. Main thread only.
class BTNodeRunTime : public IBTNode, public Tracked {
public:
    explicit BTNodeRunTime(GraphNode node);

    /// Set by the tree's Init, after the node's own.
    Handle<BTTree> btTree;

    const BTNodeBase& nodeBase() const { return *nodeBase_; }
    const std::string& name() const final { return name_; }
    int priority() const final { return priority_; }
    int id() const { return id_; }
    int exitID() const { return exitID_; }
    bool isRunning() const final { return isRunning_; }
    /// The tree moves on by this, not by what OnUpdate returned.
    BTNodeResult result() const { return result_; }

    /// The children by priority; for a leaf with an exit link, that link's target.
    const std::vector<BTNodeRunTime*>& nodes() const final { return nodes_; }
    void AddNextNodes(BTNodeRunTime& node) { nodes_.push_back(&node); }
    BTNodeRunTime* nextNode() const override { return nodes_.empty() ? nullptr : nodes_.front(); }

    BTNodeRunTime* preNode() const final { return preNode_; }
    /// The parent must already have its own ancestors: the node looks them up once, here.
    void SetPreNode(BTNodeRunTime* parent);
    /// The nearest ancestors of these kinds, or null.
    BTNode_Selector* selectNode() const { return selectNode_; }
    BTNode_Condition* conditionNode() const { return conditionNode_; }
    bool isPreNodeIsSelectNode() const;

    BTNodeResult Update() { return isRunning_ ? OnUpdate() : BTNodeResult::Paused; }

    void Init(const Values&) override {}
    void OnStart() override { isRunning_ = true; }
    void OnPause() override { isRunning_ = false; }
    void OnUnPause() override { isRunning_ = true; }
    void OnEnd() override { isRunning_ = false; }

protected:
    /// Gives its argument back, for `return SetResult(...)`.
    BTNodeResult SetResult(BTNodeResult result) { return result_ = result; }
    void SetIsRunning(bool isRunning) { isRunning_ = isRunning; }

    /// A node that calls others, any of which may stop, redirect, dispose or destroy the tree,
    /// takes this before and goes on after only while `IsTreeGoingOn` with it. Before the tree's
    /// Init, a node has no tree to watch.
    unsigned TreeMark() const { return treeRun_ ? *treeRun_ : 0; }
    bool IsTreeGoingOn(unsigned mark) const { return !treeRun_ || *treeRun_ == mark; }

private:
    friend class BTTree;

    /// The tree's mark, read in place: it lives beside the nodes, as long as
    /// they do, and a node reads it without a look at the tree itself.
    const unsigned* treeRun_ = nullptr;
    bool isRunning_ = false;
    BTNodeResult result_ = BTNodeResult::Success;
    int priority_;
    int id_;
    BTNodeRunTime* preNode_ = nullptr;
    BTNode_Selector* selectNode_ = nullptr;
    BTNode_Condition* conditionNode_ = nullptr;
    std::vector<BTNodeRunTime*> nodes_;
    int exitID_;
    std::string name_;
    GraphNode nodeBase_;
};

/// These three pass straight on to their first child.
class BTNode_Enter : public BTNodeRunTime {
public:
    using BTNodeRunTime::BTNodeRunTime;
    BTNodeResult OnUpdate() override { return SetResult(BTNodeResult::Success); }
};

class BTNode_Exit : public BTNodeRunTime {
public:
    using BTNodeRunTime::BTNodeRunTime;
    BTNodeResult OnUpdate() override { return SetResult(BTNodeResult::Success); }
};

class BTNode_Sequence : public BTNodeRunTime {
public:
    using BTNodeRunTime::BTNodeRunTime;
    BTNodeResult OnUpdate() override { return SetResult(BTNodeResult::Success); }
};

/// Chooses its first child that succeeds. It asks them whether or not they were started.
class BTNode_Selector : public BTNodeRunTime {
public:
    using BTNodeRunTime::BTNodeRunTime;

    BTNodeRunTime* nextNode() const override { return next_; }
    /// Already asks the children, and starts those before the first that succeeds. It stops once
    /// one of them has stopped, redirected, disposed or destroyed the tree.
    void OnStart() override;
    BTNodeResult OnUpdate() override;
    void OnEnd() override;

private:
    BTNodeRunTime* next_ = nullptr;
};

/// Base of the game's conditions.
class BTNode_Condition : public BTNodeRunTime {
public:
    using BTNodeRunTime::BTNodeRunTime;
};

/// Base of the game's actions.
class BTNode_Action : public BTNodeRunTime {
public:
    using BTNodeRunTime::BTNodeRunTime;

    /// The priority check: when a selector above now chooses a branch of a lower priority than this
    /// action's condition, forces the tree there and ends the action. Always succeeds. A selector
    /// that the check asks may ask this action again, which then only succeeds.
    BTNodeResult OnUpdate() override;

private:
    BTNodeRunTime* GetSelectorResult(BTNode_Selector* selector, unsigned mark) const;

    bool isChecking_ = false;
};

}  // namespace Orvane::BTKit
