#pragma once

// Profile pictures: the player's own, uploaded from the screenshot mode, and other players', downloaded on
// request and kept for the rest of the run. One entry per player answers for both sizes.

#include <map>
#include <string>
#include <vector>

#include "foundation/singletons/PersistentSingleton.h"
#include "platform/base/Action.h"
#include "platform/base/Bytes.h"
#include "platform/services/Backend.h"
#include "platform/ui/Sprite.h"

namespace pt {

struct ThumbnailData {
  std::string uid;
  Bytes data;
  Sprite tex;
};

class ThumbnailManager : public PersistentSingleton<ThumbnailManager> {
 public:
  static constexpr char SmallSuffix[] = "_s";
  static constexpr int BigSize = 256;
  static constexpr int SmallSize = 128;
  static constexpr int MaxDownloadBytes = 307200;
  static constexpr char NotAnImage[] = "not an image";

  // Where a picture lives; empty for a uid that can't name a file.
  static BackendPath PathOf(const std::string& uid, const std::string& suffix);

  // A cached picture answers at once, whatever its size. Otherwise the picture is downloaded, decoded off the
  // game thread and cached; a request for a picture that is already on its way shares that download's answer.
  // Every request with a signed-in player and a uid ends in exactly one of the two actions.
  void GetThumbnail(const std::string& uid, bool bigSize, Action<const ThumbnailData&> onSuccess,
                    Action<const std::string&> onFailed);
  // The cached entry, or null; never downloads.
  const ThumbnailData* GetLoadedThumbnail(const std::string& uid) const;
  // The file's bytes. Refused at once (`onFailed`) without a signed-in player or a uid; a uid whose download
  // runs already gets that download's answer.
  void DownloadThumbnail(const std::string& uid, const std::string& suffix, Action<const Bytes&> onSuccess,
                         Action<const std::string&> onFailed);
  // Decodes on the game thread; null, with nothing cached, for bytes that are no picture.
  const ThumbnailData* AddThumbnail(const std::string& uid, const Bytes& data);
  // The own picture of one size. It is cached once the upload is done, so it is never downloaded again.
  void UploadThumbnail(const Bytes& data, const std::string& suffix, Action<> onSuccess,
                       Action<const std::string&> onFailed);
  static Sprite CreateSpriteFromBytes(ByteView data);

  bool IsPending(const std::string& uid) const { return pendingList.contains(uid); }

 private:
  struct Waiter {
    Action<const Bytes&> onSuccess;
    Action<const std::string&> onFailed;
  };
  void Finish(const std::string& uid, const Answer<Bytes>& answer);
  void Store(const std::string& uid, Bytes data, Sprite tex);

  // The uids whose download runs, with whoever waits for each.
  std::map<std::string, std::vector<Waiter>> pendingList;
  std::map<std::string, ThumbnailData> thumbnailDic;
};

}  // namespace pt
