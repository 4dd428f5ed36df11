/*
 * Keeps the roots, the components that wait for each hook, and the objects on their way out. List
 * queues a component that has yet to start, and RunStartHooks moves it into the lists that the
 * passes walk. Marked objects are destroyed in DestroyMarked, while those handed to Bury stay in
 * memory until FreeDestroyed. Hooks may add, switch off or destroy things in the middle of a loop,
 * so the loops work on copies, by index, or from the start again.
 */
#include "orvane/engine/scene/world.h"

#include <algorithm>

#include "orvane/base/lifetime/immortal.h"
#include "orvane/base/lifetime/on_scope_exit.h"
#include "orvane/engine/host/log.h"

namespace Orvane {

World& World::Get() {
    return Immortal<World>();
}

template <class Goes>
void World::DestroyRoots(int scene, Goes goes, bool isYoungestFirst) {
    // New roots join the current scene, so this lets `goes` find in the next round what the hooks
    // made in this one.
    const int current = std::exchange(currentScene_, scene);
    // A nested call counts its own rounds; the outer count comes back at the end.
    const int outerRounds = std::exchange(destroyRounds_, 0);
    const OnScopeExit restore([&] {
        // A hook that loaded a scene made that one current.
        if (currentScene_ == scene) currentScene_ = current;
        destroyRounds_ = outerRounds;
    });
    while (true) {
        auto roots = RootsInOrder();
        // One whose destruction is under way, in a call further out whose hook is running now,
        // leaves when that call is done with it.
        std::erase_if(roots,
                      [&](const SceneObject* root) { return root->isDestroyed() || !goes(*root); });
        if (roots.empty()) return;
        if (isYoungestFirst) std::ranges::reverse(roots);
        ++destroyRounds_;
        std::ranges::for_each(roots, DestroyImmediately);
    }
}

void World::DestroyScene(int scene) {
    DestroyRoots(scene, [scene](const SceneObject& root) { return root.scene_ == scene; });
}

void World::DestroyScenes() {
    DestroyRoots(currentScene_,
                 [](const SceneObject& root) { return root.scene_ != persistentScene; });
}

void World::DestroyAll() {
    // The game's objects go before the managers that they use, and younger managers before older.
    DestroyScenes();
    // The persistent roots are what DestroyScenes left.
    DestroyRoots(currentScene_, [](const SceneObject&) { return true; }, true);
    DestroyMarked();
}

void World::ExpectNewRoot(std::string_view name) const {
    // Effects and wrecks that leave one more generation or two are fine; a hook that makes a new
    // object of the kind that makes one when it goes is not.
    constexpr int maxRounds = 16;
    // The count is 0 outside DestroyRoots and 1 in its first round. New roots are thus accepted up
    // to round 15 and refused in the 16th, so that the loop runs dry.
    if (destroyRounds_ < maxRounds) return;
    throw InvalidOperationError(
        Format("{0} cannot be made while its scene goes: what goes made new objects {1} times over",
               name, destroyRounds_));
}

void World::RunStartHooks() {
    // A hook may enable further components, which start in this same pass.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        // A plain pointer, since a hook may grow unstarted_ and so move its handles.
        auto* component = unstarted_[i].get();
        // Passes over a component that is gone or was switched off before its start. One that was
        // queued twice starts once.
        if (!component || !component->isLive_ || component->isStarted_) continue;
        // Set before List, which would otherwise queue the component here again. Listing comes
        // before the hook, so that Unlist finds valid places if the hook switches the component
        // off.
        component->isStarted_ = true;
        List(*component);
        component->RunHook("OnStarted", [&] { component->OnStarted(); });
    }
    unstarted_.clear();
}

void World::DestroyMarked() {
    // The size is read anew each time, so what a hook marks meanwhile goes in this same pass.
    for (std::size_t i = 0; i < marked_.size(); ++i) DestroyImmediately(marked_[i]);
    marked_.clear();
}

void World::SetRescue(SceneObject& object, Action<> rescue) {
    std::erase_if(rescues_,
                  [&](const auto& entry) { return !entry.first || entry.first.get() == &object; });
    if (rescue) rescues_.emplace_back(&object, std::move(rescue));
}

