#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "orvane/engine/assets/asset.h"

namespace Orvane {

/// The colour of a pixel, as a GLSL ES 3 function `vec4 Shade()`. As an asset it is a ".shader"
/// file; docs/formats/drawing.md lists what the function can read.
class Shader : public Asset {
public:
    explicit Shader(std::string source) : source_(std::move(source)) {}
    /// Where there is a renderer, it is compiled at once, so that a broken one fails to load.
    static std::shared_ptr<Shader> Decode(const AssetFile& file);

    static const std::shared_ptr<Shader>& standard();

    /// A loaded shader whose source says `#pragma name <name>`, else the built-in resource
    /// "<name>.shader"; null when there is neither.
    static std::shared_ptr<Shader> Find(std::string_view name);

    const std::string& source() const { return source_; }

private:
    std::string source_;
};

}  // namespace Orvane
