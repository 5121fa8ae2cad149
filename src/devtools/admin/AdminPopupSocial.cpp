// The panel's social tests: friend actions forged from test accounts into the player's own documents,
// follows, visits, invite links, the social bookkeeping of the save and blocks. Writing for another player is
// the operator's right on a development server; the rules for every other account stay as they are.

#include <map>

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/visits/VisitManager.h"
#include "core/network/NetworkManager.h"
#include "devtools/admin/AdminPopup.h"
#include "devtools/admin/TypedInput.h"
#include "foundation/catalogue/CatRows.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/CatData.h"
#include "foundation/save/FriendAction.h"
#include "foundation/save/FriendInfo.h"
#include "foundation/save/MessengerCatData.h"
#include "foundation/save/SocialSaveRecords.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/base/Utf8.h"
#include "social/SNGManager.h"
#include "ui/popups/PopupManager.h"
#include "world/facilities/Facility.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

// Stages social activity for the signed-in player, with made-up accounts as the senders. Single
// friend actions are built as Forged records and go through SendAll, which reads the player's
// stored lists, appends to them and writes back one list per sender. The presets instead run as a
// routine that follows three accounts, clears old actions, writes new ones and refreshes the
// social lists in a fixed order. Other commands change the invite, quest and ban records directly.
// A sender is a pair of uid and code, and the code is what SendAll groups by.
struct Account {
  const char* uid;
  const char* snsId;
};

// The tool's made-up test accounts.
constexpr Account Accounts[] = {{"devtest01uid0000000000000", "7980-3432-5470-8203"},
                                {"devtest02uid0000000000000", "9702-9514-5288-1605"},
                                {"devtest03uid0000000000000", "5324-2844-7293-7681"},
                                {"devtest04uid0000000000000", "2939-9017-9413-3771"},
                                {"devtest05uid0000000000000", "7597-4893-1029-6271"},
                                {"devtest06uid0000000000000", "6390-6783-3732-2441"}};
// Random picks use only the first four accounts. The last two appear where code names their index
// or walks the whole array.
constexpr int PoolSize = 4;
// Has the same code as the first account but another uid, so SendAll would put the actions of both
// into one list.
constexpr Account Account1Variant = {"devtest01uid0000000000001", "7980-3432-5470-8203"};
// Has the same uid as Account1Variant but another code, so SendAll treats the two as separate
// senders.
constexpr Account Account1SecondCode = {"devtest01uid0000000000001", "2523-0320-8336-6744"};
// Sixteen digits without dashes; both users pass them through MakeSnsID before storing the code.
constexpr char InviteLinkDigits[] = "8306022404566580";
// The first index is the preset group, 0 to 4, and the second the account in it, 0 to 2.
// InviteByLinkTestError2 also borrows the first account of the last group.
constexpr Account PresetGroups[5][3] = {{{"devtest10uid0000000000000", "8984-9748-0839-0954"},
                                         {"devtest11uid0000000000000", "1098-8904-0412-2990"},
                                         {"devtest12uid0000000000000", "0535-9670-2407-1377"}},
                                        {{"devtest13uid0000000000000", "4737-9658-7703-6526"},
                                         {"devtest14uid0000000000000", "6083-9002-8513-8569"},
                                         {"devtest15uid0000000000000", "5039-1229-6911-3671"}},
                                        {{"devtest16uid0000000000000", "0144-0375-8263-9162"},
                                         {"devtest17uid0000000000000", "1909-7837-6891-4797"},
                                         {"devtest18uid0000000000000", "3729-4775-6390-1180"}},
                                        {{"devtest19uid0000000000000", "1137-4396-2737-6410"},
                                         {"devtest20uid0000000000000", "2165-7693-5596-2161"},
                                         {"devtest21uid0000000000000", "4005-3295-6188-7985"}},
                                        {{"devtest22uid0000000000000", "7753-7353-5720-4782"},
                                         {"devtest23uid0000000000000", "9028-8684-9622-9403"},
                                         {"devtest24uid0000000000000", "0222-6294-1651-1095"}}};
// Fourteen syllables, a blank, "&" and the ten digits.
constexpr char TestCharacters[] = "가나다라마바사아자차카타파하 &0123456789";
constexpr int ShortestText = 3;
// This length can itself occur, because RandomTestText adds one to the upper bound it passes.
constexpr int LongestText = 19;
constexpr int LinkCatCount = 5;

