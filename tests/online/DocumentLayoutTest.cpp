// The game and the backend name the game's documents by one layout: every rule of the document store names
// only collections, documents and fields of it, and the records that the game writes put what the rules look
// into where the layout says.

#include "backend/DocumentLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "backend/AccessRules.h"
#include "foundation/catalogue/FriendActionType.h"
#include "foundation/save/CatData.h"
#include "platform/base/Record.h"
#include "platform/base/Strings.h"
#include "social/friend_actions/FriendActionStatic.h"

namespace pt {
namespace {

template <class Names>
bool Holds(const Names& names, std::string_view name) {
  return std::ranges::find(names, name) != std::ranges::end(names);
}

// A key of a pattern that stands for others rather than naming one.
bool IsWildcard(std::string_view key) { return key == "*" || key == "{me}" || key == "{date}"; }

TEST(DocumentLayout, EveryDocumentRuleNamesOnlyTheLayout) {
  std::vector<std::string> documents = {layout::Published, layout::CodeCounterDocument, layout::CurrentBoard};
  for (const SystemLanguage language : layout::BoardLanguages) documents.push_back(layout::BoardOf(language));

  int checked = 0;
  for (const backend::AccessRule& rule : backend::GameAccessRules()) {
    if (rule.store != backend::Store::Documents) continue;
    ++checked;
    const std::vector<std::string> keys = Strings::Split(rule.pattern, '/');
    EXPECT_TRUE(Holds(layout::Collections, keys[0])) << rule.pattern << ": no collection of the layout";
    // Collections and documents take turns: a document is named, a collection under it only stood for.
    for (size_t i = 1; i < keys.size(); ++i) {
      for (const std::string& key : Strings::Split(keys[i], '|'))
        EXPECT_TRUE(IsWildcard(key) || (i % 2 == 1 && Holds(documents, key)))
            << rule.pattern << ": " << key << " is no document of the layout";
    }
    for (const std::string_view field : rule.fields)
      EXPECT_TRUE(field == "{me}" || Holds(layout::Fields, field))
          << rule.pattern << ": " << field << " is no field of the layout";
  }
  EXPECT_GT(checked, 40);
}

TEST(DocumentLayout, BoardsAreOnePerLanguageBesidesTheSharedOne) {
  EXPECT_EQ(layout::BoardOf(SystemLanguage::ChineseTraditional), "current_ChineseTraditional");
  const backend::Caller ann("ann", backend::GameAccessRules());
  for (const SystemLanguage language : layout::BoardLanguages)
    EXPECT_TRUE(ann.May(backend::Read, backend::Store::Documents,
                        {layout::Recommendations, layout::BoardOf(language)}))
        << EnumName(language);
  EXPECT_FALSE(
      ann.May(backend::Read, backend::Store::Documents, {layout::Recommendations, "current_Afrikaans"}));
}

// A visitor may change a travelling cat's record only in its list of messages, which the rules find by the
// layout's path in the record that the game writes.
TEST(DocumentLayout, TheTravelRecordKeepsItsMessagesWhereTheRulesLook) {
  EXPECT_EQ(EnumName(FriendActionType::CatData), layout::TravelRecordField);
  FriendActionStatic record;
  record.catData = std::make_shared<CatData>();
  record.catData->messengerCatData.travelCat = true;
  record.catData->messengerCatData.chatList.push_back(
      std::make_shared<FriendMessage>(FriendMessage{"0001-0002-0003-0004", "bob", "Bob", "hello"}));

  const Json* messages = nullptr;
  const Json written = Json::Parse(ToJsonText(record));
  for (const Json* at = &written; const std::string_view key : layout::TravelMessagesPath) {
    messages = at->Find(key);
    ASSERT_TRUE(messages) << key;
    at = messages;
  }
  ASSERT_TRUE(messages->isArray());
  ASSERT_EQ(messages->items().size(), 1u);
  EXPECT_EQ(messages->items()[0]["message"], Json("hello"));
}

}  // namespace
}  // namespace pt
