#pragma once

#include <filesystem>
#include <optional>
#include <source_location>

#include "foundation/catalogue/DecoItem.h"
#include "foundation/player/SaveSummary.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SaveReason.h"
#include "platform/base/Bytes.h"
#include "platform/base/Observable.h"

namespace pt {

class SemanticVersion;

// The one way to the player's progress. It owns the own save and that of a visited friend, keeps the balances
// as observable values, and grants, spends, saves and loads. Only gold spends are refused: for everything
// else, test with the matching Have first. A `reason` is a short text for the audit log.
class PlayData {
 public:
  // Holds the inventory entry itself, so it notifies only when the save is replaced, not when the count
  // changes.
  using Counter = Observable<std::shared_ptr<InvenItemData>>;

  struct Flags {
    bool showTransferEvent = false;  // From a move to the next island until its arrival scene has played.
    bool isDataLoadedSuccesful = false;
    bool isLocalSaveRestricted = false;   // A save conflict is open.
    bool isServerSaveRestricted = false;  // The same, or a download is required.
    bool isSaveHeld = false;              // The island could not be set up: the save stays as it was loaded.
    bool isSaveFromCloud = false;         // The own save has been replaced by the cloud's in this run.
    bool isSaveFromNewerGame = false;  // A save of a later version was found: nothing is played or written.
    bool GotNewItem = false;           // Since the inventory was last opened.
    bool CheckedNotice = false;
    bool ReadyToShowSuggestion = false;
  };

  // Gold earned on a friend's island that has not been credited at home yet.
  struct FriendHelpGoldSaveData {
    double getGoldAtFriendIsland = 0;
    float getGoldTimeAtFriendIsland = 0;

    RECORD_FIELDS(getGoldAtFriendIsland, getGoldTimeAtFriendIsland);
  };

  // Where the device's save was kept aside at this start, so that the player can be told: the text as it was
  // when it had to be mended or could not be played, or the whole store when it was damaged.
  struct KeptSave {
    std::filesystem::path file;
    bool mended = false;  // The island was kept, with a few values set right.
    // The fields of the collections that the mend could not keep, as all the cats: then the cloud's island is
    // offered, and nothing goes to the cloud until the player has chosen.
    std::vector<std::string> lost;
  };

  static constexpr char SaveFileName[] = "savedata";
  // Holds the text that could not be played only when it could not be kept in a file of its own.
  static constexpr char UnreadableSaveFileName[] = "savedata_unreadable";
  // What a save lost, until the player has read of it: a start that comes first tells it again.
  static constexpr char LostNoticeName[] = "savedata_lost";
  static constexpr char FriendHelpGoldFileName[] = "fhg";

  static Flags& flags();

  // The player's own save, the visited friend's, and whichever of the two is shown. They throw when there is
  // none.
  static SaveData& MyData();
  static SaveData& FriendData();
  static SaveData& Data();
  static bool HasMyData();
  static bool HasFriendData();
  static bool HasData();
  static bool IsOwnSave(const SaveData& save);
  // Follow it with UpdateReactiveProperties.
  static void SetMyData(std::shared_ptr<SaveData> save);

  // Balances.
  static Observable<double>& Golds();
  static Observable<int>& Gems();
  static bool HaveGold(double amount);
  static bool HaveGem(int amount);
  static bool AddGold(double amount, std::string_view reason = "default");
  static void AddGem(int amount, std::string_view reason = "default");
  static void SetGold(double amount);
  static void SetGem(int amount);

