#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/camera/Camera.h"
#include "platform/camera/PostEffects.h"
#include "platform/host/QtApplication.h"
#include "platform/render/Lighting.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sea.h"
#include "platform/render/StaticBatch.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/RenderTarget.h"
#include "platform/render/gl/SceneDrawer.h"
#include "platform/render/gl/StillWorld.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Picture.h"

namespace pt {
namespace {

// A camera that looks straight down on a square of about 23 units, with +z at the top.
class Drawing : public testing::Test {
 protected:
  static constexpr int Size = 64;

  void SetUp() override {
    QtApplication::Ensure();
    if (!renderer.UseOwnContext()) GTEST_SKIP() << "There is no OpenGL without a display.";
    camera->object().SetLocalPose({0, 20, 0}, FromEuler({90, 0, 0}));
  }
  void TearDown() override { renderer.ReleaseGraphics(); }

  Ref<MeshRenderer> Slab(Vec3 position, float reach, Color color) {
    auto mesh = std::make_shared<Mesh>(
        Mesh{.positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}}, .indices = {0, 1, 2, 0, 2, 3}});
    mesh->Complete();
    const auto slab = SceneObject::Create("slab", scenery)->AddComponent<MeshRenderer>();
    slab->SetMesh(mesh, {std::make_shared<Material>()});
    slab->material().SetColor(color);
    slab->object().SetLocalPose(position, NoRotation, Vec3(reach));
    return slab;
  }

  static Color At(const Picture& picture, int x, int y) {
    const uint8_t* pixel = &picture.rgba.at(static_cast<size_t>(y * picture.width + x) * 4);
    return Color(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f;
  }
  Color OnScreen(int x, int y) { return At(renderer.CaptureScreen(Size, Size), x, y); }

  Runtime runtime;
  Renderer& renderer = Renderer::Instance();
  Ref<Camera> camera = SceneObject::Create("camera")->AddComponent<Camera>();
  Ref<SceneObject> scenery = SceneObject::Create("scenery");
};

// Counts the poses asked of the objects it drives.
class CountingDriver : public PoseDriver {
 public:
  int poses = 0;

