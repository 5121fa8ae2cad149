/*
 * Packs the actions of one sender into short texts per day and unpacks them again. Add picks the
 * day and files the action there; Expand is the way back, on which ToFriendActions and
 * ForEachAction rest. Touches and chats are spread over parallel lists, where one position means
 * one action: `t` with `tq`, and `ck` with `cq` and `ct`. Each change must keep those in step.
 * Subtract takes out what an earlier read held and leaves later additions, while FromText tries a
 * strict quick reader before the general one.
 */
#include "foundation/save/FriendActionOptimized.h"

#include <iterator>
#include <tuple>

#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "foundation/save/FriendActionNote.h"
#include "foundation/utility/GameHooks.h"
#include "platform/base/Record.h"
#include "platform/base/Strings.h"

namespace pt {

namespace {

using Type = FriendActionType;

// These letters are the entries of `fa` and part of the stored record. Expand skips a letter that
// it does not know, so changing one loses the actions already stored under it.
constexpr char VisitFlag[] = "v";
constexpr char MealFlag[] = "m";
constexpr char HairballFlag[] = "h";

// Null for a cat that the catalogue does not list; the methods that add then store nothing for it.
const std::string* ShortKeyOf(const std::string& catKey) {
  return GameData::Instance().catKey2ShortKeyDic.Find(catKey);
}

// Returns whether the cat was added.
bool AddCatOnce(std::string& shortKeys, const std::string& catKey) {
  // The result lets AddCatTouch add a mark for a new cat and none for a repeated or unknown one.
  const std::string* shortKey = ShortKeyOf(catKey);
  if (!shortKey || Strings::Contains(shortKeys, *shortKey)) return false;
  shortKeys += *shortKey;
  return true;
}

// Each cat of a string of short keys that the catalogue knows, with its position in the string.
template <class Visit>
void ForEachCat(std::string_view shortKeys, Visit visit) {
  const auto& catKeys = GameData::Instance().shortKey2CatKeyDic;
  std::string shortKey;
  // The position also counts keys that the catalogue does not know, since the parallel lists have
  // an entry for them too. With "axb" and an unknown x, the visits are at 0 and 2.
  for (std::size_t position = 0; !shortKeys.empty(); ++position) {
    shortKey = Strings::Left(shortKeys, 1);
    // The key's size in bytes is removed, while the position rises by one per key.
    shortKeys.remove_prefix(shortKey.size());
    if (const std::string* catKey = catKeys.Find(shortKey)) visit(position, *catKey);
  }
}

// The cats of a string of short keys, each with its position in it.
std::vector<std::pair<std::size_t, std::string>> CatsOf(std::string_view shortKeys) {
  std::vector<std::pair<std::size_t, std::string>> cats;
  ForEachCat(shortKeys, [&cats](std::size_t position, const std::string& catKey) {
    cats.emplace_back(position, catKey);
  });
  return cats;
}

std::vector<std::string> CatKeysOf(std::string_view shortKeys) {
  std::vector<std::string> keys;
  for (auto& [position, catKey] : CatsOf(shortKeys)) keys.push_back(std::move(catKey));
  return keys;
}

// One character per entry, so that a mark's index is its cat's position. A text of whatever
// content counts as a request.
char QuestMark(std::string_view isQuest) { return isQuest.empty() ? '0' : '1'; }

std::string QuestMarkerAt(std::string_view marks, std::size_t position) {
  // A list of marks shorter than that of the cats reads as no request for the rest.
  return position < marks.size() && marks[position] == '1' ? FriendAction::CatQuestMarker : "";
}

std::string DayOf(Type type, const std::string& value2) {
  // For an invitation value2 is an error code, so it must not be taken for a day.
  const bool canBeDated = type >= Type::GiveHeartToTravelCat && type <= Type::Hairball &&
                          type != Type::InvitedByLink && type != Type::CatData;
  // A day is recognised by its length. Anything else files the action under today, by server time
  // turned into local time.
  if (canBeDated && Strings::Length(value2) == std::ssize(DateTime::DayPattern)) return value2;
  return GameHooks::serverTime().ToLocalTime().ToString(DateTime::DayPattern);
}

auto ContentOf(const FriendAction& action) {
  // Sender and guid are left out: the record holds the sender once for all its actions, and Expand
  // sets no guid. The tuple refers into the action, which must outlive it.
  return std::tie(action.actionType, action.value1, action.value2, action.value3, action.value4);
}

}  // namespace

std::vector<std::string> FriendActionOptimized::heart() const { return CatKeysOf(h); }
std::vector<std::string> FriendActionOptimized::touch() const { return CatKeysOf(t); }

void FriendActionOptimized::AddHeart(const std::string& catKey) { AddCatOnce(h, catKey); }
void FriendActionOptimized::AddGiveChuru(const std::string& catKey) { AddCatOnce(chu, catKey); }
void FriendActionOptimized::AddVisit() { AddUnique(fa, VisitFlag); }
void FriendActionOptimized::AddCatMeal() { AddUnique(fa, MealFlag); }
void FriendActionOptimized::AddHairball() { AddUnique(fa, HairballFlag); }
// Repeated helps are kept, one entry each, whereas the removal below drops every entry of that
// facility.
void FriendActionOptimized::AddFacilityHelp(const std::string& facilityKey) { f.push_back(facilityKey); }
void FriendActionOptimized::RemoveFacilityHelp(const std::string& facilityKey) { std::erase(f, facilityKey); }

void FriendActionOptimized::AddInvitedByLink(const std::string& catCount, const std::string& errorCode) {
  // Replaces an earlier report of the day. A count of 3 with code 0 becomes "3:0", which Expand
  // splits at the colon.
  i = catCount + ":" + errorCode;
}

void FriendActionOptimized::AddCatTouch(const std::string& catKey, std::string_view isQuest) {
  // The mark is added only along with its cat; otherwise the later marks would belong to the wrong
  // cats.
  if (AddCatOnce(t, catKey)) tq += QuestMark(isQuest);
}

void FriendActionOptimized::AddChat(const std::string& chat, const std::string& catKey,
                                    std::string_view isQuest) {
  const std::string* shortKey = ShortKeyOf(catKey);
  // Leaves before the first list is touched, so that an unknown cat cannot put the three out of
  // step. Unlike hearts, several chats with one cat are kept.
  if (!shortKey) return;
  ck += *shortKey;
  cq += QuestMark(isQuest);
  ct.push_back(chat);
}

void FriendActionOptimized::RemoveChat(std::string_view chatData, const std::string& catKey) {
  // CatsOf returns a copy, so `ck` can be rewritten inside the loop. The positions are stale after
  // that, which is why the method returns at once and removes one line at most.
  for (const auto& [position, cat] : CatsOf(ck)) {
    if (cat != catKey || position >= ct.size() || ct[position] != chatData) continue;
    const int index = static_cast<int>(position);
    ct.erase(ct.begin() + index);
    ck = Strings::Left(ck, index) + Strings::Substring(ck, index + 1);
    // A mark may be missing where the list of marks is short.
    if (position < cq.size()) cq.erase(position, 1);
    return;
  }
}

namespace {

// Removes the first entry equal to `entry` from each of the lists that run parallel to `keys`.
template <class Matches>
void EraseFirstParallel(std::vector<std::string>& keys, std::string& marks, std::vector<std::string>* texts,
                        Matches matches) {
  for (std::size_t position = 0; position < keys.size(); ++position) {
    // The test gets a position, not a key, so that a caller can also compare the text at that
    // place.
    if (!matches(position)) continue;
    keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(position));
    if (position < marks.size()) marks.erase(position, 1);
    if (texts && position < texts->size())
      texts->erase(texts->begin() + static_cast<std::ptrdiff_t>(position));
    // Stops after one removal, so an equal entry added later survives.
    return;
  }
}

std::string Joined(const std::vector<std::string>& characters) {
  std::string joined;
  for (const std::string& character : characters) joined += character;
  return joined;
}

void SubtractOnce(std::vector<std::string>& from, const std::vector<std::string>& read) {
  for (const std::string& entry : read) {
    // Each entry read takes out one equal entry: a, a, b less a leaves a, b. One that is no longer
    // there is passed over.
    if (const auto found = std::ranges::find(from, entry); found != from.end()) from.erase(found);
  }
}

}  // namespace

