#pragma once

// The gift box: the copy in memory of what operators left in the player's cloud document, the HUD badge that
// says it holds something, and the claim of one gift. A gift leaves the cloud box before it is granted, so a
// write that fails grants nothing and each gift is granted once. The device notes the claim first, so that a
// game killed before its grant was saved pays it at the next read of the box.

#include "foundation/singletons/Singleton.h"
#include "platform/base/Action.h"
#include "shop/gifts/GiftData.h"

namespace pt {

class GiftManager : public Singleton<GiftManager> {
 public:
  GiftBoxData giftBox;

  size_t Count() const { return giftBox.gifts.size(); }
  // Whether the badge on the HUD's gift button shows; it changes only with the refreshes of ShowNoti.
  bool IsNotiOn() const { return notiOn; }

  // On the own island after the whole tutorial, online and signed in: reads the box, then sets the badge.
  void ShowNoti();
  // Replaces the box with the cloud's; `onEnd` runs in a later frame. Unreadable text is a failure.
  void RefreshGift(Action<bool> onEnd = {});
  // Claims one gift; `onEnd` tells whether it was granted.
  void GetGift(const GiftData& recvGift, Action<bool> onEnd);
  static bool CheckDateValid(const GiftData& giftData);

 protected:
  void OnPause(bool paused) override;

 private:
  static void GetReward(const GiftData& giftData);
  // Pays a claim that the cloud box no longer holds, or forgets one that never left it.
  void SettleClaim(const GiftBoxData& cloudBox);
  void Pay(const GiftData& gift);
  // The cloud's box as it is now, with the gift taken out, is what is written back.
  void WriteWithout(const GiftData& gift, const std::string& text, Action<bool> onEnd);

  bool notiOn = false;
};

}  // namespace pt
