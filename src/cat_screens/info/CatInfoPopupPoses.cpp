// Poses: the slots of the panel, and the list of the cat's poses to play while it sits up for the player.

#include "cat_screens/info/CatInfoPopup.h"
#include "cat_screens/poses/CatPoseUI.h"
#include "cats/Cat.h"
#include "cats/ai/CatAI.h"
#include "cats/interaction/CatInteraction.h"
#include "foundation/save/CatData.h"
#include "quests/QuestManager.h"

namespace pt {

void CatInfoPopup::InitPoses() {
  poseWindow->WhenMade([this] {
    poseInteractionList->onClickItem.Add(this, &CatInfoPopup::OnClickPoseInteractionItem);
    if (poseAnims) poseInteractionList->ShowList(*poseAnims);
  });
  // The panel shows nothing for too few gems: the slot's price says it already.
  poseUI->notEnoughResourceCallback.Set(this, [](const std::string&) {});
}

void CatInfoPopup::ShowPoses() {
  poseUI->Init(cat);
  poseAnims.emplace();
  for (const PoseData& pose : data->poseDatas) poseAnims->push_back(pose.anim);
  if (poseWindow->IsMade()) poseInteractionList->ShowList(*poseAnims);
}

void CatInfoPopup::OnClickPoseInteractionItem(Ref<PoseInteractionListItem> row) {
  if (!cat || !cat->ai || !cat->ai->catInteraction) return;
  cat->ai->catInteraction->StartPoseInteraction(row->Data);
  if (const auto quests = QuestManager::Find()) quests->onStartPose();
}

}  // namespace pt
