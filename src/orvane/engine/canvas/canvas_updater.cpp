/*
 * Gathers stale flags and queued graphics, and works them off before drawing. A round goes from
 * coarse to fine: Reorder walks the hierarchy and gives each graphic its surroundings,
 * PassOnInherited measures the clips and passes on alpha and clip areas, and RebuildQueued
 * rebuilds what has been enqueued by then. Rounds repeat while work is left, up to a limit. Then
 * the batchers merge the results, which Submit sends to the draw list.
 */
#include "orvane/engine/canvas/canvas_updater.h"

#include <boost/unordered/unordered_flat_map.hpp>

#include "orvane/base/lifetime/immortal.h"
#include "orvane/engine/canvas/canvas_group.h"
#include "orvane/engine/canvas/rect_clip.h"
#include "orvane/engine/host/engine.h"
#include "orvane/engine/host/log.h"
#include "orvane/engine/render/rendering.h"
#include "orvane/engine/text/glyph_atlas.h"

namespace Orvane {
namespace {

/// Rebuilding one graphic can change others, or fill the glyph atlas. What is left after so many
/// rounds waits for the next frame.
constexpr int maxRounds = 6;

/// A dynamic_cast that is made once per class: those that fail would be most of a reordering.
template <class T>
T* As(Component& component) {
    // A local struct is a type of its own for each T, and so each T has its own table. Should a
    // class have two type_info objects, that costs one more cast and no wrong answer.
    struct Answers : boost::unordered_flat_map<const std::type_info*, bool> {};
    const auto [answer, isNew] = Immortal<Answers>().try_emplace(&typeid(component));
    if (isNew) answer->second = dynamic_cast<T*>(&component) != nullptr;
    return answer->second ? static_cast<T*>(&component) : nullptr;
}

template <class T>
T* FirstOn(const SceneObject& object) {
    for (const auto& component : object.components()) {
        if (auto* match = As<T>(*component)) return match;
    }
    return nullptr;
}

}  // namespace

CanvasUpdater& CanvasUpdater::Get() {
    return Immortal<CanvasUpdater>();
}

CanvasUpdater::CanvasUpdater() {
    Rendering::onPrepare().Add(this, &CanvasUpdater::Update);
    Rendering::Add(*this);
    // Roots are fitted here as well as in Update, so that code running between the two finds the
    // sizes of this frame.
    Engine::AddSystem(FrameStage::Input, "canvas scaling", {this, &CanvasUpdater::FitRoots});
}

void CanvasUpdater::ForEachGraphic(const auto& visit) {
    for (const auto& canvas : sortingCanvases_) {
        if (!canvas) continue;
        for (const auto& graphic : canvas->graphics_) {
            if (graphic) visit(*graphic);
        }
    }
}

void CanvasUpdater::Update() {
    // An update that is asked for from within this one returns at once, as the lists are being
    // walked.
    if (std::exchange(isUpdating_, true)) return;
    Log::Guarded("canvas scaling", [this] { FitRoots(); });
    for (int round = 0; round < maxRounds; ++round) {
        if (!isOrderStale_ && !isInheritedStale_ && queue_.empty()) break;
        Log::Guarded("canvas update", [this] {
            // Reordering makes the inherited values stale, and both steps can enqueue graphics. In
            // this order a single round can settle a change.
            if (isOrderStale_) Reorder();
            if (isInheritedStale_) PassOnInherited();
            RebuildQueued();
        });
    }
    for (const auto& canvas : sortingCanvases_) {
        if (canvas) canvas->batcher_.Update();
    }
    isUpdating_ = false;
}

void CanvasUpdater::Submit(DrawList& list) {
    for (const auto& canvas : sortingCanvases_) {
        if (canvas) canvas->Submit(list);
    }
}

void CanvasUpdater::FitRoots() {
    // Any canvas that comes, goes or moves makes the order stale, so the list holds until then.
    if (isOrderStale_) {
        roots_.clear();
        for (const auto& canvas : canvases_) {
            if (&canvas->root() == canvas.get() && canvas->transform().asRect())
                roots_.push_back(canvas);
        }
    }
    for (const auto& root : roots_) {
        root->FitToScreen();
        const Vector3 grid(root->rectTransform().rect().min(), root->scaleFactor_);
        // Graphics with glyphs snap to pixels counted from this corner at this scale. When either
        // changes, their quads no longer fit.
        if (std::exchange(root->grid_, grid) == grid) continue;
        ForEachGraphic([&](Graphic& graphic) {
            if (graphic.surroundings_.root == root) graphic.InvalidateGlyphs();
        });
    }
}

void CanvasUpdater::Reorder() {
    // Must come before the flag is cleared, since FitRoots renews the roots only while it is set.
    FitRoots();
    isOrderStale_ = false;
    isInheritedStale_ = true;

    // A graphic that the walk no longer reaches is left without a root, and so is neither queued
    // nor rebuilt.
    ForEachGraphic([](Graphic& graphic) { graphic.surroundings_ = {}; });
    const auto earlier = std::exchange(sortingCanvases_, {});
    for (const auto& canvas : earlier) {
        if (canvas) canvas->graphics_.clear();
    }
    clips_.clear();
    for (const auto& root : roots_) Visit(root->transform(), {.root = root});

    for (const auto& canvas : earlier) {
        // A canvas that is not visited again would otherwise keep its pointers to pieces that now
        // belong to another canvas or to none.
        if (canvas && canvas->graphics_.empty()) canvas->batcher_.Reset({});
    }
    for (const auto& canvas : sortingCanvases_) {
        pieces_.clear();
        for (const auto& graphic : canvas->graphics_) pieces_.push_back(&graphic->piece_);
        canvas->batcher_.Reset(pieces_);
    }
}

void CanvasUpdater::Visit(Transform& transform, Graphic::Surroundings surroundings) {
    const auto& object = transform.sceneObject();
    if (!object.isActiveInHierarchy()) return;

    if (auto* canvas = FirstOn<Canvas>(object)) {
        if (!canvas->isLive()) return;
        // A root arrives here without a sorting canvas and so becomes one, whatever its own
        // setting.
        if (!surroundings.sortingCanvas || canvas->hasOwnSorting_) {
            surroundings.sortingCanvas = sortingCanvases_.emplace_back(canvas);
            // Clips from outside do not reach into a canvas that sorts by itself.
            surroundings.clip = nullptr;
        }
    }
    if (auto* group = FirstOn<CanvasGroup>(object); group && group->isLive()) {
        // One exchange links both ways: the group takes over for all below, and the one before it
        // becomes its outer group.
        group->outer_ = std::exchange(surroundings.group, group);
    }

    RectClip* clip = nullptr;
    for (const auto& component : object.components()) {
        if (!component->isLive() || !transform.asRect()) continue;
        if (auto* graphic = As<Graphic>(*component)) {
            surroundings.sortingCanvas->graphics_.emplace_back(graphic);
            graphic->MoveInto(surroundings);
        } else if (!clip) {
            clip = As<RectClip>(*component);
        }
    }
    // Linked only after the loop, so that graphics on the clip's own object are cut by the outer
    // clips alone, whatever the order of the components.
    if (clip) {
        clip->root_ = surroundings.root->transform();
        clip->outer_ = std::exchange(surroundings.clip, clips_.emplace_back(clip));
    }
    for (auto* child : transform.children()) Visit(*child, surroundings);
}

void CanvasUpdater::PassOnInherited() {
    isInheritedStale_ = false;
    // Inherit reads the areas, so all clips are measured before the first graphic asks.
    for (const auto& clip : clips_) clip->Measure();
    ForEachGraphic([](Graphic& graphic) { graphic.Inherit(); });
}

void CanvasUpdater::RebuildQueued() {
    // A rebuild can enqueue graphics, and a queue that grows would break the loop over it.
    // Newcomers wait in queue_ for the next round.
    rebuilding_.clear();
    rebuilding_.swap(queue_);
    for (const auto& graphic : rebuilding_) {
        // Caught one by one, so that a graphic that fails does not hold up the rest.
        try {
            if (graphic) graphic->Rebuild();
        } catch (...) {
            Log::Escaped(graphic ? graphic->transform().path() : "a graphic");
        }
    }
    // The exchange returns the epoch of the previous call. If the atlas has moved on, even quads
    // built in this round may be outdated, so all graphics with glyphs are queued again.
    if (std::exchange(atlasEpoch_, GlyphAtlas::shared().epoch()) != GlyphAtlas::shared().epoch()) {
        ForEachGraphic([](Graphic& graphic) { graphic.InvalidateGlyphs(); });
    }
}

}  // namespace Orvane
