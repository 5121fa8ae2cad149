/*
 * Keeps a list of residents that show a request balloon. Init starts a loop that, once a second,
 * drops cats that can no longer interact, replaces them, and adds a further request when the
 * cooldown has run out and the number of residents allows it. FinishRub works on the same list
 * from outside the loop and restarts the cooldown.
 */
#include "cats/interaction/CatInteractionManager.h"

#include <algorithm>

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/ai/CatAI.h"
#include "foundation/collections/Lists.h"
#include "foundation/player/PlayData.h"
#include "foundation/random/RandomExtensions.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {
namespace {

constexpr int ResidentsPerRequest = 4;

}  // namespace

REGISTER_COMPONENT(CatInteractionManager);

void CatInteractionManager::Init() {
  if (!PlayData::IsMiniTutorialComplete(MiniTutorial::InviteCat02)) return;
  // Init can run again, and a second loop would count the cooldown down twice as fast.
  Stop();
  // A cat that still asks shows it again, as after a photo that put every balloon away: unseen, its request
  // would take up the share of the cats that may ask, and nobody would ask to be rubbed.
  for (const Ref<Cat>& cat : requestRubCat) {
    if (cat) cat->DisplayRequestInteraction(true);
  }
  StartRoutine(RequestLoop());
}

bool CatInteractionManager::CheckRequestList(Ref<Cat> cat) const { return Contains(requestRubCat, cat); }

Ref<Cat> CatInteractionManager::GetRandomRubRequestCat() const {
  return RandomExtensions::GetRandom(requestRubCat);
}

bool CatInteractionManager::AddRequestCat() {
  CatManager::CatList candidates = CatManager::Instance()->ResidentCats();
  std::erase_if(candidates,
                [this](const Ref<Cat>& cat) { return !cat->ai->CanInteraction() || CheckRequestList(cat); });
  if (candidates.empty()) return false;
  const Ref<Cat> cat = Random::Pick(candidates);
  cat->DisplayRequestInteraction(true);
  requestRubCat.push_back(cat);
  return true;
}

// A cat that was not asking may come here too: nothing is erased, but the next new request still
// waits out the cooldown.
void CatInteractionManager::FinishRub(Ref<Cat> cat) {
  cat->DisplayRequestInteraction(false);
  std::erase(requestRubCat, cat);
  remainCoolTime = COOL_TIME;
}

int CatInteractionManager::maxRequstRubCount() {
  const int residents = static_cast<int>(CatManager::Instance()->ResidentCats().size());
  // 3 residents give 0, raised to 1; 9 give 2; 20 give 5, cut to 3.
  return std::clamp(residents / ResidentsPerRequest, 1, MAX_COUNT);
}

Routine CatInteractionManager::RequestLoop() {
  co_await Seconds(FirstWaitDelay);
  while (true) {
    DropUnavailableCats();
    // A replacement doesn't wait for the cooldown. With no candidate the count stays, and the next
    // pass tries again.
    if (removedCount > 0 && AddRequestCat()) --removedCount;
    if (remainCoolTime <= 0 && std::ssize(requestRubCat) < maxRequstRubCount() && AddRequestCat()) {
      remainCoolTime = COOL_TIME;
    }
    --remainCoolTime;
    co_await Seconds(1);
  }
}

void CatInteractionManager::DropUnavailableCats() {
  // The old list is moved out first, so refilling the member can't disturb the iteration, and the
  // order is kept.
  for (const Ref<Cat>& cat : std::exchange(requestRubCat, {})) {
    if (cat && cat->ai->CanInteraction()) {
      requestRubCat.push_back(cat);
      continue;
    }
    if (cat) cat->DisplayRequestInteraction(false);
    ++removedCount;
  }
}

}  // namespace pt
