#include "platform/ui/Later.h"

namespace pt {

SceneObject& Later::Made() {
  if (!made && make) made = std::exchange(make, nullptr)(object());
  if (!made) throw MissingReference("The layout that \"" + object().path() + "\" came from has gone");
  return *made;
}

void Later::OnEnable() {
  Made();
  if (follow) follow(true);
}

void Later::OnDisable() {
  if (follow) follow(false);
}

void Later::OnActiveSelfChanged() {
  if (made) made->SetActive(object().activeSelf());
}

}  // namespace pt