void FriendActionOptimized::Subtract(const FriendActionOptimized& read, bool readHoldsDigests) {
  SubtractOnce(fa, read.fa);
  SubtractOnce(f, read.f);
  // A newer report has replaced the one that was read, and must stay.
  if (i == read.i) i.clear();
  // Hearts and churu have no parallel lists, so their characters can be taken out on their own.
  for (std::string* cats : {&h, &chu}) {
    std::vector<std::string> left = Strings::Characters(*cats);
    SubtractOnce(left, Strings::Characters(cats == &h ? read.h : read.chu));
    *cats = Joined(left);
  }
  std::vector<std::string> touched = Strings::Characters(t);
  // Goes through EraseFirstParallel so that each touch takes its mark in `tq` along.
  for (const std::string& cat : Strings::Characters(read.t))
    EraseFirstParallel(touched, tq, nullptr, [&](std::size_t p) { return touched[p] == cat; });
  t = Joined(touched);
  std::vector<std::string> chatted = Strings::Characters(ck);
  const std::vector<std::string> readChatted = Strings::Characters(read.ck);
  for (std::size_t r = 0; r < readChatted.size(); ++r) {
    // A text that is missing becomes empty, and as a digest an empty text matches no line, so
    // nothing is removed for it.
    const std::string text = r < read.ct.size() ? read.ct[r] : std::string();
    EraseFirstParallel(chatted, cq, &ct, [&](std::size_t p) {
      // Cat and line must both agree, since one cat may have several lines and two cats the same
      // one. With digests, `text` is compared with the digest of the current line.
      return chatted[p] == readChatted[r] && p < ct.size() &&
             (readHoldsDigests ? FriendActionNote::IsLineDigestOf(text, ct[p]) : ct[p] == text);
    });
  }
  ck = Joined(chatted);
}

