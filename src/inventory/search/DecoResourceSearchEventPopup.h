#pragma once

// The search as it happens at the pier: the two cats pose, hop into a boat and sail out; eight hours later
// the boat brings them back with what they found, and the player collects it cat by cat. The panel below
// the pier holds a caption, or the cats' cells; neither scene can be closed by the player.

#include <memory>
#include <vector>

#include "foundation/catalogue/CatAnimState.h"
#include "foundation/save/DecoResourceSearchSlotData.h"
#include "ui/popups/Popup.h"

namespace pt {

class Boat;
class Cat;
class SearchCatList;
class CatSearchThumbnail;

class DecoResourceSearchEventPopup : public Popup {
 public:
  std::shared_ptr<DecoResourceSearchSlotData> searchData;

  void Show_SendCats();
  void Show_ArriveCats();
  // That cat puts its find away.
  void RemoveResource(const std::string& catKey);
  void ExitPopup();
  Ref<Cat> DisplayCat(const std::string& catKey) const;

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  // Where the boat berths and the cats stand, and the boat itself.
  struct Stage {
    Ref<Boat> boat;
    Vec3 park{0};
    Vec3 land{0};
  };

  Stage SetStage();
  Ref<Cat> SpawnCat(const std::shared_ptr<SearchCatData>& cat, Vec3 at);
  Vec3 StandingPlace(size_t index) const;
  Vec3 Seat(size_t index) const;
  Routine SendCats();
  Routine SendCat(Ref<Cat> cat, size_t index, float delay);
  Routine ArriveCats(std::vector<std::shared_ptr<SearchCatData>> cats);
  Routine ArriveCat(Ref<Cat> cat, size_t index, SearchResult result, float delay);
  Routine Pose(Ref<Cat> cat, CatAnimState state, int loops = 1, float loopTime = -1);
  void OnClickCat(Ref<CatSearchThumbnail> cell);
  void OnClose();
  static void ShowSearchScreen(bool shown);

  Bound<SceneObject> arriveUIGroup{this, "arriveUIGroup"};
  Bound<SceneObject> sendingText{this, "sendingText"};
  Bound<SearchCatList> searchCatList{this, "searchCatList"};
  Bound<Text> titleLabel{this, "titleText"};

  Stage stage;
  Ref<SceneObject> cast;
  std::vector<Ref<Cat>> cats;
  int sendCompleteCount = 0;
  RoutineHandle scene;
};

}  // namespace pt
