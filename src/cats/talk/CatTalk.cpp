/*
 * Chooses what a cat says, looks the text up by its key and passes it on through onChange. Every
 * line ends in Say, which sets the text and its end time and asks for the balloon. Lines for a
 * situation must first get past the checks in Talk, while lines given by key skip them. Situation
 * lines need Init to have run, as they depend on the cat's kind.
 */
#include "cats/talk/CatTalk.h"

#include "foundation/catalogue/CatRows.h"
#include "platform/base/Format.h"
#include "platform/base/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/localization/Locale.h"
#include "ui/localization/LocaleData.h"

namespace pt {
namespace {

constexpr double LineSeconds = 15;
constexpr double PauseBetweenLines = 2;
constexpr char KeyPattern[] = "catTalk.{0}.{1}#{2}";

}  // namespace

REGISTER_COMPONENT(CatTalk);

void CatTalk::Init(const CatBaseData& catKind, Ref<CatAttachUI> attachUI) {
  kind = &catKind;
  ui = attachUI;
  // Counts as having just spoken, so a new cat gives no situation line in its first two seconds.
  lastToldTime = Time::SinceSceneLoad();
}

std::string CatTalk::Talk(CatTalkSituation situation, bool showThinkBalloon,
                          CatAttachUI::TalkBallonType type) {
  const double now = Time::SinceSceneLoad();
  if (!kind || (isTutorialTalking && IsTalking()) || now - lastToldTime <= PauseBetweenLines) return {};
  lastToldTime = now;
  const std::string key = PickLine(situation);
  Say(key, showThinkBalloon, type);
  return key;
}

void CatTalk::Talk(const std::string& key, bool showTalk) {
  Say(key, showTalk, CatAttachUI::TalkBallonType::talk);
}

void CatTalk::TutorialTalk(const std::string& key, bool showTalk) {
  Talk(key, showTalk);
  // Set after Talk, because Say clears the flag when no line is running.
  isTutorialTalking = true;
}

std::string CatTalk::PickLine(CatTalkSituation situation) const {
  LocaleData& table = LocaleData::Instance();
  // A SuperSpecial cat has lines under its own key; cats of other grades share those of their
  // character.
  if (kind->grade != Grade::SuperSpecial) {
    const int count = table.GetCatTalkLenth(situation, kind->catCharacter);
    return Format(KeyPattern, situation, kind->catCharacter, Random::Range(0, count));
  }
  const int count =
      situation == CatTalkSituation::SuperSpecialAni ? 1 : table.GetCatTalkLenth(situation, kind->key);
  return Format(KeyPattern, situation, kind->key, Random::Range(0, count));
}

void CatTalk::Say(const std::string& key, bool showBalloon, CatAttachUI::TalkBallonType type) {
  // Has to come before talkEndTime moves on, or a tutorial line that is over would still seem to
  // run and keep its hold.
  if (!IsTalking()) isTutorialTalking = false;
  talkEndTime = Time::SinceSceneLoad() + LineSeconds;
  talkStr = Locale::Get(key);
  if (showBalloon && ui) ui->DisplayCatTalkUI(type);
  onChange(talkStr);
}

}  // namespace pt
