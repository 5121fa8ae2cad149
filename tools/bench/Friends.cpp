// Friends: the friend list with 600 follows, 600 followers and the recommendations, from the call that opens
// it to the end of its first frame, against the screens' goal; its scrolling against the island's panning;
// and the slowest drawn frame while the 600 followers' pictures arrive and are decoded.

#include <fmt/format.h>

#include <algorithm>

#include "backend/Service.h"
#include "bench/Bench.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/Crypto.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "social/SNGManager.h"
#include "social/ThumbnailManager.h"
#include "social_screens/friends/SNGFriendListPopup.h"
#include "ui/popups/PopupManager.h"

namespace pt::bench {
namespace {

using backend::Operation;

constexpr int Listed = 600;
constexpr int Recommended = 30;
constexpr int ScrollFrames = 150;
constexpr int ArrivalFrames = 60 * 60;

std::string FriendUid(int i) { return fmt::format("benchfriend{:04d}", i); }

FriendInfo Friend(int i) {
  FriendInfo info;
  info.uid = FriendUid(i);
  info.snsId = fmt::format("0000-0000-{:04d}-{:04d}", 1000 + i % 8000, i + 3);
  info.nickname = fmt::format("Friend{:06d}", i);
  info.message = "Come and see the cats by the sea";
  return info;
}

// Each follower's small picture, in the file store, as an upload leaves it.
void PutPictures() {
  backend::Service service(EmbeddedBackend::Options());
  for (int i = 0; i < Listed; ++i) {
    Picture picture{ThumbnailManager::SmallSize, ThumbnailManager::SmallSize,
                    std::vector<uint8_t>(ThumbnailManager::SmallSize * ThumbnailManager::SmallSize * 4,
                                         static_cast<uint8_t>(40 + i % 200))};
    const Bytes jpeg = picture.EncodeJpeg(75);
    const backend::Response answer = service.HandleForOperator(
        {Operation::PutFile, ThumbnailManager::PathOf(FriendUid(i), ThumbnailManager::SmallSuffix),
         Json::Members{{"content", Crypto::ToBase64(jpeg)}}});
    if (answer.status != backend::Status::Ok)
      throw std::runtime_error("the file store refused: " + answer.message);
  }
}

int Arrived() {
  const Ref<ThumbnailManager> pictures = ThumbnailManager::Instance();
  int count = 0;
  for (int i = 0; i < Listed; ++i)
    if (pictures && pictures->GetLoadedThumbnail(FriendUid(i))) ++count;
  return count;
}

}  // namespace

int BenchFriends() {
  Game game;
  game.Start(ReadFile(Island));
  const std::vector<double> panning = game.PanningFrames(TimedDrawnFrames);
  const Ref<SNGManager> social = SNGManager::Instance();
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  if (!social || !auth || auth->UserId().empty()) throw std::runtime_error("the social side is off");
  if (auth->snsId.empty()) auth->snsId = "0000-0000-0001-0001";
  if (auth->snsNickname.empty()) auth->snsNickname = "Bench";
  PutPictures();
  social->followList.clear();
  social->followerList.clear();
  social->recommandList.clear();
  for (int i = 0; i < Listed; ++i) {
    social->followList.push_back(Friend(i));
    social->followerList.push_back(Friend(i));
  }
  for (int i = 0; i < Recommended; ++i) social->recommandList.push_back(Friend(Listed + i));
  social->followListInited = social->followerListInited = social->recommandListInited = true;

  const Ref<PopupManager> popups = PopupManager::Instance();
  // As the screens' figure has it: from the call to the end of the frame, undrawn, the median of three
  // openings, of which the first also reads the layout.
  std::vector<double> openings;
  for (int round = 0; round < 3; ++round) {
    if (const Ref<SNGFriendListPopup> shown = popups->CurrentSNGFriendListPopup) {
      shown->Close();
      game.Frames(60, false);
    }
    openings.push_back(Time([&] {
      popups->OpenSNGFriendListPopup();
      game.Step(false);
    }));
    game.Frames(30, false);
  }
  const double open = Median(openings);
  if (!popups->CurrentSNGFriendListPopup) throw std::runtime_error("the friend list did not open");

  // Down the follow list and back, a little each frame.
  const Ref<SceneObject> list = popups->CurrentSNGFriendListPopup->object().FindNearest("followList");
  const Ref<ScrollView> view = list ? list->GetComponentInParent<ScrollView>() : nullptr;
  std::vector<double> scrolling;
  for (int frame = 0; frame < ScrollFrames; ++frame) {
    if (view) view->SetNormalizedPosition(1 - static_cast<float>(frame % 75) / 74);
    scrolling.push_back(game.Step(true));
  }

  // The followers' tab asks for each picture in turn; the frames drawn meanwhile.
  popups->CurrentSNGFriendListPopup->object().FindNearest("tabFollower")->GetComponent<Button>()->onClick();
  double slowest = 0;
  int frames = 0;
  for (; frames < ArrivalFrames && Arrived() < Listed; ++frames) slowest = std::max(slowest, game.Step(true));
  Note(fmt::format("{} of {} pictures arrived in {} frames; openings {:.1f}, {:.1f}, {:.1f} ms", Arrived(),
                   Listed, frames, openings[0], openings[1], openings[2]));

  Print("friends_popup_ms", open);
  Print("friends_scroll_frame_ms", Median(scrolling));
  Print("frame_ms", Median(panning));
  Print("friends_pictures_slowest_frame_ms", slowest);
  game.Stop();
  return 0;
}

}  // namespace pt::bench
