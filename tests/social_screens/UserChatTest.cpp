/*
 * Checks the chat from its text rules up to its screen. The UserChatRules tests call static
 * functions or a bare manager and need no game. The UserChat tests run one player against a
 * backend, write other senders' lines straight into its tree, wait, and then look at chatList, the
 * toast or the tree itself. Begin creates the manager that Chat() and Node() read, so both can be
 * used only after it. The waits matter, since lines reach the list and the tree only as time
 * passes.
 */
#include "social_screens/chat/UserChatManager.h"

#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/FriendInfo.h"
#include "online/OnlineGame.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/Clock.h"
#include "platform/base/Strings.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "social_screens/chat/UserChatPopup.h"
#include "social_screens/chat/UserChatToast.h"
#include "support/LogWatch.h"
#include "ui/localization/Locale.h"
#include "ui/popups/ConfirmPopup.h"

namespace pt {
namespace {

using backend::Operation;
using testing::ElementsAre;

// A bad value does not undo the good ones read before it. In the third case the 9 is kept, but the
// expireTimeInSec of 1 is dropped although it is valid in itself.
TEST(UserChatRules, ConfigurationStopsAtTheFirstBadValueAndKeepsTheRest) {
  struct Case {
    const char* config;
    ChatConfig expected;
  };
  // The expected values follow the members of ChatConfig, not the order of the JSON: in the second
  // case 30 is expireTimeInSec and 4 is expireTimeInSecClient. Whole numbers written as strings,
  // such as "4", are taken. A fraction such as 2.5 is not, so the last case leaves every default
  // in place, as "null" does.
  const Case cases[] = {
      {"null", {}},
      {R"({"expireTimeInSecClient":"4","maxChannelCount":5,"expireTimeInSec":30,"normalChatNoticeLevel":2,
           "getCostumeNoticeLevel":3,"inviteCatNoticeLevel":0,"achieveMateNoticeLevel":"2"})",
       {30, 4, 5, 2, 0, 3, 2}},
      // The channel count is no whole number, so it and everything after it keep their defaults.
      {R"({"expireTimeInSecClient":9,"maxChannelCount":"many","expireTimeInSec":1})", {15, 9, 3, 1, 1, 1, 1}},
      {R"({"expireTimeInSecClient":2.5})", {}},
  };
  for (const Case& c : cases) {
    // A new manager for each case, so that values left by the case before cannot pass for
    // defaults.
    UserChatManager chat;
    // Allowed rather than expected, because the same loop also runs a configuration that is good
    // throughout.
    LogWatch::AllowError("chat config");
    chat.ApplyConfig(Json::Parse(c.config));
    const ChatConfig& got = chat.configData;
    EXPECT_EQ(
        std::tuple(got.expireTimeInSec, got.expireTimeInSecClient, got.maxChannelCount,
                   got.normalChatNoticeLevel, got.inviteCatNoticeLevel, got.getCostumeNoticeLevel,
                   got.achieveMateNoticeLevel),
        std::tuple(c.expected.expireTimeInSec, c.expected.expireTimeInSecClient, c.expected.maxChannelCount,
                   c.expected.normalChatNoticeLevel, c.expected.inviteCatNoticeLevel,
                   c.expected.getCostumeNoticeLevel, c.expected.achieveMateNoticeLevel))
        << c.config;
  }
}

TEST(UserChatRules, TagsMasksAndCleaning) {
  // The tag is the last four characters, but only of a code longer than four: "1234" still gives
  // dashes, while "12345" gives "2345".
  for (const auto& [code, tag] : std::vector<std::pair<std::string, std::string>>{
           {"", "----"}, {"1234", "----"}, {"12345", "2345"}, {"0000-0000-0101-0001", "0001"}}) {
    EXPECT_EQ(UserChatManager::GetSnsId(code), tag) << code;
  }

  UserChatManager chat;
  EXPECT_EQ(chat.FilterBadWord("a bad word"), "a bad word") << "an empty expression masks nothing";
  // Case is ignored beyond ASCII too, and the mask has one star for each character, not each byte:
  // "WÖRD" is five bytes in UTF-8 but becomes four stars. The word boundaries leave "badge" alone.
  chat.pattern = "\\b(?:bad|wörd)\\b";
  EXPECT_EQ(chat.FilterBadWord("Bad badge, WÖRD and bad"), "*** badge, **** and ***");
  // The group opened by (?: is never closed, so the expression cannot be compiled. The text then
  // comes back unmasked and an error is logged.
  chat.pattern = "\\b(?:(unclosed)\\b";
  LogWatch::ExpectError("not valid");
  EXPECT_EQ(chat.FilterBadWord("unclosed"), "unclosed");

  // Each separator, quote, slash and control character becomes one space, while letters outside
  // ASCII stay as they are.
  EXPECT_EQ(UserChatPopup::CleanTypedText("a@b,c\"d;e'f\\g/h\ti\nj\rk\bl\fm ñ 日本"),
            "a b c d e f g h i j k l m ñ 日本");
  // Spaces are neither joined nor trimmed, so three replaced characters leave three spaces.
  EXPECT_EQ(UserChatPopup::CleanTypedText("@,,"), "   ");
}

