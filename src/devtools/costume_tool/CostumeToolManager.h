#pragma once

// The costume authoring tool, a scene of its own; its panel is `CostumeToolUI`. It loads a copy of every cat
// kind and shows one at a time. Load reads every part's template for each of its bones and makes one part
// instance of each, hidden, which then moves from cat to cat. The author picks cats and animations from the
// sliding menus (or the arrow keys), picks parts by category tab and search, and moves, turns and scales the
// chosen part's instances on their bones with the tool's handles. Save records the chosen instances' local
// placements for the shown cat's body in the costume catalogue, the same records the game dresses cats by,
// and writes them to the catalogue's placement file; Save All records every instance. The view turns, pans
// and zooms, keeps ten camera poses, and the thumbnail camera writes icons of the cat and of the parts.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "devtools/costume_tool/CostumeCameraController.h"
#include "foundation/catalogue/CostumePartData.h"
#include "platform/ui/ModelView.h"

namespace pt {

class Animator;
class CostumePartListItem;
class CostumeToolUI;
class ThumbnailCamera;
struct MinTransform;
class Transform;

class CostumeToolManager : public Component {
 public:
  static constexpr char sep = '@';
  static constexpr float MoveStep = 0.005f;
  static constexpr float TurnStep = 5;
  static constexpr float ScaleStep = 1.05f;
  static constexpr float AnimationFadeSeconds = 0.25f;
  static constexpr int PreviewWidth = 240;
  // The folder of the part templates, one sub-folder for each category.
  static constexpr const char* CostumeTemplateDataPath = "Costume/";
  // The body whose placements a body without its own takes.
  static constexpr const char* ReferenceMesh = "russianBlue";

  // The cat kinds' models, and what each category shows.
  const std::vector<std::string>& SourceCats() const;
  const std::map<CostumeCategory, std::string>& EquippedCostumeMap() const { return equippedCostumeMap; }

  // Cats and animations.
  void InitCats();
  void InitEquipments();
  void ChangeCat(int step);
  void OnCatButtonClick(const SceneObject& button);
  void ChangeAnim(int step);
  // A blank name puts the cat back in its default pose.
  void OnAnimationButtonClick(const std::string& name);
  // Puts every part instance on the cat just shown, by that cat's own body's placements.
  void ReassignCostumeParts(SceneObject& target);

  // Shows the row's part in its category, in place of what that category showed, and chooses its instances.
  void OnClickItem(Ref<CostumePartListItem> item);
  // Shows the category's empty part; All does so for every category and chooses nothing.
  void RemoveCostume(CostumeCategory category);

  // The handles: along or about an axis (0 x, 1 y, 2 z), by steps; a scale by a factor. They act on the
  // instances handed to them (`SyncEditorCostumeObject`).
  void Move(int axis, float steps);
  void Turn(int axis, float steps);
  void Scale(float factor);
  void SyncEditorCostumeObject();
  void UpdateSelectedObjectTexts();

  // Records the chosen instances (Save) or every instance (Save All) for the shown cat's body, and writes
  // the placement file. Without `force`, an empty choice records nothing.
  void Save(bool force);
  void SaveAll(bool force);
  void BeforeSave();
  void AfterSave();
  bool SaveTransform(bool force);
  bool SaveAllTransforms(bool force);
  void CreateOrOverWriteCostumeTransform(const Ref<SceneObject>& instance);
  static bool CheckChanged(const MinTransform& stored, const Transform& current);
  // Puts the chosen instances back where their templates have them, and saves that.
  void ResetCostumeTransform();

  // Reads every part's template for each of its bones and makes the part instances.
  void Load();
  // The catalogue's parts whose templates lie in that folder, each template checked by name and folder.
  void LoadCostumePartDatasFromPath(const std::string& rootPath, std::vector<CostumePartData*>& list);
  void CreateCostumeParts();
  static bool IsTemplateNameValid(const std::string& name);
  // The category whose folder holds the template; None when the folder names none.
  static CostumeCategory GetCategoryFromPath(const std::string& path, const std::string& name);

