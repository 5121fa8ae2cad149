/*
 * Finds, measures and draws sprites, which are handles to a shared Source holding either a file
 * path or a finished picture. Loading only checks that a file exists and remembers the Source
 * under the name asked for. Pixels are made on each call to Rasterize or RasterizeForDisplay, with
 * SVG files rendered at the size wanted and other images scaled to it. Only the aspect is kept
 * once it has been worked out.
 */
#include "platform/ui/Sprite.h"

#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <map>

#include "platform/base/Assets.h"
#include "platform/ui/QtPicture.h"

namespace pt {

// Shared by the copies of a sprite, whose equality compares this pointer: two loads of one name
// are equal, while two sprites made from identical pictures are not.
struct Sprite::Source {
  std::string name;
  QString file;
  std::optional<Picture> picture;
  // Zero means not measured yet; Aspect fills it in.
  float aspect = 0;

  bool IsVector() const { return file.endsWith(u".svg"); }
};

Sprite Sprite::Load(std::string_view name, std::initializer_list<std::string> candidates) {
  // The files never change while the game runs, so what is known of them may outlive a restart.
  static std::map<std::string, Sprite, std::less<>> known;
  if (const auto found = known.find(name); found != known.end()) return found->second;
  for (const std::string& candidate : candidates) {
    if (!Assets::Exists(candidate)) continue;
    const QString file = QString::fromStdString(Assets::Path(candidate).string());
    return known[std::string(name)] = Sprite(std::make_shared<Source>(std::string(name), file));
  }
  // A miss is not remembered, so asking again looks at the files again.
  return {};
}

Sprite Sprite::FromKey(std::string_view key) {
  if (key.empty()) return {};
  std::string path(key);
  std::ranges::replace(path, '.', '/');
  // The first file that exists wins: "Price.Gold" tries icons/Price/Gold.svg, then
  // icons/Price/Gold.png, then portraits/Price/Gold.png.
  return Load(key, {"icons/" + path + ".svg", "icons/" + path + ".png", "portraits/" + path + ".png"});
}

Sprite Sprite::FromFile(std::string_view assetPath) {
  return assetPath.empty() ? Sprite() : Load(assetPath, {std::string(assetPath)});
}

Sprite Sprite::FromPicture(Picture picture) {
  // Also keeps a zero height out of the division below.
  if (picture.IsEmpty()) return {};
  const float aspect = static_cast<float>(picture.width) / static_cast<float>(picture.height);
  return Sprite(std::make_shared<Source>(std::string(), QString(), std::move(picture), aspect));
}

const std::string& Sprite::Name() const {
  static const std::string none;
  return source ? source->name : none;
}

float Sprite::Aspect() const {
  if (!source) return 1;
  if (source->aspect == 0) {
    const QSizeF size = source->IsVector() ? QSvgRenderer(source->file).viewBoxF().size()
                                           : QSizeF(QImageReader(source->file).size());
    // A file whose size can't be read counts as square, which also avoids dividing by zero and
    // trying again on the next call.
    source->aspect = size.isEmpty() ? 1 : static_cast<float>(size.width() / size.height());
  }
  return source->aspect;
}

Picture Sprite::Rasterize(int width, int height) const {
  if (!source) return {};
  if (source->picture) return source->picture->Scaled(width, height);
  if (!source->IsVector()) return ToPicture(QImage(source->file)).Scaled(width, height);
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  QSvgRenderer(source->file).render(&painter);
  // The painter must let go of the image before its pixels are read.
  painter.end();
  return ToPicture(image);
}

QImage Sprite::RasterizeForDisplay(QSize drawn, QRect part) const {
  if (!source || !source->IsVector()) {
    const Picture picture = Rasterize(drawn.width(), drawn.height());
    const QImage whole = ViewAsImage(picture);
    return (part == whole.rect() ? whole : whole.copy(part))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  // Drawn straight into the part, which spares a large picture the copies on the way.
  QImage image(part.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  // Shifts the full-size drawing so that the part's corner lands on pixel (0, 0): for a part
  // starting at (100, 50), drawing begins at (-100, -50) and whatever falls outside the image is
  // cut off.
  QSvgRenderer(source->file).render(&painter, QRectF(-part.topLeft(), drawn));
  painter.end();
  return image;
}

const Picture* Sprite::SourcePicture() const {
  return source && source->picture ? &*source->picture : nullptr;
}

}  // namespace pt