 protected:
  void ApplyPose() override { ++poses; }
};

TEST_F(Drawing, AnEffectWithNothingToShowAsksNoPoseOfTheBoneItHangsFrom) {
  // As on a cat far off, whose animator poses it only when something asks where its bones are.
  CountingDriver driver;
  const Ref<SceneObject> bone = SceneObject::Create("bone", scenery);
  bone->SetLocalPosition({300, 0, 0});
  bone->SetPoseDriver(&driver);
  const auto effect = SceneObject::Create("effect", bone)->AddComponent<ParticleSystem>();
  driver.MarkStale();
  bone->InvalidatePose();
  OnScreen(0, 0);
  EXPECT_EQ(driver.poses, 0);
  EXPECT_EQ(effect->object().position().x, 300);
  EXPECT_EQ(driver.poses, 1) << "asking where it is poses it";
  bone->SetPoseDriver(nullptr);
}

TEST_F(Drawing, BatchedSceneryCanStillBeHiddenAndMovedOverTheSea) {
  SceneObject::Create("sea")->AddComponent<Sea>();
  const auto slab = Slab({6, 1, 6}, 3, Rgb(0xFF0000));
  scenery->AddComponent<StaticBatch>();
  EXPECT_GT(OnScreen(50, 14).r, 0.9f) << "+x is to the right and +z at the top";
  EXPECT_GT(OnScreen(14, 50).b, 0.7f);

  slab->object().SetPosition({-6, 1, -6});
  EXPECT_GT(OnScreen(50, 14).b, 0.7f);
  EXPECT_GT(OnScreen(14, 50).r, 0.9f);
  slab->SetEnabled(false);
  EXPECT_GT(OnScreen(14, 50).b, 0.7f);

  const auto effects = camera->object().AddComponent<PostEffects>();
  effects->overlayOn = true;
  effects->overlayColor = Rgb(0x000000);
  EXPECT_EQ(OnScreen(14, 50), Rgb(0x000000));
}

TEST_F(Drawing, ABatchMadeAgainForAnotherStoreIsTheSameButForRenderersThatWent) {
  // Green in its vertices' colours, which the batch copies.
  const auto kept = Slab({6, 1, 6}, 3, White);
  auto green = std::make_shared<Mesh>(*kept->mesh());
  green->surface.Edit().colors.assign(4, glm::u8vec4(0, 255, 0, 255));
  kept->SetMesh(green, kept->sharedMaterials());
  const auto gone = Slab({-6, 1, -6}, 3, Rgb(0x0000FF));
  scenery->AddComponent<StaticBatch>();
  const Picture before = renderer.CaptureScreen(Size, Size);
  ASSERT_GT(At(before, 50, 14).g - At(before, 50, 14).r, 0.5f);
  const std::shared_ptr<const Mesh> batch = kept->batch.mesh;
  ASSERT_TRUE(batch);
  batch->surface.LetGo();
  ASSERT_FALSE(batch->surface.Kept());
  gone->object().DestroyImmediately();

  renderer.ReleaseGraphics();
  ASSERT_TRUE(renderer.UseOwnContext());
  const Picture after = renderer.CaptureScreen(Size, Size);
  EXPECT_EQ(At(after, 50, 14), At(before, 50, 14));
  EXPECT_GT(At(before, 14, 50).b, 0.7f);
  EXPECT_NE(At(after, 14, 50), At(before, 14, 50));
}

TEST_F(Drawing, AMaterialIsPaintedInGlowsAndTakesASticker) {
  Material& material = Slab({0, 0, 0}, 30, Rgb(0xFF0000))->material();
  material.SetFloat("_progress", 0);
  EXPECT_GT(OnScreen(32, 32).g, 0.85f);
  material.SetFloat("_progress", 1);
  EXPECT_LT(OnScreen(32, 32).g, 0.1f);
  material.SetColor("_EmissionColor", Rgb(0x0000FF));
  EXPECT_GT(OnScreen(32, 32).b, 0.9f);
  material.SetTexture("_cat", std::make_shared<Texture>([] { return Picture{1, 1, {0, 0, 255, 255}}; }));
  EXPECT_LT(OnScreen(32, 32).r, 0.1f);
}

// What stands before a focused cat is made see-through: the cat behind reads through it, and a building keeps
// enough of its walls not to shrink to an outline.
TEST_F(Drawing, ASolidMadeSeeThroughLetsWhatIsBehindShowYetKeepsItsBody) {
  Slab({0, 0, 0}, 30, Rgb(0x000000));
  const Ref<MeshRenderer> wall = Slab({0, 2, 0}, 30, Rgb(0xFFFFFF));
  const float solid = OnScreen(32, 32).r;
  ASSERT_GT(solid, 0.5f);
  wall->SetShader(Shader::transparent);
  const float seeThrough = OnScreen(32, 32).r;
  EXPECT_GT(seeThrough, solid * 0.2f) << "more than a faint outline";
  EXPECT_LT(seeThrough, solid * 0.5f) << "what lies behind shows through";
}

TEST_F(Drawing, APictureLiesWhereItsUvsSayAlsoWhereTheyRepeat) {
  // Red on the left half and blue on the right: opaque, so the driver may be given colour blocks.
  const auto halves = std::make_shared<Texture>(
      [] {
        Picture picture{8, 8, {}};
        for (int i = 0; i < 64; ++i) picture.rgba.insert(picture.rgba.end(), {0, 0, 0, 255});
        for (int i = 0; i < 64; ++i) picture.rgba[i * 4 + (i % 8 < 4 ? 0 : 2)] = 255;
        return picture;
      },
      true);
  // Across the screen the uvs run from 0.31 to 0.69 of the span: once over the picture, or twice.
  for (const float span : {1.f, 2.f}) {
    auto mesh = std::make_shared<Mesh>(
        Mesh{.positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}},
             .indices = {0, 1, 2, 0, 2, 3},
             .surface = Mesh::Surface{.uvs = {{0, 0}, {0, span}, {span, span}, {span, 0}}}});
    mesh->Complete();
    const auto slab = SceneObject::Create("slab", scenery)->AddComponent<MeshRenderer>();
    slab->SetMesh(mesh, {std::make_shared<Material>()});
    slab->material().SetMainTexture(halves);
    slab->object().SetLocalPose({0, 0, 0}, NoRotation, Vec3(30));
    const Color left = OnScreen(16, 32);
    const Color right = OnScreen(48, 32);
    const bool flipped = span > 1;
    EXPECT_GT(flipped ? left.b - left.r : left.r - left.b, 0.5f) << span;
    EXPECT_GT(flipped ? right.r - right.b : right.b - right.r, 0.5f) << span;
    slab->object().DestroyImmediately();
  }
}

