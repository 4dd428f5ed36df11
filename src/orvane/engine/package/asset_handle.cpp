#include "orvane/engine/package/asset_handle.h"

#include "orvane/base/lifetime/on_scope_exit.h"
#include "orvane/engine/routines/scheduler.h"

namespace Orvane {

void AssetHandle::Then(Action<> continuation) const {
    if (!load_) return continuation();
    load_->Then(std::move(continuation));
}

std::shared_ptr<Asset> AssetHandle::asset() const {
    auto asset = load_ && load_->IsDone() ? load_->Get() : nullptr;
    return asset && !asset->isDestroyed() ? asset : nullptr;
}

SceneHandle::SceneHandle(AssetHandle file, SceneMode mode)
    : state_(std::make_shared<State>(State{std::move(file)})) {
    Scheduler::Start(MakeObjects(state_, mode));
}

float SceneHandle::progress() const {
    if (IsDone()) return 1;
    return state_->file.IsDone() ? 0.5f : 0;
}

void SceneHandle::Unload() const {
    if (!state_) return;
    state_->isUnloaded = true;
    if (const auto scene = std::exchange(state_->scene, std::nullopt)) scene->Unload();
    state_->file.Release();
}

Routine SceneHandle::MakeObjects(std::shared_ptr<State> state, SceneMode mode) {
    const OnScopeExit finish([&] { state->isDone = true; });
    co_yield WaitUntil([&] { return state->file.IsDone(); });
    co_yield nextFrame;
    const auto file = state->file.As<SceneAsset>();
    if (!file) co_return;
    const auto scene = file->Load(mode);
    // A hook of its objects may have unloaded it while they were made.
    if (state->isUnloaded) {
        scene.Unload();
    } else {
        state->scene = scene;
    }
}

}  // namespace Orvane
