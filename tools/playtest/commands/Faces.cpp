// `faces`: takes one cat to every place on the island where a cat stays, opens its close-up there, and judges
// what the player sees of its face.

#include <fmt/format.h>

#include <fstream>

#include "cat_screens/info/CatInfoPopup.h"
#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/ai/CatAI.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "platform/camera/Camera.h"
#include "platform/input/Screen.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/ScreenCapture.h"
#include "platform/ui/Widget.h"
#include "playtest/Playtest.h"
#include "playtest/Registry.h"
#include "ui/popups/BackButtonHandler.h"
#include "ui/popups/PopupManager.h"
#include "world/camera/CameraController.h"
#include "world/camera/SightLine.h"
#include "world/decorations/ActionDecoItem.h"
#include "world/decorations/InteractionDecoItem.h"
#include "world/environment/Markers.h"
#include "world/facilities/Facility.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

// A line of sight ends this far short of a point of the face, which lies on the face's own surface.
constexpr float FaceSurface = 0.12f;
// The face is turned away when the camera is this far or further round from where the eyes look, as the
// cosine.
constexpr float TurnedAway = 0.1f;
// A cat that should be seen whole is seen from no more than 60 degrees round from where its eyes look.
constexpr float SeenSquarely = 0.5f;
constexpr float SettleSeconds = 3;
constexpr int MostPresses = 10;
// What only passes in front of the face, such as a butterfly, is gone this long after.
constexpr float PassingSeconds = 1;
// Long enough to be looked at.
constexpr float StaySeconds = 600;

// Somewhere a cat stays, and how to take it there.
struct Station {
  std::string name;
  std::function<void(Cat&)> send;
  std::function<bool(const Cat&)> arrived;
};

bool IsDoing(const Cat& cat, CatAI::CatAction action) { return cat.ai->currentAction == action; }

std::vector<Station> Stations() {
  std::vector<Station> stations;
  for (const Ref<Facility>& facility : FacilityManager::Instance()->CatUsableFacilities()) {
    const std::string key = facility->key;
    stations.push_back({"facility " + key, [key](Cat& cat) { cat.StartFacility_test(key); },
                        [](const Cat& cat) { return IsDoing(cat, CatAI::CatAction::usingFacility); }});
  }
  // Cats sit at a decoration of their own accord, and come to a show's when it calls them; some shows call
  // no cats.
  for (const auto& placed : PlayData::Data().DecoData().installedDecos) {
    const Ref<ActionDecoItem> deco =
        placed->obj ? placed->obj->GetComponentInChildren<ActionDecoItem>() : nullptr;
    const DecoItem* item = GameData::FindDecoItem(placed->name);
    if (!deco || !item) continue;
    const auto using_ = [](const Cat& cat) {
      return IsDoing(cat, CatAI::CatAction::usingActionDeco) || IsDoing(cat, CatAI::CatAction::eventMove);
    };
    if (item->type == DecoItemType::action) {
      stations.push_back({"decoration " + placed->name,
                          [deco](Cat& cat) {
                            // It has one seat.
                            if (deco->usingCatAI && deco->usingCatAI.get() != cat.ai.get())
                              deco->usingCatAI->StopCurrentAction(true);
                            cat.ai->TakeOver(cat.ai->UseActionDeco(deco));
                          },
                          using_});
    } else if (const Ref<InteractionDecoItem> show = deco.As<InteractionDecoItem>();
               show && show->ActivityAnim != CatAnimState::actionDummy) {
      stations.push_back({"decoration " + placed->name,
                          [show](Cat& cat) { cat.ai->MoveToInteractionDeco(show, StaySeconds); }, using_});
    }
  }
  for (const char* marker : {"landPoints", "catMealSeats", "inviteEventSeats"}) {
    const Ref<SceneObject> spots = FindMarker(marker);
    for (int i = 0; spots && i < spots->childCount(); ++i) {
      const Ref<SceneObject> seat = spots->child(i);
      stations.push_back(
          {fmt::format("spot {} {}", marker, i),
           [seat](Cat& cat) { cat.ai->EventMove(seat, CatAnimState::sit_idle_wait, StaySeconds); },
           [seat](const Cat& cat) {
             return IsDoing(cat, CatAI::CatAction::eventMove) &&
                    glm::distance(cat.transform().position(), seat->position()) < 0.8f;
           }});
    }
  }
  return stations;
}

