#include "playtest/Pupil.h"

#include "cat_screens/info/CatInfoPopup.h"
#include "cats/Cat.h"
#include "foundation/player/PlayData.h"
#include "platform/camera/Camera.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"
#include "tutorial/Highlighter.h"
#include "tutorial/TutorialManager.h"
#include "ui/popups/MessagePopup.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

constexpr float GlanceSeconds = 0.4f;
constexpr float ReadingSeconds = 2;
constexpr float LongestIdleSeconds = 60;
constexpr float LongestSeconds = 600;
constexpr float StrokeUnits = 45;

std::optional<Vec2> PlaceOf(const char* name) {
  const Ref<SceneObject> object = Sight::FindWidget(name);
  if (!object) return std::nullopt;
  return object->RequireComponent<Widget>()->ScreenPosition();
}

}  // namespace

void Pupil::FollowUntil(const std::function<bool()>& isDone) {
  for (float spent = 0; !playtest.WaitUntil(GlanceSeconds, isDone); spent += GlanceSeconds) {
    idleSeconds = Act() ? 0 : idleSeconds + GlanceSeconds;
    if (idleSeconds > LongestIdleSeconds) throw std::runtime_error("nothing is pointed at or asked for");
    if (spent > LongestSeconds) throw std::runtime_error("doing as it is told leads nowhere");
  }
}

bool Pupil::Act() {
  const Ref<TutorialManager> tutorial = TutorialManager::Find();
  if (!tutorial) return false;
  // A reward asks for a tap, and the naming screen for an answer.
  // A hand left out at the edge of the screen leaves its ring to show where to tap.
  const Ref<Highlighter> pointer = Highlighter::Find();
  const bool ringAlone = pointer && pointer->IsHandLeftOut();
  if (Tap("Highlighter/finger") || (ringAlone && Tap("Highlighter/circle")) || Tap("nextButton") ||
      AnswerMessage())
    return true;
  if (Sight::FindWidget("nameInputField")) return Tap("confirmButton");
  return PlayData::IsTutorialCompleteAll() && ActInLesson();
}

bool Pupil::Tap(const char* name) {
  const std::optional<Vec2> place = PlaceOf(name);
  if (place) playtest.Tap(*place);
  return place.has_value();
}

bool Pupil::AnswerMessage() {
  const Ref<MessagePopup> message = FindOfType<MessagePopup>();
  return message && !message->isFadingOut() && Tap("messageText");
}

// Lessons hold the hand less tightly: a circle alone marks a button, and the player closes a screen
// unprompted.
bool Pupil::ActInLesson() {
  if (const std::optional<Vec2> spot = PlaceOf("rubArea")) {
    const Vec2 reach{StrokeUnits * Widget::PixelsPerUnit(), 0};
    playtest.Drag(*spot - reach, *spot + reach, GlanceSeconds);
    return true;
  }
  if (Tap("Highlighter/circle")) return true;
  if (idleSeconds < ReadingSeconds) return false;
  const Ref<CatInfoPopup> catScreen = PopupManager::Instance()->CurrentCatInfoPopup;
  if (!catScreen || !catScreen->cat || !TutorialManager::Instance()->IsTutorialInteraction())
    return Tap("CloseButton");
  playtest.Tap(Camera::Main()->WorldToScreenPoint(catScreen->cat->spineTransform->position()));
  return true;
}

}  // namespace pt