TEST_F(Drawing, EachPartOfAMeshDrawsItsOwnTrianglesHoweverManyVerticesItHas) {
  // The left half in one part and the right half in another, after enough unused vertices to need
  // indices of more than 16 bits.
  for (const size_t unused : {size_t{0}, size_t{70000}}) {
    Mesh halves{.positions = std::vector<Vec3>(unused, Vec3(0))};
    for (const float left : {-1.f, 0.f}) {
      const auto first = static_cast<uint32_t>(halves.positions.size());
      halves.positions.insert(halves.positions.end(),
                              {{left, 0, -1}, {left, 0, 1}, {left + 1, 0, 1}, {left + 1, 0, -1}});
      halves.indices.Append({first, first + 1, first + 2, first, first + 2, first + 3});
    }
    halves.parts = {{0, 6}, {6, 6}};
    halves.Complete();
    const auto slab = SceneObject::Create("slab", scenery)->AddComponent<MeshRenderer>();
    slab->SetMesh(std::make_shared<Mesh>(std::move(halves)),
                  {std::make_shared<Material>(), std::make_shared<Material>()});
    slab->material(0).SetColor(Rgb(0xFF0000));
    slab->material(1).SetColor(Rgb(0x0000FF));
    slab->object().SetLocalPose({0, 0, 0}, NoRotation, Vec3(30));
    const Color left = OnScreen(16, 32);
    const Color right = OnScreen(48, 32);
    EXPECT_GT(left.r - left.b, 0.5f) << unused;
    EXPECT_GT(right.b - right.r, 0.5f) << unused;
    slab->object().DestroyImmediately();
  }
}

TEST_F(Drawing, AShadowFallsAtEveryQualityAndLeavesWithItsCaster) {
  Slab({0, 0, 0}, 30, White);
  const Vec3 towardsSun = Lighting::Current().toSun();
  const auto roof = Slab(towardsSun * 30.0f, 3, White);
  for (int level = 0; level < 4; ++level) {
    Renderer::SetQualityLevel(level);
    const Color shade = OnScreen(32, 32);
    EXPECT_LT(shade.r, OnScreen(32, 4).r - 0.1f) << level;
    EXPECT_GT(shade.b, shade.r) << "shade leans to blue";
  }
  roof->SetActive(false);
  runtime.RunFor(0.5);
  EXPECT_GT(OnScreen(32, 32).r, 0.95f);
}

