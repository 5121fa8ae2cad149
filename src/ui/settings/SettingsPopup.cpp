/*
 * Fills the settings screen from the save data and writes each change back as it is made. OnCreate
 * sets up the sections once, through shared helpers for buttons, switches and one-of-many choices.
 * Text that depends on the language or on a setting is left to UpdateText, which runs at the end
 * of OnCreate, after a choice and on a language change. It also chooses the community links for
 * the language.
 */
#include "ui/settings/SettingsPopup.h"

#include "core/GameManager.h"
#include "core/graphics/GraphicSettingManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/numbers/Numbers.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/SaveData.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/services/Device.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/FontData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "ui/sound/SoundComponents.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/ResourceUI.h"

namespace pt {
namespace {

using Automatic = SaveData::AutoQualtiySettingType;

// Choices 0 to 3 are cast straight to GraphicSetting, and 4 stands for automatic. The toggles must
// keep that order.
constexpr int AutoQualityChoice = 4;
// A toggle's place in its group is its index here, for the choice as well as for the label.
constexpr std::array numberFormatModes{NumberFormatMode::Auto, NumberFormatMode::Alphabet};

struct CommunityPage {
  // English stands for every language without pages of its own.
  SystemLanguage language;
  const char* button;
  const char* address;
};

// One row is enough to give a language pages of its own, and it then loses the English ones
// altogether. Button names repeat between languages because the buttons are shared.
constexpr CommunityPage CommunityPages[] = {
    {SystemLanguage::Korean, "kakaoButton", GameData::kakaoChatURL_kr},
    {SystemLanguage::Korean, "instagramButton", GameData::InstaPageURL_ko},
    {SystemLanguage::Japanese, "lineButton", GameData::lineChatURL_jp},
    {SystemLanguage::Japanese, "facebookButton", GameData::FacebookGroupURL_jp},
    {SystemLanguage::Japanese, "twitterButton", GameData::TwitterPageURL_jp},
    {SystemLanguage::Japanese, "instagramButton", GameData::InstaPageURL_jp},
    {SystemLanguage::ChineseTraditional, "facebookButton", GameData::FacebookGroupURL_tw},
    {SystemLanguage::ChineseTraditional, "instagramButton", GameData::InstaPageURL_tw},
    {SystemLanguage::English, "facebookButton", GameData::FacebookGroupURL_en},
    {SystemLanguage::English, "instagramButton", GameData::InstaPageURL_en},
    {SystemLanguage::English, "twitterButton", GameData::TwitterPageURL_en},
};

Action<> OpenLink(std::string address) {
  // The action holds its own copy of the address, as it runs long after this call.
  return Unowned{[address] { Device::OpenLink(address); }};
}

template <class List, class Value>
int IndexOf(const List& list, Value value) {
  // Gives the size of the list when the value is missing. InitChoices then finds no index equal to
  // it and turns no toggle on.
  return static_cast<int>(std::ranges::find(list, value) - list.begin());
}

void LinkAccount() {
  // Checked before the platform, so that the player gets an explanation instead of a failed
  // sign-in. Platforms other than these two do nothing.
  if (!Device::IsNetworkReachable()) {
    PopupManager::Instance()->Alert(Locale::Get("ui.popup.title.notice"),
                                    Locale::Get("ui.popup.auth.networkShouldReachable"));
  } else if (Device::Platform() == DevicePlatform::IPhone) {
    AuthenticationManager::Instance()->LinkToGameCenter();
  } else if (Device::Platform() == DevicePlatform::Android) {
    AuthenticationManager::Instance()->AuthenticateFirebaseAndLinkToGooglePlay();
  }
}

void ChooseQuality(int choice) {
  SaveData& save = PlayData::MyData();
  if (choice == AutoQualityChoice) {
    // The stored GraphicSetting is kept, and UpdateText shows it in brackets beside the automatic
    // choice.
    save.SetAutoQualtiySetting(Automatic::AutoOn);
  } else {
    // Only AutoOn is changed to AutoOff; a different stored value stays as it is.
    if (save.AutoQualtiySetting() == Automatic::AutoOn) save.SetAutoQualtiySetting(Automatic::AutoOff);
    save.SetGraphicSetting(static_cast<GraphicSetting>(choice));
    GraphicSettingManager::Instance()->ChangeGraphicSetting(static_cast<GraphicSetting>(choice));
  }
  PlayData::SetSaveData();
}

}  // namespace

REGISTER_COMPONENT(SettingsPopup);

void PopupManager::OpenSettingsPopup() { PauseAndSetMiniUpgradeButtonCallbak(OpenPopup("ui/SettingsPopup")); }

void SettingsPopup::OnCreate() {
  Popup::OnCreate();
  InitAccountSetting();
  InitSoundSetting();
  InitGraphicSetting();
  InitNotificationSetting();
  InitLanguageSetting();
  InitNumberFormatSetting();
  InitOtherEntries();
  // Has to follow the graphics section, because it takes the last of the graphics toggles and an
  // empty list has none.
  UpdateText();
  Locale::languageChangeEvent().Add(this, &SettingsPopup::UpdateText);
}

void SettingsPopup::OnShow() {
  if (!AuthenticationManager::Instance()->IsLinked()) OpenAuthConfirmPopup();
}

void SettingsPopup::OnPress(std::string_view buttonName, const Action<>& action) {
  // Set rather than Add, since the community buttons come through here again on every UpdateText,
  // perhaps with another address.
  Bind<Button>(buttonName)->onClick.Set(this, [action] {
    action();
    MainUI::PreventTouchUntil();
  });
}

void SettingsPopup::InitSwitch(std::string_view name, bool isOn, std::function<void(bool)> change) {
  const Ref<Toggle> toggle = Bind<Toggle>(name);
  // Shows the stored value before anyone listens, so that opening the popup does not count as a
  // change.
  toggle->SetOnWithoutNotify(isOn);
  toggle->onChanged.Add(this, std::move(change));
}

std::vector<Ref<Toggle>> SettingsPopup::InitChoices(std::string_view groupName, int count, int chosen,
                                                    std::function<void(int)> choose) {
  // The group needs at least one child to serve as the model. With one child and a count of 5,
  // four clones are added; a group that already has enough is left alone.
  const Ref<SceneObject> group = Bind(groupName);
  while (group->childCount() < count) group->child(0)->Clone(group);
  std::vector<Ref<Toggle>> toggles;
  for (int i = 0; i < count; ++i) {
    const Ref<Toggle> toggle = toggles.emplace_back(group->child(i)->RequireComponent<Toggle>());
    toggle->SetOnWithoutNotify(i == chosen);
    toggle->onChanged.Add(this, [this, choose, i](bool isOn) {
      // A toggle going off is ignored, so moving from one choice to another runs the change once,
      // for the new one.
      if (!isOn) return;
      // Comes before UpdateText, which reads the saved settings this call changes.
      choose(i);
      UpdateText();
    });
  }
  return toggles;
}

void SettingsPopup::InitAccountSetting() {
  OnPress("authButton", [] { PopupManager::Instance()->OpenAuthSelectPopup(); });
  // Linking can finish while the popup is open, so the mark is refreshed on the event as well as
  // now.
  AuthenticationManager::Instance()->onShouldRefresh.Add(this, &SettingsPopup::RefreshAccountSetting);
  RefreshAccountSetting();
}

void SettingsPopup::RefreshAccountSetting() {
  isAuthenticated.SetActive(AuthenticationManager::Instance()->IsLinked());
}

void SettingsPopup::OpenAuthConfirmPopup() {
  // Every platform but the iPhone gets the Android wording.
  const bool isIPhone = Device::Platform() == DevicePlatform::IPhone;
  const std::string message =
      Locale::Get(isIPhone ? "ui.popup.auth.iOS.autoAuth" : "ui.popup.auth.android.autoAuth");
  PopupManager::Instance()->Confirm(Locale::Get("ui.popup.title.notice"), message, Locale::Get("ui.btn.ok"),
                                    Locale::Get("ui.btn.no"), &LinkAccount);
}

void SettingsPopup::InitSoundSetting() {
  InitSwitch("bgmToggle", PlayData::MyData().BgmOn(), [](bool isOn) {
    PlayData::MyData().SetBgmOn(isOn);
    PlayData::SetSaveData();
    isOn ? SoundManager::PlayBGM(BGMClip::BGM_main, SoundStartMode::Immediately) : SoundManager::StopBGM();
  });
  InitSwitch("sfxSoundToggle", PlayData::MyData().SfxOn(), [](bool isOn) {
    PlayData::MyData().SetSfxOn(isOn);
    PlayData::SetSaveData();
    isOn ? SoundManager::PlayLoopingSFx2D(SfxClip::waveEmbient, 1, SoundStartMode::Immediately)
         : SoundManager::StopLoopingSfx();
    // These sources play by themselves, apart from the loop that SoundManager starts and stops, so
    // each has to be told.
    for (const Ref<LocalAudioSource>& source : FindAllOfType<LocalAudioSource>()) source->PlaySound(isOn);
  });
}

void SettingsPopup::InitGraphicSetting() {
  const SaveData& save = PlayData::MyData();
  const int chosen = save.AutoQualtiySetting() == Automatic::AutoOn ? AutoQualityChoice
                                                                    : static_cast<int>(save.GraphicSetting());
  // One toggle for each fixed quality and a last one for automatic, 5 in all.
  graphicsToggles = InitChoices("graphicsToggleGroup", AutoQualityChoice + 1, chosen, ChooseQuality);
}

void SettingsPopup::InitNotificationSetting() {
  // The four switches differ only in name and setter, so the setter is passed as a member pointer.
  // The save data is fetched anew at the time of the change.
  const auto init = [this](const char* name, bool isOn, void (SaveData::*set)(bool)) {
    InitSwitch(name, isOn, [set](bool value) {
      (PlayData::MyData().*set)(value);
      PlayData::SaveToDisk();
    });
  };
  const SaveData& save = PlayData::MyData();
  init("useNotificationToggle", save.UseNotification(), &SaveData::SetUseNotification);
  init("marinaNotificationToggle", save.MarinaNotification(), &SaveData::SetMarinaNotification);
  init("mealNotificationToggle", save.MealNotification(), &SaveData::SetMealNotification);
  init("chatNotificationToggle", save.ChatNotification(), &SaveData::SetChatNotification);
}

void SettingsPopup::InitLanguageSetting() {
  const auto& languages = Locale::availableLanguage;
  const auto toggles = InitChoices("languageToggleGroup", std::ssize(languages),
                                   IndexOf(languages, Locale::currentLanguage()), [](int choice) {
                                     Locale::SetLocale(Locale::availableLanguage.at(choice));
                                     // UpdateText listens to this event, so labels and community
                                     // links follow the new language at once.
                                     Locale::SendLanguageChangeEvent();
                                   });
  // Each language names itself, in its own font.
  for (size_t i = 0; i < toggles.size(); ++i) {
    toggles[i]->object().SetName(EnumName(languages[i]));
    const Ref<Text> label = toggles[i]->Bind<Text>("Label");
    // Looked up by the language of the button, not the current one. The label therefore stays
    // right after a change and needs no part in UpdateText.
    label->SetText(Locale::Get(languages[i], "ui.settings.language.btn"));
    label->SetFont(FontData::GetFont(languages[i], false).family);
  }
}

void SettingsPopup::InitNumberFormatSetting() {
  const int chosen = IndexOf(numberFormatModes, PlayData::MyData().NumberFormatMode());
  numberFormatToggles =
      InitChoices("numberFormatToggleGroup", std::ssize(numberFormatModes), chosen, [](int choice) {
        // Numbers keeps a mode of its own beside the saved one. Both are set before UpdateText
        // refreshes the counters.
        Numbers::SetNumberFormatMode(numberFormatModes.at(choice));
        PlayData::MyData().SetNumberFormatMode(numberFormatModes.at(choice));
      });
}

void SettingsPopup::InitOtherEntries() {
  OnPress("couponButton", [] { PopupManager::Instance()->OpenCouponPopup(); });
  Bind("couponButton")->SetActive(!GameManager::Is_iOS_Review());
  OnPress("noticeButton", [] {
    PopupManager::Instance()->ShowNoticeTextPopup();
    PopupManager::Instance()->ShowNoticeImagePopup(true);
  });
  OnPress("otherAppsButton", {this, &SettingsPopup::OpenOtherApps});
  OnPress("tipButton", [] { PopupManager::Instance()->OpenTipPopup(); });
  // These three addresses are read once, when the popup is created, unlike the community links.
  OnPress("reviewButton", OpenLink(GameData::ReviewURL()));
  OnPress("termsOfServiceButton", OpenLink(GameData::TermsOfServiceURL()));
  OnPress("privacyButton", OpenLink(GameData::PrivacyURL()));
  OnPress("bugReportButton", [] { GameManager::Instance()->SendBugReport(); });
  Bind<Text>("versionText")->SetText(Locale::Get("ui.version", GameData::GetVersionInfo()));
}

void SettingsPopup::OpenOtherApps() { PopupManager::Instance()->OpenOtherAppsPopup(); }

void SettingsPopup::InitSNSsetting() {
  // Korean has two rows and shows just those two buttons; a language without rows shows the three
  // English ones.
  const bool hasOwnPages =
      std::ranges::count(CommunityPages, Locale::currentLanguage(), &CommunityPage::language) > 0;
  const SystemLanguage language = hasOwnPages ? Locale::currentLanguage() : SystemLanguage::English;
  // All are hidden before any is shown. In a single pass the English row for instagramButton would
  // hide the button that the Japanese row had just shown.
  for (const CommunityPage& page : CommunityPages) Bind(page.button)->SetActive(false);
  for (const CommunityPage& page : CommunityPages) {
    if (page.language != language) continue;
    Bind(page.button)->SetActive(true);
    OnPress(page.button, OpenLink(page.address));
  }
}

// Everything on the screen that is not a plain string key.
void SettingsPopup::UpdateText() {
  const SaveData& save = PlayData::MyData();
  std::string automatic = Locale::Get("ui.graphicSetting.auto");
  if (save.AutoQualtiySetting() == Automatic::AutoOn) {
    automatic =
        Format("{0} ({1})", automatic, Locale::Get(Format("ui.graphicSetting.{0}", save.GraphicSetting())));
  }
  // Automatic is the last toggle. Its label gains the quality in use, as in "Auto (High)", only
  // while automatic is on.
  graphicsToggles.back()->Bind<Text>("Label")->SetText(automatic);
  for (size_t i = 0; i < numberFormatToggles.size(); ++i) {
    numberFormatToggles[i]->object().SetName(EnumName(numberFormatModes[i]));
    numberFormatToggles[i]->Bind<Text>("Label")->SetKey(
        Format("ui.settings.btn.numberFormat.{0}", numberFormatModes[i]));
  }
  // The counters hold numbers already written out, so they must be redrawn when the number format
  // changes.
  for (const Ref<ResourceUI>& counters : FindAllOfType<ResourceUI>()) counters->Refresh();
  InitSNSsetting();
}

}  // namespace pt
