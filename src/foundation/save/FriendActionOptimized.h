#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "foundation/collections/SimpleSerializableDictionary.h"
#include "foundation/save/FriendAction.h"

namespace pt {

// One sender's actions of one day, in the compact form: a cat is its one-character short key, and a cat
// without one is left out. An `isQuest` that is not empty marks an action that fulfils a request.
struct FriendActionOptimized {
  std::vector<std::string> fa;  // "v" for a visit, "m" for a meal, "h" for hairballs.
  std::string h;                // Cats given a heart.
  std::string t;                // Cats touched,
  std::string tq;               // with "1" or "0" for each: whether that fulfilled a request.
  std::string i;                // The last invitation report, as "cat count:error code".
  std::vector<std::string> f;   // Facilities helped.
  std::string ck;               // Cats chatted with,
  std::string cq;               // their request marks,
  std::vector<std::string> ct;  // and the texts.
  std::string chu;              // Cats given a treat.

  RECORD_FIELDS(fa, h, t, tq, i, f, ck, cq, ct, chu);

  std::vector<std::string> heart() const;
  std::vector<std::string> touch() const;

  void AddHeart(const std::string& catKey);
  void AddInvitedByLink(const std::string& catCount, const std::string& errorCode);
  void AddChat(const std::string& chat, const std::string& catKey, std::string_view isQuest);
  void AddVisit();
  void AddCatMeal();
  void AddHairball();
  void AddGiveChuru(const std::string& catKey);
  void AddCatTouch(const std::string& catKey, std::string_view isQuest);
  void AddFacilityHelp(const std::string& facilityKey);
  void RemoveChat(std::string_view chatData, const std::string& catKey);
  void RemoveFacilityHelp(const std::string& facilityKey);
  // Takes out what `read` holds, once each, keeping what was added since it was read. `read` may hold the
  // digests of its chat lines in place of their texts.
  void Subtract(const FriendActionOptimized& read, bool readHoldsDigests = false);
  bool IsEmpty() const;

  // Appends the plain form. Cats that this catalogue does not know are skipped.
  void ToFriendActions(FriendActions& actions, const std::string& uid, const std::string& snsId,
                       const std::string& nickName, const std::string& date) const;
  // A chat line as ForEachAction comes to it, without an action made of it; its text may be taken.
  struct ChatLine {
    const std::string& catKey;
    std::string& text;
    bool isQuest;
  };
  // The same actions in the same order, each in turn in `action`, whose type and values are filled in for
  // it: for going through many without making each. Its sender stays as the caller set it.
  void ForEachAction(FriendAction& action, const std::string& date,
                     const std::function<void(const FriendAction&)>& visit) const;
  // The same, with the chat lines going to `chatLine` in their place in the order instead, as the action
  // would have them.
  void ForEachAction(FriendAction& action, const std::string& date,
                     const std::function<void(const FriendAction&)>& visit,
                     const std::function<void(ChatLine&)>& chatLine);

 private:
  template <class Day>
  static void Expand(Day& day, FriendAction& action, const std::string& date,
                     const std::function<void(const FriendAction&)>& visit,
                     const std::function<void(ChatLine&)>* chatLine);
};

using StringFriendActionOptMap = SimpleSerializableDictionary<std::string, FriendActionOptimized>;

// Everything that one sender left for one player, by day.
struct FriendActionListOptimized {
  std::string u;  // The sender's uid,
  std::string s;  // friend code
  std::string n;  // and nickname.
  StringFriendActionOptMap f;

  RECORD_FIELDS(u, s, n, f);

  // As FromJsonText reads it: none from blank text, and what it throws for text that does not read. The form
  // that the game writes is read without a JSON tree.
  static std::shared_ptr<FriendActionListOptimized> FromText(std::string_view text);

  FriendActionListOptimized() = default;
  FriendActionListOptimized(std::string uid, std::string snsId, std::string nickname)
      : u(std::move(uid)), s(std::move(snsId)), n(std::move(nickname)) {}

  void Add(const FriendAction& friendAction);
  // As Add does with a chat line dated `date`; gives the day's record that it went into.
  FriendActionOptimized& AddChat(const std::string& chat, const std::string& catKey, bool isQuest,
                                 const std::string& date);
  // As AddChat does with each of one day's lines in turn: the lines' short keys, their request marks and
  // their texts, which it takes.
  void AddChats(const std::string& date, std::string_view shortKeys, std::string_view marks,
                std::vector<std::string>& texts);
  // Removes every action of the same type and values.
  void Remove(const FriendAction& friendAction);
  void RemoveChat(std::string_view chatData, const std::string& catKey);
  void RemoveFacilityHelp(const std::string& facilityKey);
  // Removes the days up to and including this one.
  void RemoveOld(std::string_view date);
  void ToFriendActions(FriendActions& actions) const;
  // Only the facility helps of ToFriendActions, in its order.
  void FacilityHelps(FriendActions& actions) const;
  // Each action of every day, in the order of ToFriendActions, in one record refilled for each.
  void ForEachAction(const std::function<void(const FriendAction&)>& visit) const;
  // The same, with the chat lines going to `chatLine` with their day, which may take their texts.
  void ForEachAction(
      const std::function<void(const FriendAction&)>& visit,
      const std::function<void(FriendActionOptimized::ChatLine&, const std::string& date)>& chatLine);
  bool HasActions() const;
  // Takes out the days' contents that `read` holds; days left empty go.
  void Subtract(const FriendActionListOptimized& read, bool readHoldsDigests = false);
};

}  // namespace pt
