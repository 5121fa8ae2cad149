/*
 * Makes the levels that the driver takes from a texture's picture, either ahead on the reading
 * pool or when they are asked for, and shares textures between sprites of one name. Prepare leaves
 * a future in the shared Prepared state, and TakeLevels claims it under the same lock or makes the
 * levels itself. Both ways run ForDriver, so the result is the same.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <future>
#include <map>
#include <mutex>

#include "platform/base/Assets.h"
#include "platform/base/Log.h"
#include "platform/base/ProcessState.h"
#include "platform/render/ColorBlocks.h"
#include "platform/render/ReadingPool.h"
#include "platform/ui/Sprite.h"

namespace pt {
namespace {

constexpr int SpriteTextureSize = 256;

// Whether it repeats is fixed when a texture is made, so it is part of the key beside the sprite's
// name.
ProcessState<std::map<std::pair<std::string, bool>, TexturePtr>> spriteTextures;

}  // namespace

struct Texture::Prepared {
  std::mutex lock;
  bool started = false;
  bool blocksSampled = false;
  std::future<TextureLevels> levels;
};

// The source is shared so that a worker's task can hold it and still run after the texture is
// gone.
Texture::Texture(std::function<Picture()> source, bool repeats)
    : source(std::make_shared<const std::function<Picture()>>(std::move(source))),
      repeats_(repeats),
      prepared(std::make_shared<Prepared>()) {}

std::vector<Picture> Texture::MakeLevels(Picture picture) {
  if (picture.IsEmpty()) picture = {1, 1, {255, 255, 255, 255}};
  for (size_t i = 0; i < picture.rgba.size(); i += 4) {
    // This must come before the averaging below, or the colours of clear pixels would bleed into
    // the smaller levels. A colour of 200 at alpha 128 becomes 100.
    for (size_t c = i; c < i + 3; ++c) picture.rgba[c] = picture.rgba[c] * picture.rgba[i + 3] / 255;
  }
  std::vector<Picture> levels{std::move(picture)};
  // Sides halve rounding down, so 5 by 3 gives 2 by 1 and then 1 by 1. The reference to the level
  // above is taken afresh each round, because adding a level can move the vector's contents.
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

TextureLevels Texture::ForDriver(Picture picture, bool blocksSampled) {
  std::vector<Picture> pictures = MakeLevels(std::move(picture));
  // Every level has to fit, not just the first: a side of 16 passes as 16, 8, 4, 2 and 1, while 12
  // fails at its second level, 6.
  const auto fitsBlocks = [](int side) { return side < 4 || side % 4 == 0; };
  const std::vector<std::uint8_t>& rgba = pictures.front().rgba;
  bool opaque = true;
  // The first level is enough to check, as the mean of four alphas of 255 is 255 again.
  for (size_t alpha = 3; alpha < rgba.size() && opaque; alpha += 4) opaque = rgba[alpha] == 255;
  const bool blocks = blocksSampled && opaque && std::ranges::all_of(pictures, [&](const Picture& level) {
                        return fitsBlocks(level.width) && fitsBlocks(level.height);
                      });
  TextureLevels levels{.blocks = blocks, .levels = {}};
  for (Picture& level : pictures) {
    levels.levels.push_back(
        {level.width, level.height, blocks ? EncodeColorBlocks(level) : std::move(level.rgba)});
  }
  return levels;
}

void Texture::Prepare(bool blocksSampled) const {
  const std::scoped_lock guard(prepared->lock);
  if (std::exchange(prepared->started, true)) return;
  prepared->blocksSampled = blocksSampled;
  // A packaged task can only be moved, so a shared pointer lets the job be copied. If the source
  // throws, the future keeps the exception until TakeLevels gets it.
  auto task = std::make_shared<std::packaged_task<TextureLevels()>>(
      [source = source, blocksSampled] { return ForDriver((*source)(), blocksSampled); });
  prepared->levels = task->get_future();
  RunOnReadingPool([task] { (*task)(); });
}

TextureLevels Texture::TakeLevels(bool blocksSampled) const {
  std::future<TextureLevels> levels;
  {
    const std::scoped_lock guard(prepared->lock);
    // Taking the levels uses them up and lets Prepare start again. Levels prepared for the other
    // choice of blocks are dropped and made anew.
    prepared->started = false;
    if (prepared->blocksSampled == blocksSampled) levels = std::move(prepared->levels);
    prepared->levels = {};
  }
  // The wait happens after the lock is released, so it holds up no other caller.
  return levels.valid() ? levels.get() : ForDriver(MakePicture(), blocksSampled);
}

TexturePtr Texture::FromSprite(const Sprite& sprite, bool repeats) {
  if (!sprite) return nullptr;
  // A sprite with a source picture gets a texture of its own on each call and stays out of the
  // shared map.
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
