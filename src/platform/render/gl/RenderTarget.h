#pragma once

#include "platform/base/Math.h"
#include "platform/render/gl/Gl.h"

namespace pt {

// A texture to draw a scene into, with its depth buffer and, when asked for, multisampling.
class RenderTarget {
 public:
  // Leaves the new target bound.
  RenderTarget(int width, int height, int samples);

  bool Matches(int otherWidth, int otherHeight, int otherSamples) const {
    return width == otherWidth && height == otherHeight && samples == otherSamples;
  }
  void Bind() const;
  // Copies the colour and depth of another target of the same size, without multisampling, and leaves this
  // one bound.
  void CopyFrom(const RenderTarget& other) const;
  // The finished picture. Changes the bound framebuffer.
  GLuint Resolve() const;
  // What the last Resolve left.
  GLuint picture() const { return color; }
  glm::ivec2 size() const { return {width, height}; }

 private:
  int width;
  int height;
  int samples;
  GlTexture color;
  GlRenderbuffer depth;
  GlRenderbuffer sampledColor;
  GlFramebuffer plain;
  GlFramebuffer sampled;
};

}  // namespace pt
