#pragma once

// Keeps the stack of open screens, and asks the newest to close when the back key is pressed. Messages that
// take no input are passed over.

#include <vector>

#include "foundation/singletons/Singleton.h"

namespace pt {

class BackButtonHandler : public Singleton<BackButtonHandler> {
 public:
  // What the back key does when nothing is open.
  Action<> onNoMoreToClose;

  void AddOpenedUI(Ref<SceneObject> openedUI) { openedUIList.push_back(openedUI); }
  bool RemoveOpenedUI(Ref<SceneObject> openedUI);
  // Does nothing while the newest screen is hidden.
  void CloseTopUI();
  bool HasOpenedUI();

 protected:
  void OnUpdate() override;

 private:
  // The newest that the back key may close.
  Ref<SceneObject> TopUI();

  std::vector<Ref<SceneObject>> openedUIList;
};

}  // namespace pt
