/*
 * Checks small shared helpers one by one, from dates, text and versions to random choice, curves,
 * cached images and timed waits. The tests share no local state; those that work with scene
 * objects, images or routines declare a Runtime first. Where chance is involved, the test passes
 * the roll itself or picks odds with a certain outcome, so a failure is never bad luck.
 */
#include <gmock/gmock.h>

#include "foundation/numbers/NumberFormatMode.h"
#include "foundation/random/RandomExtensions.h"
#include "foundation/random/RandomGenerator.h"
#include "foundation/scene/Curve.h"
#include "foundation/scene/MaterialChanger.h"
#include "foundation/utility/Cipher.h"
#include "foundation/utility/CooldownChecker.h"
#include "foundation/utility/Enums.h"
#include "foundation/utility/ImageUtility.h"
#include "foundation/utility/PTUtility.h"
#include "foundation/utility/SemanticVersion.h"
#include "foundation/utility/Serialization.h"
#include "foundation/utility/TaskEx.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Runtime.h"
#include "support/LogWatch.h"

namespace pt {

namespace {

TEST(UtilityTest, WeeksStartOnMondayButAreNumberedFromNewYear) {
  const DateTime monday(2025, 1, 6);
  EXPECT_EQ(PTUtility::GetStartDayOfWeek(monday.Ticks()), monday);
  EXPECT_EQ(PTUtility::GetStartDayOfWeek(DateTime(2025, 1, 12, 23, 59).Ticks()), monday);
  // Weeks are blocks of seven days from 1 January, whatever weekday that is: the 7th ends week 1
  // and the 8th, a Wednesday, begins week 2.
  EXPECT_EQ(PTUtility::GetWeekNumberOfYear(DateTime(2025, 1, 7).Ticks()), 1);
  EXPECT_EQ(PTUtility::GetWeekNumberOfYear(DateTime(2025, 1, 8).Ticks()), 2);
  // The result reads like a comparison, not a yes or no: 0 on the first tick of Monday, 1 a single
  // tick later.
  EXPECT_EQ(PTUtility::IsDayOfWeek(monday.Ticks(), 1), 0);
  EXPECT_EQ(PTUtility::IsDayOfWeek(monday.Ticks() + 1, 1), 1);
}

TEST(UtilityTest, TextConversions) {
  // Each of . / [ ] and - becomes its own underscore, so the neighbours ] and - leave two.
  EXPECT_EQ(PTUtility::RTDBReplace("a.b/c[d]-é"), "a_b_c_d__é");
  EXPECT_EQ(PTUtility::ByteArrayToHexString(PTUtility::HexStringToByteArray("0fa0")), "0FA0");
  EXPECT_THROW(PTUtility::HexStringToByteArray("0fa"), std::out_of_range);
  EXPECT_EQ(Enums::Parse<NumberFormatMode>("alphabet"), NumberFormatMode::Alphabet);
  EXPECT_THROW(Enums::Parse<NumberFormatMode>("Roman"), std::invalid_argument);
  EXPECT_EQ(DeserializeFromString<Vec3>(SerializeToString(Vec3(1, 2, 3))), Vec3(1, 2, 3));
}

TEST(UtilityTest, VersionsCompareAsNumbers) {
  // An empty part counts as 0, parts after the third are dropped, and letters are skipped while
  // the digits around them join: 3-beta4 reads as 34.
  const std::pair<const char*, const char*> cases[] = {{"2", "2.0.0"},       {"1..3", "1.0.3"},
                                                       {"1.2.3.4", "1.2.3"}, {"1.2.3-beta4", "1.2.34"},
                                                       {"abc", "1.0.0"},     {"", "1.0.0"}};
  for (const auto& [text, read] : cases) EXPECT_EQ(SemanticVersion(text).ToString(), read);
  EXPECT_EQ(SemanticVersion("1.10.0").CompareTo(SemanticVersion("1.9.9")), 1);
  // Too large for 32 bits, the number must still rank above 2 and not wrap round to something
  // small.
  EXPECT_GT(SemanticVersion("99999999999"), SemanticVersion(2, 0, 0));
}

TEST(UtilityTest, TheCipherMatchesItsFileFormat) {
  // A fixed result catches a change in what Encrypt writes, which a round trip alone would miss.
  EXPECT_EQ(Cipher::Encrypt("고양이", "vorkle"), "w2emy5iIkZ43J9kccR60Ag==");
  EXPECT_EQ(Cipher::Decrypt(Cipher::Encrypt("", ""), ""), "");
  EXPECT_THROW(Cipher::Decrypt(Cipher::Encrypt("text", "one"), "another"), std::runtime_error);
}

TEST(UtilityTest, ProbabilitiesLeaveARemainder) {
  RandomGenerator<char> generator;
  EXPECT_THROW(generator.Get(), NoElementException);
  generator.Add('A', 0.6f);
  generator.Add('B', 0.3f);
  generator.Add('D', 0.2f);
  generator.Add('X', 0);
  generator.Add('C', 0);
  // A holds rolls below 0.6 and B those below 0.9. D would bring the sum to 1.1 and gets no share.
  // The rest, up to and including 1, goes to the entry added last with probability 0, so C
  // displaces X.
  EXPECT_EQ((std::string{generator.Get(0.59f), generator.Get(0.6f), generator.Get(0.95f), generator.Get(1)}),
            "ABCC");

  for (int i = 0; i < 50; ++i) {
    EXPECT_TRUE(PTUtility::TrueOrFalse(1));
    // Chances outside 0 to 1 count as false, even 1.5.
    EXPECT_FALSE(PTUtility::TrueOrFalse(0) || PTUtility::TrueOrFalse(-1) || PTUtility::TrueOrFalse(1.5f));
    EXPECT_EQ(RandomExtensions::GetRandom(std::vector<WeightedEntity<char>>{{'a', 0}, {'b', 3}, {'c', 0}}),
              'b');
  }
}

TEST(UtilityTest, ACooldownFiresAtOnceAndDropsItsOvershoot) {
  CooldownChecker checker;
  EXPECT_TRUE(checker.CheckTime(1, 0));
  EXPECT_FALSE(checker.CheckTime(1, 0.5f));
  // The 9 runs far past the cooldown of 1, yet a full 1 is left afterwards: the excess does not
  // shorten the next wait.
  EXPECT_TRUE(checker.CheckTime(1, 9));
  EXPECT_EQ(checker.LeftTime(), 1);
}

TEST(UtilityTest, ACurveKeepsItsPointsWhenCentred) {
  Runtime runtime;
  const auto curve = SceneObject::Create("curve")->AddComponent<Curve>();
  for (const Vec3& point : {Vec3(3, 6, 0), Vec3(6, 0, 0)}) {
    curve->DuplicateLast();
    curve->positions.back()->SetPosition(point);
  }
  curve->ToCenter();
  // The new curve already has a point at the origin, so the centre is the mean of three: (0+3+6)/3
  // = 3 and (0+6+0)/3 = 2.
  EXPECT_EQ(curve->transform().position(), Vec3(3, 2, 0));
  // The middle point only pulls the curve: y is half of 6, as in a quadratic Bézier, so 3. These
  // values also show that centring left the points where they were.
  EXPECT_EQ(PTUtility::Lerp(curve->Points(), 0.5f), Vec3(3, 3, 0));
  EXPECT_EQ(PTUtility::Lerp(curve->Points(), 2), Vec3(6, 0, 0));
}

TEST(UtilityTest, MaterialsSwapOnlyAsAWholeSet) {
  Runtime runtime;
  const auto model = SceneObject::Create("model");
  const auto renderer = model->AddComponent<MeshRenderer>();
  const auto mesh = std::make_shared<Mesh>();
  mesh->parts.resize(1);
  renderer->SetMesh(mesh, {Material::Load("Sea/day")});

  const auto changer = model->AddComponent<MaterialChanger>();
  changer->baseMaterial = {"Sea/day"};
  changer->alterMaterial = {"Sea/night"};
  changer->ChangeMaterialToAlter(true);
  EXPECT_THAT(renderer->sharedMaterials(), testing::ElementsAre(Material::Load("Sea/night")));

  // Two names against the renderer's single material: the sets don't match, so nothing is swapped
  // and night stays.
  changer->baseMaterial = changer->alterMaterial = {"Sea/day", "Sea/day"};
  changer->ChangeMaterialToAlter(false);
  EXPECT_THAT(renderer->sharedMaterials(), testing::ElementsAre(Material::Load("Sea/night")));
}

TEST(UtilityTest, CachedImagesStayInTheirFolder) {
  Runtime runtime;
  EXPECT_FALSE(ImageUtility::CopyImage("first", "second"));
  // Two pixels by one, at four bytes each, make the 8 bytes.
  ImageUtility::SaveThumbnail(Picture{2, 1, Bytes(8, 255)}.EncodePng(), "first");
  EXPECT_TRUE(ImageUtility::CopyImage("first", "second"));
  EXPECT_EQ(ImageUtility::LoadTexture2D("second").value().width, 2);
  ImageUtility::RemoveCacheImages();
  // is_empty throws on a missing path, so the folder itself has to exist once its images are gone.
  EXPECT_TRUE(std::filesystem::is_empty(ImageUtility::GetPath("first").parent_path()));
  EXPECT_THROW(ImageUtility::GetPath("../preferences"), std::invalid_argument);
}

TEST(UtilityTest, AWaitEndsWithItsConditionItsErrorOrItsTimeLimit) {
  Runtime runtime;
  const auto owner = SceneObject::Create("owner")->AddComponent<Component>();
  bool busy = true;
  const RoutineHandle patient = owner->StartRoutine(TaskEx::WaitWhile([&] { return busy; }));
  const RoutineHandle limited = owner->StartRoutine(TaskEx::WaitUntil([] { return false; }, 25, 100));
  // Both expectations are set before the throwing routine starts, so they are in place whenever
  // its condition is first checked.
  LogWatch::ExpectError("timed out");
  LogWatch::ExpectError("no answer");
  owner->StartRoutine(TaskEx::WaitUntil([]() -> bool { throw std::runtime_error("no answer"); }));

  runtime.RunFor(0.2);
  EXPECT_TRUE(patient.isRunning());
  EXPECT_FALSE(limited.isRunning());
  busy = false;
  runtime.RunFor(0.05);
  EXPECT_FALSE(patient.isRunning());
}

}  // namespace

}  // namespace pt
