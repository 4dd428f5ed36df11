#pragma once

#include <memory>

#include "orvane/base/lifetime/event.h"
#include "orvane/engine/render/draw_list.h"
#include "orvane/engine/render/render_pipeline.h"

/// The drawing of a frame: the base cameras that have a target texture, then those that draw to the
/// screen, each group by `order` and each camera followed by its stack; then the overlay canvases.
/// Without a renderer everything is kept up to date and nothing is drawn. Main thread only.
namespace Orvane::Rendering {

/// Borrowed until it is replaced; null for none.
void SetRenderer(Renderer* renderer);
Renderer* renderer();

/// Null for the plain one: full scale and no passes.
void SetPipeline(std::shared_ptr<RenderPipeline> pipeline);
const std::shared_ptr<RenderPipeline>& pipeline();

/// A source is a Tracked object, and drops out by itself when it is gone.
void Add(DrawSource& source);
void Remove(DrawSource& source);

/// Raised once a frame, with a renderer or without, and before every drawing asked for by hand.
Event<>& onPrepare();

/// Whether the frame loop draws each frame, as it does at first. A host without a display turns it
/// off and calls DrawFrame() for the frames it wants.
void SetDrawsEveryFrame(bool draws);
void DrawFrame();
/// Draws one camera and its stack now, into its target texture or the screen.
void DrawCamera(const Camera& camera);

/// Stretches `source` over the whole of `target`, or of the screen for null, through the material's
/// shader. What was there is replaced. Raises an ArgumentError when the two are the same.
void Blit(const Texture& source, const RenderTexture* target, const Material* material = nullptr);

/// Reads an area of `source`, or of the screen for null; what lies outside comes back clear.
/// Raises an InvalidOperationError without a renderer.
Picture ReadPixels(const RenderTexture* source, const Rect& area);

/// Draws the frame again and gives the whole screen.
Picture TakeScreenshot();

}  // namespace Orvane::Rendering
