#include "orvane/engine/routines/scheduler.h"

#include <algorithm>
#include <array>
#include <vector>

#include "orvane/base/lifetime/immortal.h"
#include "orvane/base/text/format.h"
#include "orvane/engine/host/log.h"

namespace Orvane {

using Detail::RoutineFrame;

/// A started routine with the routines nested in it.
struct Detail::RoutineRun : Tracked {
    /// The innermost routine, which is the one that steps.
    RoutineFrame* leaf = nullptr;
    RoutineFrame* root = nullptr;
    /// The root coroutine's name, for its errors.
    const char* origin = "";
    bool isKilled = false;
    bool isPaused = false;
    RoutineOptions options;
    Routine routine;

    using Tracked::Expire;
};

namespace {

using Detail::RoutineRun;

struct Runs {
    /// Started since this frame began. Null where one has ended already.
    std::vector<RoutineRun*> incoming;
    /// Each run by its leaf, so that a plain step touches nothing else. These lists own the runs.
    std::array<std::vector<RoutineFrame*>, 4> bySegment;
};

Routine::Coroutine CoroutineOf(RoutineFrame& frame) {
    return Routine::Coroutine::from_promise(static_cast<Routine::promise_type&>(frame));
}

RoutineFrame* ParentOf(const RoutineFrame& frame) {
    return frame.links ? frame.links->parent : nullptr;
}

const Tether& SelfOf(const RoutineFrame& frame) {
    static const Tether none;
    return frame.links ? frame.links->self : none;
}

void UpdateFlags(RoutineRun& run) {
    auto& leaf = *run.leaf;
    leaf.isHeld = run.isKilled || run.isPaused;
    leaf.isPlain = !leaf.isHeld && !leaf.wait && !ParentOf(leaf) && !SelfOf(leaf).isTied() &&
                   !run.options.owner.isTied();
}

void Kill(RoutineRun& run) {
    run.isKilled = true;
    UpdateFlags(run);
}

/// After the leaf has run: moves into the routine it yielded, or out to the one that waits for it.
/// True when that one goes on in this same step.
bool MoveLeaf(RoutineRun& run) {
    auto& leaf = *run.leaf;
    if (auto* child = leaf.links ? std::exchange(leaf.links->child, nullptr) : nullptr) {
        child->run = &run;
        child->Links().parent = &leaf;
        run.leaf = child;
        return true;
    }
    if (!CoroutineOf(leaf).done()) return false;
    if (auto* parent = ParentOf(leaf)) {
        run.leaf = parent;
        return true;
    }
    if (auto error = leaf.TakeError()) Log::Escaped(Format("Routine {0}", run.origin), error);
    run.isKilled = true;
    return false;
}

/// Whether the leaf's wait is over. An error in it is raised inside the routine.
bool Poll(RoutineFrame& leaf) {
    try {
        if (leaf.wait && !leaf.wait->isDone(*leaf.wait)) return false;
    } catch (...) {
        leaf.Links().error = std::current_exception();
    }
    leaf.wait = nullptr;
    return true;
}

/// Runs the routine until it has to wait.
void Advance(RoutineRun& run) {
    std::shared_ptr<const void> ownerPin;
    std::shared_ptr<const void> rootPin;
    do {
        std::shared_ptr<const void> leafPin;
        auto& leaf = *run.leaf;
        if (!run.options.owner.Pin(ownerPin) || !SelfOf(*run.root).Pin(rootPin) ||
            (ParentOf(leaf) && !SelfOf(leaf).Pin(leafPin))) {
            run.isKilled = true;
        }
        leaf.isHeld = run.isKilled || run.isPaused;
        if (leaf.isHeld || !Poll(leaf) || leaf.isHeld) break;
        CoroutineOf(leaf).resume();
    } while (MoveLeaf(run));
    UpdateFlags(run);
}

void Free(RoutineRun* run) {
    run->Expire();  // The destructors of its locals may still try the handle.
    delete run;
}

bool Matches(const RoutineOptions& options, const RoutineFilter& filter) {
    return (!filter.owner.isTied() || filter.owner == options.owner) &&
           (!filter.layer || filter.layer == options.layer) &&
           (!filter.tag || filter.tag == options.tag) &&
           (!filter.starter || filter.starter == options.starter);
}

RoutineRun* RunOf(const Handle<Tracked>& handle) {
    return static_cast<RoutineRun*>(handle.get());
}

}  // namespace

bool RoutineHandle::IsDone() const {
    const auto* run = RunOf(run_);
    return !run || run->isKilled || !run->options.owner.holds() || !SelfOf(*run->root).holds();
}

void RoutineHandle::Kill() const {
    if (auto* run = RunOf(run_)) Orvane::Kill(*run);
}

void RoutineHandle::SetPaused(bool isPaused) const {
    if (auto* run = RunOf(run_)) {
        run->isPaused = isPaused;
        UpdateFlags(*run);
    }
}

RoutineHandle Scheduler::Start(Routine routine, RoutineOptions options) {
    RoutineHandle handle;
    Start(handle, std::move(routine), std::move(options));
    return handle;
}

void Scheduler::Start(RoutineHandle& handle, Routine routine, RoutineOptions options) {
    handle = {};
    if (!routine.coroutine_) return;

    auto* run = new RoutineRun;
    run->root = run->leaf = &routine.coroutine_.promise();
    run->root->run = run;
    run->origin = routine.origin_;
    run->routine = std::move(routine);
    run->options = std::move(options);
    handle.run_ = run;

    auto& incoming = Immortal<Runs>().incoming;
    const auto place = incoming.size();
    incoming.push_back(run);
    Advance(*run);
    if (run->isKilled) Free(std::exchange(incoming[place], nullptr));
}

void Scheduler::KillAll(const RoutineFilter& filter) {
    auto& runs = Immortal<Runs>();
    for (auto* run : runs.incoming) {
        if (run && Matches(run->options, filter)) Kill(*run);
    }
    for (const auto& leaves : runs.bySegment) {
        for (auto* leaf : leaves) {
            if (leaf && Matches(leaf->run->options, filter)) Kill(*leaf->run);
        }
    }
}

void Scheduler::BeginFrame() {
    auto& runs = Immortal<Runs>();
    for (auto* run : runs.incoming) {
        if (run) runs.bySegment[static_cast<int>(run->options.segment)].push_back(run->leaf);
    }
    runs.incoming.clear();
}

void Scheduler::Run(Segment segment) {
    auto& leaves = Immortal<Runs>().bySegment[static_cast<int>(segment)];
    bool hasGaps = false;
    for (auto*& leaf : leaves) {
        const bool wasPlain = leaf->isPlain;
        if (wasPlain) {
            CoroutineOf(*leaf).resume();
            if (leaf->isPlain) [[likely]]
                continue;
        }

        // A nested leaf is freed when it ends, so the root stands in while the run advances.
        auto* run = leaf->run;
        leaf = run->root;
        if (!wasPlain || MoveLeaf(*run)) Advance(*run);
        if (run->isKilled) {
            leaf = nullptr;
            hasGaps = true;
            Free(run);
        } else {
            leaf = run->leaf;
        }
    }
    if (hasGaps) std::erase(leaves, nullptr);
}

void Scheduler::Clear() {
    // The end of a routine's locals may start others, which go too. Routines that start one at
    // every end would keep this from ending, so those are left after a few rounds.
    constexpr int maxRounds = 16;
    auto& runs = Immortal<Runs>();
    const auto isEmpty = [&runs] {
        return std::ranges::all_of(runs.incoming, [](const auto* run) { return !run; }) &&
               std::ranges::all_of(runs.bySegment, &std::vector<RoutineFrame*>::empty);
    };
    for (int round = 0; !isEmpty(); ++round) {
        if (round == maxRounds) {
            Log::Error("Routines were started at every end of those that the engine's end killed");
            return;
        }
        BeginFrame();
        KillAll();
        for (auto segment :
             {Segment::Frame, Segment::PhysicsStep, Segment::LateFrame, Segment::EndOfFrame}) {
            Run(segment);
        }
    }
}

}  // namespace Orvane
