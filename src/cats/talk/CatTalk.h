#pragma once

// What a cat says: a line for the situation, in the voice of its kind's character. The words appear on the
// cat's screen; over the cat itself there is at most a balloon.

#include <string>

#include "cats/talk/CatTalkSituation.h"
#include "cats/world_ui/CatAttachUI.h"
#include "platform/scene/Component.h"

namespace pt {

struct CatBaseData;

class CatTalk : public Component {
 public:
  // The last line, in the player's language.
  std::string talkStr;
  Action<const std::string&> onChange;

  void Init(const CatBaseData& catKind, Ref<CatAttachUI> attachUI);

  // Gives the line's key, or nothing when the cat kept quiet because it has only just spoken.
  std::string Talk(CatTalkSituation situation, bool showThinkBalloon = false,
                   CatAttachUI::TalkBallonType type = CatAttachUI::TalkBallonType::talk);
  // Says that line whatever else was said.
  void Talk(const std::string& key, bool showTalk);
  // The same, and no situation's line replaces it while it lasts.
  void TutorialTalk(const std::string& key, bool showTalk);
  bool IsTalking() const { return Time::SinceSceneLoad() < talkEndTime; }

 private:
  std::string PickLine(CatTalkSituation situation) const;
  void Say(const std::string& key, bool showBalloon, CatAttachUI::TalkBallonType type);

  const CatBaseData* kind = nullptr;
  Ref<CatAttachUI> ui;
  double talkEndTime = 0;
  double lastToldTime = 0;
  bool isTutorialTalking = false;
};

}  // namespace pt
