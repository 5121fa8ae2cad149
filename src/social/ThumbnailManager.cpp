/*
 * Fetches, caches and uploads profile pictures. A request is answered from the cache or joins the
 * waiters of its uid; Finish then hands the one download's answer to each of them. GetThumbnail
 * has the bytes decoded in a background job and stores the result, while an upload decodes its own
 * picture and puts it into the same cache.
 */
#include "social/ThumbnailManager.h"

#include <utility>

#include "online/auth/AuthenticationManager.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Jobs.h"
#include "platform/services/CloudFiles.h"

namespace pt {
namespace {

// Empty both without an authentication manager and without a signed-in player, so callers need one
// test.
std::string SignedInUid() {
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  return auth ? auth->UserId() : "";
}

}  // namespace

REGISTER_COMPONENT(ThumbnailManager);

BackendPath ThumbnailManager::PathOf(const std::string& uid, const std::string& suffix) {
  // The uid becomes part of a path, so one that is no valid segment gives an empty path. For "abc"
  // and "_s" the parts are thumbnail, a and abc_s.
  if (!AuthenticationManager::IsPathSegment(uid)) return {};
  return {"thumbnail", uid.substr(0, 1), uid + suffix};
}

void ThumbnailManager::GetThumbnail(const std::string& uid, bool bigSize,
                                    Action<const ThumbnailData&> onSuccess,
                                    Action<const std::string&> onFailed) {
  // On a hit onSuccess runs before this method returns, so callers must be ready for it.
  if (const ThumbnailData* cached = GetLoadedThumbnail(uid)) {
    onSuccess(*cached);
    return;
  }
  DownloadThumbnail(
      uid, bigSize ? "" : SmallSuffix,
      {this,
       [this, uid, onSuccess, onFailed](const Bytes& data) {
         // Another request may have cached it while this one was on its way.
         if (const ThumbnailData* cached = GetLoadedThumbnail(uid)) return onSuccess(*cached);
         // Decoding a few hundred pictures on the game thread would stall the frames they arrive in.
         Jobs::Run([data] { return Picture::Decode(data); },
                   [this, life = life(), uid, data, onSuccess, onFailed](std::optional<Picture> picture) {
                     // The job can outlast the manager, so this is tested before any member is
                     // touched.
                     if (!life.alive()) return;
                     // Requests that shared one download each start a decode of their own; the
                     // first to end fills the cache and the others use its entry.
                     if (const ThumbnailData* cached = GetLoadedThumbnail(uid)) return onSuccess(*cached);
                     if (!picture || picture->IsEmpty()) {
                       Log::Warning("thumbnail of " + uid + " is " + NotAnImage);
                       return onFailed(NotAnImage);
                     }
                     Store(uid, data, Sprite::FromPicture(std::move(*picture)));
                     onSuccess(thumbnailDic.at(uid));
                   });
       }},
      onFailed);
}

const ThumbnailData* ThumbnailManager::GetLoadedThumbnail(const std::string& uid) const {
  const auto found = thumbnailDic.find(uid);
  // An entry without a sprite counts as not cached.
  return found != thumbnailDic.end() && found->second.tex ? &found->second : nullptr;
}

void ThumbnailManager::DownloadThumbnail(const std::string& uid, const std::string& suffix,
                                         Action<const Bytes&> onSuccess,
                                         Action<const std::string&> onFailed) {
  if (SignedInUid().empty()) return onFailed("User need to be logged in");
  const BackendPath path = PathOf(uid, suffix);
  if (path.empty()) return onFailed("no such player");
  // The key leaves out the suffix: a request for the big picture that finds the small one on its
  // way gets the small one's bytes.
  if (const auto running = pendingList.find(uid); running != pendingList.end()) {
    running->second.push_back({std::move(onSuccess), std::move(onFailed)});
    return;
  }
  // The waiter is entered before the call, so that an answer or an exception during it finds
  // someone to tell.
  pendingList[uid].push_back({std::move(onSuccess), std::move(onFailed)});
  try {
    CloudFiles::Get(path, MaxDownloadBytes,
                    {this, [this, uid](const Answer<Bytes>& answer) { Finish(uid, answer); }});
  } catch (const std::exception& error) {
    Log::Exception("DownloadThumbnail", error);
    // Ending through Finish also frees the uid. Left in pendingList, it would make later requests
    // wait for a download that no longer runs.
    Finish(uid, {{BackendStatus::Internal, error.what()}});
  }
}

void ThumbnailManager::Finish(const std::string& uid, const Answer<Bytes>& answer) {
  // The waiters are taken out before any is called, so a callback that asks for the same uid
  // starts a new download instead of growing the list being walked.
  const auto node = pendingList.extract(uid);
  if (node.empty()) return;
  for (const Waiter& waiter : node.mapped()) {
    if (answer.ok())
      waiter.onSuccess(answer.value);
    else
      waiter.onFailed(answer.message.empty() ? EnumName(answer.status) : answer.message);
  }
}

const ThumbnailData* ThumbnailManager::AddThumbnail(const std::string& uid, const Bytes& data) {
  Sprite tex = CreateSpriteFromBytes(data);
  if (!tex) return nullptr;
  Store(uid, data, std::move(tex));
  return &thumbnailDic.at(uid);
}

void ThumbnailManager::Store(const std::string& uid, Bytes data, Sprite tex) {
  // An existing entry is overwritten in place, so a pointer handed out earlier now shows the new
  // picture.
  thumbnailDic[uid] = ThumbnailData{uid, std::move(data), std::move(tex)};
}

void ThumbnailManager::UploadThumbnail(const Bytes& data, const std::string& suffix, Action<> onSuccess,
                                       Action<const std::string&> onFailed) {
  // The callback keeps this uid, so the picture is cached for the player who began the upload,
  // whoever is signed in by then.
  const std::string uid = SignedInUid();
  if (uid.empty()) return onFailed("User need to be logged in");
  CloudFiles::Put(PathOf(uid, suffix), data,
                  {this, [this, uid, data, onSuccess, onFailed](const Outcome& outcome) {
                     if (!outcome.ok()) {
                       Log::Warning("thumbnail upload failed: " + outcome.ToString());
                       return onFailed(outcome.message.empty() ? EnumName(outcome.status) : outcome.message);
                     }
                     Log::Info("Finished uploading...");
                     AddThumbnail(uid, data);
                     onSuccess();
                   }});
}

Sprite ThumbnailManager::CreateSpriteFromBytes(ByteView data) {
  std::optional<Picture> picture = Picture::Decode(data);
  if (!picture || picture->IsEmpty()) {
    Log::Warning(std::string("CreateSpriteFromBytes: ") + NotAnImage);
    return {};
  }
  return Sprite::FromPicture(std::move(*picture));
}

}  // namespace pt
