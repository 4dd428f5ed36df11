/*
 * Draws with OpenGL ES by keeping device copies of textures, geometries and shaders, each made the
 * first time it is needed and found again by a handle to its original. SetTarget fixes the
 * viewport and the size that later draws hand to their program. A draw sets the depth and blending
 * state it depends on, so draws need not restore anything. EndFrame lets go of copies whose
 * originals are gone.
 */
#include "orvane/platform/gles/gles_renderer.h"

#include <unordered_map>

#include "orvane/base/lifetime/handle.h"
#include "orvane/engine/host/screen.h"
#include "orvane/platform/gles/device_geometry.h"
#include "orvane/platform/gles/device_program.h"
#include "orvane/platform/gles/device_texture.h"

namespace Orvane {
namespace {

template <class Original, class Copy>
using Copies = std::unordered_map<Handle<const Original>, Copy>;

// A handle turns false once its original is gone; erasing the entry then destroys the device's
// copy.
void DropOrphans(auto& copies) {
    std::erase_if(copies, [](const auto& entry) { return !entry.first; });
}

void Enable(GLenum capability, bool isOn) {
    (isOn ? glEnable : glDisable)(capability);
}

class GlesRenderer final : public Renderer {
public:
    GlesRenderer() {
        glDisable(GL_DITHER);
        // Lets a surface drawn again at the same depth pass, which GL's default of GL_LESS would
        // reject.
        glDepthFunc(GL_LEQUAL);
    }

    void SetTarget(const RenderTexture* target) override {
        if (target) {
            textures_[target].BindAsTarget(*target);
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        }
        targetSize_ = target ? target->size() : PixelSize(Screen::size());
        glViewport(0, 0, targetSize_.x, targetSize_.y);
    }

    void Clear(std::optional<Color> color) override {
        // Premultiplied like everything else in the target: (1, 0.5, 0, 0.5) clears to (0.5, 0.25,
        // 0, 0.5). Without a colour, only depth is cleared.
        if (color)
            glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
        // glClear obeys the depth mask, which a blended draw leaves off.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
    }

    void Draw(const DrawCall& call) override {
        const auto& material = *call.material;
        const auto& program = ProgramOf(material.shader());
        if (!program) return;
        program->Use(call, targetSize_,
                     [this](const Texture& texture) { textures_[&texture].Bind(texture); });

        const bool isOpaque = material.blending == Blending::Opaque;
        Enable(GL_DEPTH_TEST, call.testsDepth);
        // Blended surfaces are tested against depth but do not write it, so they cannot hide what
        // is drawn behind them later. With the test off, GL writes no depth either, whatever the
        // mask says.
        glDepthMask(isOpaque);
        Enable(GL_BLEND, !isOpaque && !call.overwrites);
        if (material.blending == Blending::Additive) {
            // Adds the colour but keeps the target's own alpha.
            glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        } else {
            // The source is already multiplied by its alpha, hence GL_ONE: 0.5 at alpha 0.5 over 1
            // gives 0.5 + 1 * 0.5 = 1.
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
        geometries_[call.geometry].Draw(*call.geometry);
    }

    Picture ReadPixels(PixelSize from, PixelSize size) override {
        return Gles::ReadTarget(from, size);
    }

    void Prepare(const Shader& shader) override {
        // The program is built before the map is touched, so if building throws, no entry is left
        // behind and the first draw tries again.
        programs_[&shader] = Gles::DeviceProgram(shader);
    }

    void EndFrame() override {
        DropOrphans(textures_);
        DropOrphans(geometries_);
        DropOrphans(programs_);
    }

private:
    /// Empty for a shader that failed before.
    const std::optional<Gles::DeviceProgram>& ProgramOf(const Shader& shader) {
        const auto [entry, isNew] = programs_.try_emplace(&shader);
        // The empty entry is already in the map when the program is built. If that throws, the
        // entry stays empty, and later draws with this shader are skipped instead of building it
        // again.
        if (isNew) entry->second.emplace(shader);
        return entry->second;
    }

    Copies<Texture, Gles::DeviceTexture> textures_;
    Copies<Geometry, Gles::DeviceGeometry> geometries_;
    Copies<Shader, std::optional<Gles::DeviceProgram>> programs_;
    PixelSize targetSize_{1};
};

}  // namespace

std::unique_ptr<Renderer> MakeGlesRenderer() {
    return std::make_unique<GlesRenderer>();
}

}  // namespace Orvane