using Type = FriendActionType;

// One action before it is written. What the values hold depends on the type: a facility help has
// the facility key in value1, while an island chat has its text in value1, the day in value2 and
// the cat's key in value3.
struct Forged {
  Account from;
  std::string nickname;
  Type type;
  std::string value1, value2, value3, value4;
};

// From here on the bare name Account means this function, which hides the struct. The type must
// therefore be written as struct Account below.
Ref<AuthenticationManager> Account() { return AuthenticationManager::Instance(); }

// The day is taken in local time, so it changes at the player's own midnight.
std::string Today() { return NetworkManager::GetCurrentTime().ToLocalTime().ToString("yyyy-MM-dd"); }

// For the test uids a length of 4 gives "devt" and a length of 9 gives a name with the account's
// number, such as "devtest12".
std::string ShortNick(const char* uid, size_t length) { return std::string(uid).substr(0, length); }

const struct Account& PoolAccount() { return Accounts[Random::Range(0, PoolSize)]; }

// Each sender's list is read once and written once with all its new actions, so none rewrites another.
void SendAll(const std::vector<Forged>& actions) {
  const Ref<AuthenticationManager> account = Account();
  // The user id names the document that is read and written, so nothing can be sent without one.
  if (!account->HaveUserId()) return Log::Error("Add SNS ID error : User need to be logged in");
  const std::string me = account->UserId();
  // Shared with the callback, because the answer may come after this function has returned and its
  // locals are gone.
  auto bySender = std::make_shared<std::map<std::string, std::vector<Forged>>>();
  for (const Forged& action : actions) (*bySender)[action.from.snsId].push_back(action);
  account->GetFriendActionData(
      me, nullptr, Unowned{[bySender, me](const FieldTexts* fields, const FieldTexts*) {
        for (const auto& [snsId, forged] : *bySender) {
          // Starts empty and stays so if the document has no fields, no field for this sender, or
          // text that cannot be parsed. The list written then holds the new actions alone.
          FriendActionList list;
          if (fields) {
            const auto found =
                std::ranges::find_if(*fields, [&](const auto& field) { return field.first == snsId; });
            if (found != fields->end())
              if (const auto stored = FromJsonText<FriendActionList>(found->second)) list = *stored;
          }
          // Each action gets an id of its own, so two with equal contents can still be told apart.
          for (const Forged& f : forged)
            list.actions.push_back(std::make_shared<FriendAction>(
                FriendAction{f.type, f.from.uid, f.from.snsId, f.nickname, f.value1, f.value2, f.value3,
                             f.value4, Random::NewGuid()}));
          // The manager is looked up again, since it may have gone by the time the answer arrives;
          // the write is then skipped.
          if (const Ref<AuthenticationManager> account = Account())
            account->TestWriteSNSFriendAction(me, snsId, list);
        }
      }},
      Unowned{[] { Log::Error("Failed"); }});
}

FriendInfo Info(const struct Account& account, std::string nickname, std::string message) {
  FriendInfo info;
  info.uid = account.uid;
  info.snsId = account.snsId;
  info.nickname = std::move(nickname);
  info.message = std::move(message);
  return info;
}

std::shared_ptr<InvitedFriendInfo> Invited(const char* snsId, int errorCode) {
  auto invited = std::make_shared<InvitedFriendInfo>();
  invited->snsId = snsId;
  invited->catCount = LinkCatCount;
  invited->errorCode = errorCode;
  return invited;
}

}  // namespace

std::string AdminPopup::RandomTestText() {
  // The characters are split into code points once and kept. A Hangul syllable takes three bytes
  // in UTF-8, so picking single bytes would give broken text. Nineteen syllables make 57 bytes.
  static const std::u32string characters = Strings::ToCodePoints(TestCharacters);
  const int length = Random::Range(ShortestText, LongestText + 1);
  std::string text;
  for (int i = 0; i < length; ++i)
    text += Strings::FromCodePoint(characters[Random::Range(0, std::ssize(characters))]);
  return text;
}

// Moves the start of the journey back to one day ago and leaves the cat's other state as it is.
// Does nothing when no cat is travelling.
void AdminPopup::EndCatTravel() {
  const Ref<Cat> cat = CatManager::Instance()->GetTravelCat();
  if (!cat) return;
  cat->data->messengerCatData.travelStartTimeTick = NetworkManager::GetCurrentTime().AddDays(-1).Ticks();
}

