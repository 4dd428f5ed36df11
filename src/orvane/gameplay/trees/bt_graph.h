#pragma once

#include <memory>
#include <string>
#include <vector>

#include "orvane/engine/assets/asset.h"

namespace Orvane::BTKit {

class BTNodeRunTime;

/// A node as it is drawn, shared by its graph and by the run-time nodes made from it.
class BTNodeBase : public Tracked, public std::enable_shared_from_this<BTNodeBase> {
public:
    using Connections = std::vector<Handle<BTNodeBase>>;

    std::string name;
    /// Its index in the graph.
    int ID = 0;
    /// For actions and conditions: the full name of the game's class.
    std::string script;
    /// Among siblings, the lower comes first.
    int priority = 0;
    /// For a leaf: the ID of the node that follows it. Negative for none.
    int exitID = -1;

    /// Towards its parent, and towards its children.
    const Connections& enter() const { return enter_; }
    const Connections& exit() const { return exit_; }
    void Connect(BTNodeBase& child);

    virtual std::shared_ptr<BTNodeRunTime> CreateBTNode() = 0;

private:
    friend class BTGragh;

    Connections enter_;
    Connections exit_;
};

struct EnterNode : BTNodeBase {
    std::shared_ptr<BTNodeRunTime> CreateBTNode() override;
};

struct ExitNode : BTNodeBase {
    std::shared_ptr<BTNodeRunTime> CreateBTNode() override;
};

struct SelectorNode : BTNodeBase {
    std::shared_ptr<BTNodeRunTime> CreateBTNode() override;
};

struct SequenceNode : BTNodeBase {
    std::shared_ptr<BTNodeRunTime> CreateBTNode() override;
};

/// These two make the class that `script` names in the game's assembly. They raise a
/// MissingKeyError when there is none, and a CastError when it is no run-time node.
struct ActionNode : BTNodeBase {
    std::shared_ptr<BTNodeRunTime> CreateBTNode() override;
};

struct ConditionNode : BTNodeBase {
    std::shared_ptr<BTNodeRunTime> CreateBTNode() override;
};

/// The drawing of a behaviour tree, whose first node is the root. As an asset it is a ".graph" file
/// (docs/formats/graphs.md). Every edit numbers the nodes anew, and leaves each `exitID` as it is.
class BTGragh : public Asset {
public:
    static std::shared_ptr<BTGragh> Decode(const AssetFile& file);

    const std::vector<std::shared_ptr<BTNodeBase>>& nodes() const { return nodes_; }

    /// Raises a CastError for a type that is no kind of node.
    BTNodeBase& AddNode(const TypeInfo& type);
    /// The copy has no connections.
    BTNodeBase& CopyNode(const BTNodeBase& original);
    void RemoveNode(BTNodeBase& node);
    void SetUID();

private:
    /// Numbers the new node by its place.
    BTNodeBase& Append(const TypeInfo& type);

    std::vector<std::shared_ptr<BTNodeBase>> nodes_;
};

}  // namespace Orvane::BTKit
