/*
 * Keeps the device's copy of a texture up to date and reads drawn pixels back. Bind compares
 * revisions and uploads nothing, the changed rows or the whole picture; a render texture gets a
 * framebuffer and, if it asks for one, a depth buffer. Colors are premultiplied by alpha on their
 * way to the device, and ReadTarget divides it out again.
 */
#include "orvane/platform/gles/device_texture.h"

#include "orvane/base/errors.h"
#include "orvane/base/text/format.h"

namespace Orvane::Gles {
namespace {

GLint IntegerOf(GLenum parameter) {
    GLint value = 0;
    glGetIntegerv(parameter, &value);
    return value;
}

void Specify(GLint format, PixelSize size, GLenum type, const void* pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, format, size.x, size.y, 0, GL_RGBA, type, pixels);
}

void UploadRows(const Picture& picture, int first, int count) {
    const std::size_t width = picture.size().x;
    const auto rows = picture.pixels().subspan(first * width, count * width);
    // A copy, so that the picture keeps its colors as they were before premultiplying.
    std::vector pixels(rows.begin(), rows.end());
    for (auto& [r, g, b, a] : pixels) {
        // Rounds to the nearest: 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
        for (auto* channel : {&r, &g, &b}) *channel = (*channel * a + 127) / 255;
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, picture.size().x, count, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
}

bool IsTargetComplete() {
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

}  // namespace

void DeviceTexture::Bind(const Texture& texture) {
    if (!name_) name_ = TextureName(glGenTextures);
    glBindTexture(GL_TEXTURE_2D, name_);
    const auto held = std::exchange(revision_, texture.revision());
    if (held == revision_) return;

    const auto size = texture.size();
    if (size == size_) {
        const auto [first, count] = texture.RowsChangedAfter(held);
        return UploadRows(texture.picture(), first, count);
    }
    if (std::max(size.x, size.y) > IntegerOf(GL_MAX_TEXTURE_SIZE)) {
        throw RangeError(Format("texture \"{0}\": {1}x{2} pixels are too many for this device",
                                texture.name(), size.x, size.y));
    }
    // GL's default filter expects mipmaps, which are not made here; without this line the texture
    // would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (const auto* target = dynamic_cast<const RenderTexture*>(&texture)) {
        MakeTarget(*target);
    } else {
        size_ = size;
        Specify(GL_RGBA8, size, GL_UNSIGNED_BYTE, nullptr);
        UploadRows(texture.picture(), 0, size.y);
    }
}

void DeviceTexture::BindAsTarget(const RenderTexture& texture) {
    // Comes first because it makes the framebuffer that is bound next.
    Bind(texture);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void DeviceTexture::MakeTarget(const RenderTexture& texture) {
    const auto size = texture.size();
    // Put back at the end, since Bind may be called just to sample this texture while another
    // target is being drawn to.
    const auto earlier = IntegerOf(GL_FRAMEBUFFER_BINDING);
    framebuffer_ = FramebufferName(glGenFramebuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
    if (texture.depthBits() > 0) {
        depth_ = RenderbufferName(glGenRenderbuffers);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(
            GL_RENDERBUFFER, texture.depthBits() > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16,
            size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }

    // Drawing into floats is an extension; without it the texture makes do with bytes.
    if (texture.format() == RenderTextureFormat::ARGBHalf) {
        Specify(GL_RGBA16F, size, GL_HALF_FLOAT, nullptr);
    }
    // A byte format has no storage yet, so the target is incomplete and gets it here. A half-float
    // one comes to this only when the device cannot draw into it.
    if (!IsTargetComplete()) Specify(GL_RGBA8, size, GL_UNSIGNED_BYTE, nullptr);
    // Fresh storage has undefined content, so it starts out transparent.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, earlier);
}

// Reads whichever framebuffer is bound, so the target must be bound before the call.
Picture ReadTarget(PixelSize from, PixelSize size) {
    Picture picture(size);
    const auto pixels = picture.pixels();
    const auto type = IntegerOf(GL_IMPLEMENTATION_COLOR_READ_TYPE);
    if (type == GL_HALF_FLOAT || type == GL_FLOAT) {
        std::vector<Color> colors(pixels.size(), Color::clear());
        glReadPixels(from.x, from.y, size.x, size.y, GL_RGBA, GL_FLOAT, colors.data());
        std::ranges::transform(colors, pixels.begin(), &PackedColor::From);
    } else {
        glReadPixels(from.x, from.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    for (auto& [r, g, b, a] : pixels) {
        // Alpha 0 would divide by zero, and 255 would change nothing.
        if (a == 0 || a == 255) continue;
        // Rounds to the nearest: 100 at alpha 128 gives (25500 + 64) / 128 = 199, so a round trip
        // from 200 can be one off. The cap is for channels above their alpha, which would exceed
        // 255.
        for (auto* channel : {&r, &g, &b}) *channel = std::min((*channel * 255 + a / 2) / a, 255);
    }
    return picture;
}

}  // namespace Orvane::Gles
