#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "orvane/engine/scene/scene_object.h"

namespace Orvane {

/// Owns the loaded scenes' objects and runs their hooks. For the engine's own use.
class World {
public:
    /// The scene of the objects that survive scene loads.
    static constexpr int persistentScene = -1;

    static World& Get();

    /// In no order.
    std::span<SceneObject* const> roots() const { return roots_; }

    /// New roots join the current scene.
    int currentScene() const { return currentScene_; }
    void SetCurrentScene(int scene) { currentScene_ = scene; }
    int NewScene() { return ++lastScene_; }
    /// What its objects' hooks make meanwhile joins it, and goes too.
    void DestroyScene(int scene);
    /// All but the persistent one, with what their hooks make meanwhile.
    void DestroyScenes();

    void MarkForDestruction(Handle<Object> object) { marked_.push_back(object); }

    // In the order of a run.
    void RunStartHooks();
    void RunPhysicsHooks() {
        RunListed<&Component::OnPhysicsStep>(Component::PhysicsStep, "OnPhysicsStep");
    }
    void RunFrameHooks() { RunListed<&Component::OnFrame>(Component::Frame, "OnFrame"); }
    void RunLateFrameHooks() {
        RunListed<&Component::OnLateFrame>(Component::LateFrame, "OnLateFrame");
    }
    void DestroyMarked();
    void FreeDestroyed();
    void RunFocusHooks(bool hasFocus);
    void RunPauseHooks(bool isPaused);
    void RunQuitHooks();
    void DestroyAll();

private:
    friend class Component;
    friend class SceneObject;
    friend class Transform;

    /// The live components with one hook, in the order they came. One that left is a gap until the
    /// next pass, so that leaving is cheap and safe during a pass.
    struct HookList {
        std::vector<Component*> components;
        bool hasGaps = false;
    };

    template <void (Component::*hook)()>
    void RunListed(Component::Hook list, std::string_view hookName) {
        CloseGaps(list);
        const auto& components = lists_[list].components;
        for (std::size_t i = 0, count = components.size(); i < count; ++i) {
            if (auto* component = components[i]) {
                component->RunHook(hookName, [component] { (component->*hook)(); });
            }
        }
    }

    void CloseGaps(Component::Hook list);
    void List(Component& component);
    void Unlist(Component& component);
    void AddRoot(SceneObject& object);
    void RemoveRoot(SceneObject& object);
    void Bury(std::unique_ptr<Object> object) { destroyed_.push_back(std::move(object)); }
    /// Raises an InvalidOperationError when the scenes that go have taken what their hooks made
    /// too often, since one such hook would then keep their end from coming.
    void ExpectNewRoot(std::string_view name) const;
    /// Destroys the roots that `goes` picks, the oldest first or last, and then those that came
    /// meanwhile: which the hooks make joins `scene`.
    template <class Goes>
    void DestroyRoots(int scene, Goes goes, bool isYoungestFirst = false);
    void SetRescue(SceneObject& object, Action<> rescue);
    /// Calls the rescues of the objects below `branch`, which is about to be destroyed.
    void Rescue(const SceneObject& branch);

    /// The oldest first.
    std::vector<SceneObject*> RootsInOrder() const;
    std::vector<Component*> LiveComponents() const;

    std::vector<SceneObject*> roots_;
    std::uint64_t rootsAdded_ = 0;
    int currentScene_ = 0;
    int lastScene_ = 0;
    /// How often the destruction under way has gone over the roots that its own hooks made.
    int destroyRounds_ = 0;

    std::array<HookList, Component::Start> lists_;
    std::vector<Handle<Component>> unstarted_;
    /// A stack of the components whose activity is changing, kept to spare allocations.
    std::vector<Component*> affected_;
    /// A stack of the components that transform notices still owe a call, kept likewise.
    std::vector<Component*> hearing_;
    std::vector<Handle<Object>> marked_;
    std::vector<std::unique_ptr<Object>> destroyed_;
    /// Few, and mostly none.
    std::vector<std::pair<Handle<SceneObject>, Action<>>> rescues_;
};

}  // namespace Orvane
