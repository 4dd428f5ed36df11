/*
 * Sorts borrowed pieces into batches of equal keys and copies their quads into one vertex list per
 * batch. Reset and Invalidate mostly mark what is stale; Update then regroups if needed and
 * refills the marked batches. A piece remembers its batch, offset and count, so that a small
 * change can be copied straight into place.
 */
#include "orvane/engine/canvas/batcher.h"

namespace Orvane {
namespace {

constexpr std::size_t runLength = 32;
/// How many batches a piece may sink through to reach one of its kind.
constexpr std::size_t maxLookBack = 16;

// Strict comparisons: rectangles that only share an edge do not overlap, and so do not hinder
// merging.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.max().x >= inner.max().x &&
           outer.max().y >= inner.max().y;
}

Rect Around(const Rect& a, const Rect& b) {
    return Rect::FromCorners(glm::min(a.min(), b.min()), glm::max(a.max(), b.max()));
}

}  // namespace

void Batcher::Batch::Add(Piece& piece) {
    // The 33rd piece finds 32 before it and opens the second run.
    if (pieces_.size() % runLength == 0) runs_.push_back(piece.bounds);
    runs_.back() = Around(runs_.back(), piece.bounds);
    pieces_.push_back(&piece);
}

bool Batcher::Batch::Overlaps(const Rect& bounds) const {
    for (auto run = runs_.size(); run-- > 0;) {
        if (!Overlap(runs_[run], bounds)) continue;
        const auto end = std::min((run + 1) * runLength, pieces_.size());
        for (auto i = run * runLength; i < end; ++i) {
            if (Overlap(pieces_[i]->bounds, bounds)) return true;
        }
    }
    return false;
}

void Batcher::Batch::Fill() {
    auto& vertices = geometry.vertices;
    vertices.clear();
    for (auto* piece : pieces_) {
        piece->offset_ = vertices.size();
        piece->count_ = piece->quads.size();
        vertices.insert(vertices.end(), piece->quads.begin(), piece->quads.end());
    }
    ++geometry.revision;
    needsFill_ = false;
}

void Batcher::Reset(std::span<Piece* const> pieces) {
    if (std::ranges::equal(pieces, pieces_)) return;
    pieces_.assign(pieces.begin(), pieces.end());
    needsRegroup_ = true;
}

void Batcher::Invalidate(Piece& piece) {
    if (needsRegroup_ || (!piece.batch_ && piece.quads.empty())) return;

    auto* batch = piece.batch_ ? batches_[*piece.batch_].get() : nullptr;
    // The grouping was decided with the bounds in reserved_. A piece that stays inside them cannot
    // newly cover anything drawn in between, while one that leaves them may need another place in
    // the order.
    if (!batch || piece.quads.empty() || batch->key != piece.key ||
        !Encloses(piece.reserved_, piece.bounds)) {
        needsRegroup_ = true;
    } else if (piece.quads.size() != piece.count_) {
        // Another count shifts the offsets of all pieces behind this one, so the whole batch is
        // laid out again.
        batch->needsFill_ = true;
    } else {
        std::ranges::copy(piece.quads, &batch->geometry.vertices[piece.offset_]);
        ++batch->geometry.revision;
    }
}

void Batcher::Update() {
    if (std::exchange(needsRegroup_, false)) Regroup();
    for (const auto& batch : batches()) {
        if (batch->needsFill_) batch->Fill();
    }
}

void Batcher::Regroup() {
    for (const auto& batch : batches()) {
        // An empty key lets go of the material and the texture, which a batch kept for its memory
        // would otherwise hold on to.
        batch->key = {};
        batch->pieces_.clear();
        batch->runs_.clear();
        batch->needsFill_ = true;
    }
    used_ = 0;
    for (auto* piece : pieces_) {
        piece->batch_.reset();
        if (piece->quads.empty()) continue;
        piece->batch_ = BatchFor(*piece);
        piece->reserved_ = piece->bounds;
        batches_[*piece->batch_]->Add(*piece);
    }
}

std::size_t Batcher::BatchFor(const Piece& piece) {
    // Walks back from the latest batch. Each batch passed holds nothing that the piece overlaps,
    // so drawing the piece before it changes nothing. The key is compared first, because overlaps
    // within a batch do no harm: its pieces keep their order.
    for (auto i = used_; i-- > 0 && used_ - i <= maxLookBack;) {
        if (batches_[i]->key == piece.key) return i;
        if (batches_[i]->Overlaps(piece.bounds)) break;
    }
    if (used_ == batches_.size()) batches_.push_back(std::make_unique<Batch>());
    batches_[used_]->key = piece.key;
    batches_[used_]->needsFill_ = true;
    return used_++;
}

}  // namespace Orvane
