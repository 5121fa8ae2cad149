#pragma once

// The records that players file in each other's documents: directory entries, blocks, reports and the lines
// left on cats. Ticks are the server's, in UTC.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/RecordFields.h"

namespace pt {

// An entry of the recommended-friends board.
struct RecommandFriend {
  std::string uid;
  std::string snsId;
  std::string nickname;
  std::int64_t timeStamp = 0;
  std::string message;
  std::string language;  // The writer's, as a language name such as "Korean".

  RECORD_FIELDS(uid, snsId, nickname, timeStamp, message, language);

  // Same language: the newer first. Otherwise an entry in the player's own language first, else the newer.
  bool operator<(const RecommandFriend& other) const;
};

// An entry of the travel-cat directory.
struct RecommandTravelCat {
  std::string uid;
  std::string snsId;
  std::string language;
  std::int64_t timeStamp = 0;

  RECORD_FIELDS(uid, snsId, language, timeStamp);

  bool operator<(const RecommandTravelCat& other) const;
};

struct BanUserInfo {
  std::string uid;  // The one blocked.
  std::string snsId;
  std::string nickname;
  bool isBan = false;
  std::int64_t dateTimeTickUTC = 0;

  RECORD_FIELDS(uid, snsId, nickname, isBan, dateTimeTickUTC);
};

// A report against a player, filed under that player by the reporter.
struct ReportUserInfo {
  std::string uid;  // The reporter.
  std::string snsId;
  std::string nickname;
  std::int64_t dateTimeTickUTC = 0;

  RECORD_FIELDS(uid, snsId, nickname, dateTimeTickUTC);
};

struct ReportChatInfo {
  std::string uid;  // The reporter.
  std::string snsId;
  std::string nickname;
  std::string chatHistory;  // The reported lines as the reporter saw them.
  std::int64_t dateTimeTickUTC = 0;

  RECORD_FIELDS(uid, snsId, nickname, chatHistory, dateTimeTickUTC);
};

// What the reported player's own game has made of the reports.
struct ReportCheckInfo {
  std::vector<std::string> checkedUid;
  int newReportCount = 0;
  int reportCountAtBlock = 0;
  bool isBlocked = false;
  std::int64_t blockDateTimeTickUTC = 0;

  RECORD_FIELDS(checkedUid, newReportCount, reportCountAtBlock, isBlocked, blockDateTimeTickUTC);
};

// One line left on a cat.
struct ChatHistoryData {
  std::string uid;
  std::string snsId;
  std::string nickname;
  std::string chat;

  RECORD_FIELDS(uid, snsId, nickname, chat);

  std::int64_t tick = 0;  // The batch's time, which is not stored with the line.
};

// A batch of lines on one cat, stored under its time.
struct ChatHistory {
  std::int64_t chatTime = 0;
  std::vector<ChatHistoryData> chatHistoryList;

  RECORD_FIELDS(chatTime, chatHistoryList);
};

}  // namespace pt
