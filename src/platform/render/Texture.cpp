#include "platform/render/Texture.h"

#include <map>

#include "platform/base/Assets.h"
#include "platform/base/Log.h"
#include "platform/base/ProcessState.h"
#include "platform/ui/Sprite.h"

namespace pt {
namespace {

constexpr int SpriteTextureSize = 256;

ProcessState<std::map<std::pair<std::string, bool>, TexturePtr>> spriteTextures;

}  // namespace

TexturePtr Texture::FromSprite(const Sprite& sprite, bool repeats) {
  if (!sprite) return nullptr;
  if (sprite.SourcePicture())
    return std::make_shared<Texture>([sprite] { return *sprite.SourcePicture(); }, repeats);

  TexturePtr& texture = (*spriteTextures)[{sprite.Name(), repeats}];
  if (!texture) {
    texture = std::make_shared<Texture>(
        [sprite] { return sprite.Rasterize(SpriteTextureSize, SpriteTextureSize); }, repeats);
  }
  return texture;
}

TexturePtr Texture::Load(std::string_view assetPath, bool repeats) {
  const Sprite sprite = Sprite::FromFile(assetPath);
  if (!sprite) {
    Log::Error("No such texture: " + std::string(assetPath));
    Assets::ReportDamage();
  }
  return FromSprite(sprite, repeats);
}

}  // namespace pt
