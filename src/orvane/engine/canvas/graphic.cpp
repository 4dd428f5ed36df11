/*
 * Builds quads in the graphic's own space, then tints them and moves them into the root's space as
 * the piece that a batcher draws. Changes set bits in stale_ and queue the graphic once; Rebuild
 * later does only what the bits call for. The updater provides the surroundings through MoveInto,
 * and alpha and clip through Inherit. Without a root the bits just gather until the next MoveInto.
 */
#include "orvane/engine/canvas/graphic.h"

#include "orvane/engine/canvas/canvas_group.h"
#include "orvane/engine/canvas/canvas_updater.h"
#include "orvane/engine/canvas/raycast.h"
#include "orvane/engine/canvas/rect_clip.h"
#include "orvane/engine/text/glyph_atlas.h"

namespace Orvane {
namespace {

// Three corners on one point leave no area. The alphas are combined by or, so one visible corner
// is enough to keep a quad that fades out.
bool IsInvisible(std::span<const Vertex, 4> quad) {
    return (quad[0].position == quad[1].position && quad[0].position == quad[2].position) ||
           (quad[0].color.a | quad[1].color.a | quad[2].color.a | quad[3].color.a) == 0;
}

}  // namespace

void Graphic::SetColor(Color color) {
    if (std::exchange(color_, color) != color) InvalidateQuads();
}

void Graphic::SetTint(Color tint) {
    // The color is part of the quads, but the tint is applied in FillPiece, so a new tint spares
    // BuildQuads.
    if (std::exchange(tint_, tint) != tint) Invalidate(StaleLook);
}

const std::shared_ptr<Material>& Graphic::material() const {
    return material_ ? material_ : Material::standard();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    Invalidate(StaleLook);
}

bool Graphic::IsHit(Vector2 screenPoint, Vector2 inRoot) const {
    const auto& [root, sortingCanvas, group, clip] = surroundings_;
    // Clip areas are in the root's space, hence the second point.
    return raycastTarget && isLive() && (!clip || clip->area_.Contains(inRoot)) &&
           (!group || group->TotalBlocksPointers()) &&
           ContainsScreenPoint(rectTransform(), screenPoint);
}

void Graphic::BuildQuads(Quads& quads) {
    AddQuad(quads, rectTransform().rect(), {0, 0, 1, 1}, PackedColor::From(color_));
}

void Graphic::InvalidateContent() {
    InvalidateQuads();
}

void Graphic::OnEnabled() {
    CanvasElement::OnEnabled();
    if (!transform().asRect()) throw CastError("a graphic needs a rectangle transform");
    // Its quads outlast hiding. A change of size is the only one that it misses meanwhile.
    if (builtRect_ != rectTransform().rect()) InvalidateContent();
}

void Graphic::OnDisabled() {
    // Marks the order as stale, so the next Reorder gives the batcher that is emptied below its
    // remaining pieces back.
    CanvasElement::OnDisabled();
    // The batcher must not keep a piece that may be freed before the next update.
    if (surroundings_.sortingCanvas) surroundings_.sortingCanvas->batcher_.Reset({});
    surroundings_ = {};
}

void Graphic::OnTransformChanged(TransformChange change) {
    CanvasElement::OnTransformChanged(change);
    if (change == TransformChange::Pose) Invalidate(StalePose);
    if (change == TransformChange::Rect) InvalidateQuads();
}

void Graphic::Invalidate(std::uint8_t what) {
    stale_ |= what;
    // The exchange comes last: without a root isQueued_ must stay false, or the graphic could not
    // be queued later.
    if (stale_ && surroundings_.root && !std::exchange(isQueued_, true)) {
        CanvasUpdater::Get().Enqueue(*this);
    }
}

void Graphic::InvalidateGlyphs() {
    if (usesGlyphs()) InvalidateQuads();
}

void Graphic::MoveInto(const Surroundings& surroundings) {
    surroundings_ = surroundings;
    // Glyph quads fit only the scale and the atlas epoch that they were built for; other quads
    // survive a move between canvases.
    if (pixelsPerUnit_ != surroundings.root->scaleFactor_ ||
        atlasEpoch_ != GlyphAtlas::shared().epoch()) {
        InvalidateGlyphs();
    }
    // Also queues what became stale while there was no root.
    Invalidate(StalePose);
}

void Graphic::Inherit() {
    const auto& [root, sortingCanvas, group, clip] = surroundings_;
    const float alpha = group ? group->TotalAlpha() : 1;
    const auto area = clip ? std::optional(clip->area_) : std::nullopt;
    if (alpha == groupAlpha_ && area == piece_.key.clip) return;
    groupAlpha_ = alpha;
    piece_.key.clip = area;
    Invalidate(StaleLook);
}

void Graphic::Rebuild() {
    // The flag and the bits are cleared before the work, so that a change made during BuildQuads
    // queues the graphic again and is not lost.
    isQueued_ = false;
    if (!surroundings_.root) return;
    const auto stale = std::exchange(stale_, 0);
    if (stale & StaleQuads) {
        pixelsPerUnit_ = surroundings_.root->scaleFactor_;
        atlasEpoch_ = GlyphAtlas::shared().epoch();
        builtRect_ = rectTransform().rect();
        quads_.clear();
        BuildQuads(quads_);
        if (!surroundings_.root || !surroundings_.sortingCanvas) return;
    }
    const auto pose = PoseInRoot();
    // The pose is stored in any case. If it turns out the same and nothing else was stale, the
    // piece is still right and the batcher need not hear of it.
    if (std::exchange(pose_, pose) == pose && stale == StalePose) return;
    FillPiece();
    surroundings_.sortingCanvas->batcher_.Invalidate(piece_);
}

Matrix4 Graphic::PoseInRoot() const {
    const auto& root = surroundings_.root->rectTransform();
    auto pose = LocalTo(root);
    if (usesGlyphs()) {
        const auto corner = root.rect().min();
        // At 2 pixels per unit and with the corner at 0, a position of 3.3 is pixel 6.6, which
        // rounds to 7 and gives 3.5.
        const auto pixel = glm::round((Vector2(pose[3]) - corner) * pixelsPerUnit_);
        pose[3] = Vector4(corner + pixel / pixelsPerUnit_, pose[3].z, 1);
    }
    return pose;
}

void Graphic::FillPiece() {
    piece_.key.material = material();
    piece_.key.texture = mainTexture();
    auto& placed = piece_.quads;
    placed.clear();
    const auto tint = tint_.WithAlpha(tint_.a * groupAlpha_);
    // A piece without quads is left out of the batches.
    if (tint.a == 0) return;
    const bool isTinted = tint != Color::white();

    // The corners start inside out, so that the first vertex sets both.
    Vector2 min(std::numeric_limits<float>::max());
    Vector2 max = -min;
    for (std::size_t first = 0; first + 4 <= quads_.size(); first += 4) {
        const std::span<const Vertex, 4> quad(&quads_[first], 4);
        if (IsInvisible(quad)) continue;
        // Works on copies: quads_ stays unplaced and untinted, so the next pose or tint starts
        // from the originals.
        for (auto vertex : quad) {
            vertex.position = pose_ * Vector4(vertex.position, 1);
            if (isTinted) vertex.color = PackedColor::From(vertex.color.Unpack() * tint);
            min = glm::min(min, Vector2(vertex.position));
            max = glm::max(max, Vector2(vertex.position));
            placed.push_back(vertex);
        }
    }
    piece_.bounds = Rect::FromCorners(min, max);
    // Only the bounds are cut, the quads stay whole and the clip travels in the key. Smaller
    // bounds overlap fewer pieces, which helps merging.
    if (piece_.key.clip) piece_.bounds = piece_.bounds.Intersection(*piece_.key.clip);
    // Put as a negation so that NaN bounds fail it too. A piece wholly outside its clip is dropped
    // here.
    if (!(piece_.bounds.width > 0 && piece_.bounds.height > 0)) placed.clear();
}

}  // namespace Orvane
