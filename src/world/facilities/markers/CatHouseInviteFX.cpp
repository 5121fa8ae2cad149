/*
 * Switches the two welcome effects off together, or the grand one on with the named cat's picture
 * on its banner.
 */
#include "world/facilities/markers/CatHouseInviteFX.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/localization/ImageData.h"

namespace pt {

REGISTER_COMPONENT(CatHouseInviteFX);

void CatHouseInviteFX::HideFx() {
  defaultFx.SetActive(false);
  addtionalFx.SetActive(false);
}

// Leaves the default effect as it is; HideFx ends both.
void CatHouseInviteFX::ShowAddtionalFX(const std::string& catName) {
  addtionalFx.SetActive(true);
  bannerMesh->RequireComponent<MeshRenderer>()->material().SetTexture("_cat",
                                                                      ImageData::Get("Cat." + catName));
}

}  // namespace pt
