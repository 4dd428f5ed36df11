/*
 * Loads shaders and finds them by name. Decode compiles a shader when there is a renderer, then
 * files it under the name its source declares; Find looks there first and falls back to the app's
 * resources.
 */
#include "orvane/engine/render/shader.h"

#include <map>

#include <re2/re2.h>

#include "orvane/base/lifetime/immortal.h"
#include "orvane/engine/assets/app_resources.h"
#include "orvane/engine/render/rendering.h"

namespace Orvane {
namespace {

struct Shaders {
    std::shared_ptr<Shader> standard =
        std::make_shared<Shader>("vec4 Shade() { return texture(mainTexture, uv) * tint; }");
    // Weak, so that a name does not keep its shader loaded. An entry may outlive its shader, which
    // is why Find locks it.
    std::map<std::string, std::weak_ptr<Shader>, std::less<>> named;
};

}  // namespace

ORVANE_REGISTER(Shader);

std::shared_ptr<Shader> Shader::Decode(const AssetFile& file) {
    auto shader = std::make_shared<Shader>(std::string(file.bytes));
    shader->SetName(std::filesystem::path(file.name).stem());
    // Comes before the name is filed, so a shader that fails to compile never replaces a working
    // one.
    if (auto* renderer = Rendering::renderer()) renderer->Prepare(*shader);
    if (std::string name;
        RE2::PartialMatch(shader->source(), R"((?m)^#pragma name (\S+))", &name)) {
        // The last shader loaded under a name wins.
        Immortal<Shaders>().named[name] = shader;
    }
    return shader;
}

const std::shared_ptr<Shader>& Shader::standard() {
    return Immortal<Shaders>().standard;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    const auto& named = Immortal<Shaders>().named;
    if (const auto found = named.find(name); found != named.end()) {
        if (auto shader = found->second.lock()) return shader;
    }
    return AppResources::Find<Shader>(std::string(name) + ".shader");
}

}  // namespace Orvane
