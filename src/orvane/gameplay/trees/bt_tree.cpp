#include "orvane/gameplay/trees/bt_tree.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "orvane/base/lifetime/on_scope_exit.h"
#include "orvane/base/reflection/data_mapping.h"
#include "orvane/content/assets/assets_manager.h"
#include "orvane/core/logging/log_util.h"

namespace Orvane::BTKit {
namespace {

using Core::LogUtil;

constexpr std::string_view tag = "BTTree";

/// A node being built, and those of its children that are not yet.
struct Level {
    BTNodeRunTime* node;
    std::vector<BTNodeBase*> children;
    std::size_t next = 0;
};

/// `levels` lead from the root down to the node that leads to `next`.
[[noreturn]] void RefuseCycle(const BTGragh& graph, const std::vector<Level>& levels,
                              const BTNodeBase& next) {
    std::string cycle;
    auto level =
        std::ranges::find(levels, &next, [](const Level& it) { return &it.node->nodeBase(); });
    for (; level != levels.end(); ++level) {
        cycle += Format("{0} ({1}) -> ", level->node->name(), level->node->id());
    }
    throw FormatError(Format("The graph {0} has a cycle: {1}{2}", graph.name(), cycle, next.name));
}

/// By priority; equal priorities stay in the graph's order.
std::vector<BTNodeBase*> ChildrenOf(const BTNodeBase& node) {
    std::multimap<int, BTNodeBase*> byPriority;
    for (const auto& drawn : node.exit()) byPriority.emplace(drawn->priority, &*drawn);
    std::vector<BTNodeBase*> children;
    children.reserve(byPriority.size());
    for (const auto& [priority, drawn] : byPriority) children.push_back(drawn);
    return children;
}

}  // namespace

struct BTTree::Nodes {
    /// Changes whenever the tree gives up what it was doing: on Start, Stop, ForceNode, Dispose and
    /// destruction, which a node it calls may bring about. The routine and the nodes that call
    /// others compare it after each call (BTNodeRunTime::TreeMark).
    unsigned run = 0;
    BTNodeRunTime* root = nullptr;
    BTNodeRunTime* current = nullptr;
    /// The root first, and every other node after its descendants; last, where the graph has one,
    /// the node that leads to the root.
    OrderedMap<int, BTNodeRunTime*> byId;
    std::vector<std::shared_ptr<BTNodeRunTime>> owned;
    /// Where the routines began whose first steps are on the stack.
    std::vector<const BTNodeRunTime*> starting;
    /// While a stop ends the nodes, any of which may stop the tree again, or start it once the
    /// stop is over.
    bool isStopping = false;
    bool isStartDue = false;
    /// From the start of Dispose: a start that a node asks for while it ends is not honoured.
    bool isDisposing = false;

    explicit Nodes(const BTGragh& graph) {
        auto& first = *graph.nodes().front();
        root = current = &Create(first);
        auto* above = first.enter().empty() ? nullptr : &Create(*first.enter().front());
        root->SetPreNode(above);
        byId.Add(root->id(), root);
        BuildBelow(*root, graph);
        LinkExits();
        RefuseDeepAsking(graph);
        // A failure of the root leads there, so it is set up and ended as every other node is.
        if (above) byId.Add(above->id(), above);
    }

    BTNodeRunTime& Create(BTNodeBase& drawn) { return *owned.emplace_back(drawn.CreateBTNode()); }