bool FriendActionOptimized::IsEmpty() const {
  // The marks in `tq` and `cq` are not asked about, as they mean nothing without their cats.
  return fa.empty() && h.empty() && t.empty() && i.empty() && f.empty() && ck.empty() && ct.empty() &&
         chu.empty();
}

void FriendActionOptimized::ToFriendActions(FriendActions& actions, const std::string& uid,
                                            const std::string& snsId, const std::string& nickName,
                                            const std::string& date) const {
  FriendAction action{Type::GiveHeartToTravelCat, uid, snsId, nickName};
  // Copies each action, because the walk reuses one object for all of them.
  ForEachAction(action, date,
                [&](const FriendAction& each) { actions.push_back(std::make_shared<FriendAction>(each)); });
}

void FriendActionOptimized::ForEachAction(FriendAction& action, const std::string& date,
                                          const std::function<void(const FriendAction&)>& visit) const {
  Expand(*this, action, date, visit, nullptr);
}

void FriendActionOptimized::ForEachAction(FriendAction& action, const std::string& date,
                                          const std::function<void(const FriendAction&)>& visit,
                                          const std::function<void(ChatLine&)>& chatLine) {
  // An empty function is passed on as null, and the chat lines then go to `visit` like other
  // actions.
  Expand(*this, action, date, visit, chatLine ? &chatLine : nullptr);
}