// The toast's line and the mute list write a sender the same way, and a space follows the colon.
TEST(UserChatRules, ASenderReadsAlikeInTheLineAndTheMuteList) {
  const ServerChatData sender{.snsId = "0000-0000-0909-0009", .nickname = "Pip", .chatData = "hi"};
  EXPECT_EQ(UserChatManager::GetChatString({.serverData = sender}), "Pip(#0009): hi");
  const FriendInfo muted{.snsId = sender.snsId, .nickname = sender.nickname};
  EXPECT_EQ(muted.ChatId(), UserChatManager::SenderOf(sender));
}

// One player on the game's own backend, and the lines of others put straight into the tree.
class UserChat : public OnlineGame {
 protected:
  // Nothing here is told when GetMySNSId is done, so the first wait gives it time. The manager
  // comes last, when the player's identity and nickname are in place.
  void Begin() {
    Start(SaveText(10, 5));
    AuthenticationManager::Instance()->GetMySNSId({});
    Wait(1);
    AuthenticationManager::Instance()->snsNickname = "Nell";
    UserChatManager::CreateWithoutTemplate(SceneObject::FindInScene("ManagerContainer"));
    Wait(1);
  }
  static UserChatManager& Chat() { return *UserChatManager::Instance(); }
  // Worked out at each call, because the channel number changes with ChangeChannel. A test that
  // needs the old node has to keep a copy.
  static std::string Node() { return "English/" + std::to_string(Chat().channelNo); }

  // Another player's line, as their game would have written it.
  static void PutLine(const std::string& node, const std::string& key, const std::string& words,
                      int type = ServerChatData::ChatType_NormalChat, const std::string& uid = "someone") {
    // The chat is stored as JSON text inside the line's own JSON, next to the timestamp. That is
    // why the tests that read a line back parse its "chat" member a second time.
    const ServerChatData data{
        .uid = uid, .snsId = "0000-0000-0909-0009", .nickname = "Pip", .chatType = type, .chatData = words};
    const Json line =
        Json::Members{{"chat", ToJsonText(data)}, {"timestamp", Clock::TrueUtcNow().ToUnixMilliseconds()}};
    // The update adds or replaces the one child and leaves its siblings, so several lines can be
    // put into a node one after another.
    Operate(Operation::UpdateTree, Strings::Split("chat/" + node, '/'),
            {{"children", Json::Members{{key, line}}}});
  }
  // Gives null, not an empty object, once the node has no children left.
  static Json Stored(const std::string& node) {
    return Operate(Operation::ReadTree, Strings::Split("chat/" + node, '/'))["value"];
  }
  static std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const ClientChatData& chat : Chat().chatList) keys.push_back(chat.key);
    return keys;
  }
  // Searches all the words on the screen and not just the toast's, so a test should look for words
  // that nothing else shows.
  static bool ToastShows(const std::string& words) {
    for (const Text::Seen& seen : Text::WordsOnScreen())
      if (Strings::Contains(seen.words, words)) return true;
    return false;
  }
};

