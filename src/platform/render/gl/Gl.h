#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace pt {

// Owns one OpenGL name. Like everything in this folder it may only be made and dropped with the context
// current.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlName {
 public:
  GlName() { Generate(1, &name); }
  GlName(GlName&& other) noexcept : name(std::exchange(other.name, 0)) {}
  GlName& operator=(GlName&& other) noexcept {
    std::swap(name, other.name);
    return *this;
  }
  ~GlName() { Delete(1, &name); }

  operator GLuint() const { return name; }

 private:
  GLuint name = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;

// The texture units that the shaders' samplers are tied to.
enum TextureUnit : GLint { PictureUnit, ShadowUnit, ShoreUnit };

// The attribute locations that the shaders declare.
enum Attribute : GLuint { AtPosition, AtNormal, AtColor, AtUv, AtJoints, AtWeights, AtHeight };

inline void BindTexture(TextureUnit unit, GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
}

// Sets how the bound texture is sampled.
inline void SetSampling(GLint minFilter, GLint wrap) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

inline GLuint BoundFramebuffer() {
  GLint name = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &name);
  return name;
}

inline void SetCapability(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// OpenGL takes offsets into buffers as pointers.
inline const void* BufferOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace pt
