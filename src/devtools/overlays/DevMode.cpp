// Marks an object as the developers' own: whenever it is switched on it switches itself off again unless the
// developer tools are on, so nothing beneath it shows in a game without them.

#include "core/admin/Admin.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {
namespace {

class DevMode : public Component {
 protected:
  void OnEnable() override {
    if (!Admin::IsOn()) object().SetActive(false);
  }
};

REGISTER_COMPONENT(DevMode);

}  // namespace
}  // namespace pt
