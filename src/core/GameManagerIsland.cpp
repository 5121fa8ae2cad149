// Building the island, moving on to the next one, and the scene that greets the player there.

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/appearance/CatRenderer.h"
#include "cats/hairballs/HairBall.h"
#include "cats/interaction/CatInteractionManager.h"
#include "cats/meals/CatMealManager.h"
#include "core/GameManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/DecoItem.h"
#include "foundation/catalogue/GameConstants.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/SaveData.h"
#include "platform/base/Assets.h"
#include "platform/base/Json.h"
#include "platform/base/Strings.h"
#include "platform/navigation/Navigation.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "platform/render/StaticBatch.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/MessagePopup.h"
#include "ui/popups/PopupManager.h"
#include "world/camera/CameraController.h"
#include "world/camera/CameraEvent.h"
#include "world/drops/WorldDrop.h"
#include "world/environment/EnvironmentManager.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

constexpr int FirstArrivalIndex = 1;
constexpr int LastArrivalIndex = 4;
constexpr float CaptionSeconds = 2;
constexpr float CaptionTopMargin = 800;
constexpr float PauseBetweenCaptions = 2;
constexpr float PauseBeforeName = 5;
constexpr float HudFadeSeconds = 1.5f;

// A model that the scene itself holds has the plain name.
Ref<SceneObject> FindIslandModel(const std::string& name) {
  const Ref<SceneObject> placed = SceneObject::FindInScene(name);
  return placed ? placed : SceneObject::FindInScene(name + "(Clone)");
}

void ReadIslandModelAhead(const std::string& name) {
  if (!FindIslandModel(name)) Model::ReadAhead("Island/" + name);
}

Ref<SceneObject> EnsureIslandModel(const std::string& name) {
  const Ref<SceneObject> model = FindIslandModel(name);
  if (!model) return Templates::Instantiate("Island/" + name);
  // The scene builds its own island with it, and leaves it empty when the model can't be read.
  if (model->childCount() == 0) throw DamagedAsset("The model Island/" + name + " could not be read");
  return model;
}

// Whatever goes wrong in one phase, the player still reaches the next island.
void RunTransferPhase(const std::function<void()>& phase) {
  try {
    phase();
  } catch (const std::exception& error) {
    AnalyticsManager::LogEvent("transferIsland_error", {{"e", std::string(error.what())}});
  }
}

Routine ShowCaption(std::string key, float topMargin) {
  const Ref<MessagePopup> toast =
      PopupManager::Instance()->OpenMessagePopup(Locale::Get(key), 0, topMargin, 0, false);
  co_await Seconds(CaptionSeconds);
  if (toast) toast->Close(0);
}

// The cats, the islands and the decorations.
std::vector<Ref<SceneObject>> WorldRoots() {
  std::vector<Ref<SceneObject>> roots = {SceneObject::FindInScene("Deco")};
  for (const Ref<Cat>& cat : FindAllOfType<Cat>()) roots.push_back(&cat->object());
  for (const IslandBaseData& row : GameData::Instance().islands) roots.push_back(FindIslandModel(row.key));
  EraseMissing(roots);
  return roots;
}

// The cats and what they wear, then the decorations: read while the facilities are placed, in the order in
// which they are placed after them.
void ReadPlacedModelsAhead() {
  for (const auto& record : PlayData::Data().ResidentCatDatas()) {
    CatRenderer::ReadAhead(record->key);
    for (const std::string& key : record->equippedCostumes) {
      if (const CostumePartData* part = CostumeData::Instance().Find(key)) {
        for (const auto& placement : part->targetNameCatListPairs)
          Model::ReadAhead(placement.costumeTemplate);
      }
    }
  }
  for (const DecoData::Entry& entry : PlayData::Data().DecoData().installedDecos) {
    if (const DecoItem* item = entry->decoItem()) Model::ReadAhead(item->TemplatePath());
  }
}