    /// Depth first, without recursion, since a graph may be a chain of any length. Each node is
    /// registered after its descendants.
    void BuildBelow(BTNodeRunTime& root, const BTGragh& graph) {
        std::vector<Level> levels;
        std::unordered_set<const BTNodeBase*> onPath;
        const auto descend = [&](BTNodeRunTime& node) {
            levels.push_back({&node, ChildrenOf(node.nodeBase())});
            onPath.insert(&node.nodeBase());
        };
        descend(root);
        while (!levels.empty()) {
            auto& level = levels.back();
            if (level.next == level.children.size()) {
                auto* built = level.node;
                onPath.erase(&built->nodeBase());
                levels.pop_back();
                if (!levels.empty()) byId.Add(built->id(), built);
                continue;
            }
            auto& drawn = *level.children[level.next++];
            if (onPath.contains(&drawn)) RefuseCycle(graph, levels, drawn);
            if (byId.contains(drawn.ID)) {
                throw DuplicateKeyError(Format("The graph {0} reaches {1} ({2}) on two paths",
                                               graph.name(), drawn.name, drawn.ID));
            }
            auto& child = Create(drawn);
            child.SetPreNode(level.node);
            level.node->AddNextNodes(child);
            descend(child);
        }
    }

    /// A selector asks and ends the nodes that it leads to, through an exit link too, inside its
    /// own call: selectors that lead to each other in a ring would never return, and a long chain
    /// of them would exhaust the stack. Depth first, without recursion.
    void RefuseDeepAsking(const BTGragh& graph) const {
        const auto isSelector = [](const BTNodeRunTime* node) {
            return dynamic_cast<const BTNode_Selector*>(node) != nullptr;
        };
        // Of each selector reached: the longest chain of selectors that it begins, or none while
        // that is being measured.
        std::unordered_map<const BTNodeRunTime*, std::optional<std::size_t>> chains;
        struct Visit {
            const BTNodeRunTime* node;
            std::size_t chain = 1;
            std::size_t next = 0;
        };
        std::vector<Visit> path;
        for (const auto& [id, start] : byId) {
            if (!isSelector(start) || chains.contains(start)) continue;
            chains[start];
            path.push_back({start});
            while (!path.empty()) {
                auto& visit = path.back();
                if (visit.next == visit.node->nodes().size()) {
                    if (visit.chain > maxDataDepth) {
                        throw FormatError(Format(
                            "The graph {0} nests more than {1} selectors at {2} ({3})",
                            graph.name(), maxDataDepth, visit.node->name(), visit.node->id()));
                    }
                    const auto chain = visit.chain;
                    chains[visit.node] = chain;
                    path.pop_back();
                    if (!path.empty()) path.back().chain = std::max(path.back().chain, chain + 1);
                    continue;
                }
                const auto* asked = visit.node->nodes()[visit.next++];
                if (!isSelector(asked)) continue;
                if (const auto known = chains.find(asked); known != chains.end()) {
                    if (!known->second) {
                        throw FormatError(
                            Format("The graph {0} has selectors that lead to each "
                                   "other in a ring, {1} ({2}) among them",
                                   graph.name(), asked->name(), asked->id()));
                    }
                    visit.chain = std::max(visit.chain, *known->second + 1);
                    continue;
                }
                chains[asked];
                path.push_back({asked});
            }
        }
    }