TEST_F(Drawing, AChangeOfQualityLetsGoOfTheShadersAndMapsThatOnlyTheOldOneUsed) {
  Slab({0, 0, 0}, 30, White);
  Slab(Lighting::Current().toSun() * 30.0f, 3, White);
  const RenderTarget window(Size, Size, 0);
  SceneDrawer drawer;
  const auto shaded = [&](int level) {
    drawer.DrawScreen({Size, Size}, {0, 0}, 1, QualityPreset::At(level));
    std::vector<uint8_t> pixels(Size * Size * 4);
    glReadPixels(0, 0, Size, Size, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels[(Size / 2 * Size + Size / 2) * 4] + 25 < pixels[(4 * Size + Size / 2) * 4];
  };
  EXPECT_TRUE(shaded(3));
  EXPECT_GT(drawer.programs().CountWith(Programs::ShadowTaps4), 0u);
  EXPECT_EQ(drawer.shadowPass().mapCount(), 2) << "what moves casts too";

  EXPECT_TRUE(shaded(2));
  EXPECT_EQ(drawer.programs().CountWith(Programs::ShadowTaps4), 0u);
  EXPECT_GT(drawer.programs().CountWith(Programs::ShadowTaps1), 0u);
  EXPECT_EQ(drawer.shadowPass().mapCount(), 1);

  // Back again, what was let go is made anew.
  EXPECT_TRUE(shaded(3));
  EXPECT_EQ(drawer.programs().CountWith(Programs::ShadowTaps1), 0u);
  EXPECT_EQ(drawer.shadowPass().mapCount(), 2);
}

TEST_F(Drawing, AViewsPictureIsLetGoSoonAfterTheViewIsNoLongerDrawn) {
  Slab({0, 0, 0}, 30, White);
  const RenderTarget window(Size, Size, 0);
  SceneDrawer drawer;
  const QualityPreset& quality = QualityPreset::At(2);
  for (int frame = 0; frame < 300; ++frame) {
    drawer.DrawScreen({Size, Size}, {0, 0}, 1, quality);
    drawer.DrawAlone(*camera, {Size / 2, Size / 2}, quality);
  }
  EXPECT_EQ(drawer.targetCount(), 2u) << "kept while it is drawn";
  for (int frame = 0; frame < 300; ++frame) drawer.DrawScreen({Size, Size}, {0, 0}, 1, quality);
  EXPECT_EQ(drawer.targetCount(), 1u);
  EXPECT_EQ(drawer.lastScreenSize(), glm::ivec2(Size)) << "the screen's own stays";
}

TEST_F(Drawing, ACopyThatNoScreenDrewForMinutesIsLetGoUnlessItsFileWouldBeReadAgain) {
  Slab({0, 0, 0}, 30, White);
  const auto aside = Slab({-6, 1, -6}, 3, Rgb(0x0000FF));
  const auto skin = Templates::Instantiate("Cat/ashort");
  skin->SetParent(scenery);
  const RenderTarget window(Size, Size, 0);
  SceneDrawer drawer;
  auto drawFor = [&](double seconds) {
    for (double drawn = 0; drawn < seconds; ++drawn) {
      runtime.Step(1);
      drawer.DrawScreen({Size, Size}, {0, 0}, 1, QualityPreset::At(0));
    }
  };
  drawFor(1);
  const size_t drawn = drawer.store().meshCount();
  aside->SetEnabled(false);
  skin->SetActive(false);
  drawFor(GpuStore::IdleSecondsKept / 2);
  runtime.PassTime(GpuStore::IdleSecondsKept * 10);
  drawFor(1);
  EXPECT_EQ(drawer.store().meshCount(), drawn) << "kept for minutes of drawing, whatever the time away";
  drawFor(GpuStore::IdleSecondsKept / 2);
  EXPECT_EQ(drawer.store().meshCount(), drawn - 1) << "the skin's surface is in its file";

  aside->SetEnabled(true);
  drawFor(1);
  Picture picture{Size, Size, std::vector<uint8_t>(size_t{Size} * Size * 4)};
  glReadPixels(0, 0, Size, Size, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
  EXPECT_GT(At(picture, 14, Size - 1 - 50).b, 0.7f) << "made again";
}

TEST_F(Drawing, ACopyIsLetGoInTheScreenRightAfterItsMeshEnds) {
  Slab({0, 0, 0}, 30, White);
  const auto aside = Slab({-6, 1, -6}, 3, Rgb(0x0000FF));
  const RenderTarget window(Size, Size, 0);
  SceneDrawer drawer;
  auto drawOnce = [&] {
    runtime.Step();
    drawer.DrawScreen({Size, Size}, {0, 0}, 1, QualityPreset::At(0));
  };
  for (int screen = 0; screen < 3; ++screen) drawOnce();
  const size_t drawn = drawer.store().meshCount();

  aside->SetMesh(nullptr, {});
  drawOnce();
  EXPECT_EQ(drawer.store().meshCount(), drawn - 1) << "within a second of the last look";
  drawOnce();
  EXPECT_EQ(drawer.store().meshCount(), drawn - 1);
}

TEST_F(Drawing, AShadowMapMendedWhereACasterMovedMatchesOneDrawnWhole) {
  Renderer::SetQualityLevel(2);
  Slab({0, 0, 0}, 30, White);
  const Vec3 overhead = Lighting::Current().toSun() * 30.0f;
  Slab(overhead + Vec3(-5, 0, 0), 2, White);
  const auto roof = Slab(overhead + Vec3(4, 0, 4), 2, White);
  EXPECT_LT(OnScreen(43, 21).r, 0.9f);
  roof->object().SetPosition(overhead + Vec3(4, 0, -4));
  // It moves, and then it settles.
  for (int round = 0; round < 4; ++round) {
    renderer.CaptureScreen(Size, Size);
    runtime.RunFor(1.5);
  }
  const Picture mended = renderer.CaptureScreen(Size, Size);
  EXPECT_GT(At(mended, 43, 21).r, 0.95f) << "no shadow stays behind";
  EXPECT_LT(At(mended, 43, 43).r, 0.9f) << "the shadow falls where it stands";
  EXPECT_LT(At(mended, 18, 32).r, 0.9f) << "the other caster keeps its shadow";

  renderer.ReleaseGraphics();
  ASSERT_TRUE(renderer.UseOwnContext());
  EXPECT_EQ(mended.rgba, renderer.CaptureScreen(Size, Size).rgba);
}

// Enough frames for a still view's picture to be made and shown.
constexpr int Settling = StillWorld::StandingFrames + StillWorld::StillFrames + 2;

// What stands still is shown from a kept picture once the view has held for a few frames, a glossy slab and a
// still picture on the ground with it: the slab whose picture scrolls is drawn over it every frame, and a
// slab that moves joins the picture once it has come to rest.
TEST_F(Drawing, WhatStandsStillIsShownFromAPictureThatMatchesDrawingItAll) {
  Renderer::SetQualityLevel(2);
  Slab({0, 0, 0}, 30, White);
  Slab(Lighting::Current().toSun() * 30.0f + Vec3(-5, 0, 0), 2, Rgb(0xC04020));
  const auto glossy = Slab({6, 0.5f, 6}, 3, Rgb(0x3060C0));
  glossy->material().SetFloat("gloss", 1);
  const auto checks = std::make_shared<Texture>(
      [] {
        return Picture{.width = 2,
                       .height = 2,
                       .rgba = {255, 255, 255, 255, 40, 40, 40, 255, 40, 40, 40, 255, 255, 255, 255, 255}};
      },
      true);
  for (const Vec3& at : {Vec3(6, 0.4f, -6), Vec3(-6, 0.4f, -6)}) {
    const auto tiled = Slab(at, 3, White);
    tiled->material().SetMainTexture(checks);
    tiled->material().SetFloat("tile", 1.5f);
    if (at.x < 0) tiled->material().SetFloat("scrollU", 0.5f);
  }
  // Casting no shadow, it leaves the shadow map as it was drawn, as a store made again draws it.
  const auto mover = Slab({-6, 0.3f, 6}, 3, Rgb(0x20A040));
  mover->material().SetFloat("castShadow", 0);
  const auto frames = [&](int count) {
    Picture picture;
    for (int frame = 0; frame < count; ++frame) picture = renderer.CaptureScreen(Size, Size);
    return picture;
  };

  // The first frame draws the shadow map too.
  const Picture drawn = frames(2);
  const Renderer::Statistics whole = renderer.statistics();
  EXPECT_EQ(whole.keptDraws, 0);
  const Picture kept = frames(Settling);
  const Renderer::Statistics fromPicture = renderer.statistics();
  EXPECT_EQ(fromPicture.keptDraws, whole.draws - 1) << "all but the scrolling picture";
  EXPECT_EQ(fromPicture.draws, whole.draws) << "the scene still counts them all";
  EXPECT_EQ(fromPicture.triangles, whole.triangles);
  EXPECT_EQ(kept.rgba, drawn.rgba);

  // While it moves it is drawn over the picture of the rest.
  for (int frame = 0; frame < 2 * StillWorld::StillFrames; ++frame) {
    mover->object().SetPosition({-6 + 0.2f * static_cast<float>(frame), 0.3f, 6});
    renderer.CaptureScreen(Size, Size);
  }
  const Picture moving = renderer.CaptureScreen(Size, Size);
  EXPECT_EQ(renderer.statistics().keptDraws, whole.draws - 2);
  const Picture rested = frames(Settling);
  EXPECT_EQ(renderer.statistics().keptDraws, whole.draws - 1) << "it joined the picture";
  EXPECT_EQ(rested.rgba, moving.rgba);

  renderer.ReleaseGraphics();
  ASSERT_TRUE(renderer.UseOwnContext());
  EXPECT_EQ(frames(1).rgba, rested.rgba) << "as a store made again draws it whole";
}

// Copies of one model far enough off to be drawn from its coarser mesh all draw that one mesh: each of them
// joins the picture all the same.
TEST_F(Drawing, CopiesOfOneModelDrawnFromItsFarMeshAllJoinThePicture) {
  Renderer::SetQualityLevel(2);
  Slab({0, 0, 0}, 30, White);
  const Mesh square{.positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}},
                    .indices = {0, 1, 2, 0, 2, 3}};
  auto far = std::make_shared<Mesh>(square);
  far->Complete();
  auto near = std::make_shared<Mesh>(square);
  near->far = far;
  near->Complete();
  for (const Vec3& at : {Vec3(-6, 0.4f, -6), Vec3(6, 0.4f, -6), Vec3(0, 0.4f, 6)}) {
    const auto copy = SceneObject::Create("copy", scenery)->AddComponent<MeshRenderer>();
    copy->SetMesh(near, {std::make_shared<Material>()});
    copy->material().SetColor(Rgb(0x3060C0));
    copy->object().SetLocalPose(at, NoRotation, Vec3(2));
  }
  Picture drawn;
  for (int frame = 0; frame < 2; ++frame) drawn = renderer.CaptureScreen(Size, Size);
  const int draws = renderer.statistics().draws;
  Picture kept;
  for (int frame = 0; frame < Settling; ++frame) kept = renderer.CaptureScreen(Size, Size);
  EXPECT_EQ(renderer.statistics().keptDraws, draws);
  EXPECT_EQ(kept.rgba, drawn.rgba);
  EXPECT_GT(At(kept, 50, 50).b - At(kept, 50, 50).r, 0.3f) << "the copies show";
}

