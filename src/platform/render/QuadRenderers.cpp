/*
 * Turns sprites, lines and sun glints into quads for a view. Each source works out a centre and
 * two half edges in world space and hands them to the list, so full sizes and widths are halved on
 * the way.
 */
#include "platform/render/QuadRenderers.h"

#include "platform/render/Lighting.h"
#include "platform/render/QuadList.h"
#include "platform/render/View.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(SpriteRenderer);
REGISTER_COMPONENT(LineRenderer);
REGISTER_COMPONENT(LensFlare);
REGISTER_COMPONENT(BlobShadow);

TexturePtr EffectSprite(std::string_view name) {
  return Texture::Load("effects/sprites/" + std::string(name) + ".svg");
}

void SpriteRenderer::SetSprite(Sprite sprite) {
  sprite_ = std::move(sprite);
  texture = Texture::FromSprite(sprite_);
}

void SpriteRenderer::OnBuilt() {
  // A sprite that is already set wins over the key.
  if (!sprite_ && !key.empty()) SetSprite(Sprite::FromKey(key));
}

void SpriteRenderer::CopyFrom(const Component& original) {
  SetSprite(static_cast<const SpriteRenderer&>(original).sprite_);
}

void SpriteRenderer::AddQuads(const View&, QuadList& quads) {
  if (!texture) return;
  const Mat4& world = object().worldMatrix();
  // The matrix columns carry the object's turn and scale. Unscaled, an aspect of 2 at size 1
  // reaches 1 unit sideways and 0.5 up.
  quads.Add(texture, world[3], world[0] * (size * sprite_.Aspect() / 2), world[1] * (size / 2), color);
}

void LineRenderer::AddQuads(const View& view, QuadList& quads) {
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec3 along = (points[i] - points[i - 1]) / 2.0f;
    // Square to both the segment and the line of sight, so the ribbon shows its face to the
    // camera.
    const Vec3 across = Normalized(glm::cross(along, points[i] - view.position)) * (width / 2);
    quads.Add(nullptr, points[i] - along, along, across, color);
  }
}

void LensFlare::AddQuads(const View& view, QuadList& quads) {
  struct Glint {
    float towardsSun;
    float size;
    Color color;
  };
  static const Glint Glints[] = {{1, 0.3f, Rgb(0xFFF6D8, 0.8f)},
                                 {0.5f, 0.05f, Rgb(0xFFD66B, 0.25f)},
                                 {-0.3f, 0.08f, Rgb(0x7FD8B5, 0.2f)},
                                 {-0.7f, 0.13f, Rgb(0xB9A4EE, 0.2f)}};
  const Vec3 toSun = Lighting::Current().toSun();
  // Glints begin about 41 degrees from the view's centre and reach their listed alpha at about 26.
  const float strength = InverseLerp(0.75f, 0.9f, glm::dot(toSun, view.forward));
  if (strength <= 0) return;
  for (const Glint& glint : Glints) {
    // At 1 a glint sits on the sun; below 0 it lies across the centre from it.
    quads.Add(EffectSprite("soft"), view.position + glm::mix(view.forward, toSun, glint.towardsSun),
              view.right * glint.size, view.up * glint.size, WithAlpha(glint.color, glint.color.a * strength),
              true);
  }
}

}  // namespace pt
