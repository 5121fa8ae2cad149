/*
 * Shows a bell on two December days and plays a short show when it is tapped. IsXmas runs at the
 * start and on focus and pause changes, and ties the button to StartEvent, which starts the tune,
 * calls the cats and hides the button until the tune is over.
 */
#include "quests/events/XmasEventManager.h"

#include "cats/events/CatEventMoveManager.h"
#include "platform/base/Clock.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/hud/MainUI.h"
#include "ui/sound/SoundManager.h"

namespace pt {
namespace {

constexpr int December = 12;
constexpr int ChristmasEve = 24;
constexpr int ChristmasDay = 25;

}  // namespace

REGISTER_COMPONENT(XmasEventManager);

void XmasEventManager::Init() { IsXmas(); }

bool XmasEventManager::IsXmas() {
  const DateTime today = Clock::Now();
  const bool isXmas =
      today.Month() == December && (today.Day() == ChristmasEve || today.Day() == ChristmasDay);
  // Switches bell and not bellBtn, so a focus change during the tune does not undo the hiding in
  // StartEvent.
  bell.SetActive(isXmas);
  // A bell that comes with the date later on must ring too, not only the one shown at the start.
  if (isXmas) bellBtn->onClick.Set(this, &XmasEventManager::StartEvent);
  return isXmas;
}

void XmasEventManager::StartEvent() {
  // Stored before the routine starts, which waits this long.
  waitTime = SoundManager::PlayBGMOneTime(BGMClip::BGM_jingleBells, SoundStartMode::Immediately);
  if (const Ref<CatEventMoveManager> moves = CatEventMoveManager::Find()) moves->CallCatXmasEvent();
  bellBtn.SetActive(false);
  StartRoutine(ShowBellAfterTune());
  MainUI::PreventTouchUntil();
}

Routine XmasEventManager::ShowBellAfterTune() {
  co_await Seconds(waitTime);
  bellBtn.SetActive(true);
}

}  // namespace pt
