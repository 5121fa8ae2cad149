#pragma once

// The base of the panels that open under a focused facility. Its arrows step through the unlocked facilities
// without leaving the focus. Closing any other way brings the HUD and the island view back.

#include "ui/popups/Popup.h"

namespace pt {

class Facility;

class FacilityBasePopup : public Popup {
 public:
  Ref<Facility> facility;

  virtual void Show(Ref<Facility> shown);
  virtual void UpdateDisplay() {}

  void InitFacilityChangeButtons();
  void EnableChangeFacilityButton(bool enable);
  // For when another panel is about to take this one's place.
  void CloseWithKeepFocus();
  void Close() override;

  Ref<Facility> GetNextFacility(int increment) const;
  void MoveLeft() { Move(-1); }
  void MoveRight() { Move(1); }

 protected:
  void OnCreate() override;
  virtual void OnClose(bool exitFocus);

  // One level, if the tutorial allows it.
  void Upgrade();
  // Writes the level, which hops when it has risen.
  void ShowLevel();

  Bound<Image> facilityThumbnail{this, "facilityThumbnail"};

 private:
  void Move(int increment);
  void OpenFacility(Ref<Facility> next);

  Bound<Text> nameText{this, "titleText"};
  Bound<Text> levelText{this, "levelText"};
  Bound<Text> facilityDescription{this, "facilityDescription"};
  Bound<Button> moveLeftBtn{this, "moveLeftBtn"};
  Bound<Button> moveRightBtn{this, "moveRightBtn"};
  int shownLevel = 0;
  bool keepFocus = false;
};

}  // namespace pt
