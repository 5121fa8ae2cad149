#include "core/boot/UnwritableFolderNotice.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/storage/DataFolder.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(UnwritableFolderNotice);

void UnwritableFolderNotice::OnStart() {
  // The chosen language lies in the store that could not be opened.
  Locale::InitUnstored();
  PopupManager::Instance()->Alert(Locale::Get("ui.popup.unwritable.title"),
                                  Locale::Get("ui.popup.unwritable.msg", DataFolder::Location().string()),
                                  &Runtime::RequestQuit);
}

}  // namespace pt