void World::Rescue(const SceneObject& branch) {
    if (rescues_.empty()) return;
    const auto& top = branch.transform();
    std::erase_if(rescues_, [](const auto& entry) { return !entry.first || !entry.second; });
    // Taken out before each call, since a rescue may set or take back others.
    for (auto at = rescues_.begin(); at != rescues_.end();) {
        // An earlier rescue may have destroyed the object. `branch` needs its own test, since
        // IsChildOf is true for the top itself.
        if (!at->first || at->first.get() == &branch || !at->first->transform().IsChildOf(top)) {
            ++at;
            continue;
        }
        // The action and the path are taken out first: the erase ends the entry, and the rescue
        // may move the object.
        const auto rescue = std::move(at->second);
        const auto path = at->first->transform().path();
        rescues_.erase(at);
        try {
            rescue();
        } catch (...) {
            // Caught here, so that one failing rescue does not keep the others from running.
            Log::Escaped(Format("{0}: its rescue", path));
        }
        at = rescues_.begin();
    }
}

void World::FreeDestroyed() {
    DestroyMarked();
    // One by one, since a destructor may destroy more.
    while (!destroyed_.empty()) {
        // Off the list before its destructor runs, at the end of this round, as that may add to
        // destroyed_.
        const auto object = std::move(destroyed_.back());
        destroyed_.pop_back();
    }
}

void World::RunFocusHooks(bool hasFocus) {
    for (auto* component : LiveComponents()) {
        // The list is a snapshot, and an earlier hook may have switched this one off.
        if (!component->isLive_) continue;
        component->RunHook("OnFocusChanged", [&] { component->OnFocusChanged(hasFocus); });
    }
}

void World::RunPauseHooks(bool isPaused) {
    for (auto* component : LiveComponents()) {
        if (!component->isLive_) continue;
        component->RunHook("OnPauseChanged", [&] { component->OnPauseChanged(isPaused); });
    }
}

void World::RunQuitHooks() {
    for (auto* component : LiveComponents()) {
        if (component->isLive_) component->RunHook("OnQuit", [&] { component->OnQuit(); });
    }
}

void World::CloseGaps(Component::Hook hook) {
    auto& list = lists_[hook];
    if (!std::exchange(list.hasGaps, false)) return;
    std::erase(list.components, nullptr);
    for (std::uint32_t place = 0; auto* component : list.components) {
        // Unlist relies on these places: when A, gap, C becomes A, C, the place of C goes from 2
        // to 1.
        component->listPlaces_[hook] = place++;
    }
}

void World::List(Component& component) {
    if (component.Has(Component::Start) && !component.isStarted_) {
        unstarted_.emplace_back(component);
        return;
    }
    component.isListed_ = true;
    for (const auto hook : {Component::PhysicsStep, Component::Frame, Component::LateFrame}) {
        if (!component.Has(hook)) continue;
        auto& components = lists_[hook].components;
        component.listPlaces_[hook] = static_cast<std::uint32_t>(components.size());
        // RunListed fixes its count beforehand, so a component added during a pass is first called
        // in the next.
        components.push_back(&component);
    }
}

void World::Unlist(Component& component) {
    component.isListed_ = false;
    for (const auto hook : {Component::PhysicsStep, Component::Frame, Component::LateFrame}) {
        if (!component.Has(hook)) continue;
        // Erasing instead would shift later components under a running pass and make their places
        // wrong.
        lists_[hook].components[component.listPlaces_[hook]] = nullptr;
        lists_[hook].hasGaps = true;
    }
}

void World::AddRoot(SceneObject& object) {
    object.scene_ = currentScene_;
    // The counter only grows, so an object that becomes a root again counts as the youngest.
    object.rootOrder_ = rootsAdded_++;
    object.rootPlace_ = roots_.size();
    roots_.push_back(&object);
}

void World::RemoveRoot(SceneObject& object) {
    // The last root fills the hole, which needs no search: A, B, C without A becomes C, B.
    // RootsInOrder therefore has to sort.
    roots_.back()->rootPlace_ = object.rootPlace_;
    roots_[object.rootPlace_] = roots_.back();
    roots_.pop_back();
}

std::vector<SceneObject*> World::RootsInOrder() const {
    auto roots = roots_;
    std::ranges::sort(roots, {}, &SceneObject::rootOrder_);
    return roots;
}

std::vector<Component*> World::LiveComponents() const {
    std::vector<Component*> live;
    for (const auto* root : RootsInOrder()) {
        // The root itself is visited even when inactive, so isLive_ decides.
        root->VisitBranch(false, [&](const SceneObject& object) {
            for (const auto& component : object.components()) {
                if (component->isLive_) live.push_back(component.get());
            }
        });
    }
    return live;
}

}  // namespace Orvane
