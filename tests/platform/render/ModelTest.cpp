/*
 * Checks how models are read, mirrored, shared, cached and let go, and then particles and the
 * shore map built from meshes. The reading tests write a tiny binary glTF file and read it back,
 * whole or damaged. The caching tests load the game's own assets and compare pointers to tell one
 * shared copy from two equal ones. The shore tests build their land in code and look up single
 * cells and whole rectangles.
 */
#include "platform/render/Model.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/base/Assets.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ShoreMap.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Templates.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"

namespace pt {
namespace {

// One triangle that faces up, on a moved and turned node.
Model ReadTriangle(int claimedVertices = 3, int bytesCut = 0) {
  // In glTF's right-handed space these corners run counterclockwise seen from above, so the face
  // points up. Nine floats make the 36 bytes that the JSON declares.
  const float positions[] = {0, 0, 0, 0, 0, 1, 1, 0, 0};
  std::string json = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
    "nodes": [{"name": "a", "mesh": 0, "translation": [2, 3, 4], "rotation": [0, 0.70711, 0, 0.70711], "extras": {"tag": "Cat"}}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}],
    "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0.214, 1, 0, 1]}, "extras": {"shader": "foliage", "sway": 2}}],
    "buffers": [{"byteLength": 36}], "bufferViews": [{"buffer": 0, "byteLength": 36}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": )" +
                     std::to_string(claimedVertices) + "}]}";
  // A chunk's length must be a multiple of 4, and JSON is padded with spaces: 601 bytes would
  // become 604.
  json.resize((json.size() + 3) / 4 * 4, ' ');
  auto word = [](size_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
  // The 28 bytes are the file's header of 12 and two chunk headers of 8 each.
  std::string bytes = "glTF" + word(2) + word(28 + json.size() + sizeof positions) + word(json.size()) +
                      "JSON" + json + word(sizeof positions) + std::string("BIN\0", 4);
  // Only the data is cut. The lengths written above still promise all of it, so the file ends too
  // early.
  bytes.append(reinterpret_cast<const char*>(positions), sizeof positions - bytesCut);

  const TempFolder folder;
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // it is read.
  std::ofstream(folder / "a.glb", std::ios::binary) << bytes;
  return Model::Read(folder / "a.glb");
}

TEST(Models, AreMirroredIntoGameSpace) {
  const Model::Node node = ReadTriangle().nodes.at(0);
  EXPECT_EQ(node.pose.position, Vec3(-2, 3, 4));
  // The node's quarter turn about y takes +z to +x in the file, which mirrored is -x.
  EXPECT_NEAR((node.pose.rotation * WorldForward).x, -1, 0.001f);
  EXPECT_EQ(node.mesh->bounds.min.x, -1);
  // Negating x alone would turn the face downwards, so the reader must also reverse the order of
  // its corners.
  EXPECT_EQ(node.mesh->surface.Get()->normals.at(0), WorldUp) << "the winding must still point outwards";
  EXPECT_EQ(node.extras["tag"].AsString(), "Cat");
  // The file's colour factors are linear; 0.214 is about 0.5 in sRGB.
  EXPECT_NEAR(node.materials.at(0)->color().r, 0.5f, 0.005f);
  EXPECT_EQ(node.materials.at(0)->look().motion, 2);
}

TEST(Models, ThatAreDamagedThrow) {
  // 300 positions would take 3600 bytes, but the view holds 36.
  EXPECT_THROW(ReadTriangle(300), std::runtime_error);
  EXPECT_THROW(ReadTriangle(3, 20), std::runtime_error);
}

TEST(Models, ReadTheSurfaceOfAMeshAgainOnceItIsLetGoOrElseSayTheFileIsLost) {
  const Model::Node node = ReadTriangle().nodes.at(0);
  // This copies the surface itself, so it doesn't depend on what the mesh keeps.
  const Mesh::Surface read = *node.mesh->surface.Get();
  // The file that the triangle was read from is gone with its folder.
  node.mesh->surface.LetGo();
  LogWatch::ExpectError("is damaged");
  EXPECT_TRUE(node.mesh->surface.Get()->normals.empty());
  EXPECT_EQ(read.normals.size(), 3u) << "what was given out stays";
}

TEST(Models, ShareTheirMaterialsUntilOneIsChangedAndClonesUseTheirOwnBones) {
  Runtime runtime;
  const auto cat = Templates::Instantiate("Cat/ashort");
  const auto clone = cat->Clone(nullptr);
  const auto skin = cat->GetComponentInChildren<MeshRenderer>();
  const auto cloneSkin = clone->GetComponentInChildren<MeshRenderer>();
  EXPECT_TRUE(cat->GetComponent<Animator>()->HasState("stand_walk"));
  ASSERT_EQ(cloneSkin->joints().size(), skin->joints().size());
  // Joints left under the original would make the clone's skin follow the other cat's bones.
  EXPECT_TRUE(cloneSkin->joints().back()->IsChildOf(*clone));
  EXPECT_EQ(skin->sharedMaterials(), cloneSkin->sharedMaterials());

  skin->SetShader(Shader::ghost);
  EXPECT_TRUE(skin->material().look().blended);
  EXPECT_FALSE(cloneSkin->material().look().blended);
  skin->SetShader(Shader::standard);
  EXPECT_FALSE(skin->material().look().blended);
}

TEST(Models, ReadAheadAreWhatALoadWouldHaveRead) {
  Runtime runtime;
  AnimatorController::ReadAhead("Cat");
  Model::ReadAhead("Cat/ashort");
  // Reading ahead a model that doesn't exist must not throw; the failure shows only as the null
  // that Load returns below.
  Model::ReadAhead("Cat/noSuchCat");
  const auto cat = Model::Load("Cat/ashort");
  ASSERT_TRUE(cat);
  EXPECT_EQ(Model::Load("Cat/ashort"), cat) << "read once";
  EXPECT_EQ(cat->nodes.size(), Model::Read(Assets::Path("models/Cat/ashort.glb")).nodes.size());
  EXPECT_EQ(Model::Load("Cat/noSuchCat"), nullptr);
  EXPECT_TRUE(AnimatorController::Load("Cat")->FindState("stand_walk"));
}

TEST(Models, ReadAheadGoOnToTheModelsThatTheyNameAndFileEachUnderItsOwnName) {
  Runtime runtime;
  // The island names the facility, which names its parts.
  Model::ReadAhead("Island/pebblemere02");
  for (const char* path :
       {"FacilityPart/drawingBoard", "Facility/atelier", "Island/pebblemere02", "Effects/atelierCraft"}) {
    const auto model = Model::Load(path);
    ASSERT_TRUE(model) << path;
    // Reading the file afresh gives the count to expect, so a model filed under another's path
    // would show up here.
    EXPECT_EQ(model->nodes.size(),
              Model::Read(Assets::Path(std::string("models/") + path + ".glb")).nodes.size())
        << path;
    EXPECT_EQ(Model::Load(path), model) << path << " is read once";
  }
}

TEST(Models, ReadAheadShareThePicturesThatTheirMaterialsName) {
  Runtime runtime;
  Model::ReadAhead("Island/pebblemere02");
  const auto island = Model::Load("Island/pebblemere02");
  ASSERT_TRUE(island);
  // The material must hold this very texture: the comparison is by pointer, so an equal picture
  // loaded twice would fail.
  const TexturePtr grass = Texture::Load("materials/patterns/grass.svg", true);
  EXPECT_TRUE(std::ranges::any_of(
      island->materials, [&](const MaterialPtr& material) { return material->mainTexture() == grass; }));
}

// Loads each model in the folder, as a long spell of play does.
void LoadAll(std::string_view folder) {
  for (const auto& file :
       std::filesystem::directory_iterator(Assets::Path("models/" + std::string(folder)))) {
    const std::string path = std::string(folder) + "/" + file.path().stem().string();
    // A failed ASSERT leaves only this helper, and the calling test goes on. The loaded model
    // isn't held here either.
    ASSERT_TRUE(Model::Load(path)) << path;
  }
}

TEST(Models, StayLoadedWhileSomethingShowsThemOrWhileTheyAreAmongTheLastAskedFor) {
  Runtime runtime;
  const auto shown = Templates::Instantiate("Props/coin");
  const auto dropped = Templates::Instantiate("Props/giftBox");
  // Weak pointers let the test watch the models without keeping them alive itself.
  const std::weak_ptr<const Model> coin = Model::Load("Props/coin");
  const std::weak_ptr<const Model> giftBox = Model::Load("Props/giftBox");
  dropped->DestroyImmediately();
  runtime.RunFor(Runtime::FrameSeconds);
  LoadAll("CatProp");
  EXPECT_FALSE(giftBox.expired()) << "among the last asked for";

  LoadAll("Cat");
  EXPECT_TRUE(giftBox.expired()) << "nothing shows it";
  EXPECT_FALSE(coin.expired()) << "its object still shows it";
  EXPECT_TRUE(shown->GetComponentInChildren<MeshRenderer>());
  const auto again = Model::Load("Props/giftBox");
  ASSERT_TRUE(again) << "read again";
  EXPECT_EQ(Model::Load("Props/giftBox"), again);
  EXPECT_TRUE(Templates::Instantiate("Props/giftBox")->GetComponentInChildren<MeshRenderer>());
}

TEST(Models, ThatHoldSharedClipsStayForEveryControllerThatPlaysThem) {
  Runtime runtime;
  const auto cat = AnimatorController::Load("Cat");
  ASSERT_TRUE(cat);
  // These loads crowd the recently used models. If the clips went with them, the lion would get a
  // second copy and the comparison below would fail.
  LoadAll("Deco/prefab");
  LoadAll("Facility");
  const auto lion = AnimatorController::Load("SSLion");
  ASSERT_TRUE(lion);
  EXPECT_EQ(lion->FindClip("stand_walk"), cat->FindClip("stand_walk")) << "one copy of the shared library";
}

TEST(Particles, EndByThemselvesAndStartAgainWhenShownAgain) {
  Runtime runtime;
  const auto effect = Templates::Instantiate("Effects/poof");
  const auto particles = effect->GetComponentInChildren<ParticleSystem>();
  for (int showing = 0; showing < 2; ++showing) {
    runtime.RunFor(0.1);
    EXPECT_GT(particles->particleCount(), 0);
    runtime.RunFor(5);
    EXPECT_FALSE(particles->isPlaying());
    effect->SetActive(false);
    // The second round passes only if hiding and showing the effect restarts it, since it had
    // stopped by itself.
    effect->SetActive(true);
  }
}

TEST(Shores, MeasureTheDistanceToTheWaterline) {
  // A wall whose waterline runs along z from -5 to 5.
  Mesh wall{.positions = {{0, -1, -10}, {0, -1, 10}, {0, 1, 0}}, .indices = {0, 1, 2}};
  wall.Complete();
  const ShoreMap::Land lands[] = {{&wall, Mat4(1)}};
  const ShoreMap map = ShoreMap::Build(lands, 0);
  // The second spot is nearest to the waterline's end at z = -5: 6 across and 8 along make 10. The
  // third lies 15 beyond the other end.
  for (const auto& [spot, distance] : {std::pair(Vec2(3, 0), 3.0f), {{-6, -13}, 10.0f}, {{0, 20}, 15.0f}}) {
    const glm::ivec2 cell = (spot - map.origin) / map.cellSize;
    // A cell stores the square root of its share of Reach, scaled to 255, so squaring it gives the
    // distance back. Steps are finest near the shore.
    EXPECT_NEAR(std::pow(map.cells.at(cell.y * map.width + cell.x) / 255.0f, 2) * ShoreMap::Reach, distance,
                0.4f);
  }
  EXPECT_EQ(map.WaterIn({40, 40}, {60, 60}), ShoreMap::Water::deep);
  // The wall's top is at height 1, so a sea at height 2 never crosses it and there is no map.
  EXPECT_TRUE(ShoreMap::Build(lands, 2).cells.empty());
}

// A closed box, each face wound outwards.
Mesh Box(Vec3 least, Vec3 most) {
  Mesh box;
  const Vec3 centre = (least + most) * 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {least[axis], most[axis]}) {
      // The two axes that span the face, taken in turn: for axis 1 they are 2 and 0.
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      const auto first = static_cast<uint32_t>(box.positions.size());
      for (const auto [along, across] : {std::pair(0, 0), {1, 0}, {1, 1}, {0, 1}}) {
        Vec3 corner;
        corner[axis] = side;
        corner[u] = along ? most[u] : least[u];
        corner[v] = across ? most[v] : least[v];
        box.positions.push_back(corner);
      }
      for (const auto [b, c] : {std::pair(1u, 2u), {2u, 3u}}) {
        const Vec3 a = box.positions[first];
        // The cross product lies along the face's axis, so its dot product with the offset from
        // the centre is positive just when the triangle faces outwards. On the face at least x it
        // comes out negative, and the last two corners are swapped.
        const bool outwards =
            glm::dot(glm::cross(box.positions[first + b] - a, box.positions[first + c] - a), a - centre) > 0;
        box.indices.Append({first, first + (outwards ? b : c), first + (outwards ? c : b)});
      }
    }
  }
  box.Complete();
  return box;
}

TEST(Shores, TellWhereTheSeaIsHiddenShallowOrSeeThrough) {
  // An island 40 units across standing 1 above the sea, and a deck beside it that does not reach the water.
  const Mesh island = Box({-20, -3, -20}, {20, 1, 20});
  const Mesh deck = Box({20, 0.5f, -1}, {30, 0.8f, 1});
  // Mirroring leaves the island's outline as it was but reverses its winding, so both rounds must
  // give the same answers.
  for (const float mirror : {1.0f, -1.0f}) {
    const ShoreMap::Land lands[] = {{&island, glm::scale(Mat4(1), Vec3(mirror, 1, 1))}, {&deck, Mat4(1)}};
    const ShoreMap map = ShoreMap::Build(lands, 0);
    using enum ShoreMap::Water;
    // The second rectangle straddles the shore at x = 20 and the third begins 3 units off it; the
    // fourth begins 8 off and is no longer clear.
    for (const auto& [from, to, water] : {std::tuple(Vec2(-10), Vec2(10), none),
                                          {{15, -5}, {25, 5}, clearCoast},
                                          {{23, -3}, {28, 3}, clearCoast},
                                          {{28, -20}, {34, -14}, coast},
                                          {{60, 60}, {80, 80}, deep},
                                          {{-80, -80}, {-60, -60}, deep}}) {
      EXPECT_EQ(map.WaterIn(from, to), water) << from.x << ", " << from.y << " mirrored " << (mirror < 0);
    }
    const auto dryAt = [&](Vec2 spot) {
      const glm::ivec2 cell = (spot - map.origin) / map.cellSize;
      return static_cast<bool>(map.dry.at(cell.y * map.width + cell.x));
    };
    EXPECT_TRUE(dryAt({0, 0}));
    EXPECT_TRUE(dryAt({19.5f, -19.5f}));
    EXPECT_FALSE(dryAt({25, 0})) << "the sea shows under a deck";
    EXPECT_FALSE(dryAt({21, 10}));
  }
}

}  // namespace
}  // namespace pt