TEST_F(UserChat, AnOwnLineGoesToTheChannelAndLeavesTheServerAfterItsTimeButStaysHeard) {
  Begin();
  ASSERT_TRUE(Chat().inited);
  ASSERT_TRUE(Chat().chatDB);
  bool sent = false;
  // The markup is sent as typed. It has to arrive in the tree unchanged, since it is made harmless
  // only where it is drawn.
  Chat().SendUserChat(ServerChatData::ChatType_NormalChat, "hello <b>all</b>", {this, [&] { sent = true; }},
                      {});
  Wait(1);
  EXPECT_TRUE(sent);
  const Json stored = Stored(Node());
  ASSERT_EQ(stored.members().size(), 1u);
  const auto record = FromJsonText<ServerChatData>(stored.members()[0].second["chat"].AsString());
  EXPECT_EQ(record->uid, uid);
  EXPECT_EQ(record->nickname, "Nell");
  EXPECT_EQ(record->chatData, "hello <b>all</b>");
  ASSERT_EQ(Chat().chatList.size(), 1u);
  EXPECT_EQ(Chat().removeFromServerList.size(), 1u);

  // Sending puts the line into removeFromServerList, and it leaves the tree once
  // expireTimeInSecClient is over. The extra 1.5 seconds leave room for the removal itself.
  Wait(Chat().configData.expireTimeInSecClient + 1.5);
  EXPECT_TRUE(Stored(Node()).isNull());
  EXPECT_EQ(Chat().chatList.size(), 1u);
  EXPECT_TRUE(Chat().removeFromServerList.empty());
}

// What another player's game hears: a won top-grade part goes to the channel as an announcement of its key.
TEST_F(UserChat, AWonTopGradeCostumeIsAnnouncedOnTheChannel) {
  Begin();
  ASSERT_TRUE(Chat().chatDB);
  // Kept in a variable because top is an iterator into it and is compared with its end.
  const auto all = CostumeData::Instance().All();
  const auto top = std::ranges::find_if(
      all, [](const CostumePartData* part) { return part->costumeGrade == Grade::SuperSpecial; });
  ASSERT_NE(top, all.end());
  RewardBoxData won;
  won.AddCostumeItem((*top)->name, 1);
  // Nothing in this test calls the chat, so granting the reward has to be enough to send the line.
  PlayData::AddReward(won, "test");
  Wait(1);
  const Json stored = Stored(Node());
  ASSERT_EQ(stored.members().size(), 1u);
  const auto record = FromJsonText<ServerChatData>(stored.members()[0].second["chat"].AsString());
  EXPECT_EQ(record->chatType, ServerChatData::ChatType_GetCostumeItem);
  EXPECT_EQ(record->chatData, (*top)->name);
  EXPECT_EQ(record->nickname, "Nell");
}

TEST_F(UserChat, SendsWithNowhereToGoFailAtOnce) {
  Begin();
  std::vector<std::string> heard;
  // Both callbacks write to one list, so a send that reported twice, or in both ways, would show.
  const auto send = [&](int type) {
    Chat().SendUserChat(type, "x", {this, [&] { heard.push_back("sent"); }},
                        {this, [&] { heard.push_back("failed"); }});
  };
  // Level 0 leaves this kind of chat with no node to go to. The failure is checked before any
  // wait, so the callback has to run inside SendUserChat.
  Chat().configData.normalChatNoticeLevel = 0;
  send(ServerChatData::ChatType_NormalChat);
  EXPECT_THAT(heard, ElementsAre("failed"));
  // The level is restored first, so that the missing database is the only reason left for the
  // second failure.
  Chat().configData.normalChatNoticeLevel = 1;
  Chat().chatDB.reset();
  send(ServerChatData::ChatType_NormalChat);
  EXPECT_THAT(heard, ElementsAre("failed", "failed"));
  // Gives a write that was sent by mistake time to reach the tree before it is read.
  Wait(0.1);
  EXPECT_TRUE(Stored(Node()).isNull());
}