// Where a surface that changes lies on the ground at the very same depth, which of the two shows is down to
// the order they are drawn in; a frame without the picture draws what stands first too, so that the two
// agree.
TEST_F(Drawing, ASurfaceOnTheGroundAtItsVeryDepthShowsAlikeWithAndWithoutThePicture) {
  Renderer::SetQualityLevel(2);
  Slab({0, 0, 0}, 30, White);
  // The same corners, from a mesh whose own height sorts it before the ground.
  auto mesh = std::make_shared<Mesh>(
      Mesh{.positions = {{-30, 0.5f, -30}, {-30, 0.5f, 30}, {30, 0.5f, 30}, {30, 0.5f, -30}},
           .indices = {0, 1, 2, 0, 2, 3}});
  mesh->Complete();
  const auto cover = SceneObject::Create("cover", scenery)->AddComponent<MeshRenderer>();
  cover->SetMesh(mesh, {std::make_shared<Material>()});
  cover->material().SetFloat("castShadow", 0);
  cover->object().SetLocalPose({0, -0.5f, 0}, NoRotation, Vec3(1));
  const auto shows = [&](int frame) {
    cover->material().SetColor(frame % 2 ? Rgb(0xC04020) : Rgb(0xC04030));
    return renderer.CaptureScreen(Size, Size);
  };
  for (int frame = 0; frame < Settling; ++frame) shows(frame);
  const Picture kept = shows(0);
  ASSERT_GT(renderer.statistics().keptDraws, 0);
  EXPECT_GT(At(kept, 32, 32).r - At(kept, 32, 32).g, 0.3f) << "drawn after the ground";

  camera->object().SetPosition({0, 21, 0});
  shows(0);
  camera->object().SetPosition({0, 20, 0});
  const Picture usual = shows(0);
  EXPECT_EQ(renderer.statistics().keptDraws, 0);
  EXPECT_EQ(usual.rgba, kept.rgba);
}

