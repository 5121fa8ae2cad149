#include "platform/render/Texture.h"

#include <future>
#include <map>
#include <mutex>

#include "platform/base/Assets.h"
#include "platform/base/Log.h"
#include "platform/base/ProcessState.h"
#include "platform/render/ReadingPool.h"
#include "platform/ui/Sprite.h"

namespace pt {
namespace {

constexpr int SpriteTextureSize = 256;

ProcessState<std::map<std::pair<std::string, bool>, TexturePtr>> spriteTextures;

}  // namespace

struct Texture::Prepared {
  std::mutex lock;
  bool started = false;
  std::future<std::vector<Picture>> levels;
};

Texture::Texture(std::function<Picture()> source, bool repeats)
    : source(std::make_shared<const std::function<Picture()>>(std::move(source))),
      repeats_(repeats),
      prepared(std::make_shared<Prepared>()) {}

std::vector<Picture> Texture::MakeLevels(Picture picture) {
  if (picture.IsEmpty()) picture = {1, 1, {255, 255, 255, 255}};
  for (size_t i = 0; i < picture.rgba.size(); i += 4) {
    for (size_t c = i; c < i + 3; ++c) picture.rgba[c] = picture.rgba[c] * picture.rgba[i + 3] / 255;
  }
  std::vector<Picture> levels{std::move(picture)};
  while (levels.back().width > 1 || levels.back().height > 1) {
    const Picture& above = levels.back();
    Picture level{std::max(above.width / 2, 1), std::max(above.height / 2, 1), {}};
    level.rgba.resize(static_cast<size_t>(level.width) * level.height * 4);
    // Each pixel is the mean of the two by two above it, or of the one or two that there are at an edge of
    // one.
    const int stepX = above.width > 1 ? 1 : 0;
    const int stepY = above.height > 1 ? 1 : 0;
    for (int y = 0; y < level.height; ++y) {
      for (int x = 0; x < level.width; ++x) {
        const auto at = [&](int dx, int dy, int c) {
          return int{
              above.rgba[((static_cast<size_t>(2 * y + dy * stepY) * above.width) + 2 * x + dx * stepX) * 4 +
                         c]};
        };
        for (int c = 0; c < 4; ++c) {
          level.rgba[((static_cast<size_t>(y) * level.width) + x) * 4 + c] =
              static_cast<std::uint8_t>((at(0, 0, c) + at(1, 0, c) + at(0, 1, c) + at(1, 1, c) + 2) / 4);
        }
      }
    }
    levels.push_back(std::move(level));
  }
  return levels;
}

void Texture::Prepare() const {
  const std::scoped_lock guard(prepared->lock);
  if (std::exchange(prepared->started, true)) return;
  auto task = std::make_shared<std::packaged_task<std::vector<Picture>()>>(
      [source = source] { return MakeLevels((*source)()); });
  prepared->levels = task->get_future();
  RunOnReadingPool([task] { (*task)(); });
}

std::vector<Picture> Texture::TakeLevels() const {
  std::future<std::vector<Picture>> levels;
  {
    const std::scoped_lock guard(prepared->lock);
    prepared->started = false;
    levels = std::move(prepared->levels);
  }
  return levels.valid() ? levels.get() : MakeLevels(MakePicture());
}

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
