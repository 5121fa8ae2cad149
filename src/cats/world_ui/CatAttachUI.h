#pragma once

// The balloons and marks over a cat.
// TODO(cats/world_ui): all of them.

#include "cats/CatData.h"
#include "platform/scene/Component.h"

namespace pt {

enum class VisitState { Enter, Exit };

class CatAttachUI : public Component {
 public:
  enum class TalkBallonType { talk, question, ssLove };

  void Show(bool show) {}
  void DiplayChuru(int num) {}
  void ShowInviteIcon(bool show) {}
  void DisplayGuestBalloon(CatType type, const MessengerCatData* travel, VisitState visit) {}
  void HideGuestBalloon() {}
  void ShowTravelIcon() {}
  void DisplayRequestInteraction(bool show) {}
  void DisplayRequestSocialCatRequest(bool show) {}
  void ShowSSTalkBalloon(const std::string& talkKey) {}
};

}  // namespace pt
