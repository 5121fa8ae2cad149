#pragma once

// The costume authoring tool, a scene of its own; its panel is `CostumeToolUI`. It shows one cat at a time
// wearing a part in each category; the author picks cats and animations from the sliding menus (or the arrow
// keys), picks parts by category tab and search, and moves, turns and scales the chosen part on its bones
// with the tool's handles. Save records the chosen part's placements for the shown cat's body in the costume
// catalogue, the same records the game dresses cats by, and writes them to the catalogue's placement file;
// Save All records every part worn. The view turns, pans and zooms, keeps ten camera poses, and writes icons
// of the cat and of the parts.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devtools/costume_tool/CostumeCameraController.h"
#include "foundation/catalogue/CostumePartData.h"
#include "platform/ui/ModelView.h"

namespace pt {

class Cat;
class CatCostume;
class CostumeToolUI;
struct MinTransform;
class Transform;

class CostumeToolManager : public Component {
 public:
  static constexpr char sep = '@';
  static constexpr float MoveStep = 0.005f;
  static constexpr float TurnStep = 5;
  static constexpr float ScaleStep = 1.05f;
  static constexpr int ThumbnailWidth = 512;
  static constexpr float AnimationFadeSeconds = 0.25f;
  static constexpr int PreviewWidth = 240;
  // The body whose placements a body without its own takes.
  static constexpr const char* ReferenceMesh = "russianBlue";

  // Cats and animations.
  void ChangeCat(int step);
  void OnCatButtonClick(int index);
  void ChangeAnim(int step);
  // A blank name puts the cat back in its default pose.
  void OnAnimationButtonClick(const std::string& name);
  void RebindAnimation();

  // Wears the part in its category, in place of what that category showed, and chooses it.
  void OnClickItem(const std::string& partKey);
  // Shows the category's empty part; All does so for every category and chooses nothing.
  void RemoveCostume(CostumeCategory category);

  // The handles: along or about an axis (0 x, 1 y, 2 z), by steps; a scale by a factor.
  void Move(int axis, float steps);
  void Turn(int axis, float steps);
  void Scale(float factor);

  // Records the chosen part (Save) or every part worn (Save All) for the shown cat's body, and writes the
  // placement file. Without `force`, an empty choice records nothing.
  void Save(bool force);
  void SaveAll(bool force);
  // Puts the chosen part back where its template has it, and saves that.
  void ResetCostumeTransform();
  // Reads the templates: checks each one's name and folder, and gives every cat body that lacks a placement
  // the template's own pose.
  void Load();
  static bool IsTemplateNameValid(const std::string& name);
  // The category whose folder holds the template; None when the folder names none.
  static CostumeCategory GetCategoryFromPath(const std::string& path, const std::string& name);
  static bool CheckChanged(const MinTransform& stored, const Transform& current);

  // Icons on a clear background: of the cat, and of what it wears without the cat.
  void OnSaveCatThumbnailButtonClick();
  void OnSaveCostumeThumbnailButtonClick();
  static std::filesystem::path ThumbnailFile(const std::string& spriteKey);
  // Upkeep: fills the map of bodies from the cats themselves, and gives each body mesh that lacks a placement
  // at a bone the reference body's placement there; then writes the placement file.
  void FixCatMeshes();
  // Ten camera poses, kept in the tool's preset file.
  void SaveCameraPreset(int slot);
  void LoadCameraPreset(int slot);
  static std::string PresetFile();

  // The file the game reads the placements from.
  static std::string PlacementFile();
  // With `bodiesFromMemory` the map of bodies is the catalogue's own, else the file's.
  static std::string PlacementText(bool bodiesFromMemory = false);

  std::vector<std::string> catKeys;
  int catIndex = 0;
  std::vector<std::string> animNames;  // "rebind", then every animation state.
  std::string currentAnimName;
  std::map<CostumeCategory, std::string> equippedCostumeMap;
  std::string selectedPart;        // The chosen row of the part list.
  std::string selectedObjectsKey;  // The part whose models the handles move and Save records.
  std::vector<std::string> changedParts;
  std::vector<std::string> sourceCostumeTemplates;
  bool isDirty = false;
  // After FixCatMeshes the file takes the map of bodies from memory.
  bool meshesFixed = false;
  CostumeCameraController cameraController;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void InitCats();
  void ShowCat();
  void ReassignCostumeParts();
  Ref<CatCostume> Costume() const;
  std::string MeshName() const;
  std::vector<Ref<SceneObject>> Instances(const std::string& partKey) const;
  std::vector<Ref<SceneObject>> SelectedObjects() const;
  void CreateOrOverWriteCostumeTransform(const Ref<SceneObject>& instance);
  void WriteCatalogue();
  void AddLog(const std::string& line);
  void ShowLog();
  void SetCurrentCatText(const std::string& text);
  void SetCurrentAnimText(const std::string& text);
  void SetLogText(const std::string& text);
  void UpdateSelectedObjectTexts();
  std::optional<MinTransform> TemplatePose(const std::string& templatePath) const;
  void Capture(const std::string& spriteKey);
  void UpdateThumbnailPreview();
  std::vector<std::string> GetMeshNameFromCats();

  Bound<ModelView> stage{this, "stage"};
  Bound<SceneObject> catSpot{this, "catSpot"};
  std::vector<Ref<Cat>> cats;  // One copy of each kind, in the order of the kinds.
  Ref<Cat> cat;
  Ref<CostumeToolUI> ui;
  int previewFrames = 0;
};

}  // namespace pt
