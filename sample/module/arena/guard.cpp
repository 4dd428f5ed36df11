// The guard, and the nodes that "Guard.graph" names.

#include "orvane/core/geometry/sensing.h"
#include "orvane/engine/navigation/nav_surface.h"
#include "orvane/gameplay/trees/bt_tree.h"

#include "arena/arena.h"

namespace Game {

using namespace BTKit;

// Gives the tree's nodes their senses and legs: SeesHero and WalkTo. The nodes decide when to use
// them and call WalkTo once per update.
class Guard : public Component {
public:
    bool SeesHero() const {
        const auto& hero = arena->hero->transform();
        return arena->isHeroFree() &&
               Core::TransformExtender::IsInView(transform(), hero, 6, 160, transform(), hero);
    }

    /// One frame's walk, around the walls. True once it is within `reach` of the goal.
    bool WalkTo(Vector3 goal, float speed, float reach) {
        // Drops the height, so that a goal above or below the guard's origin does not count as
        // farther away.
        const auto flatWayTo = [this](Vector3 point) {
            return (point - transform().position()) * Vector3(1, 0, 1);
        };
        if (glm::length(flatWayTo(goal)) < reach) return true;
        // Found anew on every call, because the goal may be the moving hero.
        const auto path = NavSurface::current()->FindPath(transform().position(), goal);
        for (const auto& corner : path.corners) {
            // A corner this close is as good as reached. Skipping it also avoids normalizing a
            // vector of almost no length, which has no usable direction.
            if (glm::length(flatWayTo(corner)) < 0.2f) continue;
            const auto direction = glm::normalize(flatWayTo(corner));
            transform().SetRotation(Math::LookRotation(direction));
            GetComponent<CharacterBody>()->Walk(direction * speed);
            // One corner a call: the first that is far enough away. If the path has none, the
            // guard stays where he is.
            break;
        }
        return false;
    }

    Handle<Arena> arena;
    /// Of its round.
    std::vector<Vector3> posts;

protected:
    void OnStarted() override {
        tree_.emplace("Guard.graph");
        // The guard is the first argument, which is where GuardNode::Init looks for it.
        tree_->Init({Handle(this)});
        tree_->Start();
    }
    void OnDestroyed() override { tree_.reset(); }

private:
    std::optional<BTTree> tree_;

    ORVANE_DESCRIBE(Guard, (Component), (arena, posts));
};

// Gives a condition or an action its guard, so that the nodes below hold just their own rule.
template <class Kind>
class GuardNode : public Kind {
public:
    using Kind::Kind;
    void Init(const Values& args) override { guard = args.at(0).As<Handle<Guard>>(); }

protected:
    Handle<Guard> guard;
};

class SeesHero : public GuardNode<BTNode_Condition> {
public:
    using GuardNode::GuardNode;
    BTNodeResult OnUpdate() override {
        return SetResult(guard->SeesHero() ? BTNodeResult::Success : BTNodeResult::Failed);
    }
};

// Succeeds whatever the hero does, for the branch that needs no reason.
class Otherwise : public BTNode_Condition {
public:
    using BTNode_Condition::BTNode_Condition;
    BTNodeResult OnUpdate() override { return SetResult(BTNodeResult::Success); }
};

class Chase : public GuardNode<BTNode_Action> {
public:
    using GuardNode::GuardNode;
    BTNodeResult OnUpdate() override {
        // Losing sight of the hero ends the chase. So does a catch: it disables him, and the next
        // update no longer sees him.
        if (!guard->SeesHero()) return SetResult(BTNodeResult::Success);
        auto& arena = *guard->arena;
        // Slower than the hero, who starts at 5 and loses 0.5 with each wound: with one heart left
        // he still runs at 4 against 3.5.
        if (guard->WalkTo(arena.hero->transform().position(), 3.5f, 1.2f)) arena.CatchHero();
        return SetResult(BTNodeResult::Running);
    }
};

class Patrol : public GuardNode<BTNode_Action> {
public:
    using GuardNode::GuardNode;
    BTNodeResult OnUpdate() override {
        BTNode_Action::OnUpdate();  // Hands over to the chase, when that is due.
        // Skips the walk if the base's update has just ended this node, so that two actions do not
        // both move the guard.
        if (isRunning() && guard->WalkTo(guard->posts.at(post_), 2, 0.4f)) {
            // Wraps around: with four posts, 3 is followed by 0. Without posts, at() above throws
            // before this could divide by zero.
            post_ = (post_ + 1) % guard->posts.size();
        }
        return SetResult(BTNodeResult::Running);
    }

private:
    // Nothing here resets it, so after an interruption the guard heads for the post he was on his
    // way to.
    std::size_t post_ = 0;
};

ORVANE_REGISTER(Guard);
ORVANE_REGISTER(SeesHero, GraphNode);
ORVANE_REGISTER(Otherwise, GraphNode);
ORVANE_REGISTER(Chase, GraphNode);
ORVANE_REGISTER(Patrol, GraphNode);

}  // namespace Game
