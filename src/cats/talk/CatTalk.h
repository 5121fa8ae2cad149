#pragma once

// What a cat says.
// TODO(cats/talk): choosing the lines, and handing them to the balloon and the cat's screen.

#include "cats/talk/CatTalkSituation.h"
#include "cats/world_ui/CatAttachUI.h"

namespace pt {

struct CatBaseData;

class CatTalk : public Component {
 public:
  void Init(const CatBaseData& kind, Ref<CatAttachUI> ui) {}
  // Gives the line's key, or nothing when the cat kept quiet.
  std::string Talk(CatTalkSituation situation, bool showThinkBalloon = false,
                   CatAttachUI::TalkBallonType type = CatAttachUI::TalkBallonType::talk) {
    return {};
  }
};

}  // namespace pt
