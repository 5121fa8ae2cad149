#pragma once

// The placement editor: handles that follow one decoration, to move, raise and turn it. Dragging changes only
// the object; the save changes on OK or on taking it down.

#include <vector>

#include "foundation/save/DecoData.h"
#include "platform/base/ProcessState.h"
#include "ui/popups/Popup.h"
#include "world/decorations/DecoGround.h"

namespace pt {

class EditModePopup;

class FloatingEditPopup : public Popup {
 public:
  // What the player has ever done here, for the lesson.
  struct Progress {
    bool isMoveXZButtonDown = false;
    bool isOkButtonDown = false;
  };
  static inline ProcessState<Progress> progress;

  // Without an entry it places new copies, one after another.
  void SetEditModePopup(Ref<EditModePopup> screen, const DecoItem& item, DecoData::Entry entry);
  // Puts a placed decoration back, or throws a new copy away.
  void Close() override;

  // The lesson: only moving; everything but leaving; nothing; everything.
  void SetTutorialModeStep1() { EnableButtons(false, true, false); }
  void SetTutorialModeStep2() { EnableButtons(false, true, true); }
  void SetTutorialModeAllDisable() { EnableButtons(false, false, false); }
  void EndTutorialMode() { EnableButtons(true, true, true); }
  Ref<SceneObject> GetMoveButton() const { return &moveXZButton.object(); }
  Ref<SceneObject> GetOKButton() const { return &okButton.object(); }

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnLateUpdate() override;

 private:
  void EnableButtons(bool leaving, bool moving, bool others);
  void SetEventTriggers(Ref<Button> handle, void (FloatingEditPopup::*onDrag)(Vec2));

  void CreateObject(Vec3 offset);
  void SelectObject();
  void Grab(Ref<SceneObject> decoration, float turnedBy);
  void MoveCameraToObjectPos(const Action<>& onComplete = {});
  Ray GetRayFromUI() const;
  void MoveUIToObjectPos();
  Rect MarkerRoom() const;
  void FollowToTheEdge();
  void MoveUIOnScreenview(Vec2 shift);
  void OnDrag_MoveXZ(Vec2 delta);
  void OnDrag_MoveY(Vec2 delta);
  void OnDrag_Rot(Vec2 delta);
  Vec3 FloorPoint() const;
  void SetObjectTrans(Vec3 floor);
  void SetOKButtonEnable(bool valid);

  void OnClick_InstallMode_OK();
  void OnClick_ModifyMode_OK();
  void OnClick_Uninstall();
  void Finish();

  Bound<Widget> baseObjTrans{this, "baseObjTrans"};
  Bound<Widget> centerObj{this, "centerObj"};
  Bound<Button> uninstallButton{this, "uninstallButton"};
  Bound<Button> moveXZButton{this, "moveXZButton"};
  Bound<Button> moveYButton{this, "moveYButton"};
  Bound<Button> rotateButton{this, "rotateButton"};
  Bound<Button> okButton{this, "okButton"};
  Bound<Text> nameText{this, "nameText"};
  Bound<SceneObject> noRoomHint{this, "noRoomHint"};

  Ref<EditModePopup> editModePopup;
  const DecoItem* decoItem = nullptr;
  DecoData::Entry installedDecoData;
  DecoGround ground;
  Ref<SceneObject> decoObject;
  std::vector<Ref<SceneObject>> notOnColliders;
  Quat initialRot{1, 0, 0, 0};
  // The floor under it. The raise and the turn carry over from one copy to the next.
  float baseY = 0;
  float addY = 0;
  float rotY = 0;
  bool isButtonDown = false;
  // Where the finger on a handle was when the drag was last applied.
  Vec2 dragFrom{0};
  bool isCarrying = false;
};

}  // namespace pt
