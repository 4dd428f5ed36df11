#include <gmock/gmock.h>

#include "orvane/engine/host/application.h"
#include "orvane/engine/scene/scene_object.h"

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

TEST(Scene, WhatIsLentToABranchIsRescuedBeforeItIsDestroyed) {
    const LogCapture log;
    const Handle home = &SceneObject::Create("Home");
    for (const bool isDeferred : {false, true}) {
        const Handle panel = &SceneObject::Create("Panel");
        auto& button = SceneObject::Create("Button", &panel->transform());
        const Handle lent = &SceneObject::Create("Pointer", &button.transform());
        const Handle kept = &SceneObject::Create("Kept", &lent->transform());
        int rescues = 0;
        lent->SetRescue([&] {
            ++rescues;
            lent->transform().SetParent(&home->transform());
        });
        const Handle other = &SceneObject::Create("Other", &button.transform());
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
    child.SetParent(&parent);
    EXPECT_THAT(child.localPosition(), IsNear(Vector3(0, 0, 2)));
    EXPECT_THAT(child.eulerAngles(), IsNear(Vector3(10, 20, 30)));
    EXPECT_THAT(child.worldScale(), IsNear(Vector3(1)));

    parent.SetPosition({1, 7, 0});
    EXPECT_THAT(child.position(), IsNear(Vector3(5, 7, 0)));
    EXPECT_EQ(parent.Find("Child/../Child"), &child);
    EXPECT_THROW(parent.SetParent(&child), ArgumentError);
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
