/*
 * Lets the player move, raise and turn one decoration with on-screen handles, and hands the result
 * to edit mode. Opening stores the item and its optional save entry, then showing either grabs the
 * placed object or makes a new copy. While the move handle is dragged, the marker leads and the
 * object is put under it; otherwise the marker goes to where the object shows. The floor height,
 * the raise and the turn are kept apart, so that one can change without the others. Finish undoes
 * what opening switched.
 */
#include "world/decorations/FloatingEditPopup.h"

#include <algorithm>

#include "cats/CatManager.h"
#include "foundation/player/PlayData.h"
#include "platform/input/Screen.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Time.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupManager.h"
#include "world/camera/CameraController.h"
#include "world/decorations/DecoCollider.h"
#include "world/decorations/DecoManager.h"
#include "world/decorations/EditModePopup.h"
#include "world/decorations/InteractionDecoItem.h"
#include "world/environment/EnvironmentManager.h"

namespace pt {
namespace {

// What a drag across the whole screen does.
constexpr float RaisePerScreenHeight = 19.2f;
constexpr float DegreesPerScreenWidth = 648;
// Keeps the next copy from starting inside the last one.
const Vec3 NextCopyOffset{0, 0, -5};
// How near the edge, in pixels, a carried decoration starts to take the view along, and how fast the view
// then goes at most: a share of the camera's distance from the decoration, each second.
constexpr float EdgeBand = 10;
constexpr float EdgeFollowShare = 0.5f;
// Between the handles and the edge of the screen.
constexpr float HandleMargin = 8;

Camera& WorldCamera() { return *CameraController::Instance()->mainCamera; }

Rect ScreenRectOf(const SceneObject& item) { return item.GetComponent<Widget>()->ScreenRect(); }

}  // namespace

REGISTER_COMPONENT(FloatingEditPopup);

// Gives null when the data isn't the player's own or an editor is already open. The item must be
// set before Show, because OnShow picks its mode from it.
Ref<FloatingEditPopup> PopupManager::OpenFloatingEditPopup(Ref<EditModePopup> editModePopup,
                                                           const DecoItem& decoItem,
                                                           DecoData::Entry installedDeco) {
  if (!SNGManager::IsMyData() || IsFloatingEditPopupOpen()) return nullptr;
  const auto popup = Create<FloatingEditPopup>("world/FloatingEditPopup");
  Track(CurrentFloatingEditPopup, popup);
  popup->SetEditModePopup(editModePopup, decoItem, std::move(installedDeco));
  popup->Show();
  return popup;
}

void FloatingEditPopup::OnCreate() {
  Popup::OnCreate();
  SetEventTriggers(moveXZButton, &FloatingEditPopup::OnDrag_MoveXZ);
  SetEventTriggers(moveYButton, &FloatingEditPopup::OnDrag_MoveY);
  SetEventTriggers(rotateButton, &FloatingEditPopup::OnDrag_Rot);
  moveXZButton->pointer().onDown.Add(this, [this] { isCarrying = moveXZButton->enabled(); });
  moveXZButton->pointer().onUp.Add(this, [this] {
    isCarrying = false;
    progress->isMoveXZButtonDown |= moveXZButton->enabled();
  });
  uninstallButton->onClick.Add(this, &FloatingEditPopup::OnClick_Uninstall);
}

void FloatingEditPopup::OnShow() {
  nameText->SetKey("deco." + decoItem->name);
  uninstallButton.SetActive(installedDecoData != nullptr);
  moveYButton.SetActive(decoItem->type != DecoItemType::action);
  if (installedDecoData) {
    okButton->onClick.Set(this, &FloatingEditPopup::OnClick_ModifyMode_OK);
    SelectObject();
  } else {
    okButton->onClick.Set(this, &FloatingEditPopup::OnClick_InstallMode_OK);
    CreateObject(Vec3(0));
  }
}

// During a press the drag handlers place the marker, so it is left alone here. Edge following runs
// each frame and not per drag event, so the view keeps going under a resting finger.
void FloatingEditPopup::OnLateUpdate() {
  if (!isButtonDown) MoveUIToObjectPos();
  if (isCarrying && isButtonDown && !isClosing()) FollowToTheEdge();
}

void FloatingEditPopup::SetEditModePopup(Ref<EditModePopup> screen, const DecoItem& item,
                                         DecoData::Entry entry) {
  editModePopup = screen;
  decoItem = &item;
  installedDecoData = std::move(entry);
  ground.EnableAreasFor(item.type);
  CatManager::Instance()->ShowCatEmoticon(false);
}

// Once closing has begun, OK may have handed the object over, so a second call must not destroy it
// or move it back.
void FloatingEditPopup::Close() {
  if (isClosing()) return;
  if (const DecoData::Entry& entry = installedDecoData) {
    // These go in first, because SetObjectTrans builds the position and rotation from them.
    addY = entry->addY;
    rotY = entry->rotY;
    SetObjectTrans({entry->x, entry->y, entry->z});
  } else {
    decoObject->Destroy();
  }
  Finish();
}

void FloatingEditPopup::EnableButtons(bool leaving, bool moving, bool others) {
  closeButton->SetEnabled(leaving);
  uninstallButton->SetEnabled(leaving);
  moveXZButton->SetEnabled(moving);
  moveYButton->SetEnabled(others);
  rotateButton->SetEnabled(others);
  okButton->SetEnabled(others);
}

// Each drag passes on the movement since the last event: pressed at x 100, with drag events at 112
// and 115, it gives 12 and then 3. A press on a disabled handle leaves isButtonDown false, so its
// drags are dropped.
void FloatingEditPopup::SetEventTriggers(Ref<Button> handle, void (FloatingEditPopup::*onDrag)(Vec2)) {
  PointerHandler& pointer = handle->pointer();
  pointer.onDown.Add(this, [this, handle](const PointerEvent& press) {
    isButtonDown = handle->enabled();
    dragFrom = press.position;
  });
  // A drag is only told of once the finger has gone some way, and that way counts too.
  pointer.onDrag.Add(this, [this, onDrag](const PointerEvent& drag) {
    const Vec2 from = std::exchange(dragFrom, drag.position);
    if (isButtonDown && !isClosing()) (this->*onDrag)(drag.position - from);
  });
  pointer.onUp.Add(this, [this] { isButtonDown = false; });
}

void FloatingEditPopup::CreateObject(Vec3 offset) {
  const Ref<SceneObject> copy = DecoCollider::CreateDecoration(*decoItem, SceneObject::FindInScene("Deco"));
  // Finish and not Close: after an earlier copy was placed, decoObject is still that one, and
  // Close would destroy it.
  if (!copy) return Finish();
  Grab(copy, 0);
  // Turned first, since the search for water tries its footprint.
  SetObjectTrans(Vec3(0));
  const Ray sight = GetRayFromUI();
  SetObjectTrans(decoItem->type == DecoItemType::onWater ? DecoGround::FindStartOnWater(sight, *copy)
                                                         : DecoGround::FindStartOnLand(sight) + offset);
  SetOKButtonEnable(DecoGround::CheckCollisionToFloor(*copy));
  // By the time the camera arrives the player may have left or begun a drag. Otherwise the zero
  // shift brings the marker within its room and the copy under it.
  MoveCameraToObjectPos({this, [this] {
                           if (!isClosing() && !isButtonDown) MoveUIOnScreenview(Vec2(0));
                         }});
}

void FloatingEditPopup::SelectObject() {
  const InstalledDecoData& entry = *installedDecoData;
  if (const auto usable = entry.obj->GetComponentInChildren<ActionDecoItem>()) {
    usable->StartDecoModify();
  } else if (decoItem->type == DecoItemType::action || decoItem->type == DecoItemType::interaction) {
    Log::Error("Action deco doesn't have ActionDecoItem component!! " + decoItem->name);
  }
  baseY = entry.y;
  addY = entry.addY;
  rotY = entry.rotY;
  Grab(entry.obj, rotY);
  MoveCameraToObjectPos();
}

void FloatingEditPopup::Grab(Ref<SceneObject> decoration, float turnedBy) {
  decoObject = decoration;
  // Takes the saved turn back out, since SetObjectTrans puts rotY on top. Saved at 90 degrees, the
  // decoration would otherwise show at 180 when put back.
  initialRot = AngleAxis(-turnedBy, WorldUp) * decoration->rotation();
  notOnColliders = EnvironmentManager::FindObjectByName(decoration, "NotOnCollider");
  // No show can start while the editor is open, and the buttons would only get in the handles' way.
  DecoManager::HideAllSSDecoCanvasGroup();
}

// Keeps the line of sight, and only ever comes closer.
void FloatingEditPopup::MoveCameraToObjectPos(const Action<>& onComplete) {
  const Ray sight = GetRayFromUI();
  const float away = glm::distance(DecoGround::SeaLevelCrossing(sight), WorldCamera().transform().position());
  // With a zoomDist of 30, a camera 50 away from the sea along its sight stops 30 short of the
  // decoration; one 20 away keeps 20.
  const Vec3 place = decoObject->position() - sight.direction * std::min(decoItem->zoomDist, away);
  CameraController::Instance()->MoveToDecoPos(place, {}, onComplete);
}

Ray FloatingEditPopup::GetRayFromUI() const {
  return WorldCamera().ScreenPointToRay(centerObj->ScreenPosition());
}

void FloatingEditPopup::MoveUIToObjectPos() {
  if (decoObject) baseObjTrans->SetScreenPosition(WorldCamera().WorldToScreenPoint(decoObject->position()));
}

// Where the marker may go so that every handle stays on the screen.
Rect FloatingEditPopup::MarkerRoom() const {
  const Vec2 marker = centerObj->ScreenPosition();
  Vec2 low = marker;
  Vec2 high = marker;
  for (const Bound<Button>* handle : {&moveXZButton, &moveYButton, &rotateButton}) {
    if (!handle->object().activeSelf()) continue;
    const Rect area = ScreenRectOf(handle->object());
    low = glm::min(low, Vec2(area.x, area.y));
    high = glm::max(high, Vec2(area.x + area.width, area.y + area.height));
  }
  // Nor over the buttons below or the name above.
  const Rect buttons = ScreenRectOf(okButton.object());
  const Rect title = ScreenRectOf(nameText.object());
  // With the marker at x 500 and handles reaching from 380 to 640 on a screen 1080 wide, the room
  // runs from 120 + 8 = 128 to 1080 - 140 - 8 = 932.
  const Vec2 from = marker - low + HandleMargin + Vec2(0, buttons.y + buttons.height);
  const Vec2 to = Vec2(Screen::Width(), title.y) - (high - marker) - HandleMargin;
  // Where the handles don't fit, the size is 0 and not negative, which keeps the bounds of the
  // later clamp in order.
  return {from.x, from.y, std::max(0.0f, to.x - from.x), std::max(0.0f, to.y - from.y)};
}

// Carried near the edge, the decoration takes the view along, so that it can go further than the screen
// shows.
void FloatingEditPopup::FollowToTheEdge() {
  const Rect room = MarkerRoom();
  const Vec2 at = centerObj->ScreenPosition();
  // Gives -1 to 1, with 0 away from the edges. In a wide room starting at 128, a marker at 133
  // gets -(138 - 133) / 10 = -0.5. Limiting the band to half the length keeps the two sides from
  // overlapping.
  const auto push = [](float position, float from, float length) {
    const float band = std::min(EdgeBand, length / 2);
    if (band <= 0) return 0.0f;
    if (position < from + band) return -std::min(1.0f, (from + band - position) / band);
    if (position > from + length - band) return std::min(1.0f, (position - (from + length - band)) / band);
    return 0.0f;
  };
  const Vec2 toward(push(at.x, room.x, room.width), push(at.y, room.y, room.height));
  if (toward == Vec2(0)) return;
  const Transform& eye = WorldCamera().transform();
  const float reach =
      glm::distance(eye.position(), decoObject->position()) * EdgeFollowShare * Time::UnscaledDelta();
  // Keeps the pan level however the camera tilts. Looking straight down, forward has almost no
  // level part, and zero is given instead of dividing by it.
  const auto level = [](Vec3 direction) {
    const float length = glm::length(Flattened(direction));
    return length > 1e-4f ? Flattened(direction) / length : Vec3(0);
  };
  const Vec3 across = level(eye.right());
  const Vec3 ahead = level(eye.forward());
  CameraController::Instance()->PanAlong((across * toward.x + ahead * toward.y) * reach);
  MoveUIOnScreenview(Vec2(0));
}

// The marker moves first, then the ray through it gives the object's new floor point. The floor
// check comes last, as it tests the object where it now stands.
void FloatingEditPopup::MoveUIOnScreenview(Vec2 shift) {
  const Rect room = MarkerRoom();
  baseObjTrans->SetScreenPosition(glm::clamp(baseObjTrans->ScreenPosition() + shift, Vec2(room.x, room.y),
                                             Vec2(room.x + room.width, room.y + room.height)));
  SetObjectTrans(DecoGround::PointUnder(GetRayFromUI()));
  SetOKButtonEnable(DecoGround::CheckCollisionToFloor(*decoObject));
}

void FloatingEditPopup::OnDrag_MoveXZ(Vec2 delta) {
  addY = 0;
  MoveUIOnScreenview(delta);
}

// On a screen 1000 high, a drag of 100 raises by 1.92, kept within minY and maxY. The marker is
// moved here because OnLateUpdate leaves it during a press.
void FloatingEditPopup::OnDrag_MoveY(Vec2 delta) {
  const float raise = delta.y / static_cast<float>(Screen::Height()) * RaisePerScreenHeight;
  addY = std::clamp(addY + raise, decoItem->minY, decoItem->maxY);
  SetObjectTrans(FloorPoint());
  MoveUIToObjectPos();
}

// A drag over a quarter of the width turns by 162 degrees. The angle adds up without wrapping.
void FloatingEditPopup::OnDrag_Rot(Vec2 delta) {
  rotY += delta.x / static_cast<float>(Screen::Width()) * DegreesPerScreenWidth;
  SetObjectTrans(FloorPoint());
  MoveUIToObjectPos();
}

// The object's own height includes the raise. With baseY 2 and addY 3 it stands at 5, and taking
// that as the floor would add the 3 again.
Vec3 FloatingEditPopup::FloorPoint() const { return Flattened(decoObject->position()) + WorldUp * baseY; }

// The floor point must come without the raise. The turn is multiplied in from the left, so it goes
// round the world's upright axis even if the model is tilted.
void FloatingEditPopup::SetObjectTrans(Vec3 floor) {
  baseY = floor.y;
  decoObject->SetPosition(floor + WorldUp * addY);
  decoObject->SetRotation(AngleAxis(rotY, WorldUp) * initialRot);
}

void FloatingEditPopup::SetOKButtonEnable(bool valid) {
  okButton->SetInteractable(valid);
  noRoomHint.SetActive(!valid);
  for (const Ref<SceneObject>& mat : notOnColliders) mat->SetActive(!valid);
}

// A refused copy is thrown away by Close. After a placed one the stack is looked up anew, and the
// next copy starts only if one is left and may still be put up.
void FloatingEditPopup::OnClick_InstallMode_OK() {
  progress->isOkButtonDown = true;
  MainUI::PreventTouchUntil();
  if (!editModePopup->OnOkFloatingEditPopup(*decoItem, decoObject, baseY, addY, rotY, nullptr))
    return Close();
  const bool haveAnother = PlayData::MyData().DecoData().FindStack(decoItem->name) != nullptr;
  haveAnother&& EditModePopup::IsIconInstallable(*decoItem) ? CreateObject(NextCopyOffset) : Finish();
}

void FloatingEditPopup::OnClick_ModifyMode_OK() {
  editModePopup->OnOkFloatingEditPopup(*decoItem, decoObject, baseY, addY, rotY, installedDecoData);
  Finish();
}

void FloatingEditPopup::OnClick_Uninstall() {
  editModePopup->OnUninstallFloatingEditPopup(installedDecoData);
  Finish();
}

void FloatingEditPopup::Finish() {
  // Switches off the hint and the NotOnCollider objects, which a decoration put back from a bad
  // spot would otherwise keep showing.
  SetOKButtonEnable(true);
  // Picking it up ended its show.
  if (const auto show = decoObject ? decoObject->GetComponentInChildren<InteractionDecoItem>() : nullptr)
    show->ShowUI();
  DecoManager::ShowAllSSDecoCanvasGroup();
  ground.DisableColliders();
  CatManager::Instance()->ShowCatEmoticon(true);
  editModePopup->OnCloseFloatingEditPopup();
  // Named in full, since a plain Close would run this class's own, which puts back or destroys the
  // object and calls Finish again.
  Popup::Close();
}

}  // namespace pt