// The eyes and the mouth, and between the eyes.
std::vector<Vec3> FacePoints(const Cat& cat) {
  const Ref<SceneObject> head = cat.object().FindDescendant("Bip001 Head");
  std::vector<Vec3> points;
  for (const char* part : {"Eye L", "Eye R", "Mouth"}) {
    if (const Ref<SceneObject> found = cat.object().FindDescendant(part)) points.push_back(found->position());
  }
  if (points.size() >= 2) points.push_back((points[0] + points[1]) / 2.0f);
  if (points.empty() && head) points.push_back(head->position());
  return points;
}

bool IsSolid(const MeshRenderer& renderer) {
  for (const MaterialPtr& material : renderer.sharedMaterials()) {
    if (!material || material->shader() == Shader::transparent || material->shader() == Shader::ghost ||
        material->shader() == Shader::water || material->shader() == Shader::sky)
      return false;
  }
  return renderer.object().activeInHierarchy();
}

// The first solid thing between the eye and the point, less what the cat itself wears or is; none when the
// point is in plain sight.
std::string Covering(const Cat& cat, Vec3 eye, Vec3 point) {
  const float reach = glm::distance(eye, point) - FaceSurface;
  const Vec3 end = eye + glm::normalize(point - eye) * reach;
  for (MeshRenderer* renderer : MeshRenderer::All()) {
    if (renderer->object().IsChildOf(cat.object()) || &renderer->object() == &cat.object()) continue;
    if (IsSolid(*renderer) && SightLine::Crosses(*renderer, eye, end)) return renderer->object().path();
  }
  return "";
}

// What the player would find wrong with the close-up, or nothing. A cat that should be seen whole is seen
// more nearly from the front, and has its chest and its hips in plain sight too.
std::string Judge(const Cat& cat, bool whole = false) {
  const Ref<Camera> camera = Camera::Main();
  const std::vector<Vec3> face = FacePoints(cat);
  if (!camera || face.empty()) return "no camera or no face";
  const Vec3 eye = camera->transform().position();

  for (const Vec3& point : face) {
    const Vec3 seen = camera->WorldToScreenPoint(point);
    if (seen.z <= 0 || seen.x < 0 || seen.y < 0 || seen.x >= Screen::Width() || seen.y >= Screen::Height())
      return "the face is out of the frame";
  }
  // Nor does the cat's screen lie over it: its name, its portrait or its buttons.
  for (const Vec3& point : face) {
    const Vec3 seen = camera->WorldToScreenPoint(point);
    const Ref<Widget> over = PointerRouter::WidgetAt({seen.x, seen.y});
    if (over && over->object().GetComponentInParent<CatInfoPopup>())
      return "the face is under " + over->object().path();
  }
  if (face.size() >= 3) {
    const Ref<SceneObject> head = cat.object().FindDescendant("Bip001 Head");
    const Vec3 looks = glm::normalize(face.back() - head->position());
    if (glm::dot(looks, glm::normalize(eye - head->position())) < (whole ? SeenSquarely : TurnedAway))
      return "the cat looks away";
  }

  // The face is hidden once the middle of it, or two of its points, are.
  std::map<std::string, int> covering;
  int hidden = 0;
  bool middleHidden = false;
  for (size_t i = 0; i < face.size(); ++i) {
    const std::string by = Covering(cat, eye, face[i]);
    if (by.empty()) continue;
    ++covering[by];
    ++hidden;
    middleHidden |= i + 1 == face.size();
  }
  if (!middleHidden && hidden < 2) {
    if (!whole) return "";
    for (const char* part : {"Bip001 Spine2", "Bip001 Pelvis"}) {
      const Ref<SceneObject> found = cat.object().FindDescendant(part);
      const std::string by = found ? Covering(cat, eye, found->position()) : "";
      if (!by.empty()) return fmt::format("the cat's {} is behind {}", part, by);
    }
    return "";
  }
  std::string names;
  for (const auto& [name, count] : covering) names += (names.empty() ? "" : ", ") + name;
  return "the face is behind " + names;
}

