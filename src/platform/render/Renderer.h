#pragma once

#include <memory>

#include "platform/ui/Picture.h"

namespace pt {

class Camera;
class SceneDrawer;

// Draws the scene's cameras. The host calls the drawing functions with its OpenGL context current; the game
// sets the quality and takes pictures.
class Renderer {
 public:
  // What the last `DrawScreen` showed.
  struct Statistics {
    int triangles = 0;
    int draws = 0;
    // Of those draws, how many were shown from the kept picture of what stands still instead of being sent
    // to the driver again.
    int keptDraws = 0;
  };

  static Renderer& Instance();

  // From 0 (low) to 3 (very high).
  static int qualityLevel();
  static void SetQualityLevel(int level);
  // The fraction of the screen's width and height that the world is drawn at.
  static float RenderScale();
  static void SetRenderScale(float scale);

  // Draws every screen camera, and the main camera's effects, into the bound framebuffer: into the rectangle
  // of that size whose lower left corner is (left, bottom).
  void DrawScreen(int width, int height, int left = 0, int bottom = 0);
  // Keeps a small copy of the bound framebuffer's rectangle of that size and corner, as it stands: the
  // window's whole picture once a frame has drawn it, world and screens, for LastFrame.
  void KeepFrame(int width, int height, int left, int bottom);
  // Draws one camera into the bound framebuffer, with premultiplied alpha.
  void Draw(Camera& camera, int width, int height);
  // Whether pictures taken now show the scene: a window has drawn, or the renderer has a context of its own.
  bool CanCapture() const;
  // The same as pictures, at any time. Where nothing can draw, they are plain background colour.
  Picture CaptureScreen(int width, int height);
  Picture Capture(Camera& camera, int width, int height);
  // What the last DrawScreen showed, at that size or at the size it was drawn if that is smaller, without
  // drawing the scene again. Empty when nothing has been drawn since the graphics were made.
  Picture LastScreen(int width, int height);
  // The last copy that KeepFrame kept, at that size or at the size it was kept if that is smaller. Empty
  // when nothing has been kept since the graphics were made.
  Picture LastFrame(int width, int height);

  // For tools and tests without a window: makes a context of the renderer's own. False when there is no
  // OpenGL.
  bool UseOwnContext();
  // Gives back everything that the driver holds. Call before the context goes.
  void ReleaseGraphics();

  Statistics statistics() const { return statistics_; }

 private:
  struct Graphics;

  Renderer();
  ~Renderer();
  SceneDrawer& drawer();
  Picture CaptureWith(Camera* camera, int width, int height);

  std::unique_ptr<Graphics> graphics;
  Statistics statistics_;
};

}  // namespace pt
