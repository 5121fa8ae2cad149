#pragma once

// The components that draw flat pictures in the world.

#include "platform/render/Listed.h"
#include "platform/render/Texture.h"
#include "platform/ui/Sprite.h"

namespace pt {

class QuadList;
class View;

// Anything that adds quads to a view. They are drawn after the meshes, the farthest source first.
class QuadSource : public Listed<QuadSource> {
 public:
  virtual void AddQuads(const View& view, QuadList& quads) = 0;
  // False when it would add nothing. Asks for no pose, so that an idle effect on a cat out of sight does not
  // make the cat's animator pose it.
  virtual bool HasQuads() const { return true; }
};

// A picture in its object's x-y plane, `size` units tall.
class SpriteRenderer : public QuadSource {
 public:
  const Sprite& sprite() const { return sprite_; }
  void SetSprite(Sprite sprite);
  void AddQuads(const View& view, QuadList& quads) override;
  bool HasQuads() const override { return texture != nullptr; }

  // The sprite that it starts with.
  std::string key;
  Color color = White;
  float size = 1;

  RECORD_FIELDS(key, color, size)

 protected:
  void OnBuilt() override;
  void CopyFrom(const Component& original) override;

 private:
  Sprite sprite_;
  TexturePtr texture;
};

// A ribbon through points of the world, turned to the camera.
class LineRenderer : public QuadSource {
 public:
  void AddQuads(const View& view, QuadList& quads) override;
  bool HasQuads() const override { return points.size() > 1; }

  std::vector<Vec3> points;
  Color color = White;
  float width = 0.15f;

  RECORD_FIELDS(points, color, width)
};

// Glints across the picture while the sun is in it.
class LensFlare : public QuadSource {
 public:
  void AddQuads(const View& view, QuadList& quads) override;
};

// A soft patch of shade under something that moves.
class BlobShadow : public Listed<BlobShadow> {
 public:
  float radius = 1;

  RECORD_FIELDS(radius)
};

// A built-in picture of effects/sprites, such as "soft" or "heart".
TexturePtr EffectSprite(std::string_view name);

}  // namespace pt
