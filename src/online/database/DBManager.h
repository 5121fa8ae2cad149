#pragma once

// The way to the realtime database: live events, notices and coupons are read from it, and the audit log is
// written to it.

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/player/AuditLog.h"
#include "foundation/singletons/PersistentSingleton.h"
#include "platform/base/Format.h"
#include "platform/services/RealtimeNode.h"
#include "quests/events/PTEventInfo.h"

namespace pt {

struct CouponData;

class DBManager : public PersistentSingleton<DBManager> {
 public:
  void Init() { initialized = true; }
  bool Initialized() const { return initialized; }

  // The game database for this moment: the players' one, or the development one for debug builds and for the
  // testers that the remote configuration names.
  RealtimeNode DB() const;
  static RealtimeNode DevDB();
  static RealtimeNode LogDB();

  // Read the operators' notices into NoticeManager. Every ending marks the notices as checked; one that
  // takes no notice runs `onFailed`.
  void GetNoticeTextInfo(Action<> onSuccess = {}, Action<> onFailed = {});
  void GetNoticeImageInfo(Action<bool> onSuccess = {}, Action<> onFailed = {});

  // Reads one node of DB. A fault is logged as `errorLine`, and then `onRead` does not run.
  void Read(std::string key, std::string errorLine, Action<const Json&> onRead);

  // The live-event configuration (DBManagerConfigs.cpp): one read of "config", handed to the holders of each
  // kind of event, and then `onSuccess`.
  void GetConfigs(const Action<>& onSuccess = {}, const Action<>& onFailed = {});
  void UpdateConfigs(const Json& config);
  // Looks a coupon up by its cleaned code (DBManagerCoupons.cpp). `onReceived` gets nothing for a node that
  // is no coupon; the other faults are told to the player here.
  void GetCoupon(const std::string& code, const Action<const std::optional<CouponData>&>& onReceived);
  // Keeps a product that the catalogue opens by event, while its period runs.
  static void CheckAndAddToEventProduct(std::vector<std::shared_ptr<EventShopProductInfo>>& list,
                                        const std::shared_ptr<EventShopProductInfo>& info);

  // An entry of the audit log, which nothing waits for. Numbers stay numbers; all else becomes text. Typed
  // entries pass the level filter.
  template <class... Params>
  static void LogEvent(DBLogEventType e, const Params&... p) {
    WriteTyped(e, {AuditLog::Param(p)...});
  }
  template <class First, class... Params>
    requires(!std::is_same_v<First, DBLogEventType>)
  static void LogEvent(const First& first, const Params&... p) {
    WriteUntyped({AuditLog::Param(first), AuditLog::Param(p)...});
  }
  // The same with its parameters made, as the shared records write it (foundation/player/AuditLog.h).
  static void WriteTyped(DBLogEventType e, std::initializer_list<Json> p);
  static void WriteUntyped(std::initializer_list<Json> p);

  static bool FilterLogLevel(DBLogEventType e);
  static int logLevel();
  // From the remote value "db_log_level".
  static void SetLogLevelFromRemote(int64_t published);

  // Turns the characters that a key may not hold, . $ # [ ] /, into "_".
  static std::string ReplaceReservedCharacters(std::string text);

  // Under the debug rules, use the development database.
  bool isDevMode = true;

 private:
  static void UpdateMiniGameEvents(const std::string& key, const Json& node);
  static void UpdateSeasons(const std::string& key, const Json& node);
  static void UpdateCatOpen(const Json& node);
  static void UpdateCostumeRotationInfo(const Json& node);
  static void UpdateCostumeOpen(const Json& node);
  static void UpdateEventProducts(const std::string& key, const Json& node);
  static void UpdateRateUpCats(const Json& node);
  static void UpdateGemBonuses(const Json& node);
  static void UpdateDecoOpen(const Json& node, bool showpieces);

  bool initialized = false;
  // The first read of the configuration also checks the names of the save's cats.
  bool catKeyChecked = false;
};

}  // namespace pt