// Others' lines: each child once, the first load quiet, then a toast that holds the words whole; muted
// senders are quiet; nothing that leaves the server leaves the list.
TEST_F(UserChat, OthersLinesAreHeardOnceAndTheToastCutsOnlyACopy) {
  // The first event of any node is the quiet one: here the global node's, so the channel's own first
  // event shows its newest line.
  PutLine("Global/1", "g1", "hello world");
  // g1 is in the tree before the manager exists, so it comes with the first load: it joins the
  // list but raises no toast.
  Begin();
  const std::string node = Node();
  EXPECT_THAT(Keys(), ElementsAre("g1"));
  EXPECT_FALSE(Chat().IsToastShown());
  PutLine(node, "k1", "before");
  Wait(1);
  EXPECT_THAT(Keys(), ElementsAre("g1", "k1"));

  const std::string longWords(400, 'w');
  PutLine(node, "k2", longWords);
  Wait(1);
  EXPECT_THAT(Keys(), ElementsAre("g1", "k1", "k2"));
  ASSERT_TRUE(Chat().IsToastShown());
  // The toast shortens its own copy to end in "...", while the list keeps all 400 letters.
  EXPECT_EQ(Chat().chatList[2].serverData.chatData, longWords);
  EXPECT_TRUE(ToastShows("..."));

  // The language's common node is heard as well as the numbered channel, and markup shows in the
  // toast as plain characters.
  PutLine("English/all", "k3", "<color=#FF0000>red</color>");
  Wait(1);
  EXPECT_TRUE(ToastShows("<color=#FF0000>red</color>"));
  // The toast has to be gone before the muted line comes, or the check after that line would find
  // the old one.
  Wait(UserChatManager::ChatShowTime + 0.5);
  EXPECT_FALSE(Chat().IsToastShown());

  AuthenticationManager::Instance()->ChatBan({.uid = "rude"});
  // Muting silences only the toast. The line still joins the list, as k4 in the last check shows.
  PutLine(node, "k4", "boo", ServerChatData::ChatType_NormalChat, "rude");
  Wait(1);
  EXPECT_FALSE(Chat().IsToastShown());

  PutLine(node, "k5", "mimi", ServerChatData::ChatType_InviteCat);
  Wait(1);
  EXPECT_TRUE(Chat().IsToastShown());
  EXPECT_EQ(Chat().chatList.back().serverData.chatData, "mimi");

  // Over an open screen the toast stays under it, rather than over its words and buttons; with none, it is
  // on top.
  const Ref<SceneObject> toast = SceneObject::FindInScene("chatTextButton");
  ASSERT_TRUE(toast);
  // A function, so that the widget on top is looked up anew once the popup is open.
  const auto topAtToast = [&] {
    return PointerRouter::WidgetAt(toast->RequireComponent<Widget>()->ScreenRect().center());
  };
  ASSERT_TRUE(topAtToast());
  EXPECT_TRUE(topAtToast()->object().GetComponentInParent<UserChatToast>()) << topAtToast()->object().path();
  const Ref<ConfirmPopup> screen = popups->Confirm(" ", "words", "yes", "no", {});
  Wait(1);
  PutLine(node, "k6", "under the screen");
  Wait(1);
  // Without this check, the next one would also pass if there were no toast at all.
  ASSERT_TRUE(Chat().IsToastShown());
  ASSERT_TRUE(topAtToast());
  EXPECT_TRUE(topAtToast()->object().GetComponentInParent<ConfirmPopup>()) << topAtToast()->object().path();
  screen->Close();
  Wait(1);

  // A null child deletes k1 from the tree. The list still has to hold it afterwards, in its old
  // place.
  Operate(Operation::UpdateTree, Strings::Split("chat/" + node, '/'),
          {{"children", Json::Members{{"k1", Json()}}}});
  Wait(1);
  EXPECT_THAT(Keys(), ElementsAre("g1", "k1", "k2", "k3", "k4", "k5", "k6"));
}

TEST_F(UserChat, AChannelChangeEmptiesTheListAndHearsTheNewChannel) {
  Begin();
  PutLine(Node(), "a", "old channel");
  Wait(1);
  // Gives another channel from 1 to 3 in each case: 1 leads to 2, 2 to 3, and 3 back to 1.
  const int other = Chat().channelNo % 3 + 1;
  PutLine("English/" + std::to_string(other), "b", "new channel");
  int changes = 0;
  Chat().onChangeChannel.Add(this, [&] { ++changes; });
  // Choosing the current channel again is no change, so the listener is not called.
  Chat().ChangeChannel(Chat().channelNo);
  EXPECT_EQ(changes, 0);
  Chat().ChangeChannel(other);
  // The listener is called within ChangeChannel. The new channel's lines come only with the wait
  // that follows.
  EXPECT_EQ(changes, 1);
  Wait(1);
  EXPECT_THAT(Keys(), ElementsAre("b"));
}

