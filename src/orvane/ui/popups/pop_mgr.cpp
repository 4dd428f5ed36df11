/*
 * Keeps waiting pop-ups in lists keyed by panel name, with one routine serving the current name's
 * list. Add2PopQueue inserts into that list, and SetUIFlag switches the name and restarts the
 * routine. Every access goes through CurrentQueue, which first drops empty handles.
 */
#include "orvane/ui/popups/pop_mgr.h"

#include <algorithm>
#include <mutex>

#include "orvane/base/lifetime/immortal.h"

namespace Orvane::UIKit::PopMgr {
namespace {

using Pops = std::vector<Handle<PopPanel>>;

struct Queues {
    TextMap<Pops> popPanels;
    std::string curOpenUI;
    RoutineHandle routine;
    std::recursive_mutex locker;
};

Pops& CurrentQueue() {
    auto& queues = Immortal<Queues>();
    auto& queue = queues.popPanels[queues.curOpenUI];
    std::erase_if(queue, [](const Handle<PopPanel>& pop) { return !pop; });
    return queue;
}

Routine OpenInTurn(Pops openBefore) {
    const auto isOld = [&](const Handle<PopPanel>& pop) {
        return std::ranges::count(openBefore, pop) > 0;
    };
    for (;;) {
        // If A was open at the start, a queued B may open over it; afterwards the routine waits
        // until none is open.
        co_yield WaitUntil([&] {
            return !CurrentQueue().empty() && std::ranges::all_of(PopPanel::pops(), isOld);
        });
        const auto pop = CurrentQueue().front();
        // Removed before opening, so a failed one is not retried.
        std::erase(CurrentQueue(), pop);
        Log::Guarded("Opening the pop-up " + pop->PopPanelInfo.name, [&] { pop->Open(); });
        co_yield WaitUntil([] { return PopPanel::pops().empty(); });
        co_yield nextFrame;
    }
}

}  // namespace

void Add2PopQueue(PopPanel& pop) {
    auto& queue = CurrentQueue();
    const auto isLater = [&](const Handle<PopPanel>& other) {
        return PopPanelComparer::Compare(pop, *other) < 0;
    };
    queue.insert(std::ranges::find_if(queue, isLater), pop);
}

void SetUIFlag(const std::string& uiName) {
    auto& queues = Immortal<Queues>();
    // Set first, since the routine's first step already reads this name's queue.
    queues.curOpenUI = uiName;
    queues.routine.Kill();
    const std::scoped_lock starting(queues.locker);
    Scheduler::Start(queues.routine, OpenInTurn(PopPanel::pops()));
}

std::recursive_mutex& locker() {
    return Immortal<Queues>().locker;
}

}  // namespace Orvane::UIKit::PopMgr
