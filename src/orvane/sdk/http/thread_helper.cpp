#include "orvane/sdk/http/thread_helper.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "orvane/base/lifetime/immortal.h"
#include "orvane/base/text/format.h"
#include "orvane/engine/host/log.h"
#include "orvane/engine/routines/main_thread.h"

namespace SDK {

using namespace Orvane;

namespace {

/// The queue outlives the helper, so that a worker still holding the helper after the main thread
/// destroyed it is turned away rather than writing into freed memory.
struct State {
    /// Guards the queue, and the instance's coming and going.
    std::mutex mutex;
    std::atomic<ThreadHelper*> instance = nullptr;
    std::vector<Action<>> waitForMain;
};

void Drop(std::size_t count) {
    Log::Warning(Format("No ThreadHelper lives: {0} action(s) dropped", count));
}

}  // namespace

ThreadHelper& ThreadHelper::Instance() {
    if (auto* live = Immortal<State>().instance.load()) return *live;
    if (!MainThread::isCurrent()) {
        throw InvalidOperationError("The ThreadHelper must be made on the main thread");
    }
    auto& object = SceneObject::Create("ThreadHelper");
    object.KeepAcrossScenes();
    return object.AddComponent<ThreadHelper>();
}

void ThreadHelper::CallInMain(Action<> action) {
    if (!action) return;
    auto& state = Immortal<State>();
    bool isQueued = false;
    {
        std::scoped_lock lock(state.mutex);
        if (state.instance) {
            state.waitForMain.push_back(std::move(action));
            isQueued = true;
        }
    }
    if (!isQueued) Drop(1);  // Outside the lock: a sink may queue an action.
}

void ThreadHelper::OnCreated() {
    auto& state = Immortal<State>();
    std::scoped_lock lock(state.mutex);
    if (!state.instance) state.instance = this;
}

void ThreadHelper::OnFrame() {
    auto& state = Immortal<State>();
    std::vector<Action<>> due;
    {
        std::scoped_lock lock(state.mutex);
        if (state.instance != this) return;
        due.swap(state.waitForMain);
    }
    for (const auto& action : due) Log::Guarded("An action queued on the ThreadHelper", action);
}

void ThreadHelper::OnDestroyed() {
    auto& state = Immortal<State>();
    std::vector<Action<>> dropped;
    {
        std::scoped_lock lock(state.mutex);
        if (state.instance != this) return;
        state.instance = nullptr;
        dropped.swap(state.waitForMain);
    }
    if (!dropped.empty()) Drop(dropped.size());
}

}  // namespace SDK
