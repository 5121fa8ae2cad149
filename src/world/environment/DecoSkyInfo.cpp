/*
 * Looks a sky up in a JSON table, which is loaded anew on each call.
 */
#include "world/environment/DecoSkyInfo.h"

#include "platform/base/Assets.h"
#include "platform/base/Json.h"

namespace pt {

DecoSkyInfo DecoSkyInfo::Of(std::string_view skyTemplate) {
  const Json skies = Json::Load(Assets::Path("materials/skies.json"));
  DecoSkyInfo info;
  ReadJson(skies[skies.Find(skyTemplate) ? skyTemplate : DefaultSky], info);
  return info;
}

}  // namespace pt
