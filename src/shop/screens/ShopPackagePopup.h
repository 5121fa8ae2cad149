#pragma once

// The bundle screens: what a bundle holds, row by row, what it adds to the island's gold, and a cat that
// shows it off. A costume bundle (or this week's costume set) dresses the cat in every part; a cat bundle
// brings the cat that loves its item.

#include <memory>
#include <string>

#include "foundation/catalogue/Grade.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/screens/ShopProductPreviewPopup.h"

namespace pt {

class RewardBoxData;

// One row of a bundle screen.
class ShopPackageDetailInfo : public Component {
 public:
  void SetItemThumbnail(const std::string& imageKey);
  void SetCostumeThumbnail(const std::string& imageKey) { SetItemThumbnail(imageKey); }
  // None hides the badge.
  void SetGradeThumbnail(Grade gradeKey);
  void SetAmountText(int amount);
  void SetDesc(const std::string& localeKey);

 private:
  Bound<Image> thumbnail{this, "thumbnail"};
  Bound<Image> grade{this, "grade"};
  Bound<Text> amountText{this, "amountText"};
  Bound<Text> descText{this, "descText"};
};

class ShopPackagePopup : public ShopProductPreviewPopup {
 public:
  virtual void Show(std::shared_ptr<ShopProductData> data) {}

 protected:
  virtual void SetGoldBonusText(float bonus) {}
  // The cat whose favourite item the bundle holds.
  virtual std::string GetPackageCatKey();
  virtual float GetTotalGoldBonus(const ShopProductData& data) { return 0; }
  virtual std::string GetImageKey(const std::string& key) { return ""; }
  void OnBuy(std::shared_ptr<ShopProductData> data, const Action<>& onSuccess);
  void OnBuy(std::shared_ptr<ShopProductData> data, const std::string& costumeSetName,
             const Action<>& onSuccess);

  // The product that prices a set of this week's costumes, by its grade and its number of parts.
  std::shared_ptr<ShopProductData> GetRotationCostumeProductId(Grade grade, int count);
  // The HUD and the shop make room, and the buttons are bound.
  void ShowOver(std::shared_ptr<ShopProductData> data, const Action<>& onSuccess);
  void ClearRows();
  void AddRow(const std::string& imageKey, Grade grade, int amount, const std::string& descKey);
  // The plain gold of the bundle, after its other rows.
  void AddGoldRow();

  Bound<Text> productTitleText{this, "productTitleText"};
  Bound<Text> productDescText{this, "productDescText"};
  Bound<Button> buyButton{this, "buyButton"};
  Bound<Text> buyButtonText{this, "buyButtonText"};
  Bound<Text> goldBonusDescText{this, "goldBonusDescText"};
  Bound<SceneObject> background{this, "stage", Need::Optional};
  Bound<Image> mainGradeIcon{this, "mainGradeIcon"};
  Bound<ShopPackageDetailInfo> productDetailInfoTemplate{this, "productDetailInfoTemplate"};
  Bound<SceneObject> productDetailInfoTemplateParent{this, "productDetailInfoTemplateParent"};
  std::shared_ptr<RewardBoxData> rewardData;
  bool isCostumeRotation = false;

 private:
  int rowsUsed = 0;
};

class ShopCostumePackagePopup : public ShopPackagePopup {
 public:
  void Show(std::shared_ptr<ShopProductData> data) override;

 protected:
  std::pair<CatAnimState, int> GetCatAnimation() override;
  void SetPreviewCatCostume(Ref<Cat> cat) override;
  void SetGoldBonusText(float bonus) override;
  float GetTotalGoldBonus(const ShopProductData& data) override;
  std::string GetImageKey(const std::string& key) override;
};

class ShopSpecialPackagePopup : public ShopPackagePopup {
 public:
  void Show(std::shared_ptr<ShopProductData> data) override;

 protected:
  std::pair<CatAnimState, int> GetCatAnimation() override;
  std::shared_ptr<CatData> InitPreviewCatData() override;
  void SetPreviewCatCostume(Ref<Cat> cat) override;
  void SetGoldBonusText(float bonus) override;
  float GetTotalGoldBonus(const ShopProductData& data) override;
  std::string GetImageKey(const std::string& key) override;
};

}  // namespace pt
