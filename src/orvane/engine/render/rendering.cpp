/*
 * Draws frames: the base cameras in order, each with its overlay stack, then the overlay canvases.
 * For each view the registered sources fill one shared list, which is drawn as opaque items,
 * passes, transparent items, passes. With a pipeline, a camera of the screen may draw into a
 * temporary texture first, which is stretched over the screen once its stack is done. The steps
 * share one State and the renderer's current target, so code that draws sets its target first.
 */
#include "orvane/engine/render/rendering.h"

#include "orvane/base/errors.h"
#include "orvane/base/lifetime/immortal.h"
#include "orvane/engine/host/engine.h"
#include "orvane/engine/host/log.h"
#include "orvane/engine/host/screen.h"
#include "orvane/engine/render/camera.h"

namespace Orvane::Rendering {
namespace {

constexpr float minRenderScale = 0.1f;
constexpr float maxRenderScale = 2;
constexpr int depthBits = 24;

void RunFrame();

struct State {
    // Runs at the first use of state(), which is also what hooks RunFrame into the engine's Render
    // stage.
    State() {
        // The quad spans the target's whole space, -1 to 1 both ways, and shows the whole texture.
        AddQuad(wholeTarget.vertices, {-1, -1, 2, 2}, {0, 0, 1, 1}, {});
        Engine::AddSystem(FrameStage::Render, "rendering", [] { RunFrame(); });
    }

    Renderer* renderer = nullptr;
    std::shared_ptr<RenderPipeline> pipeline;
    std::vector<Handle<DrawSource>> sources;
    Event<> onPrepare;
    bool drawsEveryFrame = true;

