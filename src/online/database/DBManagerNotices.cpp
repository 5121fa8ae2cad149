// The reads of the operators' two notices.

#include "foundation/player/PlayData.h"
#include "online/database/DBManager.h"
#include "platform/base/Log.h"
#include "platform/base/Record.h"
#include "quests/notices/NoticeManager.h"

namespace pt {
namespace {

// Every child of the record must be there: a notice that lacks one is a half-published one, and is not taken.
template <class Record>
std::shared_ptr<Record> ReadWhole(const Json& node, std::string_view nodeName) {
  auto record = std::make_shared<Record>();
  std::string missing;
  // Visiting the record's own fields makes a field added to it required here too. Only presence is
  // tested, so a child that holds null passes, and only the first missing name is kept for the
  // log.
  record->VisitFields([&](std::string_view name, auto&) {
    if (!node.Find(name) && missing.empty()) missing = name;
  });
  if (!missing.empty()) {
    Log::Error(Format("DBManager: {0} lacks {1}", nodeName, missing));
    return nullptr;
  }
  // Reached only when no field is missing, so the caller gets either a fully published notice or
  // null.
  ReadJson(node, *record);
  return record;
}

}  // namespace

// However a read ends, the opening sequence may go on past the notices.
void DBManager::GetNoticeTextInfo(Action<> onSuccess, Action<> onFailed) {
  DB().Child("notice_text").Read({this, [onSuccess, onFailed](const Answer<Json>& answer) {
                                    // Set before any of the returns below, so that a failed read
                                    // or a half-published notice does not hold up the opening
                                    // sequence.
                                    PlayData::flags().CheckedNotice = true;
                                    if (!answer.ok()) {
                                      Log::Warning("DBManager: can't get TextNotice");
                                      return onFailed();
                                    }
                                    const auto record =
                                        ReadWhole<NoticeTextData>(answer.value, "notice_text");
                                    const Ref<NoticeManager> notices = NoticeManager::Find();
                                    // NoticeManager is looked up when the answer arrives, and it
                                    // may not be there. That counts as a failure, as does an
                                    // incomplete notice, and the text kept before stays.
                                    if (!record || !notices) return onFailed();
                                    notices->textData = record;
                                    // The flag is only ever raised here: an unchanged text does
                                    // not clear a mark that is still waiting to be seen.
                                    if (NoticeManager::CheckNoticeTextChanged(*record))
                                      notices->isNewText = true;
                                    onSuccess();
                                  }});
}

void DBManager::GetNoticeImageInfo(Action<bool> onSuccess, Action<> onFailed) {
  DB().Child("notice_image").Read({this, [onSuccess, onFailed](const Answer<Json>& answer) {
                                     // Both reads set this same flag, so the first of them to end
                                     // marks the notices as checked.
                                     PlayData::flags().CheckedNotice = true;
                                     if (!answer.ok()) {
                                       Log::Warning("DBManager: can't get ImageNotice: " + answer.ToString());
                                       return onFailed();
                                     }
                                     const auto record =
                                         ReadWhole<NoticeImageData>(answer.value, "notice_image");
                                     const Ref<NoticeManager> notices = NoticeManager::Find();
                                     if (!record || !notices) return onFailed();
                                     // Stored before the version is examined, so the image data is
                                     // replaced even when that check fails and `onFailed` runs.
                                     notices->imageData = record;
                                     bool isNew = false;
                                     // A version that can't be understood arrives as
                                     // invalid_argument. It is turned into the ordinary failure
                                     // here, so that exactly one of the two callbacks runs.
                                     try {
                                       isNew = NoticeManager::CheckNoticeImageVersion(*record);
                                     } catch (const std::invalid_argument& error) {
                                       Log::Error(error.what());
                                       return onFailed();
                                     }
                                     if (isNew) notices->isNewImage = true;
                                     // The argument says that a notice was taken, not that it is
                                     // new; isNewImage tells that.
                                     onSuccess(true);
                                   }});
}

}  // namespace pt
