/*
 * Resolves the sea's recorded material name when the component is built, then answers each water
 * colour from that material, or from the caller's default where it has none.
 */
#include "platform/render/Sea.h"

#include "platform/base/Assets.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(Sea);
REGISTER_COMPONENT(Shore);

void Sea::OnBuilt() {
  if (material_.empty()) return;
  surface = Material::Load(material_);
  if (!surface) throw DamagedAsset("There is no material " + material_);
}

Color Sea::ColorOf(std::string_view property, unsigned otherwise) const {
  return (surface ? surface->FindColor(property) : std::nullopt).value_or(Rgb(otherwise));
}

}  // namespace pt
