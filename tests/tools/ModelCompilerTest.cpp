/*
 * Runs the model compiler on small recipes written into a temporary folder and checks the models,
 * messages and files that come out. Compile puts a recipe body through a build and reads the
 * result back, throwing what the compiler said if it fails. Tests that expect faults or count
 * rebuilt files call WriteSource and Build themselves, so that they can look at the message in
 * said.
 */
#include "platform/render/Mesh.h"
#include "platform/render/Model.h"
#include "support/AssetCompilerTest.h"

namespace pt {
namespace {

using testing::HasSubstr;

class ModelCompiler : public AssetCompilerTest {
 protected:
  // As the game loads it.
  Model Compile(const std::string& body) {
    WriteSource("models/test.recipe", "model \"a\" {\n" + body + "\n}");
    if (!Build()) throw std::runtime_error(said);
    return Model::Read(folder / "out/models/a.glb");
  }
};

// Negative when the triangles face inwards.
float Volume(const Mesh& mesh) {
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t k) { return mesh.positions[mesh.indices[i + k]]; };
    // Each triangle and the origin span a tetrahedron whose signed volume is a sixth of this
    // product. Over a closed surface the parts outside the solid cancel, wherever the origin lies.
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST_F(ModelCompiler, SolidsAreClosedAndFaceOutwardsAtBothLevels) {
  // The volumes follow from the shapes: the cylinder has radius 1 and height 2, so pi * 1 * 2 =
  // 6.28, and the L-shaped outline has area 3 and depth 1. The blended balls stand 3 apart and do
  // not meet, so they count twice 4.19.
  const std::pair<const char*, float> solids[]{
      {"box 1,2,3", 6},
      {"box 1,2,3 scale=-1,1,1 stripes=[#FF0000 #00FF00]", 6},
      {"cyl 1 2", 6.28f},
      {"ball 1 dip=#FF0000 where=p.x", 4.19f},
      {"torus 2 .5", 9.87f},
      {"tube [0,0,0 0,0,4 0,0,8] .5", 6.7f},
      {"extrude [0,0 0,2 1,2 1,1 2,1 2,0] 1", 3},
      {"blend .1 { ball 1; ball 1 x=3 }", 8.38f},
  };
  for (const auto& [shape, volume] : solids) {
    // Away from the origin, a hole in the surface would show in the volume.
    const auto mesh = Compile(std::string("group @5,6,7 { ") + shape + " }").nodes.at(0).mesh;
    EXPECT_NEAR(Volume(*mesh), volume, volume * 0.15f) << shape;
    ASSERT_TRUE(mesh->far) << shape;
    // The far mesh has fewer triangles, which cut more off round shapes, so it gets a wider
    // margin. A mesh turned inside out still fails, as its volume is negative.
    EXPECT_NEAR(Volume(*mesh->far), volume, volume * 0.45f) << shape;
    EXPECT_LT(mesh->far->indices.size(), mesh->indices.size()) << shape;
  }
}

TEST_F(ModelCompiler, NodesReachTheGameWhereTheRecipePutThem) {
  // Here x is 2 * (1 + 4/8) = 3, and y is the default lift of 1. The mirror runs its body with
  // side 1 and -1, so "seat{n+1}" gives seat2 at x = 3 and seat0 at x = -3.
  const Model model = Compile(R"(
      fn twice(a) a*2
      part seat(n, lift=1) { node "seat{n+1}" y=lift ry=90 { children } }
      mirror x { seat side x=twice(1+2^2/8) { set tag=Cat } })");
  ASSERT_EQ(model.nodes.size(), 3u);
  for (const auto& [index, name, side] : {std::tuple(1, "seat2", 1.0f), std::tuple(2, "seat0", -1.0f)}) {
    const Model::Node& node = model.nodes[index];
    EXPECT_EQ(node.name, name);
    EXPECT_EQ(node.pose.position, Vec3(3 * side, 1, 0));
    EXPECT_NEAR((node.pose.rotation * WorldForward).x, side, 0.001f);
    EXPECT_EQ(node.pose.scale, Vec3(1)) << "a cat on a mirrored seat must not be mirrored";
    EXPECT_EQ(node.extras["tag"].AsString(), "Cat");
  }
}

TEST_F(ModelCompiler, AFaultNamesItsFileLineAndReason) {
  const std::pair<const char*, const char*> faults[]{
      {"box 1 bevl=.1", "box: 'bevl=' is not understood"},
      {"ball radius", "ball: 'radius' is not defined"},
      {"boks 1", "boks: there is no such command"},
      {"cyl 1", "cyl: the height is missing"},
      {"box 1,2", "box: expected three numbers"},
      {"ball 1 y=1/0", "ball: expected a finite number"},
      {"ball (1", "expected ')'"},
      {"clip idle 1 { move lid y=u }", "there is no node 'lid'"},
      {"part again { again }; again", "again: this part calls itself without end"},
  };
  for (const auto& [line, reason] : faults) {
    WriteSource("models/test.recipe", std::string("model \"a\" {\n") + line + " }");
    EXPECT_FALSE(Build()) << line;
    EXPECT_THAT(said, HasSubstr(std::string("test.recipe:2: ") + reason));
  }
}

TEST_F(ModelCompiler, RebuildsWhatChangedAndRemovesWhatIsGone) {
  WriteSource("models/size.parts", "let size=1");
  WriteSource("models/a.recipe",
              R"(include "size.parts"; model "a" { ball size; portrait "Kind.a" size=8 })");
  WriteSource("models/b.recipe", R"(model "b" { ball 1 })");
  ASSERT_TRUE(Build("cache")) << said;

  // Only a.recipe includes this file, so a is compiled again and b stays up to date.
  WriteSource("models/size.parts", "let size=2");
  ASSERT_TRUE(Build("cache"));
  EXPECT_THAT(said, HasSubstr("1 compiled, 0 from the cache, 1 up to date"));

  WriteSource("models/size.parts", "let size=");
  EXPECT_FALSE(Build("cache"));
  EXPECT_TRUE(exists(folder / "out/models/a.glb")) << "a fault keeps the last good model";

  // This is the text of the first build again, so the model for a comes from the cache even though
  // other sizes were tried in between.
  WriteSource("models/size.parts", "let size=1");
  remove(folder / "in/models/b.recipe");
  ASSERT_TRUE(Build("cache"));
  EXPECT_THAT(said, HasSubstr("0 compiled, 1 from the cache"));
  EXPECT_FALSE(exists(folder / "out/models/b.glb"));

  // The recipe for a is still there, so two sources now claim the same output.
  WriteSource("models/a.glb", "by hand");
  ASSERT_TRUE(Build());
  EXPECT_EQ(file_size(folder / "out/models/a.glb"), 8u) << "a ready file takes the recipe's place";
  EXPECT_TRUE(exists(folder / "out/portraits/Kind/a.png"));
}

}  // namespace
}  // namespace pt
