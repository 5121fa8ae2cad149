#pragma once

// The costume authoring tool, a scene of its own: it shows one cat at a time wearing the chosen part, and the
// author moves, turns and scales the part on its bones with the tool's handles. Save records the part's
// placements for the shown cat's body in the costume catalogue, the same records the game dresses cats by,
// and writes them to the catalogue's placement file.

#include <string>
#include <vector>

#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"

namespace pt {

class Cat;
struct CostumePartData;
struct MinTransform;
class Transform;

class CostumeToolManager : public Component {
 public:
  static constexpr float MoveStep = 0.005f;
  static constexpr float TurnStep = 5;
  static constexpr float ScaleStep = 1.05f;

  void ChangeCat(int step);
  void ChangePart(int step);
  void OnSearchInputValueChanged(const std::string& search);
  // The handles: along or about an axis (0 x, 1 y, 2 z), by steps; a scale by a factor.
  void Move(int axis, float steps);
  void Turn(int axis, float steps);
  void Scale(float factor);
  // Records the shown part's placements for the shown cat's body, and writes the placement file.
  void Save();
  // Puts the shown part back where its template has it.
  void ResetCostumeTransform();
  static bool CheckChanged(const MinTransform& stored, const Transform& current);
  // The file the game reads the placements from.
  static std::string PlacementFile();
  static std::string PlacementText();

  std::vector<std::string> catKeys;
  std::vector<std::string> partKeys;
  int catIndex = 0;
  int partIndex = 0;
  std::vector<std::string> changedParts;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void ShowCat();
  void WearPart();
  std::vector<Ref<SceneObject>> PartInstances() const;
  CostumePartData* CurrentPart() const;
  void ShowLog();
  void WearPartText();

  Bound<SceneObject> catSpot{this, "catSpot"};
  Bound<Text> currentCatText{this, "currentCatText"};
  Bound<Text> currentPartText{this, "currentPartText"};
  Bound<Text> selectedCostumeObjectText{this, "selectedCostumeObjectText"};
  Bound<Text> logText{this, "logText"};
  Bound<TextInput> searchInputField{this, "searchInputField"};
  Ref<Cat> cat;
};

}  // namespace pt