// Whatever changes, the frame that follows is drawn whole, as a store made again would draw it.
TEST_F(Drawing, TheFrameAfterAnyChangeToWhatStandsStillIsDrawnWhole) {
  Renderer::SetQualityLevel(2);
  const auto ground = Slab({0, 0, 0}, 30, White);
  const auto decoration = Slab({-4, 0.4f, 4}, 3, Rgb(0x20A040));
  const auto other = Slab({5, 0.2f, -5}, 2, Rgb(0xC04020));
  // So that the shadow map, which catches up with what moved only now and then, stays as a store made again
  // draws it.
  for (const auto& slab : {decoration, other}) slab->material().SetFloat("castShadow", 0);
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a moved decoration", [&] { decoration->object().SetPosition({-2, 0.4f, 4}); }},
      {"a changed colour", [&] { ground->material().SetColor(Rgb(0xE0D0A0)); }},
      {"a hidden slab", [&] { other->SetEnabled(false); }},
      {"a moved camera", [&] { camera->object().SetPosition({1, 19, 0}); }},
      {"another quality", [&] { Renderer::SetQualityLevel(1); }},
  };
  for (const auto& [what, change] : changes) {
    for (int frame = 0; frame < Settling; ++frame) renderer.CaptureScreen(Size, Size);
    ASSERT_GT(renderer.statistics().keptDraws, 0) << what;
    change();
    const Picture changed = renderer.CaptureScreen(Size, Size);
    EXPECT_EQ(renderer.statistics().keptDraws, 0) << what;

    renderer.ReleaseGraphics();
    ASSERT_TRUE(renderer.UseOwnContext());
    EXPECT_EQ(renderer.CaptureScreen(Size, Size).rgba, changed.rgba) << what;
  }
}

TEST_F(Drawing, TheSeaIsShallowRoundEveryShoreAlsoOneMadeLater) {
  SceneObject::Create("sea")->AddComponent<Sea>();
  // A pyramid that stands 6 units out of the water, its waterline a square 4 units across.
  const auto hill = [&](Vec3 at) {
    auto mesh = std::make_shared<Mesh>(
        Mesh{.positions = {{-1, -1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, -1, -1}, {0, 2, 0}},
             .indices = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4}});
    mesh->Complete();
    const Ref<SceneObject> object = SceneObject::Create("hill", scenery);
    object->AddComponent<MeshRenderer>()->SetMesh(mesh, {std::make_shared<Material>()});
    object->SetLocalPose(at, NoRotation, Vec3(3));
    object->AddComponent<Shore>();
  };
  // Each a unit and a half off a hill's waterline, on the side towards the middle.
  constexpr int NearFirst[] = {41, 23};
  constexpr int NearSecond[] = {23, 41};
  hill({6, 0, 6});
  const Color shallow = OnScreen(NearFirst[0], NearFirst[1]);
  const Color open = OnScreen(NearSecond[0], NearSecond[1]);
  EXPECT_GT(shallow.r, open.r + 0.2f) << "the shallows are paler than the sea farther out";

  hill({-6, 0, -6});
  const Color later = OnScreen(NearSecond[0], NearSecond[1]);
  EXPECT_GT(later.r, open.r + 0.2f) << "the shallows follow the land that is there now";
}