// The same, from the save as it was written, before it is loaded: so that the readers, idle while the loading
// scene waits, have read them by the time the island starts. Whatever a later save changes is read then.
void ReadSavedModelsAhead(const Json& save) {
  const auto strings = [](const Json* list, auto each) {
    if (!list || !list->isArray()) return;
    for (const Json& item : list->items()) {
      if (item.isString()) each(item.AsString());
    }
  };
  if (const Json* cats = save.Find("residentCatDatas"); cats && cats->isArray()) {
    for (const Json& cat : cats->items()) {
      if (const Json* key = cat.Find("key"); key && key->isString()) CatRenderer::ReadAhead(key->AsString());
      strings(cat.Find("equippedCostumes"), [](const std::string& key) {
        if (const CostumePartData* part = CostumeData::Instance().Find(key)) {
          for (const auto& placement : part->targetNameCatListPairs)
            Model::ReadAhead(placement.costumeTemplate);
        }
      });
    }
  }
  const Json* decos = save.Find("decoData");
  if (const Json* installed = decos ? decos->Find("installedDecos") : nullptr;
      installed && installed->isArray()) {
    for (const Json& deco : installed->items()) {
      const Json* name = deco.Find("name");
      if (name && name->isString()) {
        if (const DecoItem* item = GameData::FindDecoItem(name->AsString()))
          Model::ReadAhead(item->TemplatePath());
      }
    }
  }
}

}  // namespace

// The cats are placed on the navigation mesh as the island starts, and building it is the slowest part of a
// first start. A wrong guess costs nothing but the worker's time: the island then builds its own.
void GameManager::BuildGroundAhead() {
  const std::string save = PlayData::GetRawJsonString();
  const bool saved = !Strings::IsBlank(save);
  const Json fields = saved ? Json::Parse(save) : Json();
  int index = 0;
  if (saved) {
    const Json* found = fields.Find("currentIslandIndex");
    if (!found || !found->isNumber()) return;
    index = found->AsInt();
  }
  const std::vector<IslandBaseData>& islands = GameData::Instance().islands;
  if (index < 0 || index >= std::ssize(islands)) return;
  const std::string& key = islands[index].key;
  const Ref<SceneObject> ground = Templates::Instantiate("Island/" + key + "_NavMesh");
  Navigation::BuildAhead();
  ground->DestroyImmediately();
  // And what the island is made of, which starts reading the facilities and their parts in turn.
  for (const char* part : {"_CameraPanLimit", "_underWater"}) Model::ReadAhead("Island/" + key + part);
  for (int earlier = 0; earlier <= index; ++earlier) Model::ReadAhead("Island/" + islands[earlier].key);
  ReadSavedModelsAhead(fields);
}

void GameManager::InitIsland() {
  const std::vector<IslandBaseData>& islands = GameData::Instance().islands;
  const int current = PlayData::Data().CurrentIslandIndex();
  island_ = &islands.at(current);
  // Read side by side, and placed one after another below.
  for (const std::string& part : {"_NavMesh", "_CameraPanLimit", "_underWater"})
    ReadIslandModelAhead(island_->key + part);
  for (int index = 0; index <= current; ++index) ReadIslandModelAhead(islands[index].key);
  EnsureIslandModel(island_->key + "_NavMesh");
  // Unless the loading scene has already begun it, while the facilities are placed.
  Navigation::BuildAhead();
  EnsureIslandModel(island_->key + "_CameraPanLimit");
  EnsureIslandModel(island_->key + "_underWater")->GetOrAddComponent<StaticBatch>();
  // The earlier islands stay, and go on earning.
  for (int index = 0; index <= current; ++index) {
    const Ref<SceneObject> model = EnsureIslandModel(islands[index].key);
    if (const Ref<SceneObject> scenery = model->FindChild("scenery"))
      scenery->GetOrAddComponent<StaticBatch>();
  }

  ReadPlacedModelsAhead();
  const Ref<FacilityManager> facilities = FacilityManager::Instance();
  facilities->Init();
  // Any other facility has a stand-in when its model is damaged; without these two the island is not whole.
  for (const char* key : {GameConstants::CatHouse, GameConstants::Marina}) {
    if (!facilities->FindFacility(key))
      throw DamagedAsset(Format("The island has no {0}: its model is damaged", key));
  }
  CatManager::Instance()->Init();
  // The first guest has no place in the save until it has moved in.
  if (PlayData::IsTutorialComplete(TutorialProgress::CatVisit) &&
      !PlayData::IsTutorialComplete(TutorialProgress::InviteCat))
    CatManager::Instance()->SpawnTutorialCat();
  EnvironmentManager::Instance()->InitBySceneLoad(false);
  CatInteractionManager::Instance()->Init();
  ImageData::Init();
  onInit()();
}

