#include "orvane/sdk/http/thread_helper.h"

#include <atomic>
#include <mutex>

#include "orvane/base/lifetime/immortal.h"
#include "orvane/engine/host/log.h"
#include "orvane/engine/routines/main_thread.h"

namespace SDK {

using namespace Orvane;

namespace {

struct State {
    /// Guards the queues.
    std::mutex mutex;
    std::atomic<ThreadHelper*> instance = nullptr;
};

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
    std::scoped_lock lock(Immortal<State>().mutex);
    waitForMain_.push_back(std::move(action));
}

void ThreadHelper::OnCreated() {
    auto& instance = Immortal<State>().instance;
    if (!instance) instance = this;
}

void ThreadHelper::OnFrame() {
    std::vector<Action<>> due;
    {
        std::scoped_lock lock(Immortal<State>().mutex);
        due.swap(waitForMain_);
    }
    for (const auto& action : due) Log::Guarded("An action queued on the ThreadHelper", action);
}

void ThreadHelper::OnDestroyed() {
    auto& instance = Immortal<State>().instance;
    if (instance == this) instance = nullptr;
}

}  // namespace SDK
