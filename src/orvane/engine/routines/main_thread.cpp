#include "orvane/engine/routines/main_thread.h"

#include "orvane/base/lifetime/immortal.h"
#include "orvane/engine/routines/action_queue.h"

namespace Orvane::MainThread {
namespace {

struct Posted : ActionQueue {};

}  // namespace

void Post(Action<> action) {
    Immortal<Posted>().Push(std::move(action));
}

void RunPosted() {
    Immortal<Posted>().Drain("An action posted to the main thread");
}

void DropPosted() {
    Immortal<Posted>().Clear();
}

}  // namespace Orvane::MainThread
