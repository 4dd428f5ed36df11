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

std::string TakeTrace() {
    return std::exchange(trace, "");
}

class Tracer : public Component {
public:
    Action<std::string> onHook;

private:
    void Note(const std::string& hook) {
        trace += hook + " ";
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
    for (const auto& object : live) {
        if (object)
            EXPECT_TRUE(seen.contains(object.get())) << trial << ": lost " << object->name();
    }
}

TEST(Scene, RunsHooksInOrderAndOnlyWhileActive) {
    auto& parent = SceneObject::Create("Parent");
    parent.SetActive(false);
    SceneObject::Create("Child", &parent.transform()).AddComponent<Tracer>();
    StepFrames(1, 0);
    EXPECT_EQ(TakeTrace(), "");

    parent.SetActive(true);
    StepFrames(1, 0.04f);
    EXPECT_EQ(TakeTrace(), "created enabled started physics physics frame late ");

    parent.SetActive(false);
    StepFrames(1, 0);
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
        child->SetActive(false);
        child->AddComponent<Tracer>().onHook = [=](const std::string& running) {
            if (running == hook) DestroyImmediately(parent);
        };
        child->SetActive(true);
        StepFrames(1, 0);
        DestroyImmediately(child);
        StepFrames(1, 0);

        EXPECT_FALSE(parent) << hook;
        EXPECT_EQ(trace.find("destroyed"), trace.size() - 10) << trace;
        TakeTrace();
    }
}

TEST(Scene, AnErrorInAHookIsLoggedWithItsPlaceAndTheFrameGoesOn) {
    const LogCapture log;
    auto& object = SceneObject::Create("Lamp", &SceneObject::Create("Room").transform());
    object.AddComponent<Tracer>().onHook = [](const std::string& hook) {
        if (hook == "frame") throw Error("fuse");
    };
    StepFrames(1, 0);
    EXPECT_THAT(log.errors(), ElementsAre("Room/Lamp: Tracer::OnFrame: fuse"));
    EXPECT_THAT(trace, testing::EndsWith("frame late "));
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
    child.SetParent(&parent);
    EXPECT_THAT(child.localPosition(), IsNear(Vector3(0, 0, 2)));
    EXPECT_THAT(child.eulerAngles(), IsNear(Vector3(10, 20, 30)));
    EXPECT_THAT(child.worldScale(), IsNear(Vector3(1)));

    parent.SetPosition({1, 7, 0});
    EXPECT_THAT(child.position(), IsNear(Vector3(5, 7, 0)));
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
            SceneObject::Create("Sibling", &next->transform());
            const Handle child = &SceneObject::Create("Child", &old->transform());
            auto& listener = (isOldParentListening ? old : next)->AddComponent<Watcher>();
            listener.onChange = [&, done = false](TransformChange notice) mutable {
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

TEST(RectTransform, FollowsItsAnchors) {
    auto& panel = SceneObject::CreateRect("Panel").rectTransform();
    auto& bar = SceneObject::CreateRect("Bar", &panel).rectTransform();
    bar.SetAnchorMin({0, 1});
    bar.SetAnchorMax({1, 1});
    bar.SetOffsetMin({10, -30});
    bar.SetOffsetMax({-10, 0});

    panel.SetSizeDelta({400, 200});
    EXPECT_EQ(bar.size(), Vector2(380, 30));
    EXPECT_THAT(bar.worldCorners()[0], IsNear(Vector3(-190, 70, 0)));
    bar.SetPosition({0, 0, 0});
    EXPECT_EQ(bar.anchoredPosition(), Vector2(0, -100));
}

}  // namespace
}  // namespace Orvane
