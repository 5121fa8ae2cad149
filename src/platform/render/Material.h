#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/EnumNames.h"
#include "platform/base/Math.h"
#include "platform/render/Texture.h"

namespace pt {

class Json;

NAMED_ENUM(Shader, standard, transparent, ghost, water, sky, unlit, foliage);

// How a surface looks: a shader and its named properties (docs/rendering.md lists them). Copy one to change a
// single object; `MeshRenderer::material` does that for you.
class Material {
 public:
  static constexpr std::string_view MainColor = "_Color";
  static constexpr std::string_view MainTexture = "_MainTex";

  // The properties that every draw needs, kept looked up.
  struct Look {
    Color color = White;
    Vec3 glow{0};
    Vec2 scroll{0};
    float emission = 0;
    float gloss = 0;
    float motion = 0;
    // When above zero, the texture lies flat over the world and repeats after this many units.
    float tile = 0;
    std::optional<float> opacity;
    std::optional<float> progress;
    TexturePtr texture;
    TexturePtr decal;
    bool blended = false;
    bool castsShadow = true;
    bool doubleSided = false;
  };

  // The shared material of materials/<path>.json, or the first one in models/<path>.glb. Null when there is
  // neither.
  static std::shared_ptr<Material> Load(std::string_view path);

  std::string name;

  Shader shader() const { return shader_; }
  void SetShader(Shader shader);

  Color color() const { return look_.color; }
  void SetColor(Color color) { SetColor(MainColor, color); }
  TexturePtr mainTexture() const { return look_.texture; }
  void SetMainTexture(TexturePtr texture) { SetTexture(MainTexture, std::move(texture)); }

  float GetFloat(std::string_view property, float otherwise = 0) const;
  void SetFloat(std::string_view property, float value);
  std::optional<Color> FindColor(std::string_view property) const;
  void SetColor(std::string_view property, Color value);
  // A texture under any name but the main one is laid over the colour, like a sticker.
  void SetTexture(std::string_view property, TexturePtr texture);
  void SetTexture(std::string_view property, const Sprite& sprite);

  // Takes "shader", "color" and "texture"; other numbers become floats and other texts colours.
  void ReadFrom(const Json& json);

  const Look& look() const { return look_; }

 private:
  void RefreshLook();

  Shader shader_ = Shader::standard;
  std::map<std::string, float, std::less<>> floats;
  std::map<std::string, Color, std::less<>> colors;
  Look look_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace pt