// The share of the picture above the cat screen that is open sea, out to the horizon: the rays through it
// that meet the sea before anything else. The cat screen takes the lower part of the picture.
float SeaShare() {
  constexpr int Columns = 12;
  constexpr int Rows = 12;
  constexpr float ScreenTop = 0.45f;
  // Just over the water, so that the shallows count as sea.
  constexpr float OverSea = 0.05f;
  const Ref<Camera> camera = Camera::Main();
  int sea = 0;
  for (int row = 0; row < Rows; ++row) {
    for (int column = 0; column < Columns; ++column) {
      const Vec2 point((column + 0.5f) / Columns * Screen::Width(),
                       (ScreenTop + (1 - ScreenTop) * (row + 0.5f) / Rows) * Screen::Height());
      const Ray ray = camera->ScreenPointToRay(point);
      // Above the horizon is sky, which is the sea's too.
      if (ray.direction.y > -1e-3f ||
          SightLine::ReachesSea(ray.origin, ray.PointAt((OverSea - ray.origin.y) / ray.direction.y)))
        ++sea;
    }
  }
  return static_cast<float>(sea) / (Columns * Rows);
}

void Save(const Picture& picture, const std::string& file) {
  const std::vector<uint8_t> png = picture.EncodePng();
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
}

void Shoot(const std::string& file) { Save(ScreenCapture::Everything(), file); }

void CheckFaces(Playtest& playtest, const ScriptLine& line) {
  const std::string folder = line.arguments.empty() || line.arguments[0] == "-" ? "" : line.arguments[0];
  if (!folder.empty() && !playtest.Has("--window")) throw std::runtime_error("pictures need --window");
  const CatManager::CatList residents = CatManager::Instance()->ResidentCats();
  if (residents.empty()) throw std::runtime_error("no cat lives here");
  Cat& cat = *residents.front();
  const std::string island = FacilityManager::CurrentIslandKey();

  std::vector<std::string> faults;
  int number = 0;
  for (const Station& station : Stations()) {
    ++number;
    cat.ai->StopCurrentAction(true);
    playtest.Wait(0.5f);
    station.send(cat);
    if (!playtest.WaitUntil(CatAI::TimeOut * 2, [&] { return station.arrived(cat); })) {
      faults.push_back(fmt::format("{} {}: the cat never got there, and was {}", island, station.name,
                                   EnumName(cat.ai->currentAction)));
      fmt::print("{}\n", faults.back());
      std::fflush(stdout);
      continue;
    }
    // A notice that has opened meanwhile is closed first, as a player would before tapping the cat.
    for (int press = 0; press < MostPresses && BackButtonHandler::Instance()->HasOpenedUI(); ++press) {
      playtest.Back();
      playtest.Wait(0.5f);
    }
    // As a tap on the cat does.
    CameraController::Instance()->SetFocusTarget(cat.spineTransform);
    const Ref<CatInfoPopup> screen = PopupManager::Instance()->OpenCatInfoPopup(residents.front(), false);
    playtest.Wait(SettleSeconds);
    const auto judge = [&] {
      return station.arrived(cat)
                 ? Judge(cat)
                 : fmt::format("the cat was {} before the camera came", EnumName(cat.ai->currentAction));
    };
    std::string fault = judge();
    if (!fault.empty()) {
      playtest.Wait(PassingSeconds);
      if (judge().empty()) fault.clear();
    }
    fmt::print("{} {}: {} ({:.0f}% sea)\n", island, station.name, fault.empty() ? "the face is seen" : fault,
               SeaShare() * 100);
    std::fflush(stdout);
    if (!fault.empty()) faults.push_back(fmt::format("{} {}: {}", island, station.name, fault));
    if (!folder.empty()) Shoot(fmt::format("{}/{}-{:02}.png", folder, island, number));
    if (screen) screen->Close();
    playtest.Wait(1.5f);
  }
  if (!faults.empty()) {
    std::string all;
    for (const std::string& fault : faults) all += "\n  " + fault;
    throw std::runtime_error(fmt::format("{} of {} close-ups fail:{}", faults.size(), number, all));
  }
}

