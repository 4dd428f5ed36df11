/*
 * Stores shader parameters by name and makes materials that carry them, in code, from a file or by
 * copying. Setters and getters all go through Set and Find, so a name holds one value, numbers or
 * a texture, and the last one set wins.
 */
#include "orvane/engine/render/material.h"

#include "orvane/base/lifetime/immortal.h"

namespace Orvane {
namespace {

struct MaterialData {
    std::shared_ptr<Shader> shader;
    Blending blending = Blending::Alpha;
    std::optional<int> renderQueue;
    OrderedMap<std::string, float> numbers;
    OrderedMap<std::string, Vector4> vectors;
    OrderedMap<std::string, Color> colors;
    OrderedMap<std::string, std::shared_ptr<Texture>> textures;
    ORVANE_DESCRIBE(MaterialData, (),
                    (shader, blending, renderQueue, numbers, vectors, colors, textures));
};

}  // namespace

ShaderValues& ShaderValues::global() {
    return Immortal<ShaderValues>();
}

// get_if gives null for a null entry as well as for one of the other kind, so an unset name and
// one that holds a texture both read as zero.
Vector4 ShaderValues::GetVector(std::string_view name) const {
    const auto* vector = std::get_if<Vector4>(Find(name));
    return vector ? *vector : Vector4(0);
}

std::shared_ptr<Texture> ShaderValues::GetTexture(std::string_view name) const {
    const auto* texture = std::get_if<std::shared_ptr<Texture>>(Find(name));
    return texture ? *texture : nullptr;
}

const ShaderValues::Entry* ShaderValues::Find(std::string_view name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : &found->second;
}

void ShaderValues::Set(std::string_view name, Entry entry) {
    // The lookup takes the string_view as it is; a string key is built just for a new name.
    if (const auto found = entries_.find(name); found != entries_.end()) {
        found->second = std::move(entry);
    } else {
        entries_.emplace(name, std::move(entry));
    }
}

Material::Material(std::shared_ptr<Shader> shader)
    : shader_(shader ? std::move(shader) : Shader::standard()) {
    // Left unset, the colour would read as zero and multiply the texture away.
    SetColor("color", Color::white());
}

ORVANE_REGISTER(Material);

std::shared_ptr<Material> Material::Decode(const AssetFile& file) {
    MaterialData data;
    file.ReadInto(data);
    auto material = std::make_shared<Material>(data.shader);
    material->blending = data.blending;
    // A queue in the file wins. Otherwise Opaque gets 2000, which is within lastOpaqueQueue, and
    // the other kinds 3000, which is past it.
    material->renderQueue = data.renderQueue.value_or(
        data.blending == Blending::Opaque ? opaqueQueue : transparentQueue);
    for (const auto& [name, number] : data.numbers) material->SetFloat(name, number);
    for (const auto& [name, vector] : data.vectors) material->SetVector(name, vector);
    for (const auto& [name, color] : data.colors) material->SetColor(name, color);
    for (const auto& [name, texture] : data.textures) material->SetTexture(name, texture);
    return material;
}

// One shared object: changing it changes everything that is drawn without a material of its own.
const std::shared_ptr<Material>& Material::standard() {
    struct Standard {
        std::shared_ptr<Material> material = std::make_shared<Material>();
    };
    return Immortal<Standard>().material;
}

std::shared_ptr<Material> Material::Copy() const {
    auto copy = std::make_shared<Material>(shader_);
    copy->SetName(name());
    // Takes over the values alone, not the Asset part. The textures and the shader stay shared
    // with the original.
    static_cast<ShaderValues&>(*copy) = *this;
    copy->renderQueue = renderQueue;
    copy->blending = blending;
    return copy;
}

}  // namespace Orvane
