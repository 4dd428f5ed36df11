/*
 * Lends render textures from a pool, so that a frame can reuse one of the same size, depth and
 * format instead of making it anew. A texture counts as free once the pool holds the only
 * reference to it, so a borrower gives it back just by letting go.
 */
#include "orvane/engine/render/render_texture.h"

#include "orvane/base/errors.h"
#include "orvane/base/lifetime/immortal.h"
#include "orvane/base/text/format.h"

namespace Orvane {
namespace {

constexpr int maxIdleFrames = 15;

struct Pooled {
    std::shared_ptr<RenderTexture> texture;
    int idleFrames = 0;

    bool isFree() const { return texture.use_count() == 1; }
};

std::vector<Pooled>& Pool() {
    return Immortal<std::vector<Pooled>>();
}

}  // namespace

RenderTexture::RenderTexture(PixelSize size, int depthBits, RenderTextureFormat format)
    : Texture(size), depthBits_(depthBits), format_(format) {
    if (size.x < 1 || size.y < 1) {
        throw ArgumentError(Format("a render texture cannot be {0}x{1} pixels", size.x, size.y));
    }
}

std::shared_ptr<RenderTexture> RenderTexture::Temporary(PixelSize size, int depthBits,
                                                        RenderTextureFormat format) {
    for (auto& pooled : Pool()) {
        const auto& texture = *pooled.texture;
        if (pooled.isFree() && texture.size() == size && texture.depthBits_ == depthBits &&
            texture.format_ == format) {
            pooled.idleFrames = 0;
            return pooled.texture;
        }
    }
    Pool().push_back({std::make_shared<RenderTexture>(size, depthBits, format)});
    return Pool().back().texture;
}

void RenderTexture::AgeTemporaries() {
    // Only frames in a row count, as a texture in use goes back to 0. With a limit of 15, the
    // sixteenth call in a row that finds it free drops it.
    for (auto& pooled : Pool()) pooled.idleFrames = pooled.isFree() ? pooled.idleFrames + 1 : 0;
    std::erase_if(Pool(), [](const Pooled& pooled) { return pooled.idleFrames > maxIdleFrames; });
}

}  // namespace Orvane
