// Saved layouts of the decorations, kept in the player's preset document and put back on the island.

#include "foundation/catalogue/GameData.h"
#include "foundation/save/DecoPresetData.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/Record.h"
#include "platform/scene/Component.h"
#include "platform/services/EmbeddedBackend.h"
#include "support/GameFixture.h"
#include "ui/popups/DialogPopup.h"
#include "world/environment/EnvironmentManager.h"

namespace pt {
namespace {

using backend::Operation;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char Parasol[] = "[summer]parasol";
// A spot on island2, the island SetUp starts, where every piece of a made-up layout is put.
const Vec3 Lawn{36.75f, 1.02f, 48.46f};

class DecoPresets : public GameFixture {
 protected:
  void SetUp() override { Start("island2"); }

  static DecoData& Decorations() { return PlayData::MyData().DecoData(); }
  static AuthenticationManager& Auth() { return *AuthenticationManager::Instance(); }

  // Works on the embedded backend directly as its operator, so a test can set up a document
  // without going through the game's own saving.
  static void Operate(Operation operation, BackendPath path, Json::Members body = {}) {
    backend::Service(EmbeddedBackend::Options())
        .HandleForOperator({operation, std::move(path), std::move(body)});
  }
  // Puts a slot's text into the player's preset document.
  static void StoreSlot(int slot, const std::string& text) {
    // The slot number, as text, is the field's key in the document under the player's id: slot 2
    // is stored as field "2".
    Operate(Operation::MergeDocument, {"decoPreset", Auth().UserId()},
            {{"fields", Json::Members{{std::to_string(slot), text}}}});
  }
  // Builds a layout's text with one entry for each name, repeats included, all at the same spot
  // and turned by 30 degrees. Nothing is listed as stored.
  static std::string Layout(const std::vector<std::string>& placed) {
    Json::Array entries;
    for (const std::string& name : placed)
      entries.push_back(
          Json::Members{{"name", name}, {"x", Lawn.x}, {"y", Lawn.y}, {"z", Lawn.z}, {"rotY", 30}});
    return Json(Json::Members{{"installedDecos", entries}, {"inventoryDecos", Json::EmptyArray()}}).Dump();
  }

