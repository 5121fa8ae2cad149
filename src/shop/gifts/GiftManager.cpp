#include "shop/gifts/GiftManager.h"

#include "core/network/NetworkManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "online/auth/AuthenticationManager.h"
#include "online/database/DBManager.h"
#include "platform/base/DateTime.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Jobs.h"
#include "platform/storage/Preferences.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(GiftManager);

namespace {

bool Debugging() { return GameData::Instance().debugGift; }

void AlertError(std::string_view code) { PopupManager::Instance()->AlertError(code, {}, "error.title"); }

// A gift on its way out of the cloud box: the account, then the box of every copy of it that the cloud held.
// It reaches the device's store before the cloud is written, and leaves it in the same flush as the grant,
// so a game killed in between pays the gift at its next read of the box, and never twice.
constexpr char ClaimKey[] = "claimingGift";

struct Claim {
  std::string uid;
  GiftBoxData copies;
};

std::size_t CopiesOf(const GiftBoxData& box, const GiftData& gift) {
  return static_cast<std::size_t>(std::ranges::count(box.gifts, gift));
}

std::optional<Claim> ReadClaim() {
  const std::string text = Preferences::GetString(ClaimKey);
  const std::size_t line = text.find('\n');
  if (line == std::string::npos) return std::nullopt;
  try {
    Claim claim{text.substr(0, line), GiftBoxData::Read(text.substr(line + 1))};
    if (claim.copies.gifts.empty()) return std::nullopt;
    return claim;
  } catch (const JsonError& error) {
    Log::Error(std::string("The gift being claimed could not be read: ") + error.what());
    Preferences::Delete(ClaimKey);
    return std::nullopt;
  }
}

void WriteClaim(const std::string& uid, const GiftData& gift, std::size_t copies) {
  Preferences::SetString(ClaimKey, uid + "\n" + GiftBoxData{std::vector<GiftData>(copies, gift)}.ToString());
  Preferences::FlushNow();
}

// Reads the cloud's text; nothing, with the alert shown, when it is no gift box.
std::optional<GiftBoxData> ReadBox(const std::string& text) {
  try {
    return GiftBoxData::Read(text);
  } catch (const JsonError& error) {
    AlertError("parsegift");
    Log::Error(std::string("The gift box could not be read: ") + error.what());
    return std::nullopt;
  }
}

}  // namespace

void GiftManager::OnPause(bool paused) {
  if (!paused) ShowNoti();
}

void GiftManager::ShowNoti() {
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  if (!PlayData::HasMyData() || !PlayData::IsTutorialCompleteAll() || !NetworkManager::IsNetworkAvailable() ||
      !auth || !auth->CheckUserIdLinked(false))
    return;
  RefreshGift({this, [this](bool) { notiOn = Count() > 0; }});
}

void GiftManager::RefreshGift(Action<bool> onEnd) {
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  if (!auth) return;
  auth->LoadGiftBox({this, [this, onEnd](bool success, const std::string& text) {
                       if (Debugging()) Log::Info("RefreshGift: " + text);
                       bool read = success;
                       if (!success) {
                         AlertError("refreshgift");
                       } else if (const std::optional<GiftBoxData> box = ReadBox(text)) {
                         SettleClaim(*box);
                         giftBox = *box;
                       } else {
                         read = false;
                       }
                       Jobs::Post([onEnd, read] { onEnd(read); });
                     }});
}

bool GiftManager::CheckDateValid(const GiftData& giftData) {
  if (Strings::IsBlank(giftData.t)) return true;
  const std::optional<DateTime> expiry = DateTime::TryParse(giftData.t);
  return !expiry || !(*expiry < NetworkManager::GetCurrentTime());
}

void GiftManager::GetGift(const GiftData& recvGift, Action<bool> onEnd) {
  Log::Warning("GetGift: " + recvGift.ToString());
  if (!CheckDateValid(recvGift)) {
    // Left in the cloud: the next read brings it back, and it is refused again.
    giftBox.Remove(recvGift);
    PopupManager::Instance()->Alert(Locale::Get("ui.popup.error.title"),
                                    Locale::Get("ui.popup.gift.expired"));
    return onEnd(false);
  }
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  if (!auth) return onEnd(false);
  PopupManager::Instance()->ShowWaitingPopup(false);
  // Operators may have added gifts since the last read, and this gift may have been claimed meanwhile: the
  // box is read again, and only a gift that is really in it is taken out and granted.
  auth->LoadGiftBox({this, [this, recvGift, onEnd](bool success, const std::string& text) {
                       if (!success) {
                         AlertError("failgetgift");
                         return Jobs::Post([onEnd] { onEnd(false); });
                       }
                       WriteWithout(recvGift, text, onEnd);
                     }});
}

void GiftManager::WriteWithout(const GiftData& gift, const std::string& text, Action<bool> onEnd) {
  std::optional<GiftBoxData> box = ReadBox(text);
  if (!box) return Jobs::Post([onEnd] { onEnd(false); });
  SettleClaim(*box);
  const std::size_t copies = CopiesOf(*box, gift);
  if (!box->Remove(gift)) {
    giftBox = *box;
    AlertError("failgetgift");
    return Jobs::Post([onEnd] { onEnd(false); });
  }
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  WriteClaim(auth->UserId(), gift, copies);
  auth->GetGiftData(box->ToString(), {this, [this, gift, rest = *box, onEnd](bool written) {
                                        Jobs::Post([self = Ref(this), gift, rest, onEnd, written] {
                                          if (!self) return;
                                          Log::Warning("GetGiftData");
                                          if (written) {
                                            self->giftBox = rest;
                                            self->Pay(gift);
                                          } else {
                                            // The write may have gone through all the same: the next
                                            // read of the box settles it.
                                            AlertError("failgetgift");
                                          }
                                          onEnd(written);
                                        });
                                      }});
}

void GiftManager::SettleClaim(const GiftBoxData& cloudBox) {
  const std::optional<Claim> claim = ReadClaim();
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  // Another account's claim waits for that account.
  if (!claim || !auth || claim->uid != auth->UserId()) return;
  const GiftData& gift = claim->copies.gifts.front();
  if (CopiesOf(cloudBox, gift) < claim->copies.gifts.size()) {
    Log::Warning("A gift left the box before the game could pay it: " + gift.ToString());
    Pay(gift);
  } else {
    Preferences::Delete(ClaimKey);
    Preferences::Flush();
  }
}

void GiftManager::Pay(const GiftData& gift) {
  // Forgotten in the very flush that stores the grant.
  Preferences::Delete(ClaimKey);
  DBManager::LogEvent(DBLogEventType::GiftReceive, gift.title);
  GetReward(gift);
  PlayData::SaveToServer(SaveReason::receiveGift);
}

void GiftManager::GetReward(const GiftData& giftData) {
  Log::Warning("GetReward: " + giftData.ToString());
  const std::shared_ptr<RewardBoxData> reward = giftData.GetReward();
  PlayData::AddReward(reward, "giftReceive");
  PopupManager::Instance()->ShowRewards(reward);
}

}  // namespace pt
