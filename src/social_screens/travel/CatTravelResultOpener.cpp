// The travel report opens on the events screen, in its travel mode.

#include "platform/base/Log.h"
#include "social/SNGManager.h"
#include "social_screens/events/SNGEventPopup.h"
#include "ui/popups/PopupManager.h"

namespace pt {

void PopupManager::OpenSNGCatTravelResultPopup() {
  if (!SNGManager::IsMyData() || CurrentSNGEventPopup) return;
  // TODO(social_screens): the events screen's travel report (SNGEventPopup::ShowCatTravelResult).
  Log::Warning("The travel report is not there yet");
}

}  // namespace pt