  // The messages that are up, oldest first.
  static std::vector<std::string> Messages() {
    std::vector<std::string> shown;
    for (const Ref<DialogPopup>& dialog : FindAllOfType<DialogPopup>())
      if (dialog->messageText) shown.push_back(dialog->messageText->text());
    return shown;
  }
  // One name for each piece on the island, in the order of the list, so two of a kind appear
  // twice.
  static std::vector<std::string> Placed() {
    std::vector<std::string> names;
    for (const auto& entry : Decorations().installedDecos) names.push_back(entry->name);
    return names;
  }
  // A decoration that has no stack in storage counts as 0.
  static int Stored(const std::string& name) {
    const DecoData::Stack stack = Decorations().FindStack(name);
    return stack ? stack->count : 0;
  }
};

TEST_F(DecoPresets, ALayoutTakesEverythingDownAndPutsUpWhatStorageHolds) {
  // Storage gets one parasol while the layout asks for two, so the load can only be carried out in
  // part and has to say so.
  Decorations().AddDecoToInven(*GameData::FindDecoItem(Parasol), 1, false);
  const std::vector<std::string> before = Placed();
  StoreSlot(2, Layout({Parasol, Parasol}));
  Auth().LoadDecoPreset(2);
  Wait(1);
  EXPECT_THAT(Messages(), ElementsAre(HasSubstr("out on the island")));
  // One parasol was in storage, so one is put up; the rest of the island went to storage.
  EXPECT_THAT(Placed(), ElementsAre(Parasol));
  EXPECT_EQ(Stored(Parasol), 0);
  // At least one and not exactly one, since storage may hold more of the same kind. Together with
  // the check above, this needs an island that starts with no parasol put up.
  for (const std::string& name : before) EXPECT_GE(Stored(name), 1) << name;

  // The object looks as the island builds it after a restart.
  const Ref<SceneObject> loaded = Decorations().installedDecos.at(0)->obj;
  ASSERT_TRUE(loaded);
  // The rotation is copied before the restart builds the island anew; the rebuilt object is then
  // fetched again from the list and compared with it.
  const Quat turned = loaded->rotation();
  for (const Ref<SceneObject>& hidden : EnvironmentManager::FindObjectByName(loaded, "NotOnCollider"))
    EXPECT_FALSE(hidden->activeSelf());
  Restart();
  const Ref<SceneObject> rebuilt = Decorations().installedDecos.at(0)->obj;
  ASSERT_TRUE(rebuilt);
  EXPECT_LT(AngleBetween(turned, rebuilt->rotation()), 0.01f);
}

// A slot that is missing, cleared or not a layout says so, and the island stays as it is.
TEST_F(DecoPresets, ASlotThatHoldsNoLayoutLeavesTheIslandAlone) {
  // Text that does not parse is logged as an error, which is expected in this test.
  LogWatch::AllowError("A saved layout does not parse");
  const std::vector<std::string> before = Placed();
  const struct {
    std::string text;
    // Text that parses but lists nothing, such as {}, gets another message than text that can't be
    // read.
    const char* message;
  } slots[] = {{"", "can't be read"}, {"{", "can't be read"}, {"{}", "nothing to put"}};
  for (const auto& slot : slots) {
    StoreSlot(1, slot.text);
    Auth().LoadDecoPreset(1);
    Wait(1);
    EXPECT_THAT(Messages(), ElementsAre(HasSubstr(slot.message))) << slot.text;
    // Closes the message, so that the next round finds just its own.
    Play("home");
  }
  // Nothing in this test has written slot 3, so it stands for a slot that was never saved.
  Auth().LoadDecoPreset(3);
  Wait(1);
  EXPECT_THAT(Messages(), ElementsAre(HasSubstr("This layout is empty")));
  Play("home");
  EXPECT_EQ(Placed(), before);
}

TEST_F(DecoPresets, ASlotKeepsItsNameAndCostUntilItsLayoutIsStored) {
  // The same slot object is watched throughout, so a name or cost changed too early by a failed
  // save would show here.
  const std::shared_ptr<DecoPresetData> slot = PlayData::MyData().DecoPresets().at(1);
  const std::string name = slot->presetName;
  Play("tap \"Button (edit)\"\nwait 1.5\ntap decoPresetButton\nuntil DecoPresetPopup 2");
  Play(
      "tap \"decoPresetRow/saveButton\"\nuntil DecoPresetSaveLoadPopup 1\ntap nameEditButton\ntype "
      "\"Beach\"");
  // The backend refuses the write after the new name has been typed, so the old name and a cost of
  // 0 must remain.
  Play("backend fail MergeDocument\nallow-error faulted\ntap confirmButton\nwait 1");
  EXPECT_THAT(Messages(), ElementsAre(HasSubstr("couldn't be saved")));
  EXPECT_EQ(slot->presetName, name);
  EXPECT_EQ(slot->decoCost, 0);

  // The backend works again before the second try, and the name is typed anew because the popup is
  // opened afresh.
  Play("backend mend\ntap dismissButton\ntap \"decoPresetRow/saveButton\"\nuntil DecoPresetSaveLoadPopup 1");
  Play("tap nameEditButton\ntype \"Beach\"\ntap confirmButton\nwait 1");
  EXPECT_THAT(Messages(), ElementsAre(HasSubstr("Layout saved")));
  EXPECT_EQ(slot->presetName, "Beach");
  // The cost comes from the decorations on the island, which this test leaves as they are, so it
  // can be computed again for the comparison.
  EXPECT_EQ(slot->decoCost, Decorations().GetCurrentDecoCost());

  // Without a friend code the write is refused, which the player hears as a failed one.
  Play("tap dismissButton\ntap \"decoPresetRow/saveButton\"\nuntil DecoPresetSaveLoadPopup 1");
  // Cleared only once the popup is open, so it is the save itself that meets the missing code. The
  // name from the last successful save must stay.
  Auth().snsId.clear();
  Play("tap nameEditButton\ntype \"Garden\"\ntap confirmButton\nwait 1");
  EXPECT_THAT(Messages(), ElementsAre(HasSubstr("couldn't be saved")));
  EXPECT_EQ(slot->presetName, "Beach");
}

}  // namespace
}  // namespace pt
