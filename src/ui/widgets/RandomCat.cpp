#include "ui/widgets/RandomCat.h"

#include "platform/base/Random.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(RandomCat);

void RandomCat::OnEnable() {
  // Drawn once before the loop, so that all children are compared with the same number and no two
  // are shown together.
  const int shown = Random::Range(0, object().childCount());
  for (int i = 0; i < object().childCount(); ++i) object().child(i)->SetActive(i == shown);
}

}  // namespace pt
