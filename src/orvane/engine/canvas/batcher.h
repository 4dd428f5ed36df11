#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "orvane/engine/render/geometry.h"
#include "orvane/engine/render/material.h"

namespace Orvane {

/// Merges the quads of many graphics into few draw calls. A piece joins an earlier batch of its
/// kind as long as it overlaps nothing drawn in between, so the picture is that of drawing them one
/// by one.
class Batcher {
public:
    /// What must be equal within a draw call.
    struct Key {
        std::shared_ptr<Material> material;
        std::shared_ptr<Texture> texture;
        std::optional<Rect> clip;

        bool operator==(const Key&) const = default;
    };

    class Piece {
    public:
        Key key;
        Quads quads;
        /// Around all that is seen of the quads.
        Rect bounds;

    private:
        friend class Batcher;

        /// Where and how Regroup() last placed it; no batch while it had no quads.
        std::optional<std::size_t> batch_;
        std::size_t offset_ = 0;
        std::size_t count_ = 0;
        Rect reserved_;
    };

    class Batch {
    public:
        Key key;
        Geometry geometry;

    private:
        friend class Batcher;

        void Add(Piece& piece);
        bool Overlaps(const Rect& bounds) const;
        void Fill();

        std::vector<Piece*> pieces_;
        /// Around each run of pieces, so that an overlap test can skip most of them.
        std::vector<Rect> runs_;
        bool needsFill_ = false;
    };

    /// Starts again with these pieces, given back to front. They are borrowed until the next call.
    void Reset(std::span<Piece* const> pieces);
    /// Tells that one of the pieces has changed.
    void Invalidate(Piece& piece);
    /// Brings the batches up to date, with as little work as the changes allow.
    void Update();

    /// Back to front.
    std::span<const std::unique_ptr<Batch>> batches() const { return {batches_.data(), used_}; }

private:
    void Regroup();
    std::size_t BatchFor(const Piece& piece);

    std::vector<Piece*> pieces_;
    /// Those beyond `used_` are kept for their memory.
    std::vector<std::unique_ptr<Batch>> batches_;
    std::size_t used_ = 0;
    bool needsRegroup_ = false;
};

}  // namespace Orvane
