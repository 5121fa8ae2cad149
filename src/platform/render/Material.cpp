/*
 * Loads materials by path and keeps each one's named properties beside a flat `Look` worked out
 * from them, which the draw list reads. Setters for the shader, floats and colours store the value
 * and then call RefreshLook, so that the two agree; textures go straight into the look. Materials
 * with a JSON file of their own are shared through one map, so a change to one shows wherever it
 * is used.
 */
#include "platform/render/Material.h"

#include "platform/base/Assets.h"
#include "platform/base/ProcessState.h"
#include "platform/base/Record.h"
#include "platform/render/Model.h"

namespace pt {
namespace {

ProcessState<std::map<std::string, MaterialPtr, std::less<>>> materialFiles;

template <class Map>
std::optional<typename Map::mapped_type> Lookup(const Map& map, std::string_view key) {
  const auto found = map.find(key);
  return found == map.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

MaterialPtr Material::Load(std::string_view path) {
  auto& loaded = *materialFiles;
  if (const auto known = Lookup(loaded, path)) return *known;

  const std::string file = "materials/" + std::string(path) + ".json";
  if (!Assets::Exists(file)) {
    // The material keeps its model loaded, so that the next call finds the same one.
    const auto model = Model::Load(path);
    // Left out of `loaded`, which would otherwise hold the whole model in memory.
    return model && !model->materials.empty() ? MaterialPtr(model, model->materials.front().get()) : nullptr;
  }
  auto material = FromJson<MaterialPtr>(Json::Load(Assets::Path(file)));
  material->name = path;
  return loaded[std::string(path)] = material;
}

void Material::SetShader(Shader shader) {
  shader_ = shader;
  RefreshLook();
}

float Material::GetFloat(std::string_view property, float otherwise) const {
  return Lookup(floats, property).value_or(otherwise);
}

void Material::SetFloat(std::string_view property, float value) {
  floats[std::string(property)] = value;
  RefreshLook();
}

std::optional<Color> Material::FindColor(std::string_view property) const { return Lookup(colors, property); }

void Material::SetColor(std::string_view property, Color value) {
  colors[std::string(property)] = value;
  RefreshLook();
}

// RefreshLook leaves both textures alone, so it need not run here. Every name but the main one
// shares the single decal, so a second replaces the first.
void Material::SetTexture(std::string_view property, TexturePtr texture) {
  (property == MainTexture ? look_.texture : look_.decal) = std::move(texture);
}

void Material::SetTexture(std::string_view property, const Sprite& sprite) {
  SetTexture(property, Texture::FromSprite(sprite));
}

// Members may come in any order, since whatever depends on the shader waits until after the loop.
// Text that does not parse as a colour is skipped.
void Material::ReadFrom(const Json& json) {
  for (const auto& [key, value] : json.members()) {
    if (key == "shader") {
      shader_ = FromJson<Shader>(value);
    } else if (key == "texture") {
      look_.texture = Texture::Load(value.AsString(), true);
    } else if (value.isNumber() || value.isBool()) {
      floats[key] = value.isBool() ? static_cast<float>(value.AsBool()) : value.AsFloat();
    } else if (const auto parsed = value.isString() ? ParseColor(value.AsString()) : std::nullopt) {
      colors[key == "color" ? std::string(MainColor) : key] = *parsed;
    }
  }
  // What is authored see-through is as clear as its colours say; what is only swapped to that shader is not.
  if (shader_ == Shader::transparent) floats.try_emplace("opacity", 1.0f);
  RefreshLook();
}

void Material::RefreshLook() {
  look_.color = FindColor(MainColor).value_or(White);
  look_.glow = FindColor("_EmissionColor").value_or(Color(0));
  look_.scroll = {GetFloat("scrollU"), GetFloat("scrollV")};
  look_.emission = GetFloat("emission");
  look_.gloss = GetFloat("gloss");
  look_.motion =
      shader_ == Shader::foliage ? GetFloat("sway", 1) : GetFloat(shader_ == Shader::sky ? "drift" : "flow");
  look_.tile = GetFloat("tile");
  // Stays empty when unset, because the blend test below asks whether there is an opacity, not how
  // large it is.
  look_.opacity = Lookup(floats, "opacity");
  look_.progress = Lookup(floats, "_progress");
  // Standard and foliage never blend, whatever their alpha. For water, sky and unlit any opacity
  // that is set is enough, even 1; without one, a colour alpha of 0.5 blends and 1 does not.
  look_.blended =
      shader_ == Shader::transparent || shader_ == Shader::ghost ||
      (shader_ != Shader::standard && shader_ != Shader::foliage && (look_.color.a < 1 || look_.opacity));
  look_.castsShadow =
      GetFloat("castShadow", 1) != 0 && (shader_ == Shader::standard || shader_ == Shader::foliage);
  look_.doubleSided = GetFloat("doubleSided") != 0;
}

}  // namespace pt
