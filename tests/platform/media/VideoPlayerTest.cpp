#include <gmock/gmock.h>

#include "platform/base/Assets.h"
#include "platform/media/VideoPlayer.h"
#include "platform/storage/Files.h"

namespace pt {
namespace {

TEST(Mp4Duration, ComesFromTheMovieHeaderAndNothingElseReadsAsAClip) {
  const Bytes clip = *Files::Read(Assets::Path("backend/files/ads/pebblemere.mp4"));
  EXPECT_NEAR(Mp4Duration(clip).value_or(0), 14, 0.1);

  // Cut short inside the movie box, a box that claims more than the file holds, and something else entirely.
  const auto cut = [&](size_t size) {
    return Bytes(clip.begin(), clip.begin() + static_cast<ptrdiff_t>(size));
  };
  EXPECT_FALSE(Mp4Duration(cut(clip.size() / 2)));
  Bytes boasting = clip;
  boasting[0] = 0x7F;
  EXPECT_FALSE(Mp4Duration(boasting));
  EXPECT_FALSE(Mp4Duration(ToBytes("\x89PNG\r\n\x1a\n not a clip at all")));
  EXPECT_FALSE(Mp4Duration({}));
}

}  // namespace
}  // namespace pt
