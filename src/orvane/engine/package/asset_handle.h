#pragma once

#include <memory>
#include <optional>
#include <string>

#include "orvane/engine/assets/asset.h"
#include "orvane/engine/routines/task.h"
#include "orvane/engine/templates/scene_asset.h"

namespace Orvane {

/// One load of an asset, which stays loaded at least until the handle is released or gone.
/// Yield it to wait for the load. Main thread only.
class AssetHandle {
public:
    /// Holds nothing.
    AssetHandle() = default;
    /// `load` gives null where it fails.
    explicit AssetHandle(Task<std::shared_ptr<Asset>> load) : load_(std::move(load)) {}

    bool IsDone() const { return !load_ || load_->IsDone(); }
    /// Runs `continuation` when the load is done, which may be now.
    void Then(Action<> continuation) const;

    /// Null until the load is done, when it failed, and once the asset is released or destroyed.
    std::shared_ptr<Asset> asset() const;
    template <class T>
    std::shared_ptr<T> As() const {
        return std::dynamic_pointer_cast<T>(asset());
    }

    void Release() { load_.reset(); }

private:
    std::optional<Task<std::shared_ptr<Asset>>> load_;
};

/// The load of a scene: its file is read in one frame or more, and its objects are made in the
/// next. Yield it to wait for that. Main thread only.
class SceneHandle {
public:
    /// Done, with no scene.
    SceneHandle() = default;
    SceneHandle(AssetHandle file, SceneMode mode);

    bool IsDone() const { return !state_ || state_->isDone; }
    /// False when the load failed, and after Unload.
    bool isLoaded() const { return state_ && state_->scene; }
    float progress() const;

    /// Destroys the scene's objects and lets go of its assets. A load under way is called off.
    void Unload() const;

private:
    struct State {
        AssetHandle file;
        std::optional<Scene> scene;
        bool isDone = false;
        bool isUnloaded = false;
    };

    static Routine MakeObjects(std::shared_ptr<State> state, SceneMode mode);

    std::shared_ptr<State> state_;
};

}  // namespace Orvane
