#pragma once

// One player in a list of players: picture, nickname and the mark of a mutual follow. Tapping it asks to
// visit.

#include "foundation/save/FriendInfo.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/lists/ListItemRenderer.h"

namespace pt {

class FriendIcon : public ListItemRenderer<FriendInfo> {
 public:
  NESTED_NAMED_ENUM(ClickAction, Follow, Visit);

  void SetFriendData(const FriendInfo& friendInfo, ClickAction clickAction);
  // For rows that a list fills: what its rows offer besides the visit.
  void SetClickAction(ClickAction action) { clickAction = action; }
  void SetTexture(const Sprite& thumbnailTex);
  void OnClickVisit();
  // Asks first, then follows through the one follow road.
  void OnClickFollow();
  void SetButtonEnabled(bool enabled);
  const FriendInfo& friendInfo() const { return Data; }
  // A row whose screen has a follow button of its own shows none.
  bool offerFollow = true;

  void UpdateUI() override;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  Bound<Image> emptyIcon{this, "emptyIcon"};
  Bound<Image> thumbnail{this, "thumbnail"};
  Bound<SceneObject> heart{this, "heart"};
  Bound<Text> snsNameText{this, "snsNameText"};
  Bound<Button> button{this, ""};
  Bound<Button> followButton{this, "rowFollowButton", Need::Optional};
  ClickAction clickAction = ClickAction::Visit;
  float pictureLook = 0;
};

}  // namespace pt