    void LinkExits() {
        for (const auto& [id, node] : byId) {
            if (!node->nodes().empty() || node->exitID() < 0) continue;
            if (auto* const* target = byId.Find(node->exitID())) {
                node->AddNextNodes(**target);
            } else {
                LogUtil::LogErrorFormat(tag, "不存在退出key：{0}", node->exitID());
            }
        }
    }
};

BTTree::BTTree(std::string btName)
    : BTTree(btName, AssetsKit::AssetsManager::Instance().LoadAssetSync<BTGragh>(btName)) {}

BTTree::BTTree(std::string btName, std::shared_ptr<BTGragh> graph)
    : btTreeName_(std::move(btName)), nodeGraph_(std::move(graph)) {
    if (nodeGraph_ && !nodeGraph_->nodes().empty()) {
        nodes_ = std::make_shared<Nodes>(*nodeGraph_);
    } else {
        LogUtil::LogErrorFormat(tag, "{0} nodeGraph is null!!!", btTreeName_);
    }
}

void BTTree::Init(const Values& args) {
    const auto nodes = nodes_;
    if (!nodes) return;
    const Handle self(this);
    for (const auto& [id, node] : nodes->byId) {
        node->Init(args);
        node->btTree = self;
        node->treeRun_ = &nodes->run;
    }
}

void BTTree::Start() {
    if (!nodes_ || nodes_->isDisposing) return;
    if (nodes_->isStopping) {
        nodes_->isStartDue = true;
    } else if (coroutineModel_.IsDone()) {
        btState_ = BTState::Running;
        StartRoutine();
    } else {
        UnPause();
    }
}

void BTTree::Pause() {
    if (btState_ != BTState::Running) return;
    btState_ = BTState::Paused;
    coroutineModel_.Pause();
    const auto nodes = nodes_;
    nodes->current->OnPause();
    LogUtil::Log(tag, "暂停行为树");
}

void BTTree::UnPause() {
    if (btState_ != BTState::Paused) return;
    btState_ = BTState::Running;
    coroutineModel_.Resume();
    const auto nodes = nodes_;
    nodes->current->OnUnPause();
    LogUtil::Log(tag, "恢复行为树");
}

void BTTree::Stop() {
    const auto nodes = nodes_;
    if (!nodes) return;
    if (nodes->isStopping) {
        nodes->isStartDue = false;
        return;
    }
    DropRoutine();
    btState_ = BTState::UnStart;
    {
        nodes->isStopping = true;
        const OnScopeExit stopped([&nodes] { nodes->isStopping = nodes->isStartDue = false; });
        const Handle self(this);
        for (const auto& [id, node] : nodes->byId) node->OnEnd();
        LogUtil::Log(tag, "停止行为树");
        // Ended, the current node would never move again, so a start waits until now.
        if (!self || nodes_ != nodes || !nodes->isStartDue) return;
    }
    Start();
}

void BTTree::ForceNode(int id) {
    if (!nodes_ || btState_ == BTState::Paused) return;
    auto* const* node = nodes_->byId.Find(id);
    if (!node) return LogUtil::LogErrorFormat(tag, "{0} has no node {1}", btTreeName_, id);

    LogUtil::LogFormat(tag, "强制切换到节点：{0}", id);
    nodes_->current = *node;
    if (btState_ == BTState::Running) StartRoutine();
}

void BTTree::Dispose() {
    const Handle self(this);
    if (nodes_) nodes_->isDisposing = true;
    if (btState_ != BTState::UnStart) Stop();
    if (!self) return;
    DropRoutine();
    btState_ = BTState::UnStart;
    nodes_.reset();
    nodeGraph_.reset();
}

Routine BTTree::RunningProcess(std::shared_ptr<Nodes> nodes, bool waitsAFrame) {
    const auto run = nodes->run;
    if (waitsAFrame) co_yield nextFrame;
    for (;;) {
        auto* node = nodes->current;
        node->OnStart();
        while (nodes->run == run) {
            const auto answer = node->Update();
            if (answer == BTNodeResult::Success || answer == BTNodeResult::Failed) break;
            co_yield nextFrame;
        }
        if (nodes->run != run) co_return;
        node->OnEnd();
        if (nodes->run != run) co_return;

        if (node->result() == BTNodeResult::Failed) {
            node = node->preNode();
        } else if (node->result() == BTNodeResult::Success) {
            node = node->nextNode();
        }
        nodes->current = node ? node : nodes->root;
        co_yield nextFrame;
    }
}

void BTTree::StartRoutine() {
    DropRoutine();
    const auto nodes = nodes_;
    // Nodes that force each other in a ring would otherwise never return.
    const bool isRing = std::ranges::count(nodes->starting, nodes->current) > 0;
    nodes->starting.push_back(nodes->current);
    const OnScopeExit started([&nodes] { nodes->starting.pop_back(); });
    Scheduler::Start(coroutineModel_.coroutineHandle, RunningProcess(nodes, isRing));
}

void BTTree::DropRoutine() {
    coroutineModel_.Kill();
    if (nodes_) ++nodes_->run;
}

}  // namespace Orvane::BTKit
