/*
 * Drives the costume scene: one model per cat kind with a single one in view, costume instances
 * hung on its bones, and handles that move the chosen instances. equippedCostumeMap holds the part
 * key shown for each category; clicks and removals write it, and ReassignCostumeParts reads it
 * when another cat comes into view. A choice passes from selectedCostumeObjects to editorObjects,
 * which Move, Turn and Scale work on, and the texts are redrawn after each change. OnCreate finds
 * the UI and fills the animation names before OnStart builds the cats and the menus.
 */
#include "devtools/costume_tool/CostumeToolManager.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "cats/talk/CatSound.h"
#include "devtools/costume_tool/CostumePartListItem.h"
#include "devtools/costume_tool/CostumeToolShared.h"
#include "devtools/costume_tool/CostumeToolUI.h"
#include "devtools/costume_tool/ThumbnailCamera.h"
#include "foundation/catalogue/CatAnimState.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/MinTransform.h"
#include "foundation/scene/CameraPresets.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Assets.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Format.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Record.h"
#include "platform/base/Strings.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Templates.h"
#include "platform/storage/Files.h"
#include "platform/ui/Widget.h"

namespace pt {

using namespace costume_tool;

REGISTER_COMPONENT(CostumeToolManager);

// A marker that the tool's scene carries; it does nothing.
class CostumeTest : public Component {};
REGISTER_COMPONENT(CostumeTest);

void CostumeToolManager::OnCreate() {
  // The tool's scene opens without the game's loading, so it readies the catalogue itself.
  static bool catalogueReady = false;
  // The flag is static and exchange returns its old value, so the first manager initializes the
  // catalogue and later ones skip it.
  if (!std::exchange(catalogueReady, true)) GameData::Instance().Initialize();
  animNames.push_back("rebind");
  for (const CatAnimState state : EnumValues<CatAnimState>())
    if (state != CatAnimState::None) animNames.push_back(EnumName(state));
  // None is left out of the loop and added here, so it comes last; ChangeAnim steps through the
  // names in this order.
  animNames.push_back(EnumName(CatAnimState::None));
  ui = FindOfType<CostumeToolUI>(Search::All);
}

void CostumeToolManager::OnStart() {
  Camera& camera = stage->camera();
  camera.orthographic = true;
  // The whole cat, from the tips of its ears to its paws.
  camera.orthographicSize = 1.45f;
  // The pivot that the view turns about, 1.1 units above the stage's origin.
  cameraController.targetPosition = stage->stage().transform().position() + WorldUp * 1.1f;
  // The thumbnail camera rides on the view's camera and sees what it sees.
  thumbnailCamera = SceneObject::Create("thumbnailCamera", &camera.object())->AddComponent<ThumbnailCamera>();
  cameraController.thumbnailCam = thumbnailCamera;
  // The steps from here on depend on their order: the parts and cats are there before the UI is
  // set up, and each category has its entry before ShowCatAt dresses the first cat.
  LoadCostumePartDatasFromPath(CostumeTemplateDataPath, costumePartList);
  InitCats();
  InitEquipments();
  ui->costumeList->onClickItem.Set(this, [this](Ref<CostumePartListItem> row) { OnClickItem(row); });
  ui->Init();
  ui->ShowCategoryMenu(CostumeCategory::All, "");
  ShowCatAt(0);
}

void CostumeToolManager::OnUpdate() {
  if (Input::KeyDown(Key::LeftArrow)) ChangeAnim(-1);
  if (Input::KeyDown(Key::RightArrow)) ChangeAnim(1);
  if (Input::KeyDown(Key::UpArrow)) ChangeCat(-1);
  if (Input::KeyDown(Key::DownArrow)) ChangeCat(1);
  if (Input::KeyDown(Key::B) && currentAnimator) currentAnimator->SetTrigger("blink");

  const Rect view = stage->widget().ScreenRect();
  // Attached again each frame because the widget may have moved or changed size, and drags are
  // measured in fractions of its rectangle. This leaves a running drag alone, as Attach sets only
  // the camera and the rectangle.
  cameraController.Attach(stage->camera(), view);
  const Vec2 pointer = Input::Touches().empty() ? Input::MousePosition() : Input::Touches().front().position;
  // A pointer outside the view counts as over the panel, so a scroll elsewhere on the screen does
  // not zoom the cat.
  cameraController.Update(!view.Contains(pointer) || ui->OverMenus(pointer));
  // The preview follows the view a few times a second while the thumbnail camera is out.
  if (!thumbnailCamera->object().activeSelf())
    previewFrames = 0;
  else if (++previewFrames % 10 == 1)
    UpdateThumbnailPreview();
}

// Runs on the 1st, 11th, 21st frame and so on after the thumbnail camera is switched on, so the
// first picture comes at once.
void CostumeToolManager::UpdateThumbnailPreview() {
  Camera& camera = *thumbnailCamera->cam;
  const Color background = camera.backgroundColor;
  // The capture needs a transparent background. The camera's own colour is put back right after
  // it, or the camera would go on drawing with the clear one.
  camera.backgroundColor = Color(0, 0, 0, 0);
  Picture preview{PreviewWidth, PreviewWidth, {}};
  ThumbnailCamera::Capture(camera, preview);
  camera.backgroundColor = background;
  ui->SetThumbnailPreview(std::move(preview));
}

const std::vector<std::string>& CostumeToolManager::SourceCats() const {
  return GameData::Instance().catSkins;
}

// Cats.

// A copy of every cat kind's model, each hidden but the first, with its animations and voice.
void CostumeToolManager::InitCats() {
  if (currentCat) currentCat->DestroyImmediately();
  const Ref<SceneObject> root = SceneObject::Create("cats", catSpot);
  const GameData& game = GameData::Instance();
  for (const std::string& skin : SourceCats()) {
    const std::string name = TemplateName(skin);
    const Ref<SceneObject> copy = Templates::Instantiate(skin, root);
    copy->SetName(name);
    copy->transform().SetLocalRotation(catInstanceRotation);
    copy->transform().SetLocalScale(catInstanceScale);
    copy->SetLayerRecursively(Layer::Named("UI"));
    if (const Ref<Animator> animator = copy->GetComponentInChildren<Animator>(Search::All)) {
      if (!game.catAnimatorController.empty()) animator->SetController(game.catAnimatorController);
      const Ref<CatSound> sound = animator->object().GetOrAddComponent<CatSound>();
      const Ref<AudioSource> source = animator->object().AddComponent<AudioSource>();
      // The copy's name doubles as the key of its catalogue row. A cat without a row still joins
      // the list, with a warning and without a voice type.
      const auto kind = std::ranges::find(game.catBaseDatas, name, &CatBaseData::key);
      if (kind != game.catBaseDatas.end())
        sound->Init(source, source, kind->catSoundType);
      else
        Log::Warning("catBaseData not setting yet: " + name);
    }
    cats.push_back(copy);
    CacheCatChildTransforms(*copy);
  }
  for (const Ref<SceneObject>& cat : cats) cat->SetActive(false);
  // With no cats there is no current cat and no button to build; the code that uses currentCat
  // elsewhere tests for this.
  if (cats.empty()) return;
  currentCat = cats.front();
  currentCat->SetActive(true);
  ui->InitCatButtons();
}

// An empty key means nothing is chosen yet, and Instances returns nothing for it.
void CostumeToolManager::InitEquipments() {
  for (const CostumeCategory category : EnumValues<CostumeCategory>()) equippedCostumeMap[category] = "";
}

void CostumeToolManager::ChangeCat(int step) {
  if (cats.empty()) return;
  const auto found = std::ranges::find(cats, currentCat);
  const int index = found == cats.end() ? -1 : static_cast<int>(found - cats.begin());
  ShowCatAt(Stepped(index, step, static_cast<int>(cats.size())));
}

// Finds the cat by the button's name after its first dot: "cat.Gray" gives "Gray". Without a dot,
// find returns npos, adding 1 wraps to 0, and the whole name is used.
void CostumeToolManager::OnCatButtonClick(const SceneObject& button) {
  // Resets the animator in use before ShowCatAt hides its cat and brings in another.
  if (currentAnimator) currentAnimator->Rebind();
  const std::string name = button.name().substr(button.name().find('.') + 1);
  const auto found =
      std::ranges::find_if(cats, [&](const Ref<SceneObject>& cat) { return cat->name() == name; });
  if (found != cats.end()) ShowCatAt(static_cast<int>(found - cats.begin()));
}

// Shows one cat and carries the costume and the animation over to it. An index out of range
// changes nothing. currentCat is set before the parts are moved, because they have to go to the
// bones of the new cat.
void CostumeToolManager::ShowCatAt(int index) {
  if (index < 0 || index >= std::ssize(cats)) return;
  for (const Ref<SceneObject>& cat : cats) cat->SetActive(false);
  currentCat = cats[index];
  currentCat->SetActive(true);
  ReassignCostumeParts(*currentCat);
  ui->InitAnimButtons();
  ui->SetCurrentCatText(ui->CatButtonLabel(index));
  // Stands until an animation is played. If currentAnimName is blank, the call below only rebinds
  // and this text stays.
  ui->SetCurrentAnimText("none");
  OnAnimationButtonClick(currentAnimName);
}

// Compares the part's key with what each category shows, so all instances of one part appear or
// hide together.
bool CostumeToolManager::IsShown(const std::string& partKey) const {
  return std::ranges::any_of(EquippedCostumeMap(),
                             [&](const auto& entry) { return entry.second == partKey; });
}

std::string CostumeToolManager::CurrentCatName() const { return currentCat ? currentCat->name() : ""; }

std::string CostumeToolManager::MeshName() const { return currentCat ? GetMeshNameFromCat(*currentCat) : ""; }

// Every instance moves to the same bone of the cat just shown, where that cat's body's placement puts it,
// or the template's own pose where its body has none; only what a category shows stays in sight.
void CostumeToolManager::ReassignCostumeParts(SceneObject& target) {
  // All are hidden first, so an instance skipped below for want of a part or a bone stays out of
  // sight.
  for (const Ref<SceneObject>& instance : costumeInstances) instance->SetActive(false);
  const std::string mesh = GetMeshNameFromCat(target);
  for (const Ref<SceneObject>& instance : costumeInstances) {
    // The bone's name is read from the present parent, on the cat the instance hangs on until now,
    // so this has to come before SetParent.
    const std::string bone = instance->parent()->name();
    const auto part = std::ranges::find(costumePartList, instance->name(), &CostumePartData::name);
    const Ref<SceneObject> to = FindTargetTransform(bone);
    if (part == costumePartList.end() || !to) {
      Log::Error("no part or bone for " + instance->name() + sep + bone);
      continue;
    }
    instance->SetParent(to, Keep::LocalPose);
    // Placements are kept per body mesh and bone, so two cats that share a mesh name also share
    // the fit of a part.
    if (const MinTransform* placement = (*part)->GetCostumeTransform(mesh, bone)) {
      SetTRS(instance->transform(), *placement);
    } else {
      const Ref<SceneObject> source = FindTemplate(instance->name(), bone);
      if (!source) return Log::Error(std::string("there is no template ") + instance->name() + sep + bone);
      SetTRS(instance->transform(), MinTransform::From(source->transform()));
    }
    // Visibility comes back from equippedCostumeMap, so a cat change keeps the outfit.
    instance->SetActive(IsShown(instance->name()));
  }
  UpdateSelectedObjectTexts();
}

// Animations.

void CostumeToolManager::OnAnimationButtonClick(const std::string& name) {
  if (!currentAnimator) return;
  // A blank name resets the pose but leaves currentAnimName and its text as they were.
  if (Strings::Trim(name).empty()) return currentAnimator->Rebind();
  // A state the cats don't have leaves the cat as it was.
  currentAnimator->CrossFade(name, AnimationFadeSeconds);
  // Remembered so that ShowCatAt can play the same animation on the next cat.
  currentAnimName = name;
  ui->SetCurrentAnimText(name);
}

// Steps through animNames from the current name, with -1 standing for a name not in the list. The
// new name is stored as for a button click, so it too carries over to the next cat.
void CostumeToolManager::ChangeAnim(int step) {
  if (!currentAnimator || animNames.empty()) return;
  const auto found = std::ranges::find(animNames, currentAnimName);
  const int index = found == animNames.end() ? -1 : static_cast<int>(found - animNames.begin());
  currentAnimName = animNames[Stepped(index, step, static_cast<int>(animNames.size()))];
  currentAnimator->CrossFade(currentAnimName, AnimationFadeSeconds);
  ui->SetCurrentAnimText(currentAnimName);
}

// The part list.

std::string CostumeToolManager::SelectedKey() const {
  // The stored key counts only while a row is chosen.
  return selectedCostumePartListItem ? selectedPartKey : "";
}

// One part can have several instances, one on each bone it hangs on; a part on two bones gives
// two. An empty key matches none, so callers may pass an unset category.
std::vector<Ref<SceneObject>> CostumeToolManager::Instances(const std::string& partKey) const {
  std::vector<Ref<SceneObject>> instances;
  for (const Ref<SceneObject>& instance : costumeInstances)
    if (!partKey.empty() && instance->name() == partKey) instances.push_back(instance);
  return instances;
}

// Templates are named by part key, separator and bone, so the name has to be joined in the same
// way here. Null means that the part has no template for this bone.
Ref<SceneObject> CostumeToolManager::FindTemplate(const std::string& partKey, const std::string& bone) const {
  const std::string name = partKey + sep + bone;
  const auto found = std::ranges::find_if(
      sourceCostumeTemplates, [&](const Ref<SceneObject>& source) { return source->name() == name; });
  return found == sourceCostumeTemplates.end() ? nullptr : *found;
}

// Swaps the part shown in the row's category and makes its instances the chosen ones. Other
// categories keep what they show. A null row, or one without a part, only takes the mark off the
// old row.
void CostumeToolManager::OnClickItem(Ref<CostumePartListItem> item) {
  if (selectedCostumePartListItem) {
    selectedCostumePartListItem->IsSelected = false;
    selectedCostumePartListItem->Select(false);
  }
  if (!item || !item->Data) return;
  // This is a reference into the map, so the old part has to be hidden before the new key is
  // written below. A click on the part already shown hides it and shows it again.
  const std::string& shown = equippedCostumeMap[item->category];
  if (!Strings::Trim(shown).empty())
    for (const Ref<SceneObject>& instance : Instances(shown)) instance->SetActive(false);
  selectedCostumeObjects = Instances(item->name);
  for (const Ref<SceneObject>& instance : selectedCostumeObjects) instance->SetActive(true);
  equippedCostumeMap[item->category] = item->name;
  item->IsSelected = true;
  item->Select(true);
  selectedCostumePartListItem = item;
  // The list hands its rows to other parts when it is filled again; the choice stays with this part.
  selectedPartKey = item->name;
  SyncEditorCostumeObject();
}

void CostumeToolManager::RemoveCostume(CostumeCategory category) {
  if (category == CostumeCategory::None) return;
  // Each inner call leaves its own category's empty part chosen, so the choice is cleared after
  // the loop and the handles end up holding nothing.
  if (category == CostumeCategory::All) {
    for (const CostumeCategory each : WornCategories) RemoveCostume(each);
    selectedCostumeObjects.clear();
    return SyncEditorCostumeObject();
  }
  for (const Ref<SceneObject>& instance : Instances(equippedCostumeMap[category])) instance->SetActive(false);
  const std::string dummy = DummyPrefix + EnumName(category);
  selectedCostumeObjects = Instances(dummy);
  for (const Ref<SceneObject>& instance : selectedCostumeObjects) instance->SetActive(true);
  // Storing the empty part's key rather than an empty string lets IsShown find its instances again
  // when the cat changes.
  equippedCostumeMap[category] = dummy;
  SyncEditorCostumeObject();
}

// The handles.

void CostumeToolManager::Move(int axis, float steps) {
  // The offset is added to the local position, so the axes are those of the bone and not of the
  // view. Negative steps go the other way.
  for (const Ref<SceneObject>& instance : editorObjects)
    instance->transform().SetLocalPosition(instance->transform().localPosition() +
                                           Axis(axis) * (MoveStep * steps));
  UpdateSelectedObjectTexts();
}

void CostumeToolManager::Turn(int axis, float steps) {
  for (const Ref<SceneObject>& instance : editorObjects)
    instance->transform().Rotate(Axis(axis) * (TurnStep * steps));
  UpdateSelectedObjectTexts();
}

// Multiplies the present scale on all axes, so calls compound: 1.1 twice gives 1.21. A factor of 0
// could not be undone by scaling again.
void CostumeToolManager::Scale(float factor) {
  for (const Ref<SceneObject>& instance : editorObjects)
    instance->transform().SetLocalScale(instance->transform().localScale() * factor);
  UpdateSelectedObjectTexts();
}

// The handles take the chosen instances; the texts then say what is chosen and what the handles hold.
void CostumeToolManager::SyncEditorCostumeObject() {
  // This copies the list and not the objects, so the handles move the very instances that the cat
  // wears.
  editorObjects = selectedCostumeObjects;
  UpdateSelectedObjectTexts();
}

// Rebuilds both texts from the instances themselves, so it has to run after each change of choice,
// parent or pose. The chosen text has one line per instance with part, bone and pose; the handles
// text joins part and bone with commas.
void CostumeToolManager::UpdateSelectedObjectTexts() {
  const auto names = [](const std::vector<Ref<SceneObject>>& instances) {
    std::string text;
    for (const Ref<SceneObject>& instance : instances)
      text += (text.empty() ? "" : ", ") + instance->name() + " @ " + instance->parent()->name();
    return text;
  };
  const std::string key = SelectedKey();
  std::string chosen;
  for (const Ref<SceneObject>& instance : selectedCostumeObjects)
    chosen += (chosen.empty() ? "" : "\n") + instance->name() + " @ " + instance->parent()->name() + " " +
              MinTransform::From(instance->transform()).ToString();
  // A part chosen before the templates are loaded has nothing to show yet.
  if (chosen.empty() && !key.empty() && costumeInstances.empty()) chosen = key + ": Load the templates first";
  ui->SetSelectedCostumeObjectText(chosen);
  ui->SetSelectedEditorObjectText(editorObjects.empty() ? "" : "handles: " + names(editorObjects));
  // The lists are compared item by item, so the colour shows whether the handles hold exactly the
  // chosen instances in the same order.
  ui->UpdateSelectedEditorObjectTextColor(editorObjects == selectedCostumeObjects);
}

}  // namespace pt