void GameManager::TransferIsland() {
  RunTransferPhase(&WorldDrop::CollectAll);
  RunTransferPhase([] {
    for (const Ref<HairBall>& hairBall : FindAllOfType<HairBall>()) hairBall->object().Destroy();
  });
  RunTransferPhase([] {
    Log::Warning(Format("CurrentIslandIndex: {0}", FacilityManager::CurrentIslandIndex()));
    for (const auto& facility : PlayData::Data().FacilityDatas()) {
      const FacilityBaseData* row = FacilityBaseData::Find(facility->key);
      if (row && row->IsShip()) facility->level = 0;
    }
  });
  RunTransferPhase([this] {
    PlayData::MyData().SetCurrentIslandIndex(PlayData::MyData().CurrentIslandIndex() + 1);
    PlayData::flags().showTransferEvent = true;
    onTransferIsland();
  });
  PlayData::SaveToServer(SaveReason::transferIsland);
  // The reload sets the scene's clock back. Less playing time than the cloud has would read as a conflict.
  PlayData::AddPlayingTime(TimeSpan::FromSeconds(Time::SinceSceneLoad()));
  Scenes::Load(Scenes::current());
  Tweens::KillAll();
}

void GameManager::StartEnterIslandEvent(int index) {
  if (index >= FirstArrivalIndex && index <= LastArrivalIndex)
    StartRoutine(EnterIslandEvent, ArrivalScene(index));
}

Routine GameManager::ArrivalScene(int index) {
  const std::string captions = Format("enterIsland{0:00}", index + 1);
  ui()->ShowUI(false, 0, true);
  FacilityManager::Instance()->HideNextUnlockableFacility();
  CameraController::Instance()->EnterEvent(CameraController::CamEvent()->EnterIslandEvent(index + 1),
                                           BlendStyle::Cut);

  co_await ShowCaption(captions + "_00", CaptionTopMargin);
  co_await Seconds(PauseBetweenCaptions);
  co_await ShowCaption(captions + "_01", CaptionTopMargin);
  co_await Seconds(PauseBeforeName);
  co_await ShowCaption("islandName." + GameData::Instance().islands.at(index).key, 0);

  PlayData::flags().showTransferEvent = false;
  FacilityManager::Instance()->ShowNextUnlockableFacility();
  CatMealManager::Instance()->Init();
  ui()->ShowUI(true, HudFadeSeconds, true);
  BeginNormalPlay();
}

void GameManager::ToggleRenderAll(bool enabled) {
  renderObjects = enabled;
  // Only what was switched off here comes back, so markers and touch areas stay unseen.
  for (const Ref<MeshRenderer>& renderer : std::exchange(hiddenRenderers, {})) {
    if (renderer) renderer->SetEnabled(true);
  }
  if (enabled) return;
  for (const Ref<SceneObject>& root : WorldRoots()) {
    for (const Ref<MeshRenderer>& renderer : root->GetComponentsInChildren<MeshRenderer>()) {
      if (renderer->enabled()) hiddenRenderers.push_back(renderer);
      renderer->SetEnabled(false);
    }
  }
}

}  // namespace pt
