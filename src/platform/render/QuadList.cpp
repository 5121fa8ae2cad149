#include "platform/render/QuadList.h"

namespace pt {

void QuadList::Add(const TexturePtr& texture, Vec3 centre, Vec3 right, Vec3 up, Color color, bool additive) {
  if (color.a <= 0) return;
  // Pure addition would vanish against sand and sky, so a glow keeps a little cover.
  constexpr float GlowCover = 0.35f;
  color = glm::clamp(color, 0.0f, 1.0f);
  const glm::u8vec4 premultiplied = Color(Vec3(color), additive ? GlowCover : 1) * color.a * 255.0f + 0.5f;

  static const Vec2 Corners[] = {{-1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}};
  for (const Vec2& corner : Corners) {
    vertices.push_back(
        {centre + right * corner.x + up * corner.y, premultiplied, Vec2(1 + corner.x, 1 - corner.y) / 2.0f});
  }
  if (runs.empty() || runs.back().texture != texture) runs.push_back({texture});
  runs.back().vertexCount += std::size(Corners);
}

}  // namespace pt
