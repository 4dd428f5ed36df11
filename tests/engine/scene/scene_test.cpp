/*
 * Checks that the scene tree and its components stay consistent when hooks and transform notices
 * change the tree while it is being walked. Tracer writes its hooks to the shared trace and then
 * runs a test's action; Watcher counts transform notices and does likewise. The larger tests run a
 * table of actions against a table of moments, and ExpectWhole, joined in one test by
 * ExpectActivityInLine, then walks the world from its roots. Rounds destroy what they made,
 * because the world is shared between them and a leftover would show in the next walk.
 */
#include <functional>
#include <set>

#include <gmock/gmock.h>

#include "orvane/engine/host/application.h"
#include "orvane/engine/scene/scene_object.h"
#include "orvane/engine/scene/world.h"

#include "support/frames.h"
#include "support/log_capture.h"
#include "support/near.h"

namespace Orvane {
namespace {

using namespace Testing;
using testing::ElementsAre;

std::string trace;

// Empties the trace as it reads it, so that the next expectation covers just the hooks that ran
// since.
std::string TakeTrace() {
    return std::exchange(trace, "");
}

class Tracer : public Component {
public:
    Action<std::string> onHook;

private:
    void Note(const std::string& hook) {
        trace += hook + " ";
        // Comes last because the action may destroy this component or throw; by then the hook is
        // in the trace, and no member is touched afterwards. Tests that just read the trace leave
        // the action unset.
        onHook(hook);
    }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnFocusChanged(bool) override { Note("focus"); }
    void OnQuit() override { Note("quit"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
};

/// Counts the transform's notices, and acts on them as told.
class Watcher : public Component {
public:
    std::function<void(TransformChange)> onChange;
    std::array<int, 5> heard{};

private:
    void OnTransformChanged(TransformChange change) override {
        // Counted before the action runs, which may destroy this watcher or set off further
        // notices. The array has room for notice values 0 to 4.
        ++heard[static_cast<int>(change)];
        if (onChange) onChange(change);
    }
};

/// Every root is a live root and every child sits once under the parent that it names, and each
/// of `live` is in there.
void ExpectWhole(const std::string& trial, std::initializer_list<Handle<SceneObject>> live) {
    std::set<const SceneObject*> seen;
    const auto visit = [&](const auto& self, const Transform& node) -> void {
        EXPECT_FALSE(node.sceneObject().isDestroyed()) << trial << ": " << node.path();
        EXPECT_TRUE(seen.insert(&node.sceneObject()).second) << trial << ": twice " << node.path();
        for (const auto* child : node.children()) {
            EXPECT_EQ(child->parent(), &node) << trial << ": " << child->path();
            self(self, *child);
        }
    };
    for (const auto* root : World::Get().roots()) {
        EXPECT_EQ(root->transform().parent(), nullptr) << trial << ": " << root->name();
        visit(visit, root->transform());
    }
    // Catches an object that is alive but hangs neither from a root nor from a parent, which the
    // walk above cannot notice. Handles emptied by the action under test are passed over.
    for (const auto& object : live) {
        if (object)
            EXPECT_TRUE(seen.contains(object.get())) << trial << ": lost " << object->name();
    }
}

TEST(Scene, RunsHooksInOrderAndOnlyWhileActive) {
    auto& parent = SceneObject::Create("Parent");
    parent.SetActive(false);
    SceneObject::Create("Child", &parent.transform()).AddComponent<Tracer>();
    // A component made under a hidden parent gets no hook, not even created, until the parent is
    // shown.
    StepFrames(1, 0);
    EXPECT_EQ(TakeTrace(), "");

    parent.SetActive(true);
    // 0.04 s leaves room for two physics steps, while the frames of 0 s in this test run none.
    StepFrames(1, 0.04f);
    EXPECT_EQ(TakeTrace(), "created enabled started physics physics frame late ");

    parent.SetActive(false);
    StepFrames(1, 0);
    // Showing the object a second time brings enabled again, but neither created nor started,
    // which come once in a component's life.
    parent.SetActive(true);
    StepFrames(1, 0);
    Application::SetFocus(false);
    Engine::Shutdown();
    EXPECT_EQ(TakeTrace(), "disabled enabled frame late focus quit disabled destroyed ");
}

TEST(Scene, DestroyWaitsForTheEndOfTheFrame) {
    const Handle object = &SceneObject::Create("Doomed");
    const Handle tracer =
        &SceneObject::Create("Child", &object->transform()).AddComponent<Tracer>();
    StepFrames(1, 0);
    TakeTrace();

    // The object and a component below it are both asked to go, yet the component hears disabled
    // and destroyed a single time, after it has run its hooks for the frame. Its handle stays set
    // until then.
    Destroy(object);
    Destroy(tracer);
    EXPECT_TRUE(tracer);
    StepFrames(1, 0);
    EXPECT_EQ(TakeTrace(), "frame late disabled destroyed ");
    EXPECT_FALSE(tracer);
    EXPECT_FALSE(SceneObject::Find("Doomed"));
}

TEST(Scene, AnyHookMayDestroyItsObjectOrTheOneAbove) {
    for (const std::string hook :
         {"created", "enabled", "started", "frame", "disabled", "destroyed"}) {
        const Handle parent = &SceneObject::Create("Parent");
        const Handle child = &SceneObject::Create("Child", &parent->transform());
        // Hidden while the action is set, since a tracer added to an active object would run its
        // first hooks before onHook is there to hear them.
        child->SetActive(false);
        child->AddComponent<Tracer>().onHook = [=](const std::string& running) {
            if (running == hook) DestroyImmediately(parent);
        };
        child->SetActive(true);
        StepFrames(1, 0);
        // For disabled and destroyed the action fires inside this call, so the parent is destroyed
        // while its child is already going. For the earlier hooks the child went with its parent,
        // and the call gets an empty handle.
        DestroyImmediately(child);
        StepFrames(1, 0);

        EXPECT_FALSE(parent) << hook;
        // The word and its space take 10 characters, so a first match at size - 10 means that
        // destroyed came once and last. In "created destroyed " the size is 18 and the match is at
        // 8.
        EXPECT_EQ(trace.find("destroyed"), trace.size() - 10) << trace;
        TakeTrace();
    }
}

/// Every object is active just when it and all above are, and every component live just when it is
/// enabled on such an object.
void ExpectActivityInLine(const std::string& trial) {
    for (const auto* root : World::Get().roots()) {
        root->VisitBranch(true, [&](const SceneObject& object) {
            const auto* parent = object.transform().parent();
            // Compared with the parent's own answer, so agreement from the roots down covers the
            // whole chain above an object.
            EXPECT_EQ(object.isActiveInHierarchy(),
                      object.isActive() && (!parent || parent->sceneObject().isActiveInHierarchy()))
                << trial << ": " << object.transform().path();
            for (const auto& component : object.components()) {
                EXPECT_EQ(component->isLive(), component->enabled() && object.isActiveInHierarchy())
                    << trial << ": " << object.transform().path();
            }
        });
    }
}

TEST(Scene, AnyHookMayMoveHideOrDisableItsObjectOrItself) {
    using Act = std::function<void(Tracer & tracer, SceneObject & parent, SceneObject & other)>;
    // With the 7 hooks below, these 8 actions give 56 trials. Some undo what is under way, such as
    // showing the parent from the disabled hook that hiding it set off.
    const std::vector<std::pair<std::string, Act>> acts = {
        {"hide its object",
         [](Tracer& tracer, auto&, auto&) { tracer.sceneObject().SetActive(false); }},
        {"hide the parent", [](Tracer&, auto& parent, auto&) { parent.SetActive(false); }},
        {"show the parent", [](Tracer&, auto& parent, auto&) { parent.SetActive(true); }},
        {"move its object", [](Tracer& tracer, auto&,
                               auto& other) { tracer.transform().SetParent(&other.transform()); }},
        {"make its object a root",
         [](Tracer& tracer, auto&, auto&) { tracer.transform().SetParent(nullptr); }},
        {"disable itself", [](Tracer& tracer, auto&, auto&) { tracer.SetEnabled(false); }},
        {"enable itself", [](Tracer& tracer, auto&, auto&) { tracer.SetEnabled(true); }},
        {"destroy itself", [](Tracer& tracer, auto&, auto&) { DestroyImmediately(&tracer); }},
    };
    for (const std::string hook :
         {"created", "enabled", "started", "frame", "late", "disabled", "destroyed"}) {
        for (const auto& [name, act] : acts) {
            const auto trial = name + " when " + hook;
            const Handle parent = &SceneObject::Create("Parent");
            const Handle other = &SceneObject::Create("Other");
            const Handle child = &SceneObject::Create("Child", &parent->transform());
            child->SetActive(false);
            auto& tracer = child->AddComponent<Tracer>();
            tracer.onHook = [&, hook, done = false](const std::string& running) mutable {
                // done is set before the action runs: showing or enabling may set off the same
                // hook again from within, which would otherwise recurse.
                if (running == hook && !std::exchange(done, true)) act(tracer, *parent, *other);
            };
            // The stages go through creation, a first frame, hiding, showing and destruction, so
            // that the seven hooks have a stage to fire in. The parent can be dereferenced
            // throughout, as no action destroys it.
            const std::vector<std::function<void()>> stages = {
                [&] { child->SetActive(true); },    [] { StepFrames(1, 0); },
                [&] { parent->SetActive(false); },  [&] { parent->SetActive(true); },
                [&] { DestroyImmediately(child); }, [] { StepFrames(1, 0); },
            };
            for (const auto& stage : stages) {
                stage();
                ExpectWhole(trial, {parent, other, child});
                ExpectActivityInLine(trial);
            }
            DestroyImmediately(parent);
            DestroyImmediately(other);
            StepFrames(1, 0);
            TakeTrace();
        }
    }
    EXPECT_TRUE(World::Get().roots().empty());
}

TEST(Scene, EveryComponentOfADestroyedBranchIsToldWhateverAHookReorders) {
    auto& parent = SceneObject::Create("Parent");
    std::vector<Tracer*> tracers;
    for (const auto* name : {"A", "B", "C"}) {
        tracers.push_back(&SceneObject::Create(name, &parent.transform()).AddComponent<Tracer>());
    }
    tracers[1]->onHook = [&](const std::string& hook) {
        // Turns the order A, B, C into C, A, B while the branch is being told. A plain walk by
        // position, having told B at 1, would find B again at 2 and never reach C.
        if (hook == "destroyed") tracers[2]->transform().SetAsFirstSibling();
    };
    TakeTrace();
    DestroyImmediately(&parent);
    EXPECT_EQ(TakeTrace(), "disabled disabled disabled destroyed destroyed destroyed ");
}

TEST(Scene, AnErrorInAHookIsLoggedWithItsPlaceAndTheFrameGoesOn) {
    const LogCapture log;
    auto& object = SceneObject::Create("Lamp", &SceneObject::Create("Room").transform());
    object.AddComponent<Tracer>().onHook = [](const std::string& hook) {
        if (hook == "frame") throw Error("fuse");
    };
    StepFrames(1, 0);
    // The entry gives the object's path, then class and hook, then the message. The late hook
    // still follows in the same frame.
    EXPECT_THAT(log.errors(), ElementsAre("Room/Lamp: Tracer::OnFrame: fuse"));
    EXPECT_THAT(trace, testing::EndsWith("frame late "));
}

TEST(Scene, WhatIsLentToABranchIsRescuedBeforeItIsDestroyed) {
    const LogCapture log;
    const Handle home = &SceneObject::Create("Home");
    for (const bool isDeferred : {false, true}) {
        const Handle panel = &SceneObject::Create("Panel");
        auto& button = SceneObject::Create("Button", &panel->transform());
        const Handle lent = &SceneObject::Create("Pointer", &button.transform());
        const Handle kept = &SceneObject::Create("Kept", &lent->transform());
        int rescues = 0;
        // Takes Pointer, and Kept with it, out from under Panel. The action refers to locals of
        // this round, so Pointer has to be destroyed before the round ends, which the last lines
        // of the loop see to.
        lent->SetRescue([&] {
            ++rescues;
            lent->transform().SetParent(&home->transform());
        });
        const Handle other = &SceneObject::Create("Other", &button.transform());
        // A rescue that throws is logged and its object goes with the branch, but Pointer next to
        // it is still rescued.
        other->SetRescue([&] { throw Error("stuck"); });

        if (isDeferred) {
            Destroy(panel);
            StepFrames(1, 0);
        } else {
            DestroyImmediately(panel);
        }
        EXPECT_FALSE(panel);
        ASSERT_TRUE(kept) << isDeferred;
        EXPECT_EQ(kept->transform().parent()->parent(), &home->transform());
        EXPECT_FALSE(other);
        EXPECT_EQ(rescues, 1);
        // Pointer is the one child of Home by now. Its rescue was used up by the first
        // destruction, so this time it goes and the count stays at 1.
        DestroyImmediately(home->transform().child(0).sceneObject());
        EXPECT_EQ(rescues, 1) << "once only";
    }
    EXPECT_THAT(log.errors(), ElementsAre("Panel/Button/Other: its rescue: stuck",
                                          "Panel/Button/Other: its rescue: stuck"));
}

TEST(Transform, KeepsItsWorldPoseUnderANewParentAndFollowsIt) {
    auto& parent = SceneObject::Create("Parent").transform();
    parent.SetPosition({1, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale(Vector3(2));
    EXPECT_THAT(parent.forward(), IsNear(Math::right));

    auto& child = SceneObject::Create("Child").transform();
    child.SetPosition({5, 0, 0});
    child.SetEulerAngles({10, 20, 30});
    // The parent, turned by 90 degrees, looks along +x and doubles lengths. The child is 4 units
    // away along x, which is 4 / 2 = 2 along the parent's own z, hence the local position (0, 0,
    // 2). A local scale of one half keeps the world scale at 1.
    child.SetParent(&parent);
    EXPECT_THAT(child.localPosition(), IsNear(Vector3(0, 0, 2)));
    EXPECT_THAT(child.eulerAngles(), IsNear(Vector3(10, 20, 30)));
    EXPECT_THAT(child.worldScale(), IsNear(Vector3(1)));

    parent.SetPosition({1, 7, 0});
    EXPECT_THAT(child.position(), IsNear(Vector3(5, 7, 0)));
    // The path goes down, up and down again to the same child. The call after it would put the
    // parent below its own child, and such a cycle is refused.
    EXPECT_EQ(parent.Find("Child/../Child"), &child);
    EXPECT_THROW(parent.SetParent(&child), ArgumentError);
}

TEST(Transform, ParentsHearAChildLeaveOrComeOnlyOnceTheWorldIsWholeAgain) {
    using Change = std::function<void(SceneObject & child, Transform & old, Transform & next)>;
    const std::vector<std::pair<std::string, Change>> changes = {
        {"destroy the child", [](auto& child, auto&, auto&) { DestroyImmediately(&child); }},
        {"make it a root", [](auto& child, auto&, auto&) { child.transform().SetParent(nullptr); }},
        {"take it back", [](auto& child, auto& old, auto&) { child.transform().SetParent(&old); }},
        {"move it first", [](auto& child, auto&, auto&) { child.transform().SetAsFirstSibling(); }},
        {"hide it", [](auto& child, auto&, auto&) { child.SetActive(false); }},
        {"destroy the old parent", [](auto&, auto& old, auto&) { DestroyImmediately(&old); }},
        {"destroy the new parent", [](auto&, auto&, auto& next) { DestroyImmediately(&next); }},
    };
    for (const bool isOldParentListening : {true, false}) {
        for (const auto& [name, change] : changes) {
            const auto trial = name + (isOldParentListening ? " from the old" : " from the new");
            const Handle bystander = &SceneObject::Create("Bystander");
            const Handle old = &SceneObject::Create("Old");
            const Handle next = &SceneObject::Create("New");
            // Gives Child company under New; if it were alone there, moving it first would change
            // nothing.
            SceneObject::Create("Sibling", &next->transform());
            const Handle child = &SceneObject::Create("Child", &old->transform());
            auto& listener = (isOldParentListening ? old : next)->AddComponent<Watcher>();
            listener.onChange = [&, done = false](TransformChange notice) mutable {
                // Acts on the first Children notice alone, as the changes themselves move or
                // destroy children and may set off more of them.
                if (notice != TransformChange::Children || std::exchange(done, true)) return;
                change(*child, old->transform(), next->transform());
            };

            child->transform().SetParent(&next->transform());
            ExpectWhole(trial, {bystander, old, next, child});
            EXPECT_GT(listener.heard[static_cast<int>(TransformChange::Children)], 0) << trial;
            StepFrames(1, 0);
            ExpectWhole(trial, {bystander, old, next, child});
            for (const auto& object : {bystander, old, next, child}) DestroyImmediately(object);
            StepFrames(1, 0);
        }
    }
    EXPECT_TRUE(World::Get().roots().empty());
}

TEST(Transform, EveryChildHearsANoticeOnceWhateverASiblingDoesThen) {
    using Act = std::function<void(SceneObject & first, SceneObject & second)>;
    const std::vector<std::pair<std::string, Act>> acts = {
        {"destroys itself", [](auto& first, auto&) { DestroyImmediately(&first); }},
        {"becomes a root", [](auto& first, auto&) { first.transform().SetParent(nullptr); }},
        {"moves last", [](auto& first, auto&) { first.transform().SetAsLastSibling(); }},
        {"destroys the next", [](auto&, auto& second) { DestroyImmediately(&second); }},
    };
    using Notice = std::function<void(RectTransform & parent, Transform & elsewhere)>;
    // Each row pairs a kind of notice with a change to the parent that sends it to the children;
    // with the 4 actions that makes 12 trials.
    const std::vector<std::tuple<std::string, TransformChange, Notice>> notices = {
        {"parent", TransformChange::Parent,
         [](auto& parent, auto& elsewhere) { parent.SetParent(&elsewhere); }},
        {"pose", TransformChange::Pose,
         [](auto& parent, auto&) { parent.SetLocalPosition({1, 2, 3}); }},
        {"rect", TransformChange::Rect, [](auto& parent, auto&) { parent.SetSizeDelta({50, 60}); }},
    };
    for (const auto& [noticeName, kind, notify] : notices) {
        for (const auto& [actName, act] : acts) {
            const auto trial = "the first " + actName + " on a " + noticeName + " notice";
            auto& elsewhere = SceneObject::CreateRect("Elsewhere");
            auto& parent = SceneObject::CreateRect("Parent");
            std::vector<Handle<SceneObject>> children;
            std::vector<Watcher*> watchers;
            for (const auto* name : {"A", "B", "C", "D"}) {
                auto& child = SceneObject::CreateRect(name, &parent.transform());
                child.rectTransform().Stretch();
                child.transform().localToWorld();
                children.emplace_back(&child);
                // Added last, so that notices from creating and stretching the child are not
                // counted.
                watchers.push_back(&child.AddComponent<Watcher>());
            }
            watchers[0]->onChange = [&, kind, done = false](TransformChange notice) mutable {
                if (notice == kind && !std::exchange(done, true)) act(*children[0], *children[1]);
            };

            // When A moves last, the order A, B, C, D becomes B, C, D, A while A is being told. A
            // walk by position would go on at 1 with C, so B would hear nothing and A would be
            // told twice.
            notify(parent.rectTransform(), elsewhere.transform());
            // The first may hear its own change as well.
            for (std::size_t i = 1; i < children.size(); ++i) {
                if (!children[i]) continue;
                EXPECT_EQ(watchers[i]->heard[static_cast<int>(kind)], 1)
                    << trial << ": " << children[i]->name();
            }
            ExpectWhole(trial,
                        {&parent, &elsewhere, children[0], children[1], children[2], children[3]});
            for (const auto& child : children) DestroyImmediately(child);
            DestroyImmediately(&parent);
            DestroyImmediately(&elsewhere);
            StepFrames(1, 0);
        }
    }
}

TEST(Transform, EachComponentHearsANoticeOnceWhateverAnotherDoesThen) {
    using Act = std::function<void(Watcher & first, Watcher & second)>;
    const std::vector<std::pair<std::string, Act>> acts = {
        {"destroys itself", [](Watcher& first, Watcher&) { DestroyImmediately(&first); }},
        {"destroys the next", [](Watcher&, Watcher& second) { DestroyImmediately(&second); }},
        {"disables itself", [](Watcher& first, Watcher&) { first.SetEnabled(false); }},
        {"adds another",
         [](Watcher& first, Watcher&) { first.sceneObject().AddComponent<Watcher>(); }},
    };
    for (const auto& [name, act] : acts) {
        auto& object = SceneObject::Create("Lamp");
        object.transform().localToWorld();
        std::vector<Handle<Watcher>> watchers;
        for (int i = 0; i < 3; ++i) watchers.emplace_back(&object.AddComponent<Watcher>());
        // The action runs while the object's components are being told, and may remove or add one
        // of them. If the first went out of a plain list, the second would move up to 0 and a walk
        // going on at 1 would skip it.
        watchers[0]->onChange = [&, done = false](TransformChange) mutable {
            if (!std::exchange(done, true)) act(*watchers[0], *watchers[1]);
        };

        object.transform().SetLocalPosition({1, 0, 0});
        for (const auto& watcher : watchers) {
            if (watcher)
                EXPECT_EQ(watcher->heard[static_cast<int>(TransformChange::Pose)], 1) << name;
        }
        DestroyImmediately(&object);
        StepFrames(1, 0);
    }
}

TEST(RectTransform, FollowsItsAnchors) {
    auto& panel = SceneObject::CreateRect("Panel").rectTransform();
    auto& bar = SceneObject::CreateRect("Bar", &panel).rectTransform();
    bar.SetAnchorMin({0, 1});
    bar.SetAnchorMax({1, 1});
    bar.SetOffsetMin({10, -30});
    bar.SetOffsetMax({-10, 0});

    // The panel is centred, so its left edge comes to -200 and its top to 100. Anchored along the
    // top edge, the bar runs from -200 + 10 = -190 to 200 - 10 = 190 and from 100 - 30 = 70 up to
    // 100, which gives 380 by 30 with the first corner at (-190, 70).
    panel.SetSizeDelta({400, 200});
    EXPECT_EQ(bar.size(), Vector2(380, 30));
    EXPECT_THAT(bar.worldCorners()[0], IsNear(Vector3(-190, 70, 0)));
    // The anchored position counts from the middle of the anchors, at (0, 100) in the panel, so a
    // bar centred on the origin is at (0, -100).
    bar.SetPosition({0, 0, 0});
    EXPECT_EQ(bar.anchoredPosition(), Vector2(0, -100));
}

}  // namespace
}  // namespace Orvane
