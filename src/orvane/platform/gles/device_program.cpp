/*
 * Turns a shader into a GL program and feeds it the values of a draw call. The shader supplies a
 * Shade function, while the fixed stages around it do the transform, the tint and the clipping.
 * The constructor compiles, links and lists the uniforms still in use; Use walks that list for
 * each draw and looks for a value in the material first, then among the global ones.
 */
#include "orvane/platform/gles/device_program.h"

#include <array>
#include <limits>

#include "orvane/base/errors.h"
#include "orvane/base/text/format.h"

namespace Orvane::Gles {
namespace {

constexpr std::string_view mainTextureName = "mainTexture";

// The tint leaves here premultiplied by its alpha. orvanePlace carries x and y as they were before
// the transform, so the clip rectangle is in the geometry's own coordinates.
constexpr const char* vertexStage = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform mat4 orvaneTransform;
uniform vec4 color;
out vec2 uv;
out vec4 tint;
out vec2 orvanePlace;

void main() {
    uv = vertexUv;
    tint = vertexColor * color;
    tint.rgb *= tint.a;
    orvanePlace = position.xy;
    gl_Position = orvaneTransform * vec4(position, 1.0);
}
)";

// Stands in front of the shader's own source, which must define Shade. The clip rectangle includes
// its lower edges and excludes its upper ones, so two that touch share no pixel. The closing #line
// makes the driver's messages count from the first line of the shader's source.
constexpr const char* pixelStage = R"(#version 300 es
precision highp float;
uniform sampler2D mainTexture;
uniform vec2 orvaneTargetSize;
uniform vec4 orvaneClip;
in vec2 uv;
in vec4 tint;
in vec2 orvanePlace;
out vec4 orvanePixel;
#define screenUv (gl_FragCoord.xy / orvaneTargetSize)
#define texelSize (1.0 / vec2(textureSize(mainTexture, 0)))

vec4 Shade();

void main() {
    orvanePixel = Shade();
    if (any(lessThan(orvanePlace, orvaneClip.xy)) ||
        any(greaterThanEqual(orvanePlace, orvaneClip.zw))) {
        discard;
    }
}
#line 1
)";

/// Raises the first line of the driver's log unless `status` is true for the object.
void Check(const Shader& shader, GLuint object, GLenum status, auto getValue, auto getLog) {
    GLint isGood = GL_FALSE;
    getValue(object, status, &isGood);
    if (isGood) return;
    std::array<char, 512> log{};
    getLog(object, log.size(), nullptr, log.data());
    const std::string_view text = log.data();
    throw FormatError(Format("shader \"{0}\" does not compile: {1}", shader.name(),
                             text.substr(0, text.find('\n'))));
}

ShaderName Compile(const Shader& shader, GLenum stage, const std::string& source) {
    ShaderName name(glCreateShader(stage));
    const char* text = source.c_str();
    glShaderSource(name, 1, &text, nullptr);
    glCompileShader(name);
    Check(shader, name, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    return name;
}

void SetNumbers(GLint location, GLenum type, Vector4 value) {
    switch (type) {
        case GL_FLOAT: return glUniform1f(location, value.x);
        // Reads on from x into the components behind it, so they must lie next to each other in
        // memory.
        case GL_FLOAT_VEC2: return glUniform2fv(location, 1, &value.x);
        case GL_FLOAT_VEC3: return glUniform3fv(location, 1, &value.x);
        case GL_FLOAT_VEC4: return glUniform4fv(location, 1, &value.x);
        case GL_INT:
        case GL_BOOL: return glUniform1i(location, static_cast<GLint>(value.x));
    }
}

}  // namespace

DeviceProgram::DeviceProgram(const Shader& shader) : name_(glCreateProgram()) {
    // The stage is held by a temporary; GL keeps an attached shader, even one flagged for
    // deletion, until it is detached.
    glAttachShader(name_, Compile(shader, GL_VERTEX_SHADER, vertexStage));
    glAttachShader(name_, Compile(shader, GL_FRAGMENT_SHADER, pixelStage + shader.source()));
    glLinkProgram(name_);
    Check(shader, name_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);

    // A uniform that the linker dropped has location -1, and GL ignores setting that.
    transform_ = glGetUniformLocation(name_, "orvaneTransform");
    clip_ = glGetUniformLocation(name_, "orvaneClip");
    targetSize_ = glGetUniformLocation(name_, "orvaneTargetSize");

    GLint count = 0;
    glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 256> name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(name_, i, name.size(), nullptr, &length, &type, name.data());
        // Use sets the uniforms with this prefix itself, so they are not looked up in the
        // material.
        if (std::string_view(name.data()).starts_with("orvane")) continue;
        parameters_.push_back({name.data(), type, glGetUniformLocation(name_, name.data())});
    }
}

void DeviceProgram::Use(const DrawCall& call, PixelSize targetSize,
                        const TextureBinder& bind) const {
    // A call without a clip gets bounds so wide that the pixel stage's test passes for ordinary
    // coordinates.
    constexpr float far = std::numeric_limits<float>::max();
    const auto clip =
        call.clip ? Vector4(call.clip->min(), call.clip->max()) : Vector4(-far, -far, far, far);
    glUseProgram(name_);
    glUniformMatrix4fv(transform_, 1, GL_FALSE, &call.transform[0].x);
    SetNumbers(clip_, GL_FLOAT_VEC4, clip);
    SetNumbers(targetSize_, GL_FLOAT_VEC2, Vector4(targetSize, 0, 0));

    const ShaderValues& own = *call.material;
    GLint unit = 0;
    for (const auto& [name, type, location] : parameters_) {
        const auto& values = own.Find(name) ? own : ShaderValues::global();
        if (type != GL_SAMPLER_2D) {
            SetNumbers(location, type, values.GetVector(name));
            continue;
        }
        // The call's own texture replaces mainTexture alone. A sampler left without a texture gets
        // the white one.
        const auto* texture =
            call.texture && name == mainTextureName ? call.texture : values.GetTexture(name).get();
        // The unit must be active before bind runs. Samplers take units in list order: the first
        // reads unit 0, the second unit 1.
        glActiveTexture(GL_TEXTURE0 + unit);
        bind(texture ? *texture : *Texture::white());
        glUniform1i(location, unit++);
    }
}

}  // namespace Orvane::Gles