template <class Day>
void FriendActionOptimized::Expand(Day& day, FriendAction& action, const std::string& date,
                                   const std::function<void(const FriendAction&)>& visit,
                                   const std::function<void(ChatLine&)>* chatLine) {
  // Overwrites all four values, so nothing of the previous action shows through; the sender's
  // fields stay as the caller set them. A visitor must copy what it wants to keep.
  const auto as = [&](Type type, std::string_view value1, std::string_view value2,
                      std::string_view value3 = "", std::string_view value4 = "") {
    action.actionType = type;
    action.value1 = value1;
    action.value2 = value2;
    action.value3 = value3;
    action.value4 = value4;
    visit(action);
  };

  for (const std::string& flag : day.fa) {
    if (flag == MealFlag) as(Type::CatMeal, "", date);
    if (flag == HairballFlag) as(Type::Hairball, "", date);
    if (flag == VisitFlag) as(Type::Visit, "", date);
  }
  for (const std::string& cat : day.heart()) as(Type::GiveHeartToIslandCat, "", date, cat);
  for (const auto& [position, cat] : CatsOf(day.t))
    as(Type::CatInteraction, "", date, cat, QuestMarkerAt(day.tq, position));

  const std::vector<std::string> report = Strings::Split(day.i, ':', Strings::SplitMode::SkipEmpty);
  // Both parts are needed: "3:0" gives the values 3 and 0, while an empty report or one with a
  // single part gives no action.
  if (report.size() >= 2) as(Type::InvitedByLink, report[0], report[1]);

  for (const std::string& facilityKey : day.f) as(Type::FacilityHelp, facilityKey, "");
  ForEachCat(day.ck, [&](std::size_t position, const std::string& cat) {
    // A cat without a text has no line to report.
    if (position >= day.ct.size()) return;
    // Only a day that may be changed can hand out its lines through ChatLine; the const walk is
    // compiled without this branch.
    if constexpr (!std::is_const_v<Day>) {
      if (chatLine) {
        ChatLine line{cat, day.ct[position], position < day.cq.size() && day.cq[position] == '1'};
        return (*chatLine)(line);
      }
    }
    as(Type::ChatOnIslandCat, day.ct[position], date, cat, QuestMarkerAt(day.cq, position));
  });
  // The record has no mark for churu, so each is reported as fulfilling a request.
  for (const std::string& cat : CatKeysOf(day.chu))
    as(Type::GiveChuru, "", date, cat, FriendAction::CatQuestMarker);
}

void FriendActionListOptimized::Add(const FriendAction& action) {
  // Creates the day if it is new.
  FriendActionOptimized& day = f[DayOf(action.actionType, action.value2)];
  switch (action.actionType) {
    case Type::GiveHeartToIslandCat: return day.AddHeart(action.value3);
    case Type::InvitedByLink: return day.AddInvitedByLink(action.value1, action.value2);
    case Type::ChatOnIslandCat: return day.AddChat(action.value1, action.value3, action.value4);
    case Type::Visit: return day.AddVisit();
    case Type::CatMeal: return day.AddCatMeal();
    case Type::GiveChuru: return day.AddGiveChuru(action.value3);
    case Type::CatInteraction: return day.AddCatTouch(action.value3, action.value4);
    case Type::FacilityHelp: return day.AddFacilityHelp(action.value1);
    case Type::Hairball: return day.AddHairball();
    default: return;
  }
}

FriendActionOptimized& FriendActionListOptimized::AddChat(const std::string& chat, const std::string& catKey,
                                                          bool isQuest, const std::string& date) {
  // The reference returned is to the day that was chosen, which is today when `date` does not have
  // the length of a day.
  FriendActionOptimized& day = f[DayOf(Type::ChatOnIslandCat, date)];
  day.AddChat(chat, catKey, isQuest ? FriendAction::CatQuestMarker : "");
  return day;
}

void FriendActionListOptimized::AddChats(const std::string& date, std::string_view shortKeys,
                                         std::string_view marks, std::vector<std::string>& texts) {
  FriendActionOptimized& day = f[DayOf(Type::ChatOnIslandCat, date)];
  // The three arguments must be parallel, with one key, one mark and one text per line. They are
  // appended unchecked, without a look at the catalogue.
  day.ck += shortKeys;
  day.cq += marks;
  if (day.ct.empty()) {
    day.ct = std::move(texts);
  } else {
    day.ct.insert(day.ct.end(), std::make_move_iterator(texts.begin()), std::make_move_iterator(texts.end()));
  }
  // Leaves the caller's list empty on both paths, whether it was taken whole or text by text.
  texts.clear();
}

