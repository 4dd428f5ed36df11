/*
 * Registers the component classes that can be made by name, and carries each component through
 * creation, enabling, disabling and destruction. Whether a component is live is derived from its
 * flags and its object's activity: whatever changes one of these calls UpdateLiveness, which runs
 * a hook only when the answer differs from the stored one. RunCreated has to come first, because a
 * component that was not created cannot be live.
 */
#include "orvane/engine/scene/component.h"

#include <deque>

#include "orvane/base/lifetime/immortal.h"
#include "orvane/base/reflection/type_name.h"
#include "orvane/engine/host/log.h"
#include "orvane/engine/scene/scene_object.h"
#include "orvane/engine/scene/world.h"

namespace Orvane {
namespace {

// A deque leaves its elements in place when it grows at the end, so references handed out by Named
// outlive later registrations.
struct ComponentTypes : std::deque<ComponentType> {};

}  // namespace

const ComponentType& ComponentType::Named(std::string_view name) {
    std::vector<const ComponentType*> matches;
    for (const auto& entry : Immortal<ComponentTypes>()) {
        if (entry.type->fullName == name) return entry;
        if (entry.type->name == name) matches.push_back(&entry);
    }
    if (matches.size() == 1) return *matches[0];
    if (matches.empty()) throw MissingKeyError(Format("there is no component \"{0}\"", name));
    throw MissingKeyError(Format("the component \"{0}\" may be {1} or {2}", name,
                                 matches[0]->type->fullName, matches[1]->type->fullName));
}

const ComponentType& ComponentType::Of(const TypeInfo& type) {
    return Named(type.fullName);
}

void ComponentType::Add(ComponentType entry) {
    Immortal<ComponentTypes>().push_back(entry);
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    UpdateLiveness();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Scheduler::Start(std::move(routine), {.owner = Tether(lifeToken())});
}

void Component::StopRoutines() {
    Scheduler::KillAll({.owner = Tether(lifeToken())});
}

// The flag is set before the hook, so an OnCreated that switches its object off and on again does
// not run twice.
void Component::RunCreated() {
    if (isCreated_ || isDestroyed() || !object_->isActiveInHierarchy()) return;
    isCreated_ = true;
    RunHook("OnCreated", [this] { OnCreated(); });
}

void Component::UpdateLiveness() {
    const bool shouldLive =
        enabled_ && isCreated_ && !isDestroyed() && object_->isActiveInHierarchy();
    if (shouldLive == isLive_) return;
    // Stored before the hook runs: a SetEnabled(false) inside OnEnabled then sees a live component
    // and runs OnDisabled at once.
    isLive_ = shouldLive;
    if (isLive_) {
        if (hooks_) World::Get().List(*this);
        RunHook("OnEnabled", [this] { OnEnabled(); });
    } else {
        if (isListed_) World::Get().Unlist(*this);
        RunHook("OnDisabled", [this] { OnDisabled(); });
    }
}

void Component::TearDown() {
    if (this == &transform()) {
        return Log::Error(Format("{0}: a transform goes only with its object", transform().path()));
    }
    // This makes the wanted state false, so UpdateLiveness runs OnDisabled on a live component
    // before OnDestroyed.
    isDestroyed_ = true;
    UpdateLiveness();
    RunHook("OnDestroyed", [this] { OnDestroyed(); });
    // The components of a destroyed object go together, so their hooks can still use each other.
    if (object_->isDestroyed()) return;
    Expire();
    object_->Detach(*this);
}

void Component::ReportEscaped(std::string_view hookName) const {
    Log::Escaped(Format("{0}: {1}::{2}", transform().path(), ShortNameOf(typeid(*this)), hookName));
}

}  // namespace Orvane
