/*
 * Builds and edits the drawn graph of a behaviour tree, and makes the run-time node that belongs
 * to each drawn one. Decoding first creates all the nodes in file order and then links them, since
 * links are given as positions in that list. The graph relies on a node's ID being its index in
 * the node list, so adding and removing both end by renumbering. Enter, exit, selector and
 * sequence nodes have fixed run-time classes, while actions and conditions go by their script
 * name.
 */
#include "orvane/gameplay/trees/bt_graph.h"

#include <algorithm>

#include "orvane/content/config/app_config.h"
#include "orvane/core/types/type_util.h"
#include "orvane/gameplay/trees/bt_nodes.h"

namespace Orvane::BTKit {
namespace {

// One node as the file lists it. It holds no ID, because its place in the list becomes that.
struct NodeData {
    std::string kind;
    std::string name;
    std::string script;
    int priority = 0;
    int exitID = -1;
    // Positions in GraphData's list, which Decode checks before it links.
    std::vector<int> exit;
    ORVANE_DESCRIBE(NodeData, (), (kind, name, script, priority, exitID, exit));
};

struct GraphData {
    std::vector<NodeData> nodes;
    ORVANE_DESCRIBE(GraphData, (), (nodes));
};

// Only the six kinds listed here can come from a file, and the name must match exactly.
const TypeInfo& KindNamed(const std::string& kind) {
    for (const auto* type :
         {&TypeOf<EnterNode>(), &TypeOf<ExitNode>(), &TypeOf<SelectorNode>(),
          &TypeOf<SequenceNode>(), &TypeOf<ActionNode>(), &TypeOf<ConditionNode>()}) {
        if (type->name == kind) return *type;
    }
    throw FormatError(Format("\"{0}\" is no kind of node", kind));
}

// The drawn node is the only constructor argument, passed as a shared pointer that the run-time
// node can keep.
std::shared_ptr<BTNodeRunTime> CreateScript(BTNodeBase& node) {
    return Core::TypeUtil::CreateInstance<BTNodeRunTime>(Config::AppConfig::Loaded().gameAssembly,
                                                         node.script, {node.shared_from_this()});
}

}  // namespace

// Both ends record the link, so a tree can be followed downwards and its root's parent found.
// Connecting a pair twice records it twice.
void BTNodeBase::Connect(BTNodeBase& child) {
    exit_.emplace_back(child);
    child.enter_.emplace_back(this);
}

std::shared_ptr<BTNodeRunTime> EnterNode::CreateBTNode() {
    return std::make_shared<BTNode_Enter>(shared_from_this());
}

std::shared_ptr<BTNodeRunTime> ExitNode::CreateBTNode() {
    return std::make_shared<BTNode_Exit>(shared_from_this());
}

std::shared_ptr<BTNodeRunTime> SelectorNode::CreateBTNode() {
    return std::make_shared<BTNode_Selector>(shared_from_this());
}

std::shared_ptr<BTNodeRunTime> SequenceNode::CreateBTNode() {
    return std::make_shared<BTNode_Sequence>(shared_from_this());
}

std::shared_ptr<BTNodeRunTime> ActionNode::CreateBTNode() {
    return CreateScript(*this);
}

std::shared_ptr<BTNodeRunTime> ConditionNode::CreateBTNode() {
    return CreateScript(*this);
}

ORVANE_REGISTER(BTGragh);

std::shared_ptr<BTGragh> BTGragh::Decode(const AssetFile& file) {
    GraphData data;
    file.ReadInto(data);

    auto graph = std::make_shared<BTGragh>();
    for (const auto& drawn : data.nodes) {
        // Numbered as it is listed, without going over the list once a node.
        auto& node = graph->Append(KindNamed(drawn.kind));
        node.name = drawn.name.empty() ? drawn.kind : drawn.name;
        node.script = drawn.script;
        node.priority = drawn.priority;
        node.exitID = drawn.exitID;
    }
    // A second pass is needed because a link may point forward: node 0 may lead to node 2, which
    // does not exist while node 0 is being read.
    for (const auto& node : graph->nodes_) {
        for (const int child : data.nodes[node->ID].exit) {
            // With three nodes, 0 to 2 pass and 3 is refused before it can index past the end.
            if (child < 0 || child >= std::ssize(data.nodes)) {
                throw FormatError(Format("{0} leads to the missing node {1}", node->name, child));
            }
            node->Connect(*graph->nodes_[child]);
        }
    }
    return graph;
}

BTNodeBase& BTGragh::AddNode(const TypeInfo& type) {
    auto& node = Append(type);
    SetUID();
    return node;
}

BTNodeBase& BTGragh::Append(const TypeInfo& type) {
    auto node = type.Create().Share<BTNodeBase>();
    // Thrown before the list is touched, so a failed append leaves the graph as it was.
    if (!node) throw CastError(Format("{0} is no kind of node", type.fullName));
    node->ID = static_cast<int>(nodes_.size());
    return *nodes_.emplace_back(std::move(node));
}

BTNodeBase& BTGragh::CopyNode(const BTNodeBase& original) {
    // The list holds pointers, so its growth does not move the original, even when that belongs to
    // this graph.
    auto& copy = AddNode(*Reflect(original).type);
    copy.name = original.name;
    copy.script = original.script;
    copy.priority = original.priority;
    copy.exitID = original.exitID;
    return copy;
}

void BTGragh::RemoveNode(BTNodeBase& node) {
    // Keeps the node alive to the end of the method, as the graph may have been its last owner. A
    // node of another graph is left untouched.
    const auto removed = node.shared_from_this();
    if (std::erase(nodes_, removed) == 0) return;
    for (const auto& other : nodes_) {
        std::erase(other->enter_, Handle(node));
        std::erase(other->exit_, Handle(node));
    }
    node.enter_.clear();
    node.exit_.clear();
    SetUID();
}

// After node 1 of four is removed, the former 2 and 3 become 1 and 2.
void BTGragh::SetUID() {
    for (int id = 0; const auto& node : nodes_) node->ID = id++;
}

}  // namespace Orvane::BTKit
