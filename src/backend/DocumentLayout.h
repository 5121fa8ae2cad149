#pragma once

// The game's documents as the backend stores them: the collections, the documents and fields that the access
// rules and the stores treat apart, and the boards of friend recommendations. The game writes them and the
// backend judges them by these same names, so this header brings nothing but the standard library and the
// engine's language list with it: it is the one backend header that game code includes.

#include <array>
#include <string>
#include <string_view>

#include "platform/services/SystemLanguage.h"

namespace pt::layout {

// Collections. Most hold one document a player, named by the player's uid.
inline constexpr char Users[] = "users";
inline constexpr char RemoteConfig[] = "remoteConfig";
inline constexpr char DecoPreset[] = "decoPreset";
// The counter of friend codes, a single document.
inline constexpr char CodeCounter[] = "id";
// Each player's profile, with the friend code, and the way back from a code to its player.
inline constexpr char Profiles[] = "uid_to_sns_id";
inline constexpr char CodeOwners[] = "sns_id_to_uid";
// What visitors did for a player, each visitor's actions in a field named by their friend code: as plain
// records, as compact ones, and the travelling cat's record.
inline constexpr char FriendActions[] = "friendAction";
inline constexpr char CompactFriendActions[] = "friendActionOpt";
inline constexpr char TravelRecords[] = "friendActionStatic";
inline constexpr char Follows[] = "follow";
inline constexpr char Followers[] = "follower";
// Boards that everybody rewrites, and the days' logs behind them.
inline constexpr char Recommendations[] = "recommandFriend";
inline constexpr char TravelCats[] = "travelCat";
// A cat's diary: catChat/{uid}/{cat}/{batch time}.
inline constexpr char CatChat[] = "catChat";
inline constexpr char Bans[] = "ban";
inline constexpr char Reports[] = "report";
inline constexpr char ChatReports[] = "reportChat";

inline constexpr auto Collections = std::to_array<std::string_view>(
    {Users, RemoteConfig, DecoPreset, CodeCounter, Profiles, CodeOwners, FriendActions, CompactFriendActions,
     TravelRecords, Follows, Followers, Recommendations, TravelCats, CatChat, Bans, Reports, ChatReports});

// Documents with a name of their own.
inline constexpr char Published[] = "published";
inline constexpr char CodeCounterDocument[] = "sns_id";
// The board every language shares; the others are BoardOf a language.
inline constexpr char CurrentBoard[] = "current";

// Fields.
inline constexpr char SaveField[] = "save_data";
inline constexpr char GiftField[] = "gift_data";
// What the developers' sign-in scene keeps in the player's document.
inline constexpr char UserInfoField[] = "userInfo";
inline constexpr char CodeCounterField[] = "idseed";
// The profile's own fields: the friend code, and the texts that others see.
inline constexpr char CodeField[] = "sns_id";
inline constexpr char NicknameField[] = "nickname";
inline constexpr char MessageField[] = "message";
inline constexpr char AttendanceDateField[] = "attendanceDate";
inline constexpr auto ProfileFields =
    std::to_array<std::string_view>({CodeField, NicknameField, MessageField, AttendanceDateField});
// The way back from a code names its player.
inline constexpr char CodeOwnerField[] = "uid";
// The travelling cat's record, and where in it the messages that the cat collected are.
inline constexpr char TravelRecordField[] = "CatData";
inline constexpr std::array<std::string_view, 3> TravelMessagesPath = {"catData", "messengerCatData",
                                                                       "chatList"};
// A batch of a diary: its lines, and its time, which also names it.
inline constexpr char ChatHistoryField[] = "chatHistory";
inline constexpr char ChatTimeField[] = "chatTime";
inline constexpr char ReportCheckInfoField[] = "reportCheckInfo";

inline constexpr auto Fields = std::to_array<std::string_view>(
    {SaveField, GiftField, UserInfoField, CodeCounterField, CodeField, NicknameField, MessageField,
     AttendanceDateField, CodeOwnerField, TravelRecordField, ChatHistoryField, ChatTimeField,
     ReportCheckInfoField});

// The languages that have a board of their own, in the order the game reads them.
inline constexpr std::array BoardLanguages = {
    SystemLanguage::English,
    SystemLanguage::French,
    SystemLanguage::German,
    SystemLanguage::Japanese,
    SystemLanguage::Korean,
    SystemLanguage::Russian,
    SystemLanguage::Spanish,
    SystemLanguage::ChineseSimplified,
    SystemLanguage::ChineseTraditional,
};

// current_English, and the like.
inline std::string BoardOf(SystemLanguage language) {
  return std::string(CurrentBoard) + "_" + EnumName(language);
}

}  // namespace pt::layout
