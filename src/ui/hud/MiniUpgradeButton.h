#pragma once

// The panel of the HUD that suggests one facility upgrade which the player can pay for now. Holding its
// button buys level after level. While the player is tapping or holding it, it keeps its facility.

#include <span>

#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "ui/widgets/UpgradeButton.h"

namespace pt {

class Facility;
class FacilityData;
struct IslandBaseData;

class MiniUpgradeButton : public Component {
 public:
  static constexpr float transitionDuration = 0.5f;

  // Freezes the panel as it is.
  bool paused = false;

  void Init();
  // Picks anew, and slides in with that suggestion, or out when there is none to afford.
  void Refresh();
  void Hide(float duration = transitionDuration);
  void StopUpgrade();
  bool CanUpgrade() const;

  // The most gain for the gold, or with `showHighest` the dearest upgrade; but the island's ship comes first
  // when it is cheaper than that. Null when the gold pays for nothing.
  static const FacilityData* Choose(std::span<const FacilityData* const> facilities,
                                    const IslandBaseData& island, double gold, bool showHighest);

 protected:
  void OnUpdate() override;

 private:
  void Show();
  void Slide(bool in, float duration);
  void GetEfficientFacility();
  void ShowTarget(const FacilityData& choice);
  bool IsKept() const;
  void ShowNextUpgrade();
  void Upgrade();

  Bound<Widget> canvasGroup{this, ""};
  Bound<UpgradeButton> upgradeButton{this, "suggestedUpgradeButton"};
  Bound<Image> facilityThumbnail{this, "facilityThumbnail"};
  Bound<Text> facilityNameText{this, "facilityNameText"};
  Bound<Text> facilityLevelText{this, "facilityLevelText"};

  Ref<Facility> targetFacility;
  double targetCost = 0;
  double lastUpgradeAt = -1e9;
  // Where the button was at the last buy, in screen pixels.
  Rect tappedAt{};
  float timer = 0;
  bool isShowing = false;
  bool initialized = false;
};

}  // namespace pt
