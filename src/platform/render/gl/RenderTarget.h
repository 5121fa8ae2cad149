#pragma once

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
  // The finished picture. Changes the bound framebuffer.
  GLuint Resolve() const;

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
