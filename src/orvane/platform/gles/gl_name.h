/*
 * Ties OpenGL names to C++ lifetimes: the template takes the matching delete function as its
 * parameter, so the aliases differ only in how their object goes.
 */
#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace Orvane::Gles {

/// Owns one OpenGL object, whose context must be current when it goes.
template <void (*Delete)(GLsizei, const GLuint*)>
class Name {
public:
    Name() = default;
    explicit Name(GLuint name) : name_(name) {}
    explicit Name(void (*generate)(GLsizei, GLuint*)) { generate(1, &name_); }
    Name(Name&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    // Swaps instead of deleting, so the object held before goes when `other` is destroyed.
    Name& operator=(Name&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~Name() {
        // 0 means that nothing is owned, as after a move.
        if (name_) Delete(1, &name_);
    }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

// glDeleteShader takes a single name, so this gives it the signature that the template expects.
inline void DeleteShader(GLsizei, const GLuint* name) {
    glDeleteShader(*name);
}
inline void DeleteProgram(GLsizei, const GLuint* name) {
    glDeleteProgram(*name);
}

using BufferName = Name<glDeleteBuffers>;
using FramebufferName = Name<glDeleteFramebuffers>;
using ProgramName = Name<DeleteProgram>;
using RenderbufferName = Name<glDeleteRenderbuffers>;
using ShaderName = Name<DeleteShader>;
using TextureName = Name<glDeleteTextures>;
using VertexArrayName = Name<glDeleteVertexArrays>;

}  // namespace Orvane::Gles
