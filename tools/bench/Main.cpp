// Times the real game against bare loops of the same work, in one run, and prints one `name=value` line
// per figure. The details behind each figure go to standard error. It needs a display (xvfb-run will do).

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "bench/Bench.h"
#include "core/GameManager.h"
#include "platform/render/Renderer.h"
#include "quests/mini_game/MiniGame.h"
#include "quests/mini_game/MiniGameManager.h"

namespace pt::bench {
namespace {

// SaveToDisk against writing, syncing and renaming the same bytes: both medians, in milliseconds. The save,
// the device store's write of it and the bare write take turns, so that all three meet the machine in the
// same moments.
std::pair<double, double> Saving(Game& game) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  const std::string path = (folder / "plovertide-bench-save").string();
  const std::string fresh = path + ".new";
  const auto bareWrite = [&](const std::string& bytes) {
    const int file = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (file < 0 || ::write(file, bytes.data(), bytes.size()) != std::ssize(bytes) || ::fsync(file) != 0)
      throw std::runtime_error("cannot write " + fresh);
    ::close(file);
    std::filesystem::rename(fresh, path);
  };
  std::vector<double> saves;
  std::vector<double> stored;
  std::vector<double> floor;
  std::string bytes;
  for (int i = 0; i < Saves; ++i) {
    PlayData::SetDirty();
    saves.push_back(Time(PlayData::SaveToDisk));
    game.Step(false);
    bytes = Preferences::GetString(PlayData::SaveFileName);
    // The device store's part: the same bytes, changed, written as a save writes them.
    std::string changed = bytes;
    changed.back() = static_cast<char>('0' + i % 2);
    Preferences::SetString(PlayData::SaveFileName, std::move(changed));
    stored.push_back(Time([] { Preferences::FlushNow(); }));
    floor.push_back(Time([&] { bareWrite(bytes); }));
  }
  Preferences::SetString(PlayData::SaveFileName, bytes);
  Preferences::FlushNow();
  std::filesystem::remove(path);
  Note(fmt::format(
      "a save of {} bytes: {:.2f} ms, {:.2f} ms of it the device store's; the bare write {:.2f} ms",
      bytes.size(), Median(saves), Median(stored), Median(floor)));
  return {Median(saves), Median(floor)};
}

// Drawn frames of the catch game, played over the fifth island without a tap, and of the island at rest. They
// take turns, so that both meet the machine in the same moments: a game of catch takes some seconds to start,
// and the two sides timed minutes apart could read the moment rather than the game.
std::pair<double, double> MiniGameAndIsland(Game& game) {
  std::vector<double> island;
  std::vector<double> miniGame;
  for (int turn = 0; turn < MiniGameTurns; ++turn) {
    // Until what stands still is drawn from its kept picture again, as it is in the island's other frames at
    // rest: the view comes back from the catch game and the cats take their places first.
    for (int frame = 0; frame < SettleFrames && Renderer::Instance().statistics().keptDraws == 0; ++frame)
      game.Step(true);
    std::ranges::copy(game.Frames(TimedDrawnFrames / MiniGameTurns, true), std::back_inserter(island));
    GameManager::Instance()->ToggleRenderAll(false);
    MiniGameManager::Instance()->StartMiniGame(MiniGameManager::CatchGameId);
    // Past the opening countdown, so that things fly.
    game.Frames(MiniGameCountDownFrames, true);
    std::ranges::copy(game.Frames(TimedDrawnFrames / MiniGameTurns, true), std::back_inserter(miniGame));
    if (const Ref<MiniGame> running = MiniGameManager::Instance()->CurrentMiniGame) running->ExitGame();
    // Leaving the game opens the list of games, as it does for a player.
    CloseScreens(game);
  }
  return {Median(miniGame), Median(island)};
}

int Bench(const char* self) {
  const std::string island = ReadFile(Island);
  Game game;

  // The two sides of the crowd's ratio need starts of their own, and the frame of few cats takes under a
  // tenth of a millisecond, so one slow moment of the machine would swing it: they take turns, as the starts
  // do. The island of all its cats is started last, for the rest.
  const std::string fewCats = WithCats(island, FewCats);
  std::vector<double> frames90;
  std::vector<double> frames9;
  for (int turn = 0; turn < LogicTurns; ++turn) {
    game.Start(fewCats);
    std::ranges::copy(game.Frames(TimedFrames / LogicTurns, false), std::back_inserter(frames9));
    game.Start(island);
    std::ranges::copy(game.Frames(TimedFrames / LogicTurns, false), std::back_inserter(frames90));
  }
  const double logic90 = Median(frames90);
  const double logic9 = Median(frames9);
  const double crowd = Median(CrowdFrames(TimedFrames));
  game.Frames(FloorTurn, true);
  const Renderer::Statistics sent = Renderer::Instance().statistics();
  Note(fmt::format("a drawn frame sends {} triangles in {} draws", sent.triangles, sent.draws));
  // The game and the floor take turns, so that both meet the machine in the same moments.
  std::vector<double> still;
  std::vector<double> flat;
  {
    FlatFloor flatFloor(sent.triangles, sent.draws);
    // Its first frames make the driver's shaders and buffers.
    flatFloor.Frames(FloorTurn);
    while (std::ssize(still) < TimedDrawnFrames) {
      std::ranges::copy(game.Frames(FloorTurn, true), std::back_inserter(still));
      std::ranges::copy(flatFloor.Frames(FloorTurn), std::back_inserter(flat));
    }
  }
  const double drawFloor = Median(flat);
  const std::vector<double> panning = game.PanningFrames(TimedDrawnFrames * 2);
  const auto [save, saveFloor] = Saving(game);
  const double popup = SlowestScreen(game);
  const double overlays = OverlayMilliseconds(game);
  const auto [miniGame, islandAtRest] = MiniGameAndIsland(game);
  game.Stop();

  Note(fmt::format(
      "a frame without drawing: {:.2f} ms with 90 cats, {:.2f} ms with {}; the bare crowd {:.3f} ms", logic90,
      logic9, FewCats, crowd));
  Note(fmt::format("a drawn frame at rest {:.2f} ms, the flat floor {:.2f} ms", Median(still), drawFloor));
  Note(fmt::format(
      "a drawn frame of the catch game {:.2f} ms, of the island at rest in turns with it {:.2f} ms", miniGame,
      islandAtRest));
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto [gameStart, emptyStart] = TimeStarts(self);

  Print("logic_vs_crowd", logic90 / crowd);
  Print("logic_90_vs_9", logic90 / logic9);
  Print("draw_vs_floor", Median(still) / drawFloor);
  Print("frame_ms", Median(panning));
  Print("frame_p99_ms", Percentile(panning, 0.99));
  Print("save_vs_floor", save / saveFloor);
  Print("start_vs_floor", gameStart / emptyStart);
  Print("popup_ms", popup);
  Print("minigame_vs_island", miniGame / islandAtRest);
  Print("overlays_ms", overlays);
  Print("peak_mb", static_cast<double>(usage.ru_maxrss) / 1024);
  return 0;
}

// Only the screens, or more rounds of one, for working on them.
int BenchScreens(const std::string& only) {
  Game game;
  game.Start(ReadFile(Island));
  // As in the whole run, where the screens follow drawn frames.
  const std::vector<double> island = game.PanningFrames(TimedDrawnFrames);
  if (only != "friend list")
    Print("popup_ms", only.empty() ? SlowestScreen(game) : SlowestScreen(game, only, 15));
  if (only.empty() || only == "friend list") BenchFriendList(game, island);
  return 0;
}

}  // namespace
}  // namespace pt::bench

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  try {
    if (mode == "--first-frame=game") return pt::bench::ProbeGame();
    if (mode == "--first-frame=empty") return pt::bench::ProbeEmptyWindow(argc, argv);
    if (mode == "--screens") return pt::bench::BenchScreens(argc > 2 ? argv[2] : "");
    if (mode == "--overlays") return pt::bench::BenchOverlays();
    if (mode == "--visits") return pt::bench::BenchVisits(argc > 2 && std::string_view(argv[2]) == "--fetch");
    if (mode == "--server") {
      if (argc == 3 && std::string_view(argv[2]) == "--chat") return pt::bench::BenchChatAlone();
      const char* postgres = std::getenv("PLOVERTIDE_TEST_POSTGRESQL");
      const bool crowd = argc > 2 && std::string_view(argv[2]) == "--crowd";
      const int named = argc > 3 + crowd && std::string_view(argv[2 + crowd]) == "--database" ? 3 + crowd : 0;
      if (crowd) return pt::bench::BenchCrowdAlone(named ? argv[named] : "", postgres ? postgres : "");
      return pt::bench::BenchServer(named ? argv[named] : "", postgres ? postgres : "");
    }
    if (!mode.empty()) {
      fmt::print(stderr,
                 "Usage: bench [--screens [SCREEN] | --overlays | --visits [--fetch]] (from the "
                 "project's "
                 "folder, with "
                 "a display)\n"
                 "       bench --server [--crowd] [--database postgresql://...] | --server --chat\n");
      return 2;
    }
    return pt::bench::Bench(std::filesystem::read_symlink("/proc/self/exe").c_str());
  } catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return 1;
  }
}