    Geometry wholeTarget;
    // Kept for their memory.
    DrawList list;
    std::vector<Handle<Camera>> baseCameras;
};

State& state() {
    return Immortal<State>();
}

// The next call refills the same list, so a result must be used up before then. Sources that are
// gone are erased first, since the loop follows each handle without a check.
const DrawList& Collect(const Camera* camera) {
    auto& list = state().list;
    list.Begin(camera);
    std::erase_if(state().sources, [](const auto& source) { return !source; });
    for (const auto& source : state().sources) source->Submit(list);
    list.Sort();
    return list;
}

void Draw(std::span<const DrawList::Item> items, const RenderTexture* target) {
    if (items.empty()) return;
    // Set for each batch, not once for each view, because a pass that ran in between may have
    // blitted and so moved the target.
    renderer()->SetTarget(target);
    for (const auto& item : items) {
        // A texture cannot be shown inside itself.
        if (target && item.call.texture == target) continue;
        // Guarded item by item, as the renderer raises an error when it first meets a shader that
        // does not compile.
        Log::Guarded("drawing", [&] { renderer()->Draw(item.call); });
    }
}

void Stretch(const Texture& source, const RenderTexture* target, const Material* material,
             bool overwrites) {
    renderer()->SetTarget(target);
    renderer()->Draw({.geometry = &state().wholeTarget,
                      .material = material ? material : Material::standard().get(),
                      .texture = &source,
                      .overwrites = overwrites});
}

void DrawView(const Camera& camera, const std::shared_ptr<RenderTexture>& color,
              std::optional<Color> background) {
    const auto runPasses = [&](PassEvent event) {
        // A copy, since a pass may replace the pipeline.
        if (const auto current = std::shared_ptr(pipeline())) {
            Log::Guarded("a render pass", [&] { current->RunPasses(event, camera, color); });
        }
    };
    renderer()->SetTarget(color.get());
    // Without a background only the depth is cleared. An overlay camera thus keeps the colours
    // below it, yet is not hidden by depth that the base camera left.
    renderer()->Clear(background);
    const auto& list = Collect(&camera);
    Draw(list.opaque(), color.get());
    runPasses(PassEvent::AfterOpaque);
    Draw(list.transparent(), color.get());
    runPasses(PassEvent::AfterTransparent);
}

/// What a camera of the screen draws into first; null when it needs nothing of the kind.
std::shared_ptr<RenderTexture> IntermediateFor(const Camera& camera) {
    if (camera.targetTexture || !pipeline()) return nullptr;
    const float scale = std::clamp(pipeline()->renderScale(), minRenderScale, maxRenderScale);
    if (scale == 1 && !pipeline()->needsColorTexture()) return nullptr;
    // At scale 0.5 a camera of 1080x1920 gets 540x960. A side of 4 pixels at 0.1 would round to 0,
    // which RenderTexture refuses, hence the minimum of 1.
    return RenderTexture::Temporary(glm::max(glm::round(camera.pixelSize() * scale), 1.0f),
                                    depthBits);
}

void DrawStack(const Camera& base) {
    const auto intermediate = IntermediateFor(base);
    const auto color = intermediate ? intermediate : base.targetTexture;
    // A pooled texture still holds its last picture, so it is cleared even when the camera has no
    // background. Clear rather than black lets the screen show through in the end.
    DrawView(base, color,
             intermediate ? base.background.value_or(Color::clear()) : base.background);
    for (const auto& overlay : base.stack) {
        if (overlay && overlay->isLive() && overlay->renderType == CameraRenderType::Overlay) {
            DrawView(*overlay, color, std::nullopt);
        }
    }
    // With a background the result replaces the screen; without one it is left to the standard
    // material's blending, over what earlier cameras drew.
    if (intermediate) Stretch(*intermediate, nullptr, nullptr, base.background.has_value());
}

const std::vector<Handle<Camera>>& BaseCameras() {
    auto& cameras = state().baseCameras;
    // False sorts before true, so a camera with a target texture and order 5 comes before a screen
    // camera with order 0. Screen cameras can then show textures drawn in the same frame.
    const auto rank = [](const auto& camera) {
        return std::pair(!camera->targetTexture, camera->order);
    };
    cameras.clear();
    for (const auto& camera : Camera::all()) {
        if (camera->renderType != CameraRenderType::Base) continue;
        // upper_bound puts a camera after those of equal rank, so ties keep the order of
        // Camera::all().
        cameras.insert(std::ranges::upper_bound(cameras, rank(camera), {}, rank), camera);
    }
    return cameras;
}

void DrawPrepared() {
    renderer()->SetTarget(nullptr);
    renderer()->Clear(Color::black());
    for (const auto& camera : BaseCameras()) {
        // The handle is checked at its turn, since drawing an earlier camera runs passes that may
        // have destroyed this one.
        if (camera) Log::Guarded("a camera", [&] { DrawStack(*camera); });
    }
    const auto& overlay = Collect(nullptr);
    Draw(overlay.opaque(), nullptr);
    Draw(overlay.transparent(), nullptr);
}

void RunFrame() {
    onPrepare()();
    if (renderer() && state().drawsEveryFrame) DrawPrepared();
    // Runs also when nothing is drawn, so that idle textures are still freed.
    RenderTexture::AgeTemporaries();
    if (renderer()) renderer()->EndFrame();
}

}  // namespace

void SetRenderer(Renderer* renderer) {
    state().renderer = renderer;
}

Renderer* renderer() {
    return state().renderer;
}

void SetPipeline(std::shared_ptr<RenderPipeline> pipeline) {
    state().pipeline = std::move(pipeline);
}

const std::shared_ptr<RenderPipeline>& pipeline() {
    return state().pipeline;
}

void Add(DrawSource& source) {
    // Duplicates are not filtered: a source added twice is submitted twice, and one Remove takes
    // out both entries.
    state().sources.emplace_back(source);
}

void Remove(DrawSource& source) {
    std::erase_if(state().sources, [&](const auto& each) { return !each || each == &source; });
}

Event<>& onPrepare() {
    return state().onPrepare;
}

void SetDrawsEveryFrame(bool draws) {
    state().drawsEveryFrame = draws;
}

// Ignores drawsEveryFrame, and leaves ageing the pool and EndFrame to RunFrame.
void DrawFrame() {
    onPrepare()();
    if (renderer()) DrawPrepared();
}

void DrawCamera(const Camera& camera) {
    onPrepare()();
    if (renderer()) DrawStack(camera);
}

void Blit(const Texture& source, const RenderTexture* target, const Material* material) {
    if (&source == target) throw ArgumentError("a texture cannot be blitted into itself");
    if (renderer()) Stretch(source, target, material, true);
}

Picture ReadPixels(const RenderTexture* source, const Rect& area) {
    if (!renderer()) throw InvalidOperationError("there is no renderer to read pixels from");
    renderer()->SetTarget(source);
    return renderer()->ReadPixels(area.min(), area.size());
}

Picture TakeScreenshot() {
    DrawFrame();
    auto picture = ReadPixels(nullptr, Rect::FromCorners({}, Screen::size()));
    // Blending can leave any alpha on the screen, which would make the picture partly see-through.
    picture.MakeOpaque();
    return picture;
}

}  // namespace Orvane::Rendering