void AdminPopup::InviteTravelCat() { VisitManager::Instance()->SetNextEventVisitCat(true); }

namespace {

// A line or a heart from a pool account on the travelling cat staying on the island.
void MessageTravelCat(bool heart, const char* succeeded, const char* failed) {
  const std::string text = AdminPopup::RandomTestText();
  const struct Account& from = PoolAccount();
  const Ref<CatManager> cats = CatManager::Instance();
  // A missing manager and a missing travelling cat end in the same message below.
  const Ref<Cat> cat = cats ? cats->GetTravelCat() : nullptr;
  if (!cat) return Log::Error("여행중이 고양이가 없습니다.");
  // A heart carries no text; the random line is used for chats only.
  const FriendMessage message{from.snsId, from.uid, "테스트닉", heart ? "" : text, heart};
  // The callbacks keep plain pointers to the two captions, so callers must pass texts that outlive
  // the request. String literals, as used below, do.
  SNGManager::Instance()->AddChat(cat->data, message, Unowned{[succeeded] { Log::Error(succeeded); }},
                                  Unowned{[failed] { Log::Error(failed); }});
}

}  // namespace

void AdminPopup::AddChatToTravelCat() { MessageTravelCat(false, "채팅 추가 성공", "채팅 추가 실패"); }
void AdminPopup::AddHeartToTravelCat() { MessageTravelCat(true, "하트 추가 성공", "하트 추가 실패"); }

// Each of the six senders publishes a travelling cat of a random kind, through the operator's rights. Each
// publication reads and rewrites the board of travelling cats, so they go one after another, a second apart,
// or all but the last would be lost.
void AdminPopup::AddTravelCatToServer() { StartRoutine(travelCatSends, AddTravelCatsRoutine()); }

Routine AdminPopup::AddTravelCatsRoutine() {
  constexpr double SecondsApart = 1;
  const std::vector<CatBaseData*> kinds = GameData::Instance().AllCatBaseDatas();
  // An empty catalogue ends the routine here, before a random index is drawn from an empty range.
  if (kinds.empty()) co_return;
  for (const struct Account& from : Accounts) {
    // The kind is drawn anew for each sender, so two senders may publish the same one.
    const CatBaseData* kind = kinds[Random::Range(0, std::ssize(kinds))];
    // Looked up in each round, because a second passes between them. If the manager is missing,
    // that sender is left out and the wait still runs.
    if (const Ref<SNGManager> social = SNGManager::Instance())
      social->TestAddTravelCatData(std::make_shared<CatData>(kind->key), from.uid, from.snsId,
                                   ShortNick(from.uid, 5), "하이~");
    // The wait also follows the last sender, so six senders keep the routine running for about six
    // seconds.
    co_await Seconds(SecondsApart);
  }
}

void AdminPopup::RefreshTravelCatFromServer() { SNGManager::Instance()->RefreshTravelCatDataOfFriend(); }

void AdminPopup::AddChatOnMyIslandCat() {
  const std::string text = RandomTestText();
  // The text goes into value1 and the cat's key into value3; the day in value2 is left empty.
  SendAll({{PoolAccount(), "testNick", Type::ChatOnIslandCat, text, "", "ashort", ""}});
}

// A heart for a travelling cat, as the tool has always sent it.
void AdminPopup::AddHeartOnMyIslandCat() {
  // All four values are empty, so the action names no cat.
  SendAll({{PoolAccount(), "testNick", Type::GiveHeartToTravelCat, "", "", "", ""}});
}

void AdminPopup::AddFacilityHelpToMyIsland() {
  const auto help = [](const struct Account& from, const char* facility) {
    return Forged{from, ShortNick(from.uid, 4), Type::FacilityHelp, facility, "", "", ""};
  };
  // These six actions become four lists, because SendAll groups by code: one for each of the first
  // two senders, one with three actions for Accounts[2], and one for Accounts[3].
  SendAll({help(Account1Variant, "marina"), help(Account1SecondCode, "fishingSpot"),
           help(Accounts[2], "scratcher"), help(Accounts[2], "sunbed"), help(Accounts[2], "springride"),
           help(Accounts[3], "tubelent")});
}

