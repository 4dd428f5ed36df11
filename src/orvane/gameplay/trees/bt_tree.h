#pragma once

#include <memory>
#include <string>
#include <vector>

#include "orvane/core/routines/coroutine_mgr.h"
#include "orvane/gameplay/trees/bt_nodes.h"

namespace Orvane::BTKit {

enum class BTState { UnStart, Running, Paused };
ORVANE_DESCRIBE_ENUM(BTState, UnStart, Running, Paused)

/// Runs a graph, one node at a time: after a failure the node's parent follows, after a success its
/// next node, and the root when there is none. A node may call any of this from inside its own
/// update, or destroy the tree. Main thread only.
class BTTree : public Tracked {
public:
    /// From the graph of that asset key. Without one it logs, and the tree does nothing.
    ///
    /// Raises a FormatError for a cycle of connections, and for selectors that lead to each other
    /// in a ring or too deeply to ask; a DuplicateKeyError for a node on two paths; and what the
    /// creation of a node raises.
    explicit BTTree(std::string btName);
    /// From a graph that the caller already holds, such as one it has edited; `btName` is for
    /// messages. Raises as above.
    BTTree(std::string btName, std::shared_ptr<BTGragh> graph);
    BTTree(const BTTree&) = delete;
    BTTree& operator=(const BTTree&) = delete;
    ~BTTree() override { DropRoutine(); }

    const std::shared_ptr<BTGragh>& nodeGraph() const { return nodeGraph_; }
    BTState btState() const { return btState_; }
    const std::string& btTreeName() const { return btTreeName_; }
    /// For the game's own use.
    const std::string& btKey() const { return btKey_; }
    void SetKey(std::string key) { btKey_ = std::move(key); }

    /// Hands `args` to every node. Call it once, before Start.
    virtual void Init(const Values& args);

    /// At the current node, whose first update runs inside this call. Resumes a paused tree, and
    /// leaves a running one alone. From a node's OnEnd during Stop, it starts once the stop is
    /// over; a later Stop in that loop takes it back.
    void Start();
    void Pause();
    void UnPause();
    /// Ends every node, once, also when a node stops the tree from its OnEnd. The current one stays
    /// current.
    void Stop();
    /// Goes on at that node at once, without ending the current one. Ignored while paused.
    void ForceNode(int id);
    /// Stops the tree and lets go of its nodes. A start that a node asks for as it ends is not
    /// honoured, so every node that was started has been ended.
    void Dispose();

private:
    struct Nodes;

    static Routine RunningProcess(std::shared_ptr<Nodes> nodes, bool waitsAFrame);
    void StartRoutine();
    void DropRoutine();

    std::string btTreeName_;
    std::string btKey_;
    std::shared_ptr<BTGragh> nodeGraph_;
    /// Null without a graph. Whoever calls into a node holds a copy, in case that disposes the
    /// tree.
    std::shared_ptr<Nodes> nodes_;
    BTState btState_ = BTState::UnStart;
    Core::CoroutineModel coroutineModel_;
};

/// For the game's objects that own a tree.
class IBTOwner {
public:
    virtual ~IBTOwner() = default;
    virtual BTTree* btTree() const = 0;
};

}  // namespace Orvane::BTKit