void FriendActionListOptimized::Remove(const FriendAction& friendAction) {
  FriendActions actions;
  // Unpacks everything before the days are cleared, then files again each action that differs in
  // its kind or one of its values. All equal actions go, not just the first.
  ToFriendActions(actions);
  f.Clear();
  for (const auto& action : actions) {
    if (ContentOf(*action) != ContentOf(friendAction)) Add(*action);
  }
}

void FriendActionListOptimized::RemoveChat(std::string_view chatData, const std::string& catKey) {
  // Removes up to one matching line from each day, not one from the whole record.
  for (auto& [date, day] : f) day.RemoveChat(chatData, catKey);
}

void FriendActionListOptimized::RemoveFacilityHelp(const std::string& facilityKey) {
  for (auto& [date, day] : f) day.RemoveFacilityHelp(facilityKey);
}

void FriendActionListOptimized::RemoveOld(std::string_view date) {
  for (const std::string& day : f.Keys()) {
    // The given day goes too. The days are compared as text.
    if (day <= date) f.Remove(day);
  }
}

void FriendActionListOptimized::ToFriendActions(FriendActions& actions) const {
  for (const auto& [date, day] : f) day.ToFriendActions(actions, u, s, n, date);
}

void FriendActionListOptimized::FacilityHelps(FriendActions& actions) const {
  // Reads the one list it needs instead of unpacking the days, and gives the same actions that
  // Expand would, with value2 empty.
  for (const auto& [date, day] : f)
    for (const std::string& facilityKey : day.f)
      actions.push_back(
          std::make_shared<FriendAction>(FriendAction{Type::FacilityHelp, u, s, n, facilityKey, ""}));
}

void FriendActionListOptimized::ForEachAction(const std::function<void(const FriendAction&)>& visit) const {
  FriendAction action{Type::GiveHeartToTravelCat, u, s, n};
  for (const auto& [date, day] : f) day.ForEachAction(action, date, visit);
}

void FriendActionListOptimized::ForEachAction(
    const std::function<void(const FriendAction&)>& visit,
    const std::function<void(FriendActionOptimized::ChatLine&, const std::string& date)>& chatLine) {
  FriendAction action{Type::GiveHeartToTravelCat, u, s, n};
  // `chatLine` must hold a function here: the lambda around it is never empty, so the chat lines
  // do not fall back to `visit`.
  for (auto& [date, day] : f)
    day.ForEachAction(action, date, visit,
                      [&](FriendActionOptimized::ChatLine& line) { chatLine(line, date); });
}

void FriendActionListOptimized::Subtract(const FriendActionListOptimized& read, bool readHoldsDigests) {
  // Walks the days of `read`, so that days can be removed from `f` on the way. Days that `read`
  // does not have stay untouched.
  for (const auto& [date, readDay] : read.f) {
    FriendActionOptimized* day = f.Find(date);
    if (!day) continue;
    day->Subtract(readDay, readHoldsDigests);
    // An emptied day is dropped, so that an empty `f` means that nothing is left.
    if (day->IsEmpty()) f.Remove(date);
  }
}

namespace {

// Reads a record as the game writes it: its members in their order, and texts without escapes or white
// space. Whatever else it meets, even what would read the same, it leaves to the general reader.
class WrittenForm {
 public:
  explicit WrittenForm(std::string_view text) : text(text) {}

  // On false the list may be partly filled and must be thrown away.
  bool Read(FriendActionListOptimized& list) {
    std::vector<std::string> days;
    if (!(Literal(R"({"u":)") && Text(list.u) && Literal(R"(,"s":)") && Text(list.s) && Literal(R"(,"n":)") &&
          Text(list.n) && Literal(R"(,"f":{"keys":)") && Texts(days) && Literal(R"(,"values":[)")))
      return false;
    for (size_t day = 0; day < days.size(); ++day) {
      FriendActionOptimized record;
      // A day that comes twice is left to the general reader as well.
      if ((day > 0 && !Literal(",")) || !Read(record) || list.f.Contains(days[day])) return false;
      list.f.Add(days[day], std::move(record));
    }
    // Text after the closing braces makes the whole read fail.
    return Literal("]}}") && at == text.size();
  }