// A player who switches the game's language hears and writes in that language's channel of the same number
// from then on, as the screen's header says, and no longer in the old one's.
TEST_F(UserChat, ALanguageSwitchMovesToTheNewLanguagesChannel) {
  Begin();
  const std::string channel = std::to_string(Chat().channelNo);
  PutLine("English/" + channel, "e1", "hello");
  PutLine("Japanese/" + channel, "j1", "konnichiwa");
  Wait(1);
  EXPECT_THAT(Keys(), ElementsAre("e1"));
  // The switch of locale is all that happens here; the chat has to notice it and move by itself.
  Locale::SetLocale(SystemLanguage::Japanese);
  Wait(1);
  EXPECT_THAT(Keys(), ElementsAre("j1"));
  // Goes to the channel just left. If it were still heard, the list would hold three lines instead
  // of j1 and the player's own.
  PutLine("English/" + channel, "e2", "still English");
  Chat().SendUserChat(ServerChatData::ChatType_NormalChat, "yaa", {}, {});
  Wait(1);
  EXPECT_EQ(Keys().size(), 2u);
  EXPECT_EQ(Keys().front(), "j1");
  // j1 and the player's line are here, e1 and e2 in the English node, so the send followed the new
  // language.
  EXPECT_EQ(Stored("Japanese/" + channel).members().size(), 2u);
  EXPECT_EQ(Stored("English/" + channel).members().size(), 2u);
  // The header names the language in its own words.
  const Ref<UserChatPopup> screen = popups->OpenUserChat();
  Wait(1);
  EXPECT_THAT(screen->object().FindDescendant("channelText")->RequireComponent<Text>()->text(),
              testing::HasSubstr("日本語"));
  screen->Close();
  Wait(1);
  Locale::SetLocale(SystemLanguage::English);
}

// The screen shows the newest hundred, draws words literally, and acts on another player's line only.
TEST_F(UserChat, TheScreenShowsTheNewestHundredAndActsOnOthersLines) {
  Begin();
  for (int i = 0; i < 150; ++i) {
    ClientChatData chat{.key = "k" + Strings::PadLeft(std::to_string(i), 3, '0')};
    chat.serverData = {.uid = i == 149 ? uid : "other",
                       .snsId = "0000-0000-0909-0009",
                       .nickname = "Pip",
                       .chatData = i == 148 ? "<color=#FF0000>red</color>" : "line " + std::to_string(i)};
    Chat().chatList.push_back(chat);
  }
  const Ref<UserChatPopup> screen = popups->OpenUserChat();
  Wait(1);
  // The newest hundred of 150 lines, k050 to k149, and one local row that the screen adds at the
  // end.
  ASSERT_EQ(screen->rows().size(), 101u);
  EXPECT_EQ(screen->rows().front().chatData.key, "k050");
  EXPECT_TRUE(screen->rows().back().chatData.isLocal);
  bool literal = false;
  // Compared whole, so the tags have to be among the words drawn and not taken as a colour.
  for (const Text::Seen& seen : Text::WordsOnScreen()) literal |= seen.words == "<color=#FF0000>red</color>";
  EXPECT_TRUE(literal);

  // The own line opens no menu; another's does.
  screen->rows()[99].obj->RequireComponent<Button>()->onClick();
  EXPECT_FALSE(screen->object().FindDescendant("userInfoPopup")->activeSelf());
  // Row n holds line n + 50: row 99 is k149, the player's own, and row 98 is k148 from "other".
  screen->rows()[98].obj->RequireComponent<Button>()->onClick();
  EXPECT_TRUE(screen->object().FindDescendant("userInfoPopup")->activeSelf());
  EXPECT_EQ(screen->selected().key, "k148");
  EXPECT_EQ(screen->ChatHistoryOf("other").substr(0, 11), "0 : line 50");

  // Muting adds no row of that sender from then on.
  Tap("userInfoBanButton");
  Tap("confirmButton");
  EXPECT_EQ(PlayData::MyData().ChatBannedUsers().size(), 1u);
  ClientChatData more{.key = "k150"};
  more.serverData = {.uid = "other", .chatData = "muted now"};
  Chat().chatList.push_back(more);
  // Adding to chatList tells the screen nothing, so it is refreshed by hand.
  screen->RefreshChatLog();
  // The sender's earlier rows stay, so the count does not change in either direction.
  EXPECT_EQ(screen->rows().size(), 101u);

  // The mute list names them as the chat does, and asks about unmuting, not unblocking, them.
  screen->ShowChatBannedUserPopup();
  Wait(0.5);
  EXPECT_EQ(TextOf("chatBannedUserListParent", "userInfoText"), "Pip(#0009)");
  Tap("unblockButton");
  Wait(0.5);
  EXPECT_THAT(TextOf("ConfirmPopup(Clone)", "messageText"), testing::HasSubstr("Unmute Pip?"));
}

}  // namespace
}  // namespace pt
