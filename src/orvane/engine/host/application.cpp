/*
 * Keeps the app-wide state in one immortal object: the quit wish, the first failure, focus and
 * pause. The last two reach the world's hooks through their setters.
 */
#include "orvane/engine/host/application.h"

#include <utility>

#include "orvane/base/lifetime/immortal.h"
#include "orvane/engine/host/log.h"
#include "orvane/engine/scene/world.h"

namespace Orvane::Application {
namespace {

struct State {
    Host host;
    bool isQuitting = false;
    std::string failure;
    bool hasFocus = true;
    bool isPaused = false;
};

}  // namespace

Host& host() {
    return Immortal<State>().host;
}

void Quit() {
    Immortal<State>().isQuitting = true;
}

bool isQuitting() {
    return Immortal<State>().isQuitting;
}

void ReportFailure(std::string_view reason) {
    if (!hasFailed()) Immortal<State>().failure = reason.empty() ? "Unknown failure" : reason;
    Log::Error(reason);
}

bool hasFailed() {
    return !failure().empty();
}

const std::string& failure() {
    return Immortal<State>().failure;
}

void SetFocus(bool hasFocus) {
    // Stored before the hooks run; a repeated value returns here and runs none.
    if (std::exchange(Immortal<State>().hasFocus, hasFocus) == hasFocus) return;
    World::Get().RunFocusHooks(hasFocus);
}

void SetPaused(bool isPaused) {
    if (std::exchange(Immortal<State>().isPaused, isPaused) == isPaused) return;
    World::Get().RunPauseHooks(isPaused);
}

}  // namespace Orvane::Application