 private:
  bool Read(FriendActionOptimized& day) {
    return Literal(R"({"fa":)") && Texts(day.fa) && Literal(R"(,"h":)") && Text(day.h) &&
           Literal(R"(,"t":)") && Text(day.t) && Literal(R"(,"tq":)") && Text(day.tq) &&
           Literal(R"(,"i":)") && Text(day.i) && Literal(R"(,"f":)") && Texts(day.f) &&
           Literal(R"(,"ck":)") && Text(day.ck) && Literal(R"(,"cq":)") && Text(day.cq) &&
           Literal(R"(,"ct":)") && Texts(day.ct) && Literal(R"(,"chu":)") && Text(day.chu) && Literal("}");
  }

  bool Literal(std::string_view expected) {
    // The place moves only on a match, so a failed try costs nothing and another can follow, as
    // Texts does with the closing bracket.
    if (text.substr(at, expected.size()) != expected) return false;
    at += expected.size();
    return true;
  }

  bool Text(std::string& into) {
    if (!Literal("\"")) return false;
    const size_t begin = at;
    while (at < text.size()) {
      const auto c = static_cast<unsigned char>(text[at]);
      if (c == '"') {
        // The length is taken before `at` steps over the closing quote. For "ab" at the start of
        // the text, begin is 1 and the quote is at 3, which gives two characters and goes on at 4.
        into.assign(text.substr(begin, at++ - begin));
        return true;
      }
      // Without escapes the bytes between the quotes are the value itself and can be copied as
      // they stand.
      if (c == '\\' || c < 0x20) return false;
      const size_t length = c < 0x80 ? 1 : Utf8Length(text.substr(at));
      if (length == 0) return false;
      at += length;
    }
    return false;
  }

  bool Texts(std::vector<std::string>& into) {
    if (!Literal("[")) return false;
    if (Literal("]")) return true;
    do {
      // A text must follow each comma, so a comma before the closing bracket fails.
      if (!Text(into.emplace_back())) return false;
    } while (Literal(","));
    return Literal("]");
  }

  // The length of the well-formed UTF-8 sequence that the text begins with, or 0.
  static size_t Utf8Length(std::string_view sequence) {
    const auto byte = [&sequence](size_t at) {
      // Past the end this gives 0, which is no continuation byte, so a sequence that is cut off
      // fails.
      return at < sequence.size() ? static_cast<unsigned char>(sequence[at]) : 0;
    };
    const auto follows = [&byte](size_t at, unsigned char low = 0x80, unsigned char high = 0xBF) {
      return byte(at) >= low && byte(at) <= high;
    };
    const unsigned char lead = byte(0);
    // Leads 0xC0 and 0xC1 are left out, as they could only begin overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) return follows(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
      // The narrower second byte excludes overlong forms after 0xE0 and surrogates after 0xED. E2
      // 82 AC passes with length 3, ED A0 80 gives 0.
      const bool second = lead == 0xE0   ? follows(1, 0xA0)
                          : lead == 0xED ? follows(1, 0x80, 0x9F)
                                         : follows(1);
      return second && follows(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
      // Excludes overlong forms after 0xF0 and code points above U+10FFFF after 0xF4.
      const bool second = lead == 0xF0   ? follows(1, 0x90)
                          : lead == 0xF4 ? follows(1, 0x80, 0x8F)
                                         : follows(1);
      return second && follows(2) && follows(3) ? 4 : 0;
    }
    return 0;
  }

  std::string_view text;
  size_t at = 0;
};

}  // namespace

std::shared_ptr<FriendActionListOptimized> FriendActionListOptimized::FromText(std::string_view text) {
  auto list = std::make_shared<FriendActionListOptimized>();
  if (WrittenForm(text).Read(*list)) return list;
  // Reads from the beginning into a new record; what the quick reader had filled in is dropped.
  return FromJsonText<FriendActionListOptimized>(text);
}

bool FriendActionListOptimized::HasActions() const {
  FriendActions actions;
  // Unpacks instead of asking IsEmpty, since a day may hold entries that yield no action, such as
  // a heart for a cat that the catalogue does not know.
  ToFriendActions(actions);
  return !actions.empty();
}

}  // namespace pt
