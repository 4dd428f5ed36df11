#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "orvane/engine/render/shader.h"
#include "orvane/engine/render/texture.h"

namespace Orvane {

/// Values for the uniforms of a shader, by name. Numbers, vectors and colours are all kept as four
/// floats, so a value may be read in another form than it was set in. An unset one reads as zero.
class ShaderValues {
public:
    using Entry = std::variant<Vector4, std::shared_ptr<Texture>>;

    /// What every shader gets for a name that its material does not set. Main thread only.
    static ShaderValues& global();

    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetColor(std::string_view name, Color c) { SetVector(name, {c.r, c.g, c.b, c.a}); }
    void SetVector(std::string_view name, Vector4 value) { Set(name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
        Set(name, std::move(texture));
    }

    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vector4 GetVector(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;

    /// Null when the name is not set.
    const Entry* Find(std::string_view name) const;

private:
    void Set(std::string_view name, Entry entry);

    std::map<std::string, Entry, std::less<>> entries_;
};

enum class Blending {
    Alpha,
    Additive,
    /// Covers what is behind it, and is the only kind that writes depth.
    Opaque,
};
ORVANE_DESCRIBE_ENUM(Blending, Alpha, Additive, Opaque)

/// A shader with the values of its parameters. As an asset it is a ".mat" file
/// (docs/formats/drawing.md). Whoever shares a material sees its changes: Copy() it first.
class Material : public Asset, public ShaderValues {
public:
    /// Queues up to this one are drawn before all others, whatever their sorting order.
    static constexpr int lastOpaqueQueue = 2500;
    static constexpr int opaqueQueue = 2000;
    static constexpr int transparentQueue = 3000;

    /// Without a shader it draws "mainTexture" times the vertex colour times "color".
    explicit Material(std::shared_ptr<Shader> shader = nullptr);
    static std::shared_ptr<Material> Decode(const AssetFile& file);

    /// What is drawn with where no material is given.
    static const std::shared_ptr<Material>& standard();

    const Shader& shader() const { return *shader_; }
    std::shared_ptr<Material> Copy() const;

    /// Among things of one sorting order, lower queues are drawn first.
    int renderQueue = transparentQueue;
    Blending blending = Blending::Alpha;

private:
    std::shared_ptr<Shader> shader_;
};

}  // namespace Orvane