TEST_F(Drawing, TheScreenFillsOnlyItsRectangleAndIsKeptForBackdrops) {
  const auto slab = Slab({0, 0, 0}, 30, Rgb(0xFF0000));
  EXPECT_TRUE(renderer.LastScreen(Size, Size).rgba.empty()) << "nothing has been drawn yet";

  // A window with a border around the game's screen, which is a quarter of it, off centre.
  const RenderTarget window(Size, Size, 0);
  glViewport(0, 0, Size, Size);
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  constexpr int Left = 8, Bottom = 24, Side = Size / 2;
  renderer.DrawScreen(Side, Side, Left, Bottom);
  std::vector<uint8_t> pixels(Size * Size * 4);
  glReadPixels(0, 0, Size, Size, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  const auto red = [&](int x, int y) { return pixels.at(static_cast<size_t>(y * Size + x) * 4) > 200; };
  for (const auto [x, y, inside] :
       {std::tuple(Left, Bottom, true), std::tuple(Left + Side - 1, Bottom + Side - 1, true),
        std::tuple(Left - 1, Bottom, false), std::tuple(Left, Bottom - 1, false),
        std::tuple(Left + Side, Bottom + Side - 1, false),
        std::tuple(Left + Side - 1, Bottom + Side, false)}) {
    EXPECT_EQ(red(x, y), inside) << x << "," << y;
  }

  // The backdrop comes from what was drawn, not from the scene as it stands now.
  slab->SetEnabled(false);
  const Picture whole = renderer.LastScreen(Size, Size);
  EXPECT_EQ(whole.width, Side) << "never larger than it was drawn";
  EXPECT_EQ(whole.height, Side);
  const Picture small = renderer.LastScreen(4, 4);
  ASSERT_EQ(small.width, 4);
  EXPECT_GT(At(small, 2, 2).r, 0.9f);
  EXPECT_LT(At(small, 2, 2).b, 0.1f);

  // With no view on it the screen is the horizon's colour, and still only its rectangle.
  camera->SetEnabled(false);
  window.Bind();
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  renderer.DrawScreen(Side, Side, Left, Bottom);
  glReadPixels(0, 0, Size, Size, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  const auto color = [&](int x, int y) {
    const uint8_t* pixel = &pixels.at(static_cast<size_t>(y * Size + x) * 4);
    return (pixel[0] << 16) | (pixel[1] << 8) | pixel[2];
  };
  EXPECT_EQ(color(Left, Bottom), 0xE6F7FB);
  EXPECT_EQ(color(Left + Side - 1, Bottom + Side - 1), 0xE6F7FB);
  EXPECT_EQ(color(Left - 1, Bottom), 0x0000FF);
  EXPECT_EQ(color(Left + Side, Bottom + Side - 1), 0x0000FF);
}

TEST_F(Drawing, InSoftwareEdgesAreSmoothedAlongAndNeverAcross) {
  const auto* driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!driver || std::string_view(driver).find("pipe") == std::string_view::npos)
    GTEST_SKIP() << "graphics cards multisample instead";
  Slab({0, 0, 0}, 30, White);
  // Its top edge runs straight across the middle of the picture.
  const auto red = Slab({0, 0.01f, -15}, 15, Rgb(0xFF0000));
  const auto mixed = [](Color color) { return color.g > 0.15f && color.g < 0.85f; };

  Renderer::SetQualityLevel(2);
  Picture picture = renderer.CaptureScreen(Size, Size);
  int edgeRow = -1;
  for (int y = 1; y < Size && edgeRow < 0; ++y) {
    if (At(picture, Size / 2, y).g < 0.5f) edgeRow = y;
  }
  ASSERT_GT(edgeRow, 8);
  for (int x = 4; x < Size - 4; x += 5) {
    for (const int y : {edgeRow - 1, edgeRow}) EXPECT_FALSE(mixed(At(picture, x, y))) << x << "," << y;
  }

  // Turned, its edges are stairs, which smoothing softens and the lowest quality leaves as they are.
  red->object().SetLocalRotation(FromEuler({0, 30, 0}));
  const auto mixedPixels = [&](int level) {
    Renderer::SetQualityLevel(level);
    picture = renderer.CaptureScreen(Size, Size);
    int count = 0;
    for (int i = 0; i < Size * Size; ++i) count += mixed(At(picture, i % Size, i / Size)) ? 1 : 0;
    return count;
  };
  EXPECT_EQ(mixedPixels(0), 0);
  EXPECT_GT(mixedPixels(2), Size / 2);
}

TEST_F(Drawing, AGlossyBallShinesWhereItMirrorsTheSunThoughNoVertexLiesThere) {
  // A vertex every 30 degrees, as coarse as the smallest trinkets.
  constexpr int Rings = 6;
  auto onBall = [](float down, float around) {
    return Vec3(std::sin(down) * std::cos(around), std::cos(down), std::sin(down) * std::sin(around));
  };
  auto mesh = std::make_shared<Mesh>();
  for (int i = 0; i <= Rings; ++i) {
    for (int j = 0; j <= 2 * Rings; ++j)
      mesh->positions.push_back(onBall(glm::pi<float>() * static_cast<float>(i) / Rings,
                                       glm::pi<float>() * static_cast<float>(j) / Rings));
  }
  for (uint32_t i = 0; i < Rings; ++i) {
    for (uint32_t j = 0; j < 2 * Rings; ++j) {
      const uint32_t a = i * (2 * Rings + 1) + j, b = a + 2 * Rings + 1;
      mesh->indices.Append({a, a + 1, b, a + 1, b + 1, b});
    }
  }
  mesh->Complete();
  const auto ball = SceneObject::Create("ball", scenery)->AddComponent<MeshRenderer>();
  ball->SetMesh(mesh, {std::make_shared<Material>()});
  ball->material().SetColor(Rgb(0x3060C0));
  // It mirrors the sun to the camera straight above, in the middle of the picture, from the middle of a face.
  const Vec3 mirror = glm::normalize(Lighting::Current().toSun() + WorldUp);
  const Vec3 midFace = onBall(glm::radians(45.0f), glm::radians(15.0f));
  ball->object().SetLocalPose(Vec3(0, 4, 0) - 4.0f * mirror, FromToRotation(midFace, mirror), Vec3(4));

  const Picture matte = renderer.CaptureScreen(Size, Size);
  ball->material().SetFloat("gloss", 1);
  const Picture glossy = renderer.CaptureScreen(Size, Size);
  EXPECT_GT(At(glossy, 32, 32).r - At(matte, 32, 32).r, 0.4f);
  // The far side of the ball is as matte as before.
  EXPECT_EQ(At(glossy, 40, 32), At(matte, 40, 32));
}

TEST_F(Drawing, AViewShowsItsSubjectAloneOverNothingInEveryShader) {
  Slab({0, 0, 0}, 30, White);
  camera->subject = Templates::Instantiate("Cat/ashort");
  camera->fieldOfView = 12;
  for (const Shader shader :
       {Shader::standard, Shader::transparent, Shader::ghost, Shader::unlit, Shader::water}) {
    camera->subject->GetComponentInChildren<MeshRenderer>()->SetShader(shader);
    const Picture picture = renderer.Capture(*camera, Size, Size);
    EXPECT_EQ(At(picture, 1, 1).a, 0);
    EXPECT_GT(At(picture, 32, 32).a, 0.05f);
    EXPECT_EQ(At(picture, 32, 32).a < 0.99f, shader == Shader::transparent || shader == Shader::ghost);
  }
}

TEST_F(Drawing, ASkinLetsGoOfItsSurfaceOnceDrawnAndIsDrawnTheSameByAStoreMadeAgain) {
  camera->subject = Templates::Instantiate("Cat/ashort");
  camera->fieldOfView = 12;
  const std::shared_ptr<const Mesh> mesh = camera->subject->GetComponentInChildren<MeshRenderer>()->mesh();
  ASSERT_TRUE(mesh->surface.Kept());
  const Picture drawn = renderer.Capture(*camera, Size, Size);
  ASSERT_GT(At(drawn, 32, 32).a, 0.3f);
  EXPECT_FALSE(mesh->surface.Kept()) << "only the driver reads it";
  EXPECT_TRUE(mesh->positions.empty() && mesh->indices.empty()) << "they went with it";
  const auto surface = mesh->surface.Get();
  EXPECT_FALSE(surface->joints.empty()) << "it is read again from the file";
  EXPECT_EQ(surface->skinPositions.size(), surface->joints.size());
  EXPECT_FALSE(surface->skinIndices.empty());

  renderer.ReleaseGraphics();
  ASSERT_TRUE(renderer.UseOwnContext());
  EXPECT_EQ(drawn.rgba, renderer.Capture(*camera, Size, Size).rgba);
}

TEST_F(Drawing, AMeshThatLetGoOfItsSurfaceIsStillBatchedWithItsColours) {
  const auto slab = Slab({0, 0, 0}, 30, White);
  auto mesh = std::make_shared<Mesh>(*slab->mesh());
  mesh->surface.ReadAgainWith(
      [] { return Mesh::Surface{.colors = std::vector<glm::u8vec4>(4, glm::u8vec4(0, 0, 255, 255))}; }, 4);
  mesh->surface.LetGo();
  ASSERT_FALSE(mesh->surface.Kept());
  slab->SetMesh(mesh, slab->sharedMaterials());
  scenery->AddComponent<StaticBatch>();
  const Color middle = OnScreen(32, 32);
  EXPECT_GT(middle.b - middle.r, 0.5f);
  EXPECT_TRUE(slab->batch.mesh);
}

}  // namespace
}  // namespace pt
