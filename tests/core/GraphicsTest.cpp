/*
 * Checks that the graphics level sets the render scale and the cost of a picture, and that
 * AutoQuality moves the level with the frame rate it is fed. The scale is tested as plain
 * arithmetic and the cost by drawing real pictures, while the automatic cases give made-up frame
 * times to a watcher of their own, one window at a time. The resulting level is then read back
 * from the Renderer.
 */
#include "core/graphics/AutoQuality.h"
#include "core/graphics/GraphicSettingManager.h"
#include "platform/render/Renderer.h"
#include "quests/mini_game/MiniGameManager.h"
#include "support/GameFixture.h"

namespace pt {
namespace {

TEST(GraphicsLevel, DrawsFineScreensAtAboutTheTargetDensity) {
  using enum GraphicSetting;
  // At 480 dpi a scale of 0.667 draws at 320 dpi, 0.6 at 288 and 0.533 at 256. A screen already
  // coarser than its target stays at 1, and so does one whose density reads 0.
  const std::tuple<GraphicSetting, float, float> cases[] = {{low, 480, 0.533f},  {medium, 480, 0.6f},
                                                            {high, 480, 0.667f}, {veryHigh, 480, 1},
                                                            {high, 160, 1},      {high, 0, 1}};
  for (const auto& [level, dpi, scale] : cases)
    EXPECT_NEAR(GraphicSettingManager::RenderScaleFor(level, dpi), scale, 0.001);
}

class GraphicsLevels : public GameFixture {};

TEST_F(GraphicsLevels, EachDrawsLessThanTheOneAbove) {
  Start("island2");
  Renderer& renderer = Renderer::Instance();
  if (!renderer.UseOwnContext()) GTEST_SKIP() << "There is no OpenGL without a display.";
  std::vector<std::pair<float, int>> costs;
  for (const GraphicSetting level : EnumValues<GraphicSetting>()) {
    GraphicSettingManager::Instance()->ChangeGraphicSetting(level);
    Wait(0.1f);
    // The first picture after a change also fills the shadow map of what stands still.
    for (int frame = 0; frame < 3; ++frame) renderer.DrawScreen(540, 960);
    costs.emplace_back(Renderer::RenderScale(), renderer.statistics().triangles);
  }
  renderer.ReleaseGraphics();
  // Neighbouring levels may tie in either measure, so just the lowest and the highest must differ
  // strictly.
  for (size_t level = 1; level < costs.size(); ++level) {
    EXPECT_GE(costs[level].first, costs[level - 1].first) << level;
    EXPECT_GE(costs[level].second, costs[level - 1].second) << level;
  }
  EXPECT_LT(costs.front().first, costs.back().first);
  EXPECT_LT(costs.front().second, costs.back().second);
}

class AutomaticQuality : public GameFixture {
 protected:
  void SetUp() override { Start("island1"); }

  // At 20 frames a second this feeds 20 frames of 0.0500005 s for each second of the window. Exact
  // fractions could round to a sum just short of it and push the verdict into the next window. The
  // wait gives a popup time to open.
  void PlayOneWindowAt(int framesPerSecond) {
    // A shade long, so that the last frame closes the window.
    for (int frame = 0; frame < framesPerSecond * AutoQuality::WindowSeconds; ++frame)
      watch.UpdateAutoQualitySetting(1.00001f / framesPerSecond);
    Wait(0.5);
  }

  AutoQuality watch;
};

TEST_F(AutomaticQuality, AsksOnceThenFollowsTheFrameRateUntilARaiseFails) {
  PlayOneWindowAt(20);
  EXPECT_FALSE(Sees("ConfirmPopup"));
  PlayOneWindowAt(15);
  Tap("confirmButton");
  Wait(0.5);
  EXPECT_EQ(Renderer::qualityLevel(), 1);
  EXPECT_TRUE(SceneObject::FindInScene("wildflowers"));

  // Level 0 is the floor, so the second 10 changes nothing. 27 and 60 raise a level each, 12 takes
  // the last raise back, and after that 60 no longer raises.
  const std::pair<int, int> steps[] = {{10, 0}, {10, 0}, {27, 1}, {60, 2}, {12, 1}, {60, 1}};
  for (const auto& [framesPerSecond, level] : steps) {
    PlayOneWindowAt(framesPerSecond);
    EXPECT_EQ(Renderer::qualityLevel(), level);
    EXPECT_EQ(static_cast<bool>(SceneObject::FindInScene("wildflowers")), level > 0);
  }
  Restart();
  EXPECT_EQ(Renderer::qualityLevel(), 1);
}

TEST_F(AutomaticQuality, TakesNoForAnAnswer) {
  // Fast frames bring up the question as well, and a refusal also covers the opposite change: the
  // slow window that follows neither asks nor lowers the level.
  PlayOneWindowAt(60);
  Tap("cancelButton");
  Wait(0.5);
  PlayOneWindowAt(10);
  EXPECT_FALSE(Sees("ConfirmPopup"));
  EXPECT_EQ(Renderer::qualityLevel(), 2);
}

TEST_F(AutomaticQuality, LeavesTheMiniGamesFramesOutOfTheCount) {
  MiniGameManager::SetMiniGamePlaying(true);
  PlayOneWindowAt(10);
  MiniGameManager::SetMiniGamePlaying(false);
  EXPECT_FALSE(Sees("ConfirmPopup"));
  // Had the game's frames been kept, this window would average 30 and ask to raise the level.
  PlayOneWindowAt(20);
  EXPECT_FALSE(Sees("ConfirmPopup"));
}

}  // namespace
}  // namespace pt
