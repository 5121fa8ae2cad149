#pragma once

// The base of the panels that open under a focused facility. Its arrows step through the unlocked facilities
// without leaving the focus. Closing any other way brings the HUD and the island view back.

#include "ui/popups/Popup.h"

namespace pt {

class Facility;

class FacilityBasePopup : public Popup {
 public:
  Ref<Facility> facility;

  // Runs `open` at once, or for the marina, whose waits run by the server's clock, once that has been read.
  static void WhenReadyFor(const Facility& wanted, const Action<>& open);

  virtual void Show(Ref<Facility> shown);
  virtual void UpdateDisplay();

  void InitFacilityChangeButtons();
  void EnableChangeFacilityButton(bool enable);
  // For when another panel is about to take this one's place.
  void CloseWithKeepFocus();

  Ref<Facility> GetNextFacility(int increment) const;
  void MoveLeft() { Move(-1); }
  void MoveRight() { Move(1); }

 protected:
  void OnCreate() override;
  virtual void OnClose(bool exitFocus);

  // All that Show does but the opening sound and animation.
  void Present(Ref<Facility> shown);
  // One level, if the tutorial allows it.
  void Upgrade();

 private:
  void Move(int increment);
  void OpenFacility(Ref<Facility> next);

  Bound<Text> nameText{this, "titleText"};
  Bound<Text> levelText{this, "levelText"};
  Bound<Image> facilityThumbnail{this, "facilityThumbnail"};
  Bound<Text> facilityDescription{this, "facilityDescription"};
  Bound<Button> moveLeftBtn{this, "moveLeftBtn"};
  Bound<Button> moveRightBtn{this, "moveRightBtn"};
  bool keepFocus = false;
};

}  // namespace pt
