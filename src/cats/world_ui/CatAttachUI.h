#pragma once

// The balloons and marks over a cat. Most cats show nothing most of the time, so each balloon is made from
// its layout (assets/layouts/cats/balloons) when it is called for, and destroyed when it has gone.

#include <string>

#include "foundation/save/CatData.h"
#include "foundation/utility/CooldownChecker.h"
#include "platform/scene/Component.h"

namespace pt {

struct ThumbnailData;

enum class VisitState { Enter, Exit };

class CatAttachUI : public Component {
 public:
  enum class TalkBallonType { talk, question, ssLove };

  // How long a balloon stays fully visible.
  static constexpr float talkUIShowTime = 3;

  // Everything over the cat at once. What is hidden comes back as it was.
  void Show(bool show);

  // These fade away by themselves.
  void DiplayChuru(int num);
  void DisplayCatTalkUI(TalkBallonType type);
  void ShowSSTalkBalloon(const std::string& talkKey);
  // For when the words themselves are shown, as the cat's screen does: the balloon that says the cat is
  // talking would only stand in their way.
  void HideCatTalkUI() { Dismiss(talkUI); }

  // These stay until they are hidden.
  void ShowInviteIcon(bool show);
  void DisplayRequestInteraction(bool show);
  void DisplayRequestSocialCatRequest(bool show);
  // While the cat's screen puts a friend's cat's request into words, the request balloon and the think
  // balloons over the cat would only say it again behind them: they wait until the screen has gone.
  void SetRequestSpokenOnScreen(bool spoken);
  // What kind of visitor the cat is. The travel record is only read for a friend's cat.
  void DisplayGuestBalloon(CatType type, const MessengerCatData* travel, VisitState visit);
  void HideGuestBalloon();
  void ShowTravelIcon();
  // The travelling cat's owner's picture has come.
  void OnReceiveThumbnail(const ThumbnailData& thumbnail);

 protected:
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  static void Dismiss(Ref<SceneObject>& balloon);
  void PlaceAnchor();
  Ref<SceneObject> MakeBalloon(const char* layout);
  void ShowMark(Ref<SceneObject>& mark, const char* layout, bool show);
  void ShowGuestPicture(const char* spriteKey);
  void ShowOwner(const MessengerCatData* travel);

  // The label that stacks the balloons, kept over the cat's head.
  Ref<SceneObject> anchor;
  Ref<SceneObject> talkUI;
  Ref<SceneObject> ssTalkBalloon;
  Ref<SceneObject> inviteIcon;
  Ref<SceneObject> RequestBalloonGO;
  Ref<SceneObject> SocialCatRequest;
  Ref<SceneObject> GuestBalloonGO;
  Ref<SceneObject> TravelIconObj;
  Ref<SceneObject> travelSale;
  Ref<SceneObject> head;
  double lastDisplayedTime = Time::SinceSceneLoad();
  bool isShown = true;
  bool requestSpokenOnScreen = false;
  // The owner's picture is asked for, and the cache is looked at now and then until it is there.
  CooldownChecker cooldownChecker;
  bool thumbnailDownloadPending = false;
  MessengerCatData messengerCatData;
};

}  // namespace pt
