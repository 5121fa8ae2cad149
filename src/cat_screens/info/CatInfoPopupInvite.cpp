// A cat that does not live here yet lists its wishes, and moves in once they are all met.

#include "cat_screens/info/CatInfoPopup.h"
#include "cat_screens/invite/InviteConditionListUI.h"
#include "cat_screens/list/CatsPopup.h"
#include "core/analytics/AnalyticsManager.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Random.h"
#include "social/SNGManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/localization/Locale.h"
#include "ui/localization/LocaleData.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/ExButton.h"

namespace pt {
namespace {

// The attribution service hears of the first few residents only.
constexpr int AttributedResidents = 5;

std::string PickLine(CatTalkSituation situation, CatCharacter character) {
  const int lines = LocaleData::Instance().GetCatTalkLenth(situation, character);
  return Locale::Get(
      Format("catTalk.{0}.{1}#{2}", situation, character, lines > 0 ? Random::Range(0, lines) : 0));
}

void LogInvitation(const std::string& catKey) {
  AnalyticsManager::LogEvent("m_cat_invite", {{"key", catKey}}, true);
  const int residents = static_cast<int>(PlayData::MyData().ResidentCatDatas().size());
  AnalyticsManager::LogEvent(Format("m_cat_invite_{0:000}", residents), residents <= AttributedResidents);
}

}  // namespace

void CatInfoPopup::UpdateInviteWindow() {
  // A special visitor has its own window instead (CatInfoPopupEvent.cpp).
  if (data->type == CatType::eventGuest) return;
  if (!PlayData::CanShowInviteCondition()) return noInviteInfoText.SetActive(true);
  const CatBaseData* kind = data->CatBaseData();
  if (!kind) return DisplayCatTalk("");

  invitation.SetActive(true);
  inviteButton.SetActive(true);
  const std::vector<InviteConditionData> conditions = CatManager::GetInviteConditions(data->key);
  inviteConditionList->ShowList(conditions);
  const bool isMet = CatManager::IsInviteConditionMet(conditions);
  inviteButton->SetInteractable(isMet);
  DisplayCatTalk(
      PickLine(isMet ? CatTalkSituation::InviteReady : CatTalkSituation::InviteNotReady, kind->catCharacter));
}

void CatInfoPopup::Invite() {
  if (!SNGManager::IsMyData()) return;
  inviteButton->Disable();
  // Inviting redraws this screen, and may not happen twice.
  if (data->type == CatType::resident || FavoriteItemCount() < data->InviteItemCost()) return;
  PlayData::AddInvenItem(data->FavoriteCatItem(), -data->InviteItemCost(), "default");
  // Without a cat to welcome, there is no ceremony to keep the HUD away for.
  const bool ceremony = static_cast<bool>(CatManager::Instance()->InviteCat(data));
  LogInvitation(data->key);
  if (!PlayData::IsTutorialComplete(TutorialProgress::InviteCat))
    TutorialManager::Instance()->firstTimeInvite = true;
  UpdateDisplay();

  // The HUD stays away for the ceremony.
  if (const Ref<CatsPopup> list = PopupManager::Instance()->CurrentCatsPopup) {
    list->showUIWhenClosing = !ceremony;
    list->Close();
  }
  preventClose = false;
  showUIWhenClosing = !ceremony;
  Close();
}

}  // namespace pt
