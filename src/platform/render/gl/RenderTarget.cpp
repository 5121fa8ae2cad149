/*
 * Without samples, drawing lands straight in a texture; with them it lands in multisampled
 * renderbuffers, and the texture holds the picture only after Resolve. So the order is Bind, draw,
 * Resolve, then read.
 */
#include "platform/render/gl/RenderTarget.h"

namespace pt {

RenderTarget::RenderTarget(int width, int height, int samples)
    : width(width), height(height), samples(samples) {
  BindTexture(PictureUnit, color);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
  SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, plain);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);

  auto attach = [&](GLenum attachment, GLuint buffer, GLenum format) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  if (samples > 0) {
    glBindFramebuffer(GL_FRAMEBUFFER, sampled);
    attach(GL_COLOR_ATTACHMENT0, sampledColor, GL_RGBA8);
  }
  // Joins whichever framebuffer was bound last: `sampled` with multisampling, otherwise `plain`.
  // With 4 samples `plain` therefore has no depth buffer.
  attach(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24);
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, samples > 0 ? sampled : plain);
  glViewport(0, 0, width, height);
}

void RenderTarget::CopyFrom(const RenderTarget& other) const {
  // Reads and writes `plain` on both sides, so depth comes across only when both targets have zero
  // samples. Depth blits also require GL_NEAREST and matching depth formats.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, other.plain);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, plain);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                    GL_NEAREST);
  Bind();
}

GLuint RenderTarget::Resolve() const {
  if (samples > 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, plain);
    // Depth stays behind, and both rectangles match because a multisample blit cannot scale.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  return color;
}

}  // namespace pt
