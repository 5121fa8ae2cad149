#include "core/boot/FolderNotice.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scenes.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(FolderNotice);

namespace {

struct Told {
  FolderNotice::Reason reason{};
  std::filesystem::path place;
};

ProcessState<Told> told;

// The start of the notice's two keys, ".title" and ".msg".
std::string KeyOf(FolderNotice::Reason reason) {
  switch (reason) {
    case FolderNotice::Reason::Unwritable: return "ui.popup.unwritable";
    case FolderNotice::Reason::ReadOnlyFile: return "ui.popup.readonlyfile";
    case FolderNotice::Reason::InUse: return "ui.popup.inuse";
  }
  return {};
}

}  // namespace

void FolderNotice::Show(Reason reason, std::filesystem::path place) {
  *told = {reason, std::move(place)};
  Scenes::Load("notice");
}

void FolderNotice::OnStart() {
  // The chosen language lies in the store, which is not opened.
  Locale::InitUnstored();
  const std::string key = KeyOf(told->reason);
  PopupManager::Instance()->Alert(Locale::Get(key + ".title"),
                                  Locale::Get(key + ".msg", told->place.string()), &Runtime::RequestQuit);
}

}  // namespace pt
