#pragma once

// The chat's toast: the newest line, in two lines at most, at the top of the screen while the chat screen is
// closed. A tap opens the chat screen.

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace pt {

struct ClientChatData;

class UserChatToast : public Component {
 public:
  // On the screen's top layer; none without a popup manager.
  static Ref<UserChatToast> Create();

  void Show(const ClientChatData& message);
  void Hide();
  bool IsShown() const;

  // The text of a normal line that fits two lines of the label: its words are cut four characters at a
  // time, with "...", while they are ten or more. An announcement is never cut, as its words name a key.
  static std::string FittedLine(const ClientChatData& message, const Text& label);

 protected:
  void OnCreate() override;

 private:
  Bound<SceneObject> uiBaseObj{this, "uiBaseObj"};
  Bound<SceneObject> chatObj{this, "chatObj"};
  Bound<SceneObject> chatAnnounceObj{this, "chatAnnounceObj"};
  Bound<Button> chatTextButton{this, "chatTextButton"};
  Bound<Text> chatText{this, "chatText"};
  Bound<Text> chatAnnounceText{this, "chatAnnounceText"};
};

}  // namespace pt
