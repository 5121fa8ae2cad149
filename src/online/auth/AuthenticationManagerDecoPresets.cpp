/*
 * Stores the island's decoration layout in numbered slots of one document per user, and swaps a
 * stored layout back in. A save keeps its callbacks in members until the write has succeeded or
 * failed, and a load keeps its slot number the same way until the document arrives. A loaded
 * layout is checked before a coroutine moves the installed decorations to the inventory, waits for
 * the old scene root to go, and installs the saved ones out of that inventory.
 */
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Record.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Runtime.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "world/decorations/DecoManager.h"
#include "world/decorations/DecoPresetPopup.h"
#include "world/decorations/EditModePopup.h"
#include "world/decorations/InteractionDecoItem.h"
#include "world/environment/EnvironmentManager.h"

namespace pt {

namespace {

constexpr char DecoRootName[] = "Deco";

void Alert(std::string_view key) {
  if (const auto popups = PopupManager::Instance()) popups->Alert(" ", Locale::Get(key));
}

DecoData& Decorations() { return PlayData::MyData().DecoData(); }

bool IsSuperSpecial(const DecoItem* item) { return item && item->grade == GameData::SuperSpecial; }

}  // namespace

// An invalid slot returns without running either callback. Otherwise onWritten runs after a
// successful write only, and onDecoPresetSaveFinish after success and failure alike.
void AuthenticationManager::WriteDecoPreset(int slotNum, const std::string& presetName,
                                            Action<> onDecoPresetSaveFinish, bool isRemove,
                                            Action<> onWritten) {
  SharedList<DecoPresetData>& presets = PlayData::MyData().DecoPresets();
  if (slotNum < 0 || slotNum >= std::ssize(presets)) return;
  presets[slotNum]->presetName = presetName;
  const std::string value = isRemove ? "" : ToJsonText(Decorations());
  // Both callbacks must be in place before the write starts, since the handlers find them in the
  // members; this-> is needed because the parameter hides the member.
  this->onDecoPresetSaveFinish = std::move(onDecoPresetSaveFinish);
  onDecoPresetWritten = std::move(onWritten);
  Log::Warning(Format("{0}: {1}", slotNum, value));
  // Refused for want of a friend code or a player, the layout is not stored either.
  if (!WriteFirestore(CollectionKey_DecoPreset, UserId(), {{std::to_string(slotNum), value}}, true,
                      {this, &AuthenticationManager::OnDecoWriteSuccess},
                      {this, &AuthenticationManager::OnDecoWriteFail}))
    OnDecoWriteFail();
}

void AuthenticationManager::OnDecoWriteSuccess() {
  onDecoPresetWritten.InvokeOnce();
  Alert("ui.DecoSetSaveConfirmPopup.save.success");
  onDecoPresetSaveFinish.InvokeOnce();
}

void AuthenticationManager::OnDecoWriteFail() {
  // Dropped without a call, as it is meant only for a preset that was stored.
  onDecoPresetWritten = {};
  Alert("ui.DecoSetSaveConfirmPopup.save.fail");
  onDecoPresetSaveFinish.InvokeOnce();
}

// The range is checked here too because the slot is touched before WriteDecoPreset checks it.
// Slots count from 0 but their names from 1: slot 0 is written to field 0 and named with 1. The
// popup refresh goes in as the finish callback, so it runs after a failure too.
void AuthenticationManager::DeleteDecoPreset(int slotNum) {
  SharedList<DecoPresetData>& presets = PlayData::MyData().DecoPresets();
  if (slotNum < 0 || slotNum >= std::ssize(presets)) return;
  presets[slotNum]->decoCost = 0;
  WriteDecoPreset(slotNum, Locale::Get("ui.DecoSetSavePopup.slot", std::to_string(slotNum + 1)),
                  {this, &AuthenticationManager::RefreshDecoPresetPopup}, true);
}

void AuthenticationManager::RefreshDecoPresetPopup() {
  const auto popups = PopupManager::Instance();
  if (popups && popups->IsDecoPresetPopupOpen()) popups->CurrentDecoPresetPopup->UpdateUI();
}

void AuthenticationManager::LoadDecoPreset(int slotNum) {
  decoSlotNum = slotNum;
  LoadFromFirestore(CollectionKey_DecoPreset, UserId(), {this, &AuthenticationManager::OnDecoLoadSuccess},
                    {this, &AuthenticationManager::OnDecoLoadFail});
}

void AuthenticationManager::OnDecoLoadFail() { Alert("ui.DecoSetSaveConfirmPopup.load.fail"); }

void AuthenticationManager::OnDecoLoadSuccess(const Document& snapshot) {
  Log::Warning("-----OnDecoLoadSuccess");
  if (!snapshot.exists()) return Alert("ui.DecoSetSaveConfirmPopup.load.nosnapshot");
  // Only a slot that holds a layout may take the island's decorations down.
  std::optional<SavedDecos> saved = GetSavedDecos(snapshot);
  if (!saved) return;
  Alert("ui.DecoSetSaveConfirmPopup.load.success");
  StartRoutine(LoadDecoPresetCoroutine(std::move(*saved)));
}

std::optional<AuthenticationManager::SavedDecos> AuthenticationManager::GetSavedDecos(
    const Document& snapshot) {
  if (snapshot.fields.members().empty()) {
    Alert("ui.DecoSetSaveConfirmPopup.load.nodic");
    return std::nullopt;
  }
  const std::string* text = snapshot.FindText(std::to_string(decoSlotNum));
  if (!text) {
    Alert("ui.DecoSetSaveConfirmPopup.load.nokey");
    return std::nullopt;
  }
  Json layout;
  // A text that does not parse leaves layout unassigned, so the object check below handles it
  // together with valid JSON of another kind, such as [1].
  try {
    layout = Json::Parse(*text);
  } catch (const JsonError& error) {
    Log::Error(std::string("A saved layout does not parse: ") + error.what());
  }
  if (!layout.isObject()) {
    Alert("ui.DecoSetSaveConfirmPopup.load.parsefailed");
    return std::nullopt;
  }
  // An empty list passes and clears the island; only a layout without a list is refused.
  if (!layout["installedDecos"].isArray()) {
    Alert("ui.DecoSetSaveConfirmPopup.load.nodata");
    return std::nullopt;
  }
  try {
    return FromJson<DecoData>(layout).installedDecos;
  } catch (const std::exception& error) {
    Log::Error(std::string("A saved layout does not parse: ") + error.what());
    Alert("ui.DecoSetSaveConfirmPopup.load.parsefailed");
    return std::nullopt;
  }
}

// The old decorations' root is gone only once the frame that destroyed it has ended, and the new ones are put
// under the new root, which has the same name.
Routine AuthenticationManager::LoadDecoPresetCoroutine(SavedDecos savedDecos) {
  // savedDecos is taken by value so that the coroutine owns the list across the waits.
  // InstallSavedDecos finds the root by name, and before the waits are over that could be the old
  // one.
  co_await EndOfFrame{};
  UninstallAllDecoToInven();
  co_await NextFrame{};
  co_await EndOfFrame{};
  InstallSavedDecos(savedDecos);
}

void AuthenticationManager::UninstallAllDecoToInven() {
  for (const Ref<InteractionDecoItem>& show : FindAllOfType<InteractionDecoItem>()) show->StartDecoModify();
  DecoData& decorations = Decorations();
  const DecoItem* sky = nullptr;
  // Loops over a copy, so that MoveDecoMapToInven may change installedDecos meanwhile.
  for (const DecoData::Entry& entry : std::vector(decorations.installedDecos)) {
    const DecoItem* item = entry->decoItem();
    if (IsSuperSpecial(item)) {
      Log::Warning(Format("remove ss effect: {0}", item->decoMainEffect));
      DecoManager::RemoveDecoEffect(item->decoMainEffect);
    }
    if (item && item->type == DecoItemType::sky) sky = item;
    decorations.MoveDecoMapToInven(entry);
  }
  decorations.installedDecos.clear();
  const Ref<EnvironmentManager> environment = EnvironmentManager::Instance();
  if (sky) environment->ChangeSky(sky);
  environment->ChangeLandMat();
  if (const Ref<SceneObject> root = SceneObject::FindInScene(DecoRootName)) {
    const Ref<SceneObject> parent = root->parent();
    root->Destroy();
    SceneObject::Create(DecoRootName, parent);
  }
}

// Installs only what the inventory can supply, one piece per saved entry. With three saved entries
// of one name and a stack of 2, the first leaves 1, the second brings it to 0 and removes the
// stack, and the third finds none and is skipped. The lists are settled first, and the scene is
// built from them afterwards.
void AuthenticationManager::InstallSavedDecos(const SavedDecos& savedDecos) {
  DecoData& decorations = Decorations();
  for (const DecoData::Entry& saved : savedDecos) {
    if (!saved) continue;
    if (Runtime::IsDebugBuild()) Log::Info("invenItem: " + saved->name);
    const DecoData::Stack stack = decorations.FindStack(saved->name);
    if (!stack) {
      if (Runtime::IsDebugBuild()) Log::Info("invenItem not found: " + saved->name);
      continue;
    }
    if (--stack->count <= 0) std::erase(decorations.inventoryDecos, stack);
    decorations.installedDecos.push_back(saved);
  }
  const Ref<EnvironmentManager> environment = EnvironmentManager::Instance();
  const Ref<SceneObject> root = SceneObject::FindInScene(DecoRootName);
  for (const DecoData::Entry& entry : decorations.installedDecos) {
    const DecoItem* item = entry->decoItem();
    if (!item) continue;
    // Sky and material change the environment itself; only the other types become objects under
    // the root.
    if (item->type == DecoItemType::sky) {
      environment->ChangeSky(item);
    } else if (item->type == DecoItemType::material) {
      environment->ChangeLandMat();
    } else {
      EnvironmentManager::BuildDecoration(*entry, *item, root);
    }
  }
  // Matches the removal in UninstallAllDecoToInven: one effect per installed super special piece,
  // so effects do not pile up from one layout to the next.
  for (const DecoData::Entry& entry : decorations.installedDecos)
    if (IsSuperSpecial(entry->decoItem())) DecoManager::AddDecoEffect(entry->decoItem()->decoMainEffect);
  PlayData::SetDirty();
  if (const auto popups = PopupManager::Instance(); popups && popups->IsEditModePopupOpen())
    popups->CurrentEditModePopup->OnLayoutChanged();
}

}  // namespace pt