void AdminPopup::AddFriendEventToMyIsland() {
  // Read once, so that the three events carry the same day even when sent around midnight.
  const std::string day = Today();
  SendAll(
      {{Account1Variant, ShortNick(Account1Variant.uid, 4), Type::ChatOnIslandCat, "하이냐낭", day, "ashort",
        ""},
       {Accounts[2], ShortNick(Accounts[2].uid, 4), Type::ChatOnIslandCat, "헬로월드", day, "bobTail", ""},
       {Accounts[3], ShortNick(Accounts[3].uid, 4), Type::GiveHeartToIslandCat, "", day, "burmese", ""}});
}

// The typed uid names a document: only one plain id may, so a "/" or ".." cannot reach another one.
void AdminPopup::CopyFriendActionToMyAccount() {
  const std::string typed = DownloadUserIDInputField->text();
  // An empty field ends quietly, while text that is not a plain id is logged as a failure.
  if (typed.empty()) return;
  const auto uid = TypedInput::PlainId("DownloadUserIDInputField", typed);
  if (!uid) return Log::Error("Failed");
  const Ref<AuthenticationManager> account = Account();
  // The read is from the typed account and the write goes to the signed-in one, so the other
  // player's document is not changed here.
  account->GetFriendActionData(*uid, nullptr, Unowned{[](const FieldTexts* fields, const FieldTexts*) {
    const Ref<AuthenticationManager> account = Account();
    // If the source has no fields, an empty set is passed on. The return value is checked apart
    // from the two callbacks, so a write that is refused at once is logged too.
    const bool written = account->WriteSNSFriendActionAllAdmin(
        account->UserId(), fields ? *fields : FieldTexts{}, false, Unowned{[] { Log::Error("Success"); }},
        Unowned{[] { Log::Error("Failed"); }});
    if (!written) Log::Error("Failed");
  }},
                               Unowned{[] { Log::Error("Failed"); }});
}

void AdminPopup::AddTestFollow1() {
  Account()->AddFollow(Info(Accounts[0], "test", "반가워냥~!"),
                       Unowned{[] { Log::Error("Follow Success "); }},
                       Unowned{[] { Log::Error("Follow Failed"); }});
}

void AdminPopup::OpenSNGEventPopupOnMyIsland() {
  PopupManager::Instance()->OpenSNGEventPopupOnMyIsland();
  Close();
}

void AdminPopup::VisitFriendIsland() {
  SNGManager::Instance()->VisitWithBanCheck(Info(Accounts[2], "데헷", "하이"));
}

void AdminPopup::ComebackHome() { SNGManager::Instance()->ComebackHome(); }
void AdminPopup::OpenFriendList() { PopupManager::Instance()->OpenSNGFriendListPopup(); }

void AdminPopup::ClearSNGQuestData() {
  SaveData& save = PlayData::MyData();
  save.SngQuest().clear();
  save.SngNonQuestDailyInfos().clear();
  PlayData::SetSaveData();
}

// Stores a day long past as the last one, so it differs from today whenever the command is run.
void AdminPopup::InitDayLimit() {
  PlayData::MyData().SetSngNonQuestlastDate("2000-01-01");
  PlayData::SetSaveData();
}

void AdminPopup::UpdateToRecommandFriend() { Account()->UpdateRecommandFriend(true); }

// Both texts are replaced with empty ones. The callbacks are empty, so the panel does not report
// how either request ended.
void AdminPopup::InitNicknameAndMessage() {
  Account()->ChangeNickname("", true, {}, {});
  Account()->ChangeMessage("", {}, {});
}

// Signing out is shut off: the command only shows an alert that says so, and the player stays
// signed in.
void AdminPopup::SignOut() { PopupManager::Instance()->Alert("주의", "막아놨습니다."); }

void AdminPopup::LogBannedUsers() {
  std::string line = "Banned users(Local):\n";
  const auto& banned = PlayData::MyData().BannedUsers();
  // The line break goes before each entry except the first, so the list does not end in an empty
  // line.
  for (size_t i = 0; i < banned.size(); ++i) line += (i ? "\n" : "") + banned[i];
  Log::Warning(line);
  // The line above shows the bans held in the save; the account manager then prints its own.
  Account()->PrintBannedUser();
}

