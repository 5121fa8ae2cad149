#pragma once

// Draws cameras into the framebuffer that is bound.

namespace pt {

class Camera;

// TODO(platform/render): the drawing itself.
class Renderer {
 public:
  static Renderer& Instance() {
    static Renderer renderer;
    return renderer;
  }

  void DrawScreen(int width, int height) {}
  void Draw(Camera& camera, int width, int height) {}
  void ReleaseGraphics() {}
};

}  // namespace pt