  // Item counters.
  static Counter& Churu();
  static Counter& AdTicket();
  static Counter& Catnip();
  static Counter& Skein();
  static Counter& SeasonEventPoint();
  static Counter& SandGlass();
  static Counter& FreeItemGachaTicket();
  static bool HaveChuru(int amount);
  static bool HaveAdTicket(int amount);
  static bool HaveCatnip(int amount);
  static bool HaveSkein(int amount);
  static bool HaveSandGlass(int amount);
  static bool HaveFreeItemGachaTicket(int amount);
  static void AddChuru(int amount, std::string_view reason = "default");
  static void AddAdTicket(int amount, std::string_view reason = "default");
  static void AddCatnip(int amount, std::string_view reason = "default");
  static void AddSkein(int amount, std::string_view reason = "default");
  static void AddSeasonEventPoint(int amount, std::string_view reason = "default");
  static void AddSandGlass(int amount, std::string_view reason = "default");
  static void AddFreeItemGachaTicket(int amount, std::string_view reason = "default");
  // Points the balances and the counters at the current own save.
  static void RefreshLiveValues();
  static void UpdateReactiveProperties() { RefreshLiveValues(); }

  // Inventory entries that are created on first use.
  static std::shared_ptr<InvenItemData> ChuruData();
  static std::shared_ptr<InvenItemData> AdTicketData();
  static std::shared_ptr<InvenItemData> CatnipData();
  static std::shared_ptr<InvenItemData> SkeinData();
  static std::shared_ptr<InvenItemData> SeasonEventPointData();
  static std::shared_ptr<InvenItemData> SandGlassData();
  static std::shared_ptr<InvenItemData> FreeItemGachaTicketData();
  static std::shared_ptr<InvenItemData> WoodData();
  static std::shared_ptr<InvenItemData> ClothData();
  static std::shared_ptr<InvenItemData> SeedData();
  static std::shared_ptr<InvenItemData> ShootingStarData();
  static std::shared_ptr<InvenItemData> GetCostumeItem(const std::string& itemKey);

  // Items, costume parts and decorations. Adding an item or a part leaves saving to the caller.
  static std::shared_ptr<InvenItemData> FindInvenItem(std::string_view itemKey);
  static std::shared_ptr<InvenItemData> FindCostumeItem(std::string_view itemKey);
  static bool HaveInvenItem(std::string_view key, int amount);
  // Asks the save of the island that is shown.
  static bool HaveInvenItemForObjectShow(std::string_view key, int amount);
  static bool HaveCostumeItem(std::string_view key, int amount);
  static void AddInvenItem(const std::string& key, int amount, std::string_view reason = "default");
  static void AddCostumeItem(const std::string& key, int amount, std::string_view reason = "default",
                             std::source_location caller = std::source_location::current());
  static void AddDecoItem(const std::string& key, int amount, std::string_view reason = "default");
  // Pays `amount` times the first two prices, or nothing at all. Throws for an empty list.
  static bool PurchaseDecoResource(const ResourcePrices& resources, int amount);
  static bool AddDecoResource(const std::string& key, int amount);

  // Grants everything in the reward and writes the save.
  static void AddReward(const RewardBoxData& reward, std::string_view reason);
  static void AddReward(const std::shared_ptr<RewardBoxData>& reward, std::string_view reason);

  // Saving. SaveToDisk, AutoSave and SaveToServer refuse on a friend's island, during a save conflict and
  // while the save is held.
  static bool IsDirty();
  static void SetDirty();
  static void Clear();
  static void AutoSave();
  static void SaveToDisk();
  static void SaveToServer(SaveReason reason, Action<> onSuccess = {});
  // The same without waiting for the end of the frame, for the island that replaced the own one: it goes up
  // as it is before its scene loads.
  static void SaveToServerAtOnce(SaveReason reason);
  // The device write through the frame's batch, for a price that must be on the disk before the request that
  // it pays for goes to the backend. False when it was refused or did not reach the disk.
  static bool SaveToDiskAtOnce();

  // Whether today, in the device's zone by the server's clock, is later than that "yyyy-MM-dd" day: what pays
  // once a day pays on a later one only, so that a clock set back, or a zone further west, opens no day
  // twice. A day that does not read is long past.
  static bool IsLaterLocalDay(std::string_view day);
  // Hands the own save to the device store wherever the player is, without flushing.
  static void SetSaveData();
  static std::string ToJson();
  static Bytes ToBytes();
  static void SaveGetGoldAtFriendIsland(double getGoldAtFriendIsland, float getGoldTimeAtFriendIsland);