void AdminPopup::RemoveBannedUserId() {
  PopupManager::Instance()->OpenInputFieldPopup("차단을 풀 uid를 입력하세요",
                                                Unowned{[](const std::string& text) {
                                                  // Text that is not a plain id is dropped, and no
                                                  // unban request is sent.
                                                  if (const auto uid = TypedInput::PlainId("uid", text))
                                                    Account()->RemoveBannedUser(*uid, {});
                                                }});
}

void AdminPopup::RemoveAllBannedUserId() { Account()->RemoveAllBannedUser(); }

void AdminPopup::AddTestInvitedByLink() {
  PlayData::MyData().InvitedFriends().clear();
  // This array and the next run parallel to Accounts and are read with its index, so an account
  // added there needs an entry in both. For index 2 the sender is Accounts[2] with the nickname
  // "냥냥3" and three cats.
  const char* nicknames[] = {"냥냥1", "냥냥2", "냥냥3", "냥냥4", "냥냥4", "냥냥4"};
  const char* cats[] = {"5", "4", "3", "2", "2", "2"};
  std::vector<Forged> actions;
  for (int i = 0; i < std::ssize(Accounts); ++i)
    actions.push_back({Accounts[i], nicknames[i], Type::InvitedByLink, cats[i], "", "", ""});
  SendAll(actions);
}

void AdminPopup::InviteByLinkTest(int catCount) {
  // The values are texts, so the count is sent as a string: 3 becomes "3" in value1.
  SendAll({{Accounts[0], "", Type::InvitedByLink, std::to_string(catCount), "0", "", ""}});
}

// Writes the finished records straight into the save, without sending an action.
void AdminPopup::InviteByLinkTestFinal() {
  auto& invited = PlayData::MyData().InvitedFriends();
  invited.clear();
  // Takes the first five accounts and leaves the sixth to InviteByLinkTestError1, so running both
  // gives no repeated code.
  for (int i = 0; i < 5; ++i)
    invited.push_back(Invited(Accounts[i].snsId, InvitedFriendInfo::ErrorCode_None));
  PlayData::SetSaveData();
}

void AdminPopup::InviteByLinkTestError1() {
  // Appends without clearing, so it can follow the full list. Each further run adds another record
  // with the same code.
  PlayData::MyData().InvitedFriends().push_back(
      Invited(Accounts[5].snsId, InvitedFriendInfo::ErrorCode_InvitedByOtherUser));
  PlayData::SetSaveData();
}

void AdminPopup::InviteByLinkTestError2() {
  // The code comes from a preset group, so it matches none of the six accounts used by the other
  // invite tests.
  PlayData::MyData().InvitedFriends().push_back(
      Invited(PresetGroups[4][0].snsId, InvitedFriendInfo::ErrorCode_OverProgress));
  PlayData::SetSaveData();
}

void AdminPopup::InviteFriendInit() {
  PlayData::MyData().InvitedFriends().clear();
  PlayData::SetSaveData();
}

void AdminPopup::AddFollowByLink() {
  // Only queues the code; no follow request is sent from here.
  PlayData::MyData().ReservedToAddFollowSnsId().push_back(AuthenticationManager::MakeSnsID(InviteLinkDigits));
}

void AdminPopup::InvitedByFriendWithLink() {
  // A player who already has this facility unlocked is left unchanged: no inviter is set and no
  // follow is queued.
  for (const Ref<Facility>& facility : FacilityManager::Instance()->UnlockedFacilities())
    if (facility->data->key == "tubelent") return;
  const std::string code = AuthenticationManager::MakeSnsID(InviteLinkDigits);
  SaveData& save = PlayData::MyData();
  // The same code is stored as the inviter and queued as a follow, and one save covers both.
  save.SetInviteFriendSnsID(code);
  save.ReservedToAddFollowSnsId().push_back(code);
  PlayData::SetSaveData();
}

void AdminPopup::MakeActions(std::map<std::string, FriendActionList>& map, const std::string& friendUid,
                             const std::string& friendSnsId, const std::string& nickname,
                             FriendActionType type, const std::string& value1, const std::string& value2,
                             const std::string& value3, const std::string& value4) {
  // The list is created on the first action of a sender. The map is keyed by uid, unlike the one
  // in SendAll, so it must be read by uid as well.
  map[friendUid].actions.push_back(std::make_shared<FriendAction>(FriendAction{
      type, friendUid, friendSnsId, nickname, value1, value2, value3, value4, Random::NewGuid()}));
}

