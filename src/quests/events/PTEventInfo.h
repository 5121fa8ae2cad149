#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/catalogue/ShopProductData.h"
#include "platform/base/DateTime.h"

namespace pt {

// A period that the backend schedules for a live event. Its dates are texts in the device's local time.
class PTEventInfo {
 public:
  std::string id;  // What the period is about: a product, a cat, a season, a costume or a decoration.
  std::string start;
  std::string end;

  virtual ~PTEventInfo() = default;

  // The smallest date when the text is no date.
  DateTime StartDate() const;
  DateTime EndDate() const;
  virtual std::string ToString() const;

  // Whether server time lies strictly inside the period. A blank date is an open end. Offline, nothing is on.
  static bool IsOnEvent(const PTEventInfo* info);
  // Logs an error for a date that is blank or unreadable.
  static bool IsEventDateValid(const PTEventInfo& info, bool checkEndDate);
};

class CatOpenInfo : public PTEventInfo {};
class CostumeOpenInfo : public PTEventInfo {};
class DecoSetOpenInfo : public PTEventInfo {};
class SSDecoOpenInfo : public PTEventInfo {};
class DrawLotsDBData : public PTEventInfo {};

class EventShopProductInfo : public PTEventInfo {
 public:
  std::string p;  // The product that the player really takes.
  ShopProductCategory type = ShopProductCategory::package;

  std::string ToString() const override;
};

class EventGemBonusInfo : public PTEventInfo {
 public:
  float mod = 0;  // The bonus, as a share of a product's gems.

  std::string ToString() const override;
};

// Its id is the featured cat's key.
class EventRateUpCatInfo : public PTEventInfo {
 public:
  float mod = 0;  // Multiplies the chance of the cat's favourite item.

  std::string ToString() const override;
};

// Its id is the season's name.
class SeasonEventInfo : public PTEventInfo {
 public:
  std::string version;  // The lowest game version that may open the season screen.

  std::string ToString() const override;
};

class MiniGameEventInfo : public PTEventInfo {
 public:
  std::optional<std::string> miniGameEventName;
  std::string reward;
  std::optional<std::string> version;

  std::string ToString() const override;
};

// A costume product that is on sale for a period.
class EventCostumeInfo {
 public:
  std::string productName;  // Also the key of its reward.
  std::string start;
  std::string end;
  std::vector<std::string> costumes;

  EventCostumeInfo() = default;
  explicit EventCostumeInfo(std::string product, std::string startText = "", std::string endText = "");

  // An unreadable start is the largest date and an unreadable end the smallest, so such a sale never runs.
  DateTime StartDate() const;
  DateTime EndDate() const;
};

}  // namespace pt
