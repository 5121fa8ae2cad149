/*
 * Makes the item at most once, when the object is enabled or Made is called, then runs the waiting
 * hooks.
 */
#include "platform/ui/Later.h"

namespace pt {

SceneObject& Later::Made() {
  if (!made && make) {
    // Emptied before the call, so the maker never runs twice; if it gives nothing, this and later
    // calls throw.
    made = std::exchange(make, nullptr)(object());
    if (made) {
      for (const std::function<void()>& hook : std::exchange(madeHooks, {})) hook();
    }
  }
  if (!made) throw MissingReference("The layout that \"" + object().path() + "\" came from has gone");
  return *made;
}

void Later::WhenMade(std::function<void()> hook) {
  if (made) return hook();
  madeHooks.push_back(std::move(hook));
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
