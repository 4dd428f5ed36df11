#pragma once

#include <functional>
#include <memory>

#include "orvane/engine/render/renderer.h"

namespace Orvane {

/// Makes the real renderer when it is first needed. Loading a graphics driver takes as long as all
/// the rest of start-up, and a headless run may never draw.
class DeferredRenderer : public Renderer {
public:
    using Factory = std::function<std::unique_ptr<Renderer>()>;

    explicit DeferredRenderer(Factory make) : make_(std::move(make)) {}

    void SetTarget(const RenderTexture* target) override { real().SetTarget(target); }
    void Clear(std::optional<Color> color) override { real().Clear(color); }
    void Draw(const DrawCall& call) override { real().Draw(call); }
    Picture ReadPixels(PixelSize from, PixelSize size) override {
        return real().ReadPixels(from, size);
    }
    void Prepare(const Shader& shader) override { real().Prepare(shader); }
    void EndFrame() override {
        if (real_) real_->EndFrame();
    }

private:
    Renderer& real() {
        if (!real_) real_ = make_();
        return *real_;
    }

    Factory make_;
    std::unique_ptr<Renderer> real_;
};

}  // namespace Orvane
