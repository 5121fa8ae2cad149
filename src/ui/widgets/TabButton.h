#pragma once

// One tab of a tab bar; the kit gives it its chosen look.

#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/lists/ListItemRenderer.h"

namespace pt {

struct TabButtonData {
  int index = 0;
  std::string id;
};

class TabButton : public ListItemRenderer<TabButtonData> {
 public:
  Bound<Button> button{this, ""};
  Bound<Text> nameText{this, "nameText", Need::Optional};
  // Sprite keys, by the index of the datum.
  std::vector<std::string> icons;

  RECORD_FIELDS(icons)

  void UpdateUI() override;
  void Select(bool selected);
  bool IsSelected() const { return selectOn && selectOn->activeInHierarchy(); }
  void SetInteractable(bool interactable) { button->SetInteractable(interactable); }
  // Shows the lock when the tab is NOT open.
  void SetLock(bool open) { lockIcon.SetActive(!open); }

 protected:
  void OnInit() override { Select(false); }

 private:
  Bound<SceneObject> selectOn{this, "selectOn", Need::Optional};
  Bound<SceneObject> selectOff{this, "selectOff", Need::Optional};
  Bound<SceneObject> lockIcon{this, "lockIcon", Need::Optional};
  Bound<Image> categoryIcon{this, "categoryIcon", Need::Optional};
};

}  // namespace pt
