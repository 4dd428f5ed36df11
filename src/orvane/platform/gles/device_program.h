#pragma once

#include <string>
#include <vector>

#include "orvane/engine/render/renderer.h"
#include "orvane/platform/gles/gl_name.h"

namespace Orvane::Gles {

/// A shader, compiled together with the stages that all shaders share.
class DeviceProgram {
public:
    using TextureBinder = std::function<void(const Texture&)>;

    /// Raises a FormatError of one line, which names the shader.
    explicit DeviceProgram(const Shader& shader);

    /// Sets every uniform for `call`. `bind` puts a texture on the active unit.
    void Use(const DrawCall& call, PixelSize targetSize, const TextureBinder& bind) const;

private:
    /// A uniform that the material or the global values fill.
    struct Parameter {
        std::string name;
        GLenum type;
        GLint location;
    };

    ProgramName name_;
    std::vector<Parameter> parameters_;
    GLint transform_ = -1;
    GLint clip_ = -1;
    GLint targetSize_ = -1;
};

}  // namespace Orvane::Gles