  // Cat bodies. Upkeep: fills the map of bodies from the cats themselves, and gives each body mesh that
  // lacks a placement at a bone the reference body's placement there; then writes the placement file.
  void FixCatMeshes();
  std::vector<std::string> GetMeshNameFromCats();
  static std::string GetMeshNameFromCat(const SceneObject& cat);
  void CacheCatChildTransforms(SceneObject& cat);
  const std::vector<Ref<SceneObject>>& GetChildTransforms(const SceneObject& cat) const;
  Ref<SceneObject> FindTargetTransform(const std::string& name) const;
  static void SetTRS(Transform& target, const MinTransform& source);

  // Showing and moving the instances, for saves and for the part icon.
  void ShowCostumeParts(bool visible);
  void RecordCostumeParent();
  void DetachCostumesFromParents();
  void AttachCostumesToParents();
  void ShowCat(bool visible);

  // Icons on a clear background: of the cat, and of what it wears without the cat.
  void OnSaveCatThumbnailButtonClick();
  void OnSaveCostumeThumbnailButtonClick();
  // Ten camera poses, kept in the tool's preset file.
  void SaveCameraPreset(int slot);
  void LoadCameraPreset(int slot);
  static std::string PresetFile();

  // The file the game reads the placements from.
  static std::string PlacementFile();
  // With `bodiesFromMemory` the map of bodies is the catalogue's own, else the file's.
  std::string PlacementText(bool bodiesFromMemory = false) const;
  // Writes the placement file (after a save, or the meshes fixed).
  void SaveData();

  Ref<CostumeToolUI> ui;
  Ref<ThumbnailCamera> thumbnailCamera;
  std::vector<Ref<SceneObject>> cats;  // One copy of each kind, in the order of the kinds.
  Ref<SceneObject> currentCat;
  Ref<Animator> currentAnimator;
  std::string currentAnimName;
  std::vector<CostumePartData*> costumePartList;  // The catalogue's own records.
  std::vector<Ref<SceneObject>> sourceCostumeTemplates;
  std::vector<Ref<SceneObject>> costumeInstances;
  std::map<const SceneObject*, std::vector<Ref<SceneObject>>> catChildTransformMap;
  std::map<CostumeCategory, std::string> equippedCostumeMap;
  std::map<const SceneObject*, Ref<SceneObject>> equippedPartParentMap;
  Ref<CostumePartListItem> selectedCostumePartListItem;
  std::vector<Ref<SceneObject>> selectedCostumeObjects;
  // What the handles hold.
  std::vector<Ref<SceneObject>> editorObjects;
  // Each copy faces the view; the game's own size.
  Quat catInstanceRotation = FromEuler({0, 180, 0});
  Vec3 catInstanceScale{1};
  std::vector<std::string> changedParts;
  bool isDirty = false;
  // After FixCatMeshes the file takes the map of bodies from memory.
  bool meshesFixed = false;
  CostumeCameraController cameraController;

  std::vector<std::string> animNames;  // "rebind", then every animation state.

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  bool RecordTransforms(const std::vector<Ref<SceneObject>>& instances, bool force);
  // The save steps around recording: what is recorded, the selection or every instance.
  void RunSave(bool (CostumeToolManager::*record)(bool), bool force);
  bool IsShown(const std::string& partKey) const;
  std::string CurrentCatName() const;
  std::string MeshName() const;
  // The part key that the chosen row shows; empty without one.
  std::string SelectedKey() const;
  std::vector<Ref<SceneObject>> Instances(const std::string& partKey) const;
  Ref<SceneObject> FindTemplate(const std::string& partKey, const std::string& bone) const;
  void ShowCatAt(int index);
  void AddLog(const std::string& line);
  void ShowLog();
  void UpdateThumbnailPreview();

  Bound<ModelView> stage{this, "stage"};
  Bound<SceneObject> catSpot{this, "catSpot"};
  Ref<SceneObject> templateRoot;
  std::string selectedPartKey;
  int previewFrames = 0;
};

}  // namespace pt