// The last frame of a visitor's arrival, that the sequence ends on before the camera leaves it, shows its
// face and the whole of it. Without a kind, the visitor is the one that the first play brings.
void CheckArrival(Playtest& playtest, const ScriptLine& line) {
  constexpr float LongestArrival = 60;
  const std::string kind = line.arguments.empty() || line.arguments[0] == "-" ? "" : line.arguments[0];
  const std::string file = line.arguments.size() > 1 ? line.arguments[1] : "";
  if (!file.empty() && !playtest.Has("--window")) throw std::runtime_error("a picture needs --window");
  if (!kind.empty()) CatManager::Instance()->SpawnBoatCat(std::make_shared<CatData>(kind), "", true);
  // The first play's island may still be loading.
  const auto watched = []() -> Ref<Cat> {
    const Ref<CameraController> camera = CameraController::Find();
    if (!camera || !camera->eventCam || camera->cameraMode != CameraController::CameraMode::eventCam)
      return nullptr;
    const Ref<SceneObject> target = camera->eventCam->lookAt;
    return target ? target->GetComponentInParent<Cat>() : nullptr;
  };
  if (!playtest.WaitUntil(LongestArrival, [&] { return watched() != nullptr; }))
    throw std::runtime_error("no visitor came");
  const Ref<Cat> visitor = watched();
  std::string fault;
  // Nor does the view go into a roof or an awning on the way.
  std::string inside;
  int frames = 0;
  std::optional<Picture> last;
  const bool ended = playtest.WaitUntil(LongestArrival, [&] {
    if (watched() != visitor) return true;
    ++frames;
    fault = Judge(*visitor, true);
    const Vec3 eye = Camera::Main()->transform().position();
    if (inside.empty() && SightLine::ReachOutside(eye, visitor->transform().position(), visitor->object()))
      inside = fmt::format("the view went into a roof or an awning {:.1f} s into the arrival",
                           frames * Runtime::FrameSeconds);
    if (!file.empty()) last = ScreenCapture::Everything();
    return false;
  });
  if (!ended) throw std::runtime_error("the arrival never ended");
  if (last) Save(*last, file);
  if (fault.empty()) fault = inside;
  fmt::print("the arrival of {}: {}\n", visitor->data->key, fault.empty() ? "the face is seen" : fault);
  std::fflush(stdout);
  if (!fault.empty()) throw std::runtime_error("the arrival ends badly: " + fault);
}

const Command arrival("arrival", "[KEY|-] [FILE]",
                      "brings a visitor of that kind by boat, or waits for the first play's, and fails "
                      "unless the last frame of "
                      "its arrival shows its face and the whole of it; with a file, a picture of that frame",
                      CheckArrival);

const Command faces("faces", "[FOLDER]",
                    "takes a cat to every facility, decoration and spot where cats stay, and fails where its "
                    "close-up does not show its face; with a folder, a picture of each",
                    CheckFaces);

}  // namespace
}  // namespace pt
