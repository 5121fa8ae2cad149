/*
 * Looks icons up by key through a cache and gives the grades their colours. Get asks Find for the
 * key and, if that comes back empty, for the placeholder; only debug builds log the miss.
 */
#include "ui/localization/ImageData.h"

#include "foundation/catalogue/CatalogueFiles.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"

namespace pt {

bool ImageData::Load() { return CatalogueFiles::Read(FileName, *this); }

Sprite ImageData::Find(std::string_view key) {
  if (const auto cached = spriteDic.find(key); cached != spriteDic.end()) return cached->second;
  Sprite sprite = Sprite::FromKey(key);
  // A failed lookup is not stored, so an unknown key goes through Sprite::FromKey at every
  // request.
  if (sprite) spriteDic.emplace(key, sprite);
  return sprite;
}

Sprite ImageData::Get(std::string_view key) {
  if (Sprite sprite = Instance().Find(key)) return sprite;
  if (Runtime::IsDebugBuild()) Log::Error(Format("ImageData key {0} is not in data", key));
  return Instance().Find(PlaceholderKey);
}

void ImageData::Init() {
  Instance().spriteDic.clear();
  Instance().Find(PlaceholderKey);
}

// The next island's set-up empties the cache, so there is nothing to free here.
void ImageData::UnloadAll() { Log::Error("ImageData UnloadAll"); }

// The match is exact and case-sensitive. The Grade overload passes the enum's own names, so
// renaming a grade there means changing it here.
Color ImageData::GetGradeColor(std::string_view grade) {
  const ImageData& data = Instance();
  if (grade == "Normal") return data.colorNormal;
  if (grade == "Rare") return data.colorRare;
  if (grade == "Special") return data.colorSpecial;
  if (grade == "SuperSpecial") return data.colorSuperSpecial;
  Log::Warning(Format("no such grade color: {0}", grade));
  return {0, 0, 0, 1};
}

}  // namespace pt
