/*
 * Moves the player's save text between the game and the signed-in user's cloud document, and
 * decides when a cloud save has to interrupt the player. LoadData must have read the document
 * before SaveData writes, so that an unread cloud save is not replaced. ParseCloudSave turns the
 * text into a save or null; a cloud save that needs a decision raises restriction flags in
 * PlayData and leaves a dialog in dueDialog, which OpenDueDialog shows later.
 */
#include "core/analytics/AnalyticsManager.h"
#include "core/loading/LogoManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "online/auth/AuthenticationManager.h"
#include "online/database/DBManager.h"
#include "platform/base/Log.h"
#include "platform/scene/Jobs.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Documents.h"
#include "platform/services/Reporting.h"
#include "social/SNGManager.h"
#include "ui/popups/PopupManager.h"

namespace pt {

namespace {

// Logs how a request failed, if it did.
bool Succeeded(const Outcome& outcome, std::string_view what) {
  if (!outcome.ok()) Log::Info(Format("{0} is {1}.", what, outcome.cancelled() ? "canceled" : "faulted"));
  return outcome.ok();
}

OnOutcome LogOutcome(std::string what) {
  return Unowned{[what](const Outcome& outcome) {
    if (Succeeded(outcome, what)) Log::Info(what + " is succeed.");
  }};
}

// The pointer leads into the document and is valid only as long as that lives, so callers copy the
// text before keeping it.
const std::string* SaveTextOf(const Document& document) {
  const std::string* text = document.FindText(AuthenticationManager::SAVE_KEY);
  // A new account has none yet.
  if (!text) Log::Info("There is no save in the cloud");
  return text;
}

void ReportFailedSave(const Outcome& outcome) {
  if (outcome.cancelled()) return AnalyticsManager::LogEvent("save_canceled", true);
  AnalyticsManager::LogEvent("save_faulted", {{"exception", outcome}}, true);
  CrashReporter::Report(outcome.ToString());
  DBManager::LogEvent("save_faulted", outcome);
}

}  // namespace

// Gives null for text that cannot be used, whatever the cause, so callers need a single check. A
// save from a newer version also raises isServerSaveRestricted, so even a call whose result is
// dropped can change the flags.
std::shared_ptr<SaveData> AuthenticationManager::ParseCloudSave(const std::string& text) {
  try {
    if (auto save = pt::SaveData::LoadFromString(text)) return save;
    Log::Error("ServerSaveLoadError: the text holds no save");
  } catch (const SaveData::NewerVersion& error) {
    // A later version of the game put it there, and what that version added would be lost if this one wrote
    // over it.
    Log::Error(std::string("ServerSaveLoadError:") + error.what());
    PlayData::flags().isServerSaveRestricted = true;
  } catch (const std::exception& error) {
    Log::Error(std::string("ServerSaveLoadError:") + error.what());
  }
  return nullptr;
}

void AuthenticationManager::LoadData() {
  isReadingDocument = true;
  Documents::Get(UserDocument(), {this, [this, uid = UserId()](const Answer<Document>& answer) {
                                    // The answer counts only for the account that asked: after a
                                    // switch of user it would pass one player's save off as
                                    // another's.
                                    if (uid != UserId()) return;
                                    isReadingDocument = false;
                                    if (!Succeeded(answer, "Load task")) return;
                                    // Set before the text is looked for, as a new account with no
                                    // save must still be able to store its first one. A failed
                                    // read returns above, and SaveData goes on holding back.
                                    hasReadDocument = true;
                                    const std::string* text = SaveTextOf(answer.value);
                                    if (!text) return OnLoadFromFirebase(LoadDataResult::NotExist);
                                    OnLoadFromFirebase(LoadDataResult::LoadSuccess, *text);
                                    Log::Info("Load task is succeed");
                                  }});
}

void AuthenticationManager::OnLoadFromFirebase(LoadDataResult result, const std::string& saveText) {
  // Set for NotExist too: it says that the cloud has answered, not that loadedData holds a save.
  loadDataInitialized = true;
  if (result != LoadDataResult::LoadSuccess) return;
  loadedData = saveText;
  // The exchange clears the request as it is read, so the check runs once; without player data the
  // && stops first and the request stays for a later load. loadedData must be filled by now, since
  // CheckLateConflict parses it.
  if (PlayData::HasMyData() && std::exchange(needToCheckServerDataUse, false)) CheckLateConflict();
  AnalyticsManager::LogEvent("userId", {{"uid", UserId()}});
  if (GameData::Instance().debugLogEvent)
    Log::Warning(Format("###OnLoadFromFirebase at {0}", Time::UnscaledSinceStart()));
}

void AuthenticationManager::CheckLateConflict() {
  const auto cloud = ParseCloudSave(loadedData);
  // Only a cloud save with strictly more playing time is a conflict: 500 against 400 goes on, 400
  // against 400 returns.
  if (!cloud || cloud->PlayingTime() <= PlayData::MyData().PlayingTime()) return;
  PlayData::flags().isLocalSaveRestricted = true;
  PlayData::flags().isServerSaveRestricted = true;
  dueDialog.Set(this, [text = loadedData](PopupManager& popups) {
    popups.OpenCloudPopup(text, false);
    if (const auto logo = LogoManager::Find()) logo->HideWhiteSpace();
  });
}

// A dialog that cannot open yet stays due, so this can be called repeatedly until all three
// conditions hold.
void AuthenticationManager::OpenDueDialog() {
  if (dueDialog && SNGManager::IsMyData() && PopupManager::Find())
    dueDialog.InvokeOnce(*PopupManager::Find());
}

// onLoaded runs only when a save was found; a failed request or an account without a save ends
// with no call. Unlike LoadData this leaves loadedData and hasReadDocument alone, so it does not
// open the way for SaveData.
void AuthenticationManager::LoadDataString(Action<const std::string&> onLoaded, bool showNotAuthAlert) {
  if (!CheckUserIdLinked(showNotAuthAlert)) return;
  Documents::Get(UserDocument(), {this, [this, onLoaded](const Answer<Document>& answer) {
                                    const std::string* text =
                                        Succeeded(answer, "Load task") ? SaveTextOf(answer.value) : nullptr;
                                    if (!text) return;
                                    if (Runtime::IsDebugBuild()) Log::Info("Load result " + *text);
                                    Jobs::Post([onLoaded, text = *text] { onLoaded(text); });
                                    onShouldRefresh();
                                    Log::Info("Load task is succeed");
                                  }});
}

void AuthenticationManager::CheckCloudDataChanged() {
  const auto onLoaded = [this](const std::string& text) {
    const auto cloud = ParseCloudSave(text);
    if (!cloud || !(cloud->ForceDownloadCloudData() || cloud->RequireDownloadCloudData())) return;
    PlayData::flags().isServerSaveRestricted = true;
    dueDialog.Set(this, [text, forced = cloud->ForceDownloadCloudData()](PopupManager& popups) {
      forced ? popups.OpenForceDownloadCloudDataPopup(text) : popups.OpenRequireDownloadCloudDataPopup(text);
    });
  };
  LoadDataString({this, onLoaded}, false);
}

bool AuthenticationManager::RequireUser(std::string_view errorPrefix) const {
  if (!user) Log::Error(Format("{0}User need to be logged in", errorPrefix));
  return user.has_value();
}

void AuthenticationManager::SaveData(const std::string& json, Action<> onSuccess) {
  if (!RequireUser("Save error : ")) return;
  // Nothing is kept of a postponed call, neither json nor onSuccess, so a later call has to bring
  // the save again. The read is started only if none is under way.
  if (!hasReadDocument) {
    Log::Warning("Save postponed: the cloud save has not been read yet");
    if (!isReadingDocument) LoadData();
    return;
  }
  // The try covers only the start of the request; a failure after that arrives in OnSaved.
  try {
    Documents::Merge(UserDocument(), {{SAVE_KEY, json}},
                     {this, [this, onSuccess](const Outcome& outcome) { OnSaved(outcome, onSuccess); }});
  } catch (const std::exception& error) {
    AnalyticsManager::LogEvent("save_exception", {{"exception", error.what()}}, true);
    CrashReporter::Report(std::string("AuthenticationMgr error, ") + error.what());
  }
}

void AuthenticationManager::OnSaved(const Outcome& outcome, const Action<>& onSuccess) {
  if (!Succeeded(outcome, "Save task")) return ReportFailedSave(outcome);
  Log::Info("Save task is succeed.");
  if (PlayData::HasMyData()) PlayData::MyData().SetSaveExistOnServer(true);
  Jobs::Post(Action<>(this, [this] { onSaveServerComplete(); }));
  onShouldRefresh();
  onSuccess();
}

// The callback gets true whether or not the document has a gift field; false means that the
// request failed. Without a linked user it is not called at all.
void AuthenticationManager::LoadGiftBox(Action<bool, const std::string&> onLoadGiftResult) {
  if (!CheckUserIdLinked(false)) return;
  Documents::Get(UserDocument(), {this, [onLoadGiftResult](const Answer<Document>& answer) {
                                    const std::string* text = answer.value.FindText(GIFT_KEY);
                                    onLoadGiftResult(Succeeded(answer, "Load gift"), text ? *text : "");
                                    if (text) Log::Info("Load task is succeed");
                                  }});
}

void AuthenticationManager::GetGiftData(const std::string& json, Action<bool> onGetGiftResult) {
  if (!RequireUser("")) return;
  Documents::Update(UserDocument(), {{GIFT_KEY, json}},
                    {this, [onGetGiftResult](const Outcome& outcome) { onGetGiftResult(outcome.ok()); }});
}

void AuthenticationManager::UpdateSaveData(const std::string& json) {
  if (RequireUser("Update Save error : "))
    Documents::Update(UserDocument(), {{SAVE_KEY, json}}, LogOutcome("Update task"));
}

void AuthenticationManager::DeleteSaveData() {
  if (RequireUser("Delete error : ")) Documents::Delete(UserDocument(), LogOutcome("Delete task"));
}

// Writes to the document of the given uid, which need not be the signed-in user's.
void AuthenticationManager::TestSaveDataToServer(const std::string& uid, const std::string& json) {
  if (RequireUser("Save error : "))
    Documents::Set({USER_KEY, uid}, {{SAVE_KEY, json}}, LogOutcome("Save task"));
}

}  // namespace pt