  // Loading. Without an argument, Load compares the device's copy with the cloud's. A load that fails leaves
  // no save.
  static void Load(std::shared_ptr<SaveData> forceChangeData = nullptr);
  static void LoadFromFriend(std::shared_ptr<SaveData> forceChangeData);
  static void LoadFromBytes(ByteView bytes);
  static std::shared_ptr<SaveData> LoadDataFromBytes(ByteView bytes);
  static std::shared_ptr<SaveData> GetCloudData();
  static std::string GetRawJsonString();
  // The figures of the save text on the device, kept as this game wrote it, or read from the text once when
  // it came some other way. Empty when there is none, or it cannot be read.
  static std::optional<SaveSummary> DeviceSaveSummary();
  // Hands each amount out once.
  static FriendHelpGoldSaveData LoadGetGoldAtFriendIsland();
  static Bytes LoadTempFile(std::string_view filename);
  static bool IsLoaded();
  static void ResetSaveFile();
  // Empty when there is nothing to tell, or once it has been told.
  static KeptSave KeptSaveToTell();
  static void KeptSaveTold();

  static TimeSpan TotalPlayingTime();
  // Call it with the time spent in a scene before loading another.
  static void AddPlayingTime(TimeSpan time);
  static void ResetPlayTime();

  // Named cooldowns, in ticks of server time. One that was never set is finished.
  static void SetCooldown(const std::string& id, std::int64_t finishDateTicks);
  static std::int64_t GetCooldown(const std::string& id);
  static bool IsCooldownFinished(const std::string& id);
  static bool IsCooldownFinished(const std::string& id, DateTime time);
  // Negative once it has passed.
  static TimeSpan LeftCooldown(const std::string& id);
  // For a cooldown of the shown save whose end is in local time.
  static TimeSpan LeftCooldownLocal(const std::string& id);
  static bool IsFreeRewardAvailable();
  static bool CanGetFreeReward() { return IsFreeRewardAvailable(); }

  // The tutorial and the features that it opens.
  static bool IsTutorialComplete(TutorialProgress state);
  static bool IsTutorialCompleteAll() { return IsTutorialComplete(TutorialProgress::Complete); }
  // Leaves exactly the steps up to this one.
  static void SetTutorialComplete(TutorialProgress state);
  static void ResetTutorial();
  static void PrintTutorialStatus();
  static bool CanOpenCatInfoPopup();
  static bool CanOpenFacilityInfoPopup();
  static bool CanUpgradeFacility();
  static bool CanShowInviteCondition();
  static bool CanOpenRewardBox();
  static bool CanShowDailyQuest();
  static bool CanShowFacilitFavoriteCat();
  static bool IsMiniTutorialComplete(MiniTutorial tutorial);
  static void SetMiniTutorialComplete(MiniTutorial tutorial);
  static void ResetMiniTutorial();

  static bool IsDailyQuestCompleteAll();
  static bool IsQuestRewardAvailable();
  // True once for each local day, on the own island.
  static bool CheckAttendance();
  static void AddAdWatchedCount(int count, std::string_view reason = "default");
  static void OnSignIn(bool isAuthenticated);

  static int GetMiniGameHighScore(const std::string& gameNameKey);
  static int GetMiniGameTotalScore(const std::string& gameNameKey);
  static void SetMiniGameHighScore(const std::string& gameNameKey, int score);
  static void SetMiniGameTotalScore(const std::string& gameNameKey, int score);
  static void AddMiniGameTotalScore(const std::string& gameNameKey, int score);

  // The installed version, against those that the server names.
  static std::string gameVersionNew();
  static bool IsUpdateAvailable();
  static bool IsForceUpdateRequired();
  static bool IsVersionMet(std::string_view version);
  static bool IsVersionMet(const SemanticVersion& version);
};

}  // namespace pt
