#pragma once

#include <map>
#include <string>

#include "platform/base/Math.h"
#include "platform/render/gl/Gl.h"

namespace pt {

// Mirrors the block in shaders/common.glsl.
struct FrameUniforms {
  Mat4 viewProjection{1};
  Mat4 skyProjection{1};
  Mat4 shadowMatrix{1};
  Vec3 eye;
  float time = 0;
  Vec3 toSun;
  float shadowTexel = 0;
  Vec3 sunColor;
  float shadowOffset = 0;
  Vec3 ambientSky;
  float hazeStart = 0;
  Vec3 ambientEquator;
  float hazeRate = 0;
  Vec4 ambientGround;
  Vec4 hazeColor;
};

// The shaders in shaders/, each variant compiled when it is first used.
class Programs {
 public:
  enum class File { mesh, sea, sky, sprite, finish };

  // Each switches on the #define of the same name.
  enum Feature : unsigned {
    Skinned2 = 1 << 0,
    Skinned4 = 1 << 1,
    Sway = 1 << 2,
    Textured = 1 << 3,
    Decal = 1 << 4,
    Gloss = 1 << 5,
    Reveal = 1 << 6,
    Blended = 1 << 7,
    Ghost = 1 << 8,
    Unlit = 1 << 9,
    Sky = 1 << 10,
    Water = 1 << 11,
    DepthOnly = 1 << 12,
    ShadowTaps1 = 1 << 13,
    ShadowTaps4 = 1 << 14,
    Coast = 1 << 15,
    SmoothEdges = 1 << 16,
    Vignette = 1 << 17,
    Overlay = 1 << 18,
    Foam = 1 << 19,
    PixelForPixel = 1 << 20,
  };

  // Every shader takes its own values as one array of vectors, and meshes their matrices as another.
  struct Program {
    GLuint name = 0;
    GLint values = -1;
    GLint rows = -1;
  };

  Programs() = default;
  Programs(const Programs&) = delete;
  Programs& operator=(const Programs&) = delete;
  ~Programs();

  // Throws when the shader does not compile.
  const Program& Use(File file, unsigned features = 0, std::initializer_list<Vec4> values = {});
  // Lets go of every variant built with any of these features, and of what the driver made for them; any
  // Program taken from here before is no longer valid.
  void Forget(unsigned features);
  // How many variants built so far have any of these features.
  size_t CountWith(unsigned features) const;
  void SetFrame(const FrameUniforms& frame);

 private:
  std::map<std::pair<File, unsigned>, Program> programs;
  GlBuffer frameBuffer;
};

}  // namespace pt