// The group must be 0 to 4, as it is used as an index without a check.
void AdminPopup::InitSNGPreset(int group) {
  std::vector<FriendInfo> friends;
  const char* messages[] = {"1번", "2번", "3번"};
  for (int i = 0; i < 3; ++i) {
    const struct Account& account = PresetGroups[group][i];
    // The nickname grows with the index, taking 5, 7 and then 9 characters. Group 0 gives "devte",
    // "devtest" and "devtest12".
    friends.push_back(Info(account, ShortNick(account.uid, 5 + i * 2), messages[i]));
  }
  InitSNG(std::move(friends));
}

void AdminPopup::InitSNG(std::vector<FriendInfo> friendInfos) {
  StartRoutine(sngSetup, InitSNGRoutine(std::move(friendInfos)));
}

// The list is taken by value because the routine goes on after its caller has returned; a
// reference would then dangle. It must hold at least three friends, since entries 0 to 2 are read
// below.
Routine AdminPopup::InitSNGRoutine(std::vector<FriendInfo> friends) {
  const Ref<PopupManager> popups = PopupManager::Instance();
  // Stays open for the whole setup, so each way out of the routine has to hide it again.
  popups->ShowWaitingPopup(false);
  // Without a signed-in player no answer would ever come.
  const Ref<AuthenticationManager> account = Account();
  if (!account->HaveUserId()) {
    Log::Error("Add SNS ID error : User need to be logged in");
    popups->HideWaitingPopup();
    co_return;
  }
  PlayData::MyData().SngQuest().clear();
  const std::string me = account->UserId();
  // Shared between the callback and the wait below, so the flag lives as long as either still
  // needs it.
  auto cleared = std::make_shared<bool>(false);
  account->TestClearFriendAction(me, Unowned{[cleared] { *cleared = true; }});
  // These requests are started without waiting for their answers; only the clearing of the
  // player's own actions is waited for.
  for (const FriendInfo& info : friends) {
    account->AddFollow(info, {}, {});
    account->TestClearFriendAction(info.uid, {});
  }
  // New actions are held back until the clearing is answered, or a late clearing could wipe them.
  co_await Until([cleared] { return *cleared; });
  const std::string day = Today();
  std::map<std::string, FriendActionList> setup;
  // Fills in the sender's uid, code and nickname, so the lines below name only what differs.
  const auto make = [&setup](const FriendInfo& from, Type type, std::string v1, std::string v2,
                             std::string v3, std::string v4) {
    MakeActions(setup, from.uid, from.snsId, from.nickname, type, v1, v2, v3, v4);
  };
  // Each friend ends up with three actions, two facility helps and one event on a cat. The
  // springride gets help from two friends, the first and the third.
  make(friends[0], Type::FacilityHelp, "yogaBooth", "", "", "");
  make(friends[0], Type::FacilityHelp, "springride", "", "", "");
  make(friends[1], Type::FacilityHelp, "scratcher", "", "", "");
  make(friends[1], Type::FacilityHelp, "sunbed", "", "", "");
  make(friends[2], Type::FacilityHelp, "springride", "", "", "");
  make(friends[2], Type::FacilityHelp, "tubelent", "", "", "");
  make(friends[0], Type::GiveChuru, "", day, "bobTail", "catQuest");
  make(friends[1], Type::ChatOnIslandCat, "하이냥냥", day, "burmese", "catQuest");
  make(friends[2], Type::GiveHeartToIslandCat, "", day, "ashort", "");
  co_await Seconds(1);
  for (const FriendInfo& info : friends) {
    // One friend's three actions go out in a single call. The uid is the key MakeActions used, so
    // the lookup finds the filled list.
    if (const Ref<AuthenticationManager> now = Account()) now->TestAddFriendActionArray(me, setup[info.uid]);
    // All three writes go to the same player, so they are spaced a second apart.
    co_await Seconds(1);
  }
  const Ref<SNGManager> social = SNGManager::Instance();
  // The refreshes come after the last write and its pause, so that they can pick up the new
  // follows and actions.
  social->RefreshFollowList(true);
  co_await Seconds(1);
  social->RefreshFollowerList(false);
  co_await Seconds(1);
  social->RefreshFriendAction({}, true);
  // Also stores the quest list that was emptied at the start.
  PlayData::SetSaveData();
  popups->HideWaitingPopup();
}

}  // namespace pt
